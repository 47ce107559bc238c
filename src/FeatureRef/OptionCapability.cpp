#include "orvane/FeatureRef/OptionCapability.h"

#include <algorithm>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// Whether the rule engine judges each option on its own: it knows the options of single choices only.
bool HasOptionStates(const SettingIdentifier& setting) {
    return setting.GetLeafSettingUniqueSyntax() == AVTE_OPTION;
}

}  // namespace

struct OptionCapability::Read {
    SettingIdentifier setting;
    PolicyAnswers answers{};
    bool userDefinedValues = false;
    std::vector<ValueId> options;
    IStateInfoManager::SnapshotStates states;
};

OptionCapability::Read OptionCapability::ReadOnce(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                                  const CapabilitiesManager& capabilities,
                                                  const IStateInfoManager* stateInfo) {
    Read read = ReadCapabilities(setting, policies, capabilities);
    if (stateInfo != nullptr) {
        const bool hasOptionStates = HasOptionStates(read.setting);
        stateInfo->GetSnapshotStates(read.setting, hasOptionStates ? &read.options : nullptr, read.states);
        if (hasOptionStates) {
            read.options.resize((std::min)(read.options.size(), read.states.optionStates.size()));
        }
    }
    read.states.optionStates.resize(read.options.size());
    return read;
}

OptionCapability::Read OptionCapability::ReadCapabilities(const SettingIdentifier& setting,
                                                          const FeaturePolicies& policies,
                                                          const CapabilitiesManager& capabilities) {
    Read read;
    read.setting = setting.GetWithoutSemtraContextSettings();
    const FeaturePolicies& ownPolicies = capabilities;
    if (&policies != &ownPolicies) {
        read.answers.isRequired = policies.IsRequired(read.setting, true);
        read.answers.isReadOnly = policies.IsReadOnly(read.setting, false);
        read.userDefinedValues = capabilities.AreUserDefinedValuesSupported(read.setting, true);
        capabilities.GetOptions(read.setting, read.options);
        return read;
    }
    // The capabilities' own answer whether the setting is read-only is made of its options and whether it takes
    // values of the user's own, which the snapshot holds anyway.
    const CapabilitiesManager::OptionAnswers answers = capabilities.AnswerForOptionSnapshot(read.setting);
    read.answers.isRequired = answers.isRequired;
    read.answers.isReadOnly = answers.isReadOnly;
    read.userDefinedValues = answers.userDefinedValues;
    answers.options.GetVectorOfValues(read.options);
    return read;
}

OptionCapability::OptionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                   const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : OptionCapability(ReadOnce(setting, policies, capabilities, stateInfo)) {}

OptionCapability::OptionCapability(const Read& read)
    : CapabilitiesNode(read.setting, read.answers, read.states), m_supportsUserDefinedValues(read.userDefinedValues) {
    m_options.reserve(read.options.size());
    for (std::size_t position = 0; position < read.options.size(); ++position) {
        m_options.emplace_back(read.options[position], read.states.optionStates[position]);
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
