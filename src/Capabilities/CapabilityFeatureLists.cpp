/// The capabilities that are lists of features: which members a collection supports, which it requires and which take
/// values of the user's own.

#include "Capabilities/CapabilityLookup.h"
#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/StatusFeatureManager.h"

namespace orvane {
namespace {

/// The supported features live at the collection's own capability path, the other lists just below it.
SettingIdentifier GetFeatureListPath(const SettingIdentifier& collection, CapabilityTypeEnum type) {
    // The leaf of the path differs with the type: it is the collection's own feature for the
    // supported list, but FEAT_JOB for the others. The context of a required or user-definable
    // path is therefore the collection itself, and the search for an inherited list sets out from
    // there.
    return type == CAPTYPE_SUPPORTED_FEATURES ? SettingIdentifier(collection, type)
                                              : SettingIdentifier(collection, FEAT_JOB, type);
}

/// Only a collection, and the list of what a printed job ticket holds, can have a list of features; of the
/// collections, only those that the capabilities describe, which a context collection such as
/// "job-object-attributes-context" is not.
bool CanHoldFeatureList(tagFeatureEnum feature) {
    const FeatureId id(feature);
    return feature == FEAT_PRINT_JOTIF || (id.GetSyntax() == AVTE_LISTOFATTRIBUTES &&
                                           CapabilityId::DoesCapabilityIdExist(id, CAPTYPE_SUPPORTED_FEATURES));
}

bool IsPrintedJotifList(const SettingIdentifier& collection) {
    return !collection.IsFeatJob() && collection.GetLeafFeatureEnum() == FEAT_PRINT_JOTIF;
}

}  // namespace

// Returns the collection's own list or, as far as `inheritance` permits, that of a more general
// context. Only `lookup` tells whether a list was found, since the result is a reference at the
// collection's own path when none was. Although const, the call can store a copy in the
// capabilities and drop the caches.
ListOfFeaturesSettingsReference CapabilitiesManager::GetFeatureIdListForCapability(const SettingIdentifier& collection,
                                                                                   CapabilityTypeEnum type,
                                                                                   Inheritance inheritance,
                                                                                   Lookup* lookup) const {
    const Settings& capabilities = GetCapabilitiesSettingsRef();
    const SettingIdentifier path = GetFeatureListPath(collection, type);
    ListOfFeaturesSettingsReference list(capabilities, path);
    Lookup result;
    if (CanHoldFeatureList(path.GetLeafFeatureEnum())) {
        result = GetCapabilitiesAndCopyFromParentIfNecessary(
            collection, path, inheritance, [&](const SettingIdentifier& at) {
                Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
                ListOfFeaturesSettingsReference read = capabilities.GetListOfFeatureValues(at, state);
                // A path without a list leaves the earlier result alone. After a copy this runs
                // again at the collection's own path, so a required list that was cut down to the
                // supported members replaces the wider inherited one. As long as nothing is copied
                // down, the caller gets the wider one.
                if (state != Settings::SSET_NONEXISTENT) {
                    list = std::move(read);
                }
                return state;
            });
        // What was concluded from the list that the collection lacked may no longer hold for it.
        if (result.foundElsewhere && type == CAPTYPE_SUPPORTED_FEATURES && !IsPrintedJotifList(collection)) {
            InvalidateAllCaches();
        }
    }
    if (lookup != nullptr) {
        *lookup = result;
    }
    return list;
}

ListOfFeaturesSettingsReference CapabilitiesManager::GetSupportedFeaturesHelper(const SettingIdentifier& collection,
                                                                                bool& foundElsewhere, bool& copied,
                                                                                bool addStatusFeatures, bool fallback,
                                                                                bool copy) const {
    // `fallback` outranks `copy`: without it the search stays at the collection's own path,
    // whatever `copy` says. kCopy stores an inherited list at once, whereas kRead does so only
    // when the initialization is complete.
    const Inheritance inheritance = !fallback ? Inheritance::kNone : copy ? Inheritance::kCopy : Inheritance::kRead;
    Lookup lookup;
    ListOfFeaturesSettingsReference list =
        GetFeatureIdListForCapability(collection, CAPTYPE_SUPPORTED_FEATURES, inheritance, &lookup);
    foundElsewhere = lookup.foundElsewhere;
    copied = lookup.copied;
    // Status features come from their own manager and go into set 1, which keeps them apart from
    // the listed ones that are read from set 0.
    if (addStatusFeatures && !IsPrintedJotifList(collection)) {
        SharedFeatureIdSet statusFeatures;
        m_services.GetStatusFeatureManager().GetSupportedFeatures(collection, statusFeatures);
        list.AddFeaturesAtSpecificIndex(statusFeatures, 1);
    }
    return list;
}

SharedFeatureIdSet CapabilitiesManager::GetListedSupportedFeatures(const SettingIdentifier& collection) const {
    // An import asks this of every collection of the job, and of each item of a list alike.
    SettingIdentifier key = KeptAnswerKey(collection);
    if (const auto kept = m_listedSupportedFeatures.find(key); kept != m_listedSupportedFeatures.end()) {
        return kept->second;
    }
    Lookup lookup;
    const ListOfFeaturesSettingsReference list =
        GetFeatureIdListForCapability(collection, CAPTYPE_SUPPORTED_FEATURES, Inheritance::kRead, &lookup);
    SharedFeatureIdSet listed = list.GetAsSharedFeatureIdIndexedSets().GetSharedFeatureIdSetRef(0);
    // Only a list at the collection's own path is kept. One found elsewhere is looked up again by
    // the next call; if it has been copied down by then, that call finds it at the collection's
    // path and keeps it. A collection for which no list is found is searched for again each time,
    // too.
    if (lookup.found && !lookup.foundElsewhere) {
        m_listedSupportedFeatures.emplace(std::move(key), listed);
    }
    return listed;
}

SharedFeatureIdIndexedSets CapabilitiesManager::GetSupportedFeatures(const SettingIdentifier& collection,
                                                                     bool addStatusFeatures) const {
    // Both the list and the status manager are asked with the stripped path, so the context
    // settings in `collection` have no influence on either answer.
    const SettingIdentifier plain = collection.GetWithoutSemtraContextSettings();
    SharedFeatureIdIndexedSets supported(GetListedSupportedFeatures(plain));
    if (addStatusFeatures && !IsPrintedJotifList(plain)) {
        SharedFeatureIdSet statusFeatures;
        m_services.GetStatusFeatureManager().GetSupportedFeatures(plain, statusFeatures);
        supported.SetSharedFeatureIdSet(statusFeatures, 1);
    }
    return supported;
}

ListOfFeaturesSettingsReference CapabilitiesManager::GetFeaturesSpecificallyRequired(
    const SettingIdentifier& collection) const {
    return GetFeatureIdListForCapability(collection, CAPTYPE_REQUIRED_FEATURES, Inheritance::kRead);
}

ListOfFeaturesSettingsReference CapabilitiesManager::GetFeaturesSupportingUserDefinedValues(
    const SettingIdentifier& collection) const {
    // A status collection gets a reference at its own path without any lookup, so nothing is
    // inherited or copied down for it.
    if (IsStatusFeatureIdWithContext(collection)) {
        return {GetCapabilitiesSettingsRef(), GetFeatureListPath(collection, CAPTYPE_USER_DEFINABLE)};
    }
    return GetFeatureIdListForCapability(collection, CAPTYPE_USER_DEFINABLE, Inheritance::kRead);
}

bool CapabilitiesManager::IsFeatureIdInList(const SettingIdentifier& collection, CapabilityTypeEnum type,
                                            const FeatureId& feature) const {
    // The status manager decides on the support of a status feature, so this has to come before
    // the stored list is consulted.
    if (type == CAPTYPE_SUPPORTED_FEATURES && IsStatus(feature)) {
        return m_services.GetStatusFeatureManager().IsSupported(collection, feature);
    }
    Lookup lookup;
    const ListOfFeaturesSettingsReference list =
        GetFeatureIdListForCapability(collection, type, Inheritance::kRead, &lookup);
    // When a required or user-definable list is asked for and the collection fails the test of
    // support, `found` stays false, and no feature counts as a member.
    return lookup.found && list.IsFeatureIdInList(feature);
}

// `type` must be the required or the user-definable list. Every type but the required one uses the
// second slot, so a call with a third type would overwrite the answer for user-defined values.
bool CapabilitiesManager::IsInCollectionList(const SettingIdentifier& setting, CapabilityTypeEnum type) const {
    // Every snapshot of a setting asks both, and each answer is a walk along the collection's path and a read of its
    // list, so the answers are kept as those of the test of support are. Whether a path names a status feature cannot
    // change, so a kept answer needs no test for it.
    std::optional<bool> KeptAnswers::*const answer =
        type == CAPTYPE_REQUIRED_FEATURES ? &KeptAnswers::required : &KeptAnswers::userDefinable;
    if (const auto found = m_keptAnswers.find(setting); found != m_keptAnswers.end()) {
        const KeptAnswers& kept = found->second;
        // `kept.*answer` asks whether an answer is present, not what it is, so a kept false is a
        // hit as well.
        if (kept.membershipsAsOf == m_listMembershipsForgotten && kept.*answer) {
            return *(kept.*answer);
        }
    }
    const bool isMember = IsFeatureIdInList(setting.GetContextCopy(), type, setting.GetFeatureIdByRef());
    if (!IsLeafOrAnyParentAStatusFeature(setting)) {
        // The entry is fetched anew because the lookup above can invalidate the caches, after
        // which an iterator from the first search could not be relied on.
        KeptAnswers& kept = m_keptAnswers[setting];
        // One stamp covers both answers, so both are cleared before it moves on. Suppose the entry
        // is stamped 3 and the manager stands at 4: if only the required answer were renewed, the
        // user-definable one from 3 would pass for current under the new stamp.
        if (kept.membershipsAsOf != m_listMembershipsForgotten) {
            kept.required.reset();
            kept.userDefinable.reset();
            kept.membershipsAsOf = m_listMembershipsForgotten;
        }
        kept.*answer = isMember;
    }
    return isMember;
}

// Required settings.

bool CapabilitiesManager::IsRequired(const SettingIdentifier& setting, bool flag) const {
    if (setting.IsFeatJob()) {
        return true;
    }
    // The answer does not depend on context settings. The second call gets a path without them, so
    // it goes on to the policy below.
    if (setting.ContainsSemtraContextSettings()) {
        const FeaturePolicies& self = *this;
        return self.IsRequired(setting.GetWithoutSemtraContextSettings(), flag);
    }
    // Only E_REQUIRED_MAYBE leads to the required list. The other policies settle the matter
    // without reading the capabilities, so a feature that is always required is reported as such
    // even where its collection does not list it as supported.
    switch (GetRequiredPolicyEnum(setting.GetLeafFeatureEnum())) {
        case E_REQUIRED_ALWAYS: return true;
        case E_REQUIRED_MAYBE: return IsInCollectionList(setting, CAPTYPE_REQUIRED_FEATURES);
        default: return false;
    }
}

bool CapabilitiesManager::IsRequiredFeature(const SettingIdentifier& setting, bool flag) const {
    const FeaturePolicies& self = *this;
    return setting.ContainsSemtraContextSettings() ? self.IsRequired(setting.GetWithoutSemtraContextSettings(), flag)
                                                   : self.IsRequired(setting, flag);
}

bool CapabilitiesManager::AreUserDefinedValuesSupported(const SettingIdentifier& setting, bool /*flag*/) const {
    if (setting.IsFeatJob() || IsStatusFeatureIdWithContext(setting)) {
        return false;
    }
    return !IsStatus(setting.GetFeatureIdByRef()) && IsInCollectionList(setting, CAPTYPE_USER_DEFINABLE);
}

bool CapabilitiesManager::AreUserDefinedValuesSupported(const SettingIdentifier& parent, const FeatureId& feature,
                                                        bool) const {
    // Unlike the overload for a whole path, this one keeps no answer and consults the list on each
    // call.
    return !IsStatus(feature) && IsFeatureIdInList(parent, CAPTYPE_USER_DEFINABLE, feature);
}

OrvSharedPtr<std::vector<OrvSharedPtr<const FeatureId>>> CapabilitiesManager::GetRequiredFeaturesForThisParentOnly(
    const SettingIdentifier& collection) const {
    auto required = MakeShared<std::vector<OrvSharedPtr<const FeatureId>>>();
    bool foundElsewhere = false;
    bool copied = false;
    const ListOfFeaturesSettingsReference supported =
        GetSupportedFeaturesHelper(collection, foundElsewhere, copied, false, /*fallback=*/true, /*copy=*/false);
    const ICapabilitiesIntegrator& self = *this;
    const ListOfFeaturesSettingsReference specificallyRequired = self.GetFeaturesSpecificallyRequired(collection);
    // The supported features drive the loop, so a required one that is not supported drops out,
    // even if the list was inherited from a wider context. With A (always), B (maybe) and C
    // (never) supported, and B, C and D listed as required, the result is A and B, in the order of
    // the supported sets.
    for (const SharedFeatureIdSet& set : supported.GetAsSharedFeatureIdIndexedSets()) {
        for (const OrvSharedPtr<const FeatureId>& feature : set) {
            const RequiredPolicyEnum policy = GetRequiredPolicyEnum(*feature);
            if (policy == E_REQUIRED_ALWAYS ||
                (policy != E_REQUIRED_NEVER && specificallyRequired.IsFeatureIdInList(*feature))) {
                required->push_back(feature);
            }
        }
    }
    return required;
}

}  // namespace orvane
