// What the data sources tell the capabilities manager: which features, values and ranges the printer supports.
//
// Every write goes to the setting's own capability path, never to a more general context, and ends with a delivery of
// what it changed. A write addressed to a clone changes its master instead, and the clone follows when that change is
// delivered.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Capabilities/DataModelServicesBase.h"

namespace orvane {
namespace {

// The list of supported features sits directly under the collection; the other lists sit under
// FEAT_JOB within it. Readers and writers must agree on this difference.
SettingIdentifier FeatureListPath(const SettingIdentifier& collection, CapabilityTypeEnum type) {
    return type == CAPTYPE_SUPPORTED_FEATURES ? SettingIdentifier(collection, type)
                                              : SettingIdentifier(collection, FEAT_JOB, type);
}

SharedFeatureIdSet ToSet(const std::vector<FeatureId>& features) {
    SharedFeatureIdSet set;
    for (const FeatureId& feature : features) {
        set.InsertFeatureId(feature);
    }
    return set;
}

/// Erases, for each entry of `removals`, the first equal entry of `list`. True when any went.
template <typename Element, typename Equal>
bool EraseEach(std::vector<Element>& list, const std::vector<Element>& removals, Equal equal) {
    // Each removal takes out at most one entry, and the rest keep their order: removing {A} from
    // {A, B, A} leaves {B, A}, and removing {A, A} leaves {B}. A removal without a match is passed
    // over.
    bool erased = false;
    for (const Element& removal : removals) {
        const auto found = std::ranges::find_if(list, [&](const Element& entry) { return equal(entry, removal); });
        if (found != list.end()) {
            list.erase(found);
            erased = true;
        }
    }
    return erased;
}

// Resolutions and ranges share this route because their elements must first be turned into
// attributes. Options have setters of their own.
template <typename Element>
void WriteListOfValues(Settings& capabilities, const SettingIdentifier& path, const std::vector<Element>& elements,
                       bool merge) {
    ListOfValues::Values values;
    Settings::PopulateUniquePtrVectorWithAttributes(elements, values);
    capabilities.SetOrMergeListOfValuesHelper(path, values, merge);
}

/// Gives a setting that only inherits its options a list of its own.
void CopyInheritedOptionsDown(CapabilitiesManager& manager, const SettingIdentifier& setting) {
    std::vector<ValueId> own;
    std::vector<ValueId> inherited;
    // There is nothing to do when the setting has its own list, and nothing to copy when no
    // options are found even with inheritance.
    if (manager.GetOptionsFromSpecificContextWithoutInheritance(setting, own) ||
        !manager.GetOptions(setting, inherited)) {
        return;
    }
    // Once initialisation is complete, the read has brought them down already.
    if (!manager.GetOptionsFromSpecificContextWithoutInheritance(setting, own)) {
        manager.GetCapabilitiesSettingsRef().SetListOfOptionValues(SettingIdentifier(setting, CAPTYPE_SUPPORTED_VALUES),
                                                                   inherited);
    }
}

}  // namespace

// Common frame for writes to a single setting. The callback must address the target it is handed,
// which differs from the setting when that is a clone, and must return true when it wrote
// something, since observers are notified on that result alone.
template <typename Write>
void CapabilitiesManager::ChangeCapability(const SettingIdentifier& setting, Write write) {
    // Support of status features is answered by the status feature manager, so a write for one is
    // dropped without an error.
    if (IsStatusFeatureIdWithContext(setting)) {
        return;
    }
    const SettingIdentifier target = GetOutermostMaster(setting);
    if (write(target)) {
        m_services.NotifyObservers();
    }
}

// Returns whether the stored list changed and leaves the notification to the caller. The supported
// features take a separate branch because the kept answers about support are derived from them.
bool CapabilitiesManager::WriteFeatureList(const SettingIdentifier& collection, CapabilityTypeEnum type,
                                           const std::vector<FeatureId>& features, bool merge) {
    Settings& capabilities = GetCapabilitiesSettingsRef();
    const SettingIdentifier path = FeatureListPath(collection, type);
    if (type == CAPTYPE_SUPPORTED_FEATURES) {
        bool foundElsewhere = false;
        bool copied = false;
        if (merge) {
            // A list inherited from a more general context comes down first, so that the merge extends it.
            GetSupportedFeaturesHelper(collection, foundElsewhere, copied, /*addStatusFeatures=*/false,
                                       /*fallback=*/true, /*copy=*/true);
        }
        bool changed = false;
        try {
            changed = capabilities.SetOrMergeListOfFeatureValuesHelper(path, ToSet(features), merge);
        } catch (...) {
            // A write that fails may have changed the list all the same, and the answers kept may no longer hold.
            InvalidateAllCaches();
            throw;
        }
        // Copying the inherited list down is a change in itself. If a collection inherits {A, B}
        // and A is merged, the merge may add nothing, yet the collection now has its own list and
        // the caches must go.
        if (!changed && !copied) {
            return false;
        }
        // Everything is forgotten, not just the answers for this collection, because a setting
        // counts as supported only if its parents are. It happens before the caller notifies the
        // observers, so that they do not meet stale answers.
        InvalidateAllCaches();
        return true;
    }
    // Once initialisation is complete, the read brings an inherited list down, so that the merge extends it.
    if (merge && type == CAPTYPE_REQUIRED_FEATURES) {
        // Called for its effect on the store; the list it returns is not needed.
        GetFeaturesSpecificallyRequired(collection);
    } else if (merge) {
        GetFeaturesSupportingUserDefinedValues(collection);
    }
    return merge ? capabilities.MergeListOfFeatureValues(path, features)
                 : capabilities.SetListOfFeatureValues(path, features);
}

// Lists of features.

void CapabilitiesManager::AddFeatureSupportedCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                                        bool merge) {
    if (IsStatusFeatureIdWithContext(collection)) {
        return;
    }
    AddListOfFeaturesSupportedCapability(collection, {feature}, merge);
    m_services.NotifyObservers();
}

bool CapabilitiesManager::AddListOfFeaturesSupportedCapability(const SettingIdentifier& collection,
                                                               const std::vector<FeatureId>& features, bool merge) {
    if (IsStatusFeatureIdWithContext(collection)) {
        return false;
    }
    // An empty list is not written even without merge, so this call cannot be used to clear the
    // supported features. The result tells whether the list changed, while observers are notified
    // in either case.
    const bool changed = !features.empty() && WriteFeatureList(collection, CAPTYPE_SUPPORTED_FEATURES, features, merge);
    m_services.NotifyObservers();
    return changed;
}

void CapabilitiesManager::AddFeatureRequiredCapability(const SettingIdentifier& collection, const FeatureId& feature,
                                                       bool merge) {
    AddListOfFeaturesRequiredCapability(collection, {feature}, merge);
}

void CapabilitiesManager::AddListOfFeaturesRequiredCapability(const SettingIdentifier& collection,
                                                              const std::vector<FeatureId>& features, bool merge) {
    if (IsStatusFeatureIdWithContext(collection)) {
        return;
    }
    // Unlike the list of supported features, an empty list is passed on here, and observers hear
    // of it only when the store reports a change.
    if (WriteFeatureList(collection, CAPTYPE_REQUIRED_FEATURES, features, merge)) {
        m_services.NotifyObservers();
    }
}

void CapabilitiesManager::AddFeatureSupportingUserDefinedValuesCapability(const SettingIdentifier& collection,
                                                                          const FeatureId& feature, bool merge) {
    AddListOfFeaturesSupportingUserDefinedValuesCapability(collection, {feature}, merge);
}

void CapabilitiesManager::AddListOfFeaturesSupportingUserDefinedValuesCapability(const SettingIdentifier& collection,
                                                                                 const std::vector<FeatureId>& features,
                                                                                 bool merge) {
    if (IsStatusFeatureIdWithContext(collection)) {
        return;
    }
    WriteFeatureList(collection, CAPTYPE_USER_DEFINABLE, features, merge);
    m_services.NotifyObservers();
}

// Replaces the list that DecideIsPrintedInJotif consults. A collection without such a list prints
// all that it may; with the list {A, B}, a feature C of the same collection is left out of the
// printed ticket.
void CapabilitiesManager::SetListOfFeaturesRestrictingPrintJotifCapability(const SettingIdentifier& collection,
                                                                           const std::vector<FeatureId>& features) {
    if (IsStatusFeatureIdWithContext(collection)) {
        return;
    }
    GetCapabilitiesSettingsRef().SetListOfFeatureValues(
        SettingIdentifier(collection, FEAT_PRINT_JOTIF, CAPTYPE_SUPPORTED_FEATURES), features);
    m_services.NotifyObservers();
}

void CapabilitiesManager::MakeFeatureRequiredCapability(const SettingIdentifier& setting) {
    const SettingIdentifier parent = setting.GetContextCopy();
    // The job is not a member of any collection, so there is no list in which it could be
    // required.
    if (setting.IsFeatJob() || IsStatusFeatureIdWithContext(parent)) {
        return;
    }
    // Merged, so that the features already required in this collection stay required.
    AddFeatureRequiredCapability(parent, setting.GetLeafFeatureEnum(), /*merge=*/true);
    m_services.NotifyObservers();
}

// Values.

void CapabilitiesManager::AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                                    std::int32_t maximum) {
    // Equal bounds leave no choice: for an integer feature, a range from 1 to 1 makes
    // LeavesOneInteger return true, and IsReadOnly then reports the setting as read-only if it is
    // also required.
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        GetCapabilitiesSettingsRef().SetRangeValues(SettingIdentifier(target, CAPTYPE_INT_RANGE), minimum, maximum);
        return true;
    });
}

void CapabilitiesManager::AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                                      const Dimension& maximum) {
    // As with integers, an equal minimum and maximum leave no choice, and a required setting
    // becomes read-only.
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        GetCapabilitiesSettingsRef().SetValue(SettingIdentifier(target, CAPTYPE_DIMENSION_RANGE),
                                              std::make_unique<RangeOfDimensionValue>(minimum, maximum));
        return true;
    });
}

void CapabilitiesManager::AddResolutionsCapability(const SettingIdentifier& setting,
                                                   const std::vector<Resolution>& resolutions, bool merge) {
    // Resolutions are stored under the same capability type as options, so for one setting the two
    // would share a single path.
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        WriteListOfValues(GetCapabilitiesSettingsRef(), SettingIdentifier(target, CAPTYPE_SUPPORTED_VALUES),
                          resolutions, merge);
        return true;
    });
}

void CapabilitiesManager::AddListOfRangesCapability(const SettingIdentifier& setting,
                                                    const std::vector<RangeOfInteger>& ranges, bool merge) {
    // LeavesOneInteger consults these ranges only when the setting has no integer range. The list
    // {80 to 80, 80 to 80} leaves one value and so no choice, while {80 to 80, 90 to 90} leaves
    // two.
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        WriteListOfValues(GetCapabilitiesSettingsRef(), SettingIdentifier(target, CAPTYPE_LIST_OF_RANGES), ranges,
                          merge);
        return true;
    });
}

void CapabilitiesManager::AddOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& options,
                                               bool merge) {
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        Settings& capabilities = GetCapabilitiesSettingsRef();
        const SettingIdentifier path(target, CAPTYPE_SUPPORTED_VALUES);
        // Without merge the given options replace the whole list, which is how the options of an
        // earlier call are dropped.
        merge ? capabilities.MergeListOfOptionValues(path, options) : capabilities.SetListOfOptionValues(path, options);
        return true;
    });
}

void CapabilitiesManager::AddSupportedCharactersCapability(const SettingIdentifier& setting,
                                                           const CXString& characters) {
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        GetCapabilitiesSettingsRef().SetStringValue(SettingIdentifier(target, CAPTYPE_SUPPORTED_CHARS), characters);
        return true;
    });
}

void CapabilitiesManager::AddIsSupportedCapability(const SettingIdentifier& setting, bool isSupported) {
    // This flag is a capability of its own. The support test in IsSupported looks for the feature
    // in its collection's CAPTYPE_SUPPORTED_FEATURES list instead, so setting the flag does not
    // add the feature there.
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        GetCapabilitiesSettingsRef().SetBooleanValue(SettingIdentifier(target, CAPTYPE_IS_SUPPORTED), isSupported);
        return true;
    });
}

void CapabilitiesManager::AddUserDefinedOptionInAllContexts(const SettingIdentifier& setting, const ValueId& option) {
    // Values below VAL_FIRST_DYNAMIC_ENUM_VALUE are not user-defined and are ignored; the boundary
    // value itself is accepted. The setting passed in must support user-defined values, although
    // the option is then added in other contexts as well.
    if (IsStatusFeatureIdWithContext(setting) ||
        static_cast<std::int32_t>(option.GetValueEnum()) < static_cast<std::int32_t>(VAL_FIRST_DYNAMIC_ENUM_VALUE) ||
        !AreUserDefinedValuesSupported(setting, true)) {
        return;
    }
    const tagFeatureEnum leaf = setting.GetLeafFeatureEnum();
    std::vector<SettingIdentifier> contexts;
    // The contexts are collected before the first write, so the loop does not depend on what its
    // own writes change.
    GetAllSupportedContextsForFeature(leaf, contexts);
    for (const SettingIdentifier& context : contexts) {
        const SettingIdentifier inContext(context, leaf);
        // Support for user-defined values is a matter of context, so a feature may accept them in
        // one collection and be skipped in another.
        if (!AreUserDefinedValuesSupported(inContext, true)) {
            continue;
        }
        // The new value must not hide the options that the context has inherited so far.
        CopyInheritedOptionsDown(*this, SettingIdentifier(GetOutermostMaster(inContext)));
        // Must come after the copy. If the context inherits {A, B} and C is added, the copy gives
        // it {A, B} and the merge {A, B, C}; merged without it, the context's own list could be
        // just {C}. Both steps work on the outermost master, which ChangeCapability finds again
        // for itself.
        AddOptionsCapability(inContext, {option}, /*merge=*/true);
    }
}

// Removals. A setting that only inherits the list gets a narrowed copy, and the general context keeps its own.

void CapabilitiesManager::RemoveOptionsCapability(const SettingIdentifier& setting,
                                                  const std::vector<ValueId>& options) {
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        std::vector<ValueId> list;
        // Reads inherited options too. If the general context offers {A, B, C} and B is removed
        // here, the target gets its own {A, C}.
        GetOptions(target, list);
        const auto equal = [](const ValueId& a, const ValueId& b) { return a.IsEqual(b); };
        // When nothing matched, the target is left without a new list and observers are not
        // notified.
        if (!EraseEach(list, options, equal)) {
            return false;
        }
        // Set rather than merged, because a merge into an existing list would keep the entries
        // just erased. A list that has become empty is written as well.
        GetCapabilitiesSettingsRef().SetListOfOptionValues(SettingIdentifier(target, CAPTYPE_SUPPORTED_VALUES), list);
        return true;
    });
}

void CapabilitiesManager::RemoveResolutionsCapability(const SettingIdentifier& setting,
                                                      const std::vector<Resolution>& resolutions) {
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        std::vector<Resolution> list;
        GetResolutions(target, list, false);
        if (!EraseEach(list, resolutions, std::equal_to<>())) {
            return false;
        }
        // Replaces the stored list for the same reason as with options: a merge could not take
        // anything away.
        WriteListOfValues(GetCapabilitiesSettingsRef(), SettingIdentifier(target, CAPTYPE_SUPPORTED_VALUES), list,
                          /*merge=*/false);
        return true;
    });
}

void CapabilitiesManager::RemoveListOfRangesCapability(const SettingIdentifier& setting,
                                                       const std::vector<RangeOfInteger>& ranges) {
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        std::vector<RangeOfInteger> list;
        GetListOfRanges(target, list, false);
        // Ranges are matched as whole entries. Removing 5 to 6 from a list that holds 1 to 10
        // finds no equal entry and changes nothing, as ranges are neither split nor trimmed.
        if (!EraseEach(list, ranges, std::equal_to<>())) {
            return false;
        }
        WriteListOfValues(GetCapabilitiesSettingsRef(), SettingIdentifier(target, CAPTYPE_LIST_OF_RANGES), list,
                          /*merge=*/false);
        return true;
    });
}

void CapabilitiesManager::RemoveFeatureCapability(const SettingIdentifier& setting) {
    ChangeCapability(setting, [&](const SettingIdentifier& target) {
        // A kept answer of false ends the work early. An entry whose support has not been asked
        // yet holds no value, which does not equal false, so the removal goes on.
        if (const auto kept = m_keptAnswers.find(target);
            kept != m_keptAnswers.end() && kept->second.isSupported == false) {
            return false;
        }
        const SettingIdentifier parent = target.GetContextCopy();
        const FeatureId leaf = target.GetLeafFeatureEnum();
        // An inherited list comes down first, so that the more general context keeps the feature.
        bool foundElsewhere = false;
        bool copied = false;
        ListOfFeaturesSettingsReference list = GetSupportedFeaturesHelper(
            parent, foundElsewhere, copied, /*addStatusFeatures=*/false, /*fallback=*/true, /*copy=*/true);
        // The list just read is handed over with the leaf. A false result means there was nothing
        // to remove, so the kept answers still hold and observers are not notified.
        if (!GetCapabilitiesSettingsRef().RemoveFromListOfFeatureValues(
                SettingIdentifier(parent, CAPTYPE_SUPPORTED_FEATURES), leaf, list)) {
            return false;
        }
        if (leaf.IsParentFeature()) {
            InvalidateAllCaches();  // Everything below the feature has gone too.
        } else {
            // Nothing lies below such a feature, so correcting its own answer is enough and the
            // other answers stay in use. The entry is created if there was none, which lets the
            // next removal of the same feature end early.
            m_keptAnswers[target].isSupported = false;
        }
        return true;
    });
}

}  // namespace orvane
