#include "orvane/FeatureRef/OptionCapability.h"

#include <algorithm>
#include <utility>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// Whether the rule engine judges each option on its own: it knows the options of single choices only.
bool HasOptionStates(const SettingIdentifier& setting) {
    return setting.GetLeafSettingUniqueSyntax() == AVTE_OPTION;
}

/// The options in their order, each with the plain state until the rule engine judges it. An item that holds a
/// feature raises `CPExceptionAttributeValueTypeMismatch`, as reading the list's values does.
std::vector<OptionWithState> WithPlainStates(const ListOfValues& list) {
    std::vector<OptionWithState> options;
    options.reserve(list.GetSize());
    for (const Attribute& item : list) {
        const AttributeValue* value = item.GetValue();
        if (const OptionValue* option = value != nullptr ? value->As<OptionValue>() : nullptr) {
            options.emplace_back(option->GetValueIdValue(), InterpretedState());
        }
    }
    return options;
}

std::vector<OptionWithState> WithPlainStates(const std::vector<ValueId>& values) {
    std::vector<OptionWithState> options;
    options.reserve(values.size());
    for (const ValueId& value : values) {
        options.emplace_back(value, InterpretedState());
    }
    return options;
}

}  // namespace

struct OptionCapability::Read {
    SettingIdentifier setting;
    PolicyAnswers answers{};
    bool userDefinedValues = false;
    std::vector<OptionWithState> options;
    IStateInfoManager::SnapshotStates states;
};

OptionCapability::Read OptionCapability::ReadOnce(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                                  const CapabilitiesManager& capabilities,
                                                  const IStateInfoManager* stateInfo) {
    Read read = ReadCapabilities(setting, policies, capabilities);
    if (stateInfo != nullptr) {
        const bool hasOptionStates = HasOptionStates(read.setting);
        stateInfo->GetSnapshotStates(read.setting, hasOptionStates ? &read.options : nullptr, read.states);
    }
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
        std::vector<ValueId> values;
        capabilities.GetOptions(read.setting, values);
        read.options = WithPlainStates(values);
        return read;
    }
    // The capabilities' own answer whether the setting is read-only is made of its options and whether it takes
    // values of the user's own, which the snapshot holds anyway.
    const CapabilitiesManager::OptionAnswers answers = capabilities.AnswerForOptionSnapshot(read.setting);
    read.answers.isRequired = answers.isRequired;
    read.answers.isReadOnly = answers.isReadOnly;
    read.userDefinedValues = answers.userDefinedValues;
    read.options = WithPlainStates(answers.options.GetListOfValuesRef());
    return read;
}

OptionCapability::OptionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                   const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : OptionCapability(ReadOnce(setting, policies, capabilities, stateInfo)) {}

OptionCapability::OptionCapability(Read&& read)
    : CapabilitiesNode(std::move(read.setting), read.answers, std::move(read.states)),
      m_supportsUserDefinedValues(read.userDefinedValues),
      m_options(std::move(read.options)) {}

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
