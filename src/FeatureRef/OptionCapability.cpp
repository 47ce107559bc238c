#include "orvane/FeatureRef/OptionCapability.h"

#include <algorithm>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// Whether the rule engine judges each option on its own: it knows the options of single choices only.
bool HasOptionStates(const SettingIdentifier& setting, const IStateInfoManager* stateInfo) {
    return stateInfo != nullptr && setting.GetLeafSettingUniqueSyntax() == AVTE_OPTION;
}

}  // namespace

OptionCapability::OptionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                   const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : CapabilitiesNode(setting, policies, stateInfo),
      m_supportsUserDefinedValues(capabilities.AreUserDefinedValuesSupported(GetFeatureIdWithContextRef(), true)) {
    std::vector<ValueId> options;
    capabilities.GetOptions(GetFeatureIdWithContextRef(), options);
    std::vector<InterpretedState> states;
    if (HasOptionStates(GetFeatureIdWithContextRef(), stateInfo)) {
        stateInfo->GetOptionInterpretedStates(GetFeatureIdWithContextRef(), options, states, true);
        options.resize((std::min)(options.size(), states.size()));
    } else {
        states.resize(options.size());
    }
    m_options.reserve(options.size());
    for (std::size_t position = 0; position < options.size(); ++position) {
        m_options.emplace_back(options[position], std::move(states[position]));
    }
}

const OptionWithState& OptionCapability::GetOptionWithState(std::uint32_t index) const {
    if (index >= m_options.size()) {
        Raise<CPExceptionIndexOutOfBounds>(
            "The supplied index, %ld, is invalid given the number of OptionsWithState objects there are (%ld)!", index,
            GetNumberOfValues());
    }
    return m_options[index];
}

bool OptionCapability::ValueIsSupported(const ValueId& value) const {
    return std::ranges::any_of(m_options, [&](const OptionWithState& option) { return option.GetValueId() == value; });
}

CXString OptionWithState::GetOptionDisplayString() const {
    const CXString flags =
        formatToCXString("%s%s%s%s%s", m_state.IsDisabled() ? "Dsbld " : "", m_state.IsHidden() ? "Hddn " : "",
                         m_state.IsCleared() ? "Clrd " : "", m_state.GetCbrBtnMsg().IsEmpty() ? "" : "CBR ",
                         m_state.GetInfoBtnMsg().IsEmpty() ? "" : "Info ");
    const bool isPlain = flags.IsEmpty();
    return formatToCXString("%s%s%s%s", m_option.GetDisplayString(), isPlain ? "" : " (", flags, isPlain ? "" : ")");
}

}  // namespace orvane
