#pragma once

#include <cstdint>
#include <vector>

#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The snapshot of a collection: the members that it supports, and which of them travel in the job ticket.
class ORVANE_API ListOfFeaturesCapability : public CapabilitiesNode {
public:
    ListOfFeaturesCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                             const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kListOfFeatures; }

    /// The members come set by set, each set in the order of the feature numbers. A member of two sets comes twice.
    std::uint32_t GetNumberOfFeatures() const noexcept { return static_cast<std::uint32_t>(m_features.size()); }
    /// Raises `CPExceptionIndexOutOfBounds` beyond the last member.
    const FeatureId& GetFeatureId(std::uint32_t index) const;
    bool IsSupported(const FeatureId& feature) const { return m_supported.IsFeatureIdInSet(feature); }

    /// All three are false for every feature when the printer does not support the job ticket.
    bool IsLoadedFromJotif(const FeatureId& feature) const { return m_loadedFromJotif.IsFeatureIdInSet(feature); }
    bool IsSavedInJotif(const FeatureId& feature) const { return m_savedInJotif.IsFeatureIdInSet(feature); }
    bool IsPrintedInJotif(const FeatureId& feature) const { return m_printedInJotif.IsFeatureIdInSet(feature); }

private:
    void RecordJotifParticipation(const FeaturePolicies& policies);

    std::vector<FeatureId> m_features;
    SharedFeatureIdSet m_supported;
    SharedFeatureIdSet m_loadedFromJotif;
    SharedFeatureIdSet m_savedInJotif;
    SharedFeatureIdSet m_printedInJotif;
};

}  // namespace orvane
