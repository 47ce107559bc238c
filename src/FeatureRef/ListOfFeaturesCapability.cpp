/*
 * Takes a snapshot of which features a collection supports and, where Jotif printing is supported,
 * which of them are loaded from, saved in or printed in a Jotif. The constructor does all the
 * gathering, so GetFeatureId reads the stored list and does not go back to the capabilities.
 */
#include "orvane/FeatureRef/ListOfFeaturesCapability.h"

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// The path of a member: below the collection when that is a context parent, else beside the snapshot's setting.
SettingIdentifier PathOfMember(const SettingIdentifier& setting, const FeatureId& member) {
    if (setting.GetFeatureIdByRef().IsContextParentFeature()) {
        return SettingIdentifier(setting, member);
    }
    SettingIdentifier path = setting;
    path.SetFeatureId(member);
    return path;
}

}  // namespace

ListOfFeaturesCapability::ListOfFeaturesCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                                   const CapabilitiesManager& capabilities,
                                                   const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo) {
    // The copy is deep, so the identifiers kept in m_supported are the snapshot's own and not
    // shared with the manager.
    const SharedFeatureIdIndexedSets sets = SharedFeatureIdIndexedSets::CreateDeepCopy(
        capabilities.GetSupportedFeatures(GetFeatureIdWithContextRef(), true));
    for (const SharedFeatureIdSet& set : sets) {
        for (const OrvSharedPtr<const FeatureId>& member : set) {
            // The list gives each member its index, in the order of the sets, and m_supported
            // holds the same members as a set.
            m_features.push_back(*member);
            m_supported.InsertFeatureId(member);
        }
    }
    // This has to follow the loop, as the recording walks m_features. Without support the three
    // Jotif sets stay empty.
    if (capabilities.IsSupported(SettingIdentifier(FEAT_PRINT_JOTIF), true, true)) {
        RecordJotifParticipation(capabilities);
    }
}

const FeatureId& ListOfFeaturesCapability::GetFeatureId(std::uint32_t index) const {
    // Valid indexes run from 0 to the count less one, so an empty collection refuses every index.
    if (index >= GetNumberOfFeatures()) {
        Raise<CPExceptionIndexOutOfBounds>(
            "The supplied index, %ld, is invalid given the number of supported features there are (%ld)!", index,
            GetNumberOfFeatures());
    }
    return m_features[index];
}

void ListOfFeaturesCapability::RecordJotifParticipation(const FeaturePolicies& policies) {
    for (const FeatureId& member : m_features) {
        const SettingIdentifier path = PathOfMember(GetFeatureIdWithContextRef(), member);
        if (policies.IsLoadedFromJotif(path)) {
            m_loadedFromJotif.InsertFeatureId(member);
        }
        if (policies.IsSavedInJotif(path)) {
            m_savedInJotif.InsertFeatureId(member);
        }
        if (policies.IsPrintedInJotif(path)) {
            m_printedInJotif.InsertFeatureId(member);
        }
    }
}

}  // namespace orvane
