#pragma once

#include <cstdint>

#include "orvane/FeatureRef/CapabilitiesNode.h"
#include "orvane/FeatureRef/OptionWithState.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/DebugContext.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// The snapshot of an option setting: the supported options in the capabilities' order, each with its state.
///
/// The options of a list of options all have the plain state. A dialog takes one of every feature at each refresh, so
/// they come from the pools.
class ORVANE_API OptionCapability : public CapabilitiesNode, public Pooled<OptionCapability> {
public:
    OptionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                     const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo);

    CapabilityEnum GetCapabilityType() const override { return kOption; }

    std::int32_t GetNumberOfValues() const noexcept { return static_cast<std::int32_t>(m_options.size()); }
    /// Raises `CPExceptionIndexOutOfBounds` beyond the last option.
    const OptionWithState& GetOptionWithState(std::uint32_t index) const {
        if (index >= m_options.size()) [[unlikely]] {
            RaiseIndexOutOfBounds(index, SourceLocation::Current());
        }
        return m_options[index];
    }
    /// True for a disabled option too.
    bool ValueIsSupported(const ValueId& value) const;
    bool SupportsUserDefinedValues() const noexcept { return m_supportsUserDefinedValues; }

    /// Both are empty: the rule engine explains each option in that option's own state.
    const CXString& GetCombinedOptionInfoButtonMsg() const noexcept;
    const CXString& GetCombinedOptionCbrButtonMsg() const noexcept;

private:
    /// What the construction reads from the policies and the capabilities, each once, before it asks the rule engine.
    struct Read;
    static Read ReadCapabilities(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                 const CapabilitiesManager& capabilities);
    OptionCapability(Read&& read, const IStateInfoManager* stateInfo);
    /// Raised from where the option was asked for, which the failure names.
    [[noreturn]] void RaiseIndexOutOfBounds(std::uint32_t index, SourceLocation where) const;

    bool m_supportsUserDefinedValues;
    SnapshotOptions m_options;
};

}  // namespace orvane
