#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Import/AttributeTransformer.h"
#include "orvane/Settings/ParentLists.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class CapabilityId;
class FeatureId;
class FeaturePolicies;
class ListValue;
class SettingIdentifier;
class Settings;
class SingleSettingsImportState;

/// Makes every context of a capabilities instance self-contained.
///
/// Walking down from the job level along the supported features, it creates the collection of each supported
/// context feature that is missing, copies into each context the capabilities of its supported features that it
/// lacks from the nearest enclosing context that has them, and trims each context's required and user-definable
/// features to those the context supports. A context keeps what it holds already, so a second run copies nothing.
/// The changes are reported once at the end, like those of an import.
///
/// Capabilities come from printers, so the walk trusts none of their lists: a context feature that is already on
/// the chain of enclosing contexts (one that lists itself, or a cycle) is passed over, and a walk that would visit
/// more than `kMaxContexts` contexts, or copy more than `kMaxCopiedSize` into them, raises `CPJotifParseException`
/// with `JotifExceptionCode::kCapabilitiesDocument`. The contexts populated until then stay, and are reported as those
/// of a whole walk are. Any other failure passes on with nothing reported; what was populated stays. Missing data is
/// no error: a context without supported features is left alone.
class ORVANE_API CapabilitiesTransformer final : public AttributeTransformer {
public:
    /// Far beyond any printer's capabilities, each context counted once per path to it.
    static constexpr std::uint32_t kMaxContexts = 4096;
    /// Each context copies what it lacks, so a large capability listed in many contexts is copied many times. The
    /// size of a copy counts its attributes and the characters and bytes of its texts; this total is far beyond
    /// what any printer's capabilities need.
    static constexpr std::uint64_t kMaxCopiedSize = std::uint64_t{1} << 22;

    CapabilitiesTransformer(const FeaturePolicies& policies, Settings& capabilities) noexcept
        : m_policies(policies), m_capabilities(capabilities) {}

    void FullyPopulateCapabilities();

private:
    using FeatureList = std::vector<OrvSharedPtr<FeatureId>>;

    /// What one run carries through the walk.
    struct Walk {
        SingleSettingsImportState& state;
        /// Whether anybody listens to the capabilities; taken once at the start.
        bool notify;
        std::uint32_t contextsVisited = 0;
        std::uint64_t sizeCopied = 0;
    };

    /// Populates the context of `contextFeature` inside `parentList`, and the contexts below it.
    void FullyPopulateContext(Walk& walk, ParentLists enclosing, const SettingIdentifier& parentPath,
                              ListValue& parentList, const FeatureId& contextFeature);
    void PopulateSupportedFeatures(Walk& walk, ParentLists enclosing, const SettingIdentifier& contextPath,
                                   ListValue& contextList, const FeatureList& supported);
    /// True when `list` holds the capability afterwards.
    bool CopyCapabilityFromEnclosingContext(Walk& walk, const ParentLists& enclosing, const SettingIdentifier& listPath,
                                            ListValue& list, const CapabilityId& capability);
    /// False when `list` holds no such list of features.
    static bool GetFeaturesOfListOfFeaturesCapability(const ListValue& list, const CapabilityId& capability,
                                                      FeatureList& features);
    /// True when a listed feature was dropped.
    bool RestrictFeatureListToSupportedFeatures(Walk& walk, const SettingIdentifier& contextPath,
                                                const FeatureList& supported, const FeatureList& listed,
                                                const CapabilityId& capability, ListValue& contextList);
    /// Whether the context feature encloses the context at `contextPath` already.
    static bool IsOnTheChain(const SettingIdentifier& contextPath, const FeatureId& contextFeature);
    void ReportAfterFailure(SingleSettingsImportState& state) noexcept;

    const FeaturePolicies& m_policies;
    Settings& m_capabilities;
};

}  // namespace orvane
