#include "orvane/FeatureRef/OptionCapability.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <utility>

#include "Support/ThreadState.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/Support/Failure.h"

namespace orvane {

// A dialog makes and drops a snapshot of every feature it shows at each refresh, so snapshots must fit the pools.
static_assert(sizeof(OptionCapability) <= ThreadState::kLargestPooledSize);

namespace {

/// Whether the rule engine judges each option on its own: it knows the options of single choices only. The leaf
/// feature is what a path of a feature names.
bool HasOptionStates(const SettingIdentifier& setting, const FeatureId& leaf) {
    const SettingId& named = setting.IsFeatureIdentifier() ? leaf : setting.GetSetting();
    return !setting.IsFeatJob() && named.GetUniqueSyntax() == AVTE_OPTION;
}

/// The options in their order, each with the plain state until the rule engine judges it. An item that holds a
/// feature raises `CPExceptionAttributeValueTypeMismatch`, as reading the list's values does.
void AppendWithPlainStates(const ListOfValues& list, SnapshotOptions& options) {
    options.Reserve(list.GetSize());
    for (const Attribute& item : list) {
        const AttributeValue* value = item.GetValue();
        if (const OptionValue* option = value != nullptr ? value->As<OptionValue>() : nullptr) {
            options.Append(option->GetValueIdValue());
        }
    }
}

void AppendWithPlainStates(const std::vector<ValueId>& values, SnapshotOptions& options) {
    options.Reserve(values.size());
    for (const ValueId& value : values) {
        options.Append(value);
    }
}

}  // namespace

struct OptionCapability::Read {
    SettingIdentifier setting;
    /// Found once, after the questions to the capabilities, for all that the snapshot asks of it.
    const FeatureId* leaf = nullptr;
    PolicyAnswers answers{};
    bool userDefinedValues = false;
    /// The capabilities' own list, read where it lies, or else the options as other policies' capabilities give them.
    ListOfValuesSettingsReference list{};
    std::vector<ValueId> values{};
};

OptionCapability::Read OptionCapability::ReadCapabilities(const SettingIdentifier& setting,
                                                          const FeaturePolicies& policies,
                                                          const CapabilitiesManager& capabilities) {
    Read read;
    const FeaturePolicies& ownPolicies = capabilities;
    if (&policies != &ownPolicies) {
        read.setting = setting.GetWithoutSemtraContextSettings();
        read.answers.isRequired = policies.IsRequired(read.setting, true);
        read.answers.isReadOnly = policies.IsReadOnly(read.setting, false);
        read.userDefinedValues = capabilities.AreUserDefinedValuesSupported(read.setting, true);
        capabilities.GetOptions(read.setting, read.values);
        read.leaf = &read.setting.GetFeatureIdByRef();
        return read;
    }
    // The capabilities' own answer whether the setting is read-only is made of its options and whether it takes
    // values of the user's own, which the snapshot holds anyway.
    CapabilitiesManager::OptionAnswers answers = capabilities.AnswerForOptionSnapshot(setting);
    read.setting = std::move(answers.setting);
    read.answers.isRequired = answers.isRequired;
    read.answers.isReadOnly = answers.isReadOnly;
    read.userDefinedValues = answers.userDefinedValues;
    read.list = std::move(answers.options);
    read.leaf = answers.leaf != nullptr ? answers.leaf : &read.setting.GetFeatureIdByRef();
    return read;
}

OptionCapability::OptionCapability(const SettingIdentifier& setting, const FeaturePolicies& policies,
                                   const CapabilitiesManager& capabilities, const IStateInfoManager* stateInfo)
    : OptionCapability(ReadCapabilities(setting, policies, capabilities), stateInfo) {}

OptionCapability::OptionCapability(Read&& read, const IStateInfoManager* stateInfo)
    : CapabilitiesNode(std::move(read.setting), read.answers, *read.leaf),
      m_supportsUserDefinedValues(read.userDefinedValues) {
    if (read.values.empty()) {
        AppendWithPlainStates(read.list.GetListOfValuesRef(), m_options);
    } else {
        AppendWithPlainStates(read.values, m_options);
    }
    if (stateInfo == nullptr) {
        return;
    }
    const SettingIdentifier& ownSetting = GetFeatureIdWithContextRef();
    IStateInfoManager::SnapshotStates states;
    stateInfo->GetSnapshotStates(ownSetting, HasOptionStates(ownSetting, *read.leaf) ? &m_options : nullptr, states);
    TakeStates(std::move(states));
}

void OptionCapability::RaiseIndexOutOfBounds(std::uint32_t index, SourceLocation where) const {
    Raise<CPExceptionIndexOutOfBounds>(
        FailureText("The supplied index, %ld, is invalid given the number of OptionsWithState objects there are (%ld)!",
                    where),
        index, GetNumberOfValues());
}

const CXString& OptionCapability::GetCombinedOptionInfoButtonMsg() const noexcept {
    static const CXString kNone;
    return kNone;
}

const CXString& OptionCapability::GetCombinedOptionCbrButtonMsg() const noexcept {
    return GetCombinedOptionInfoButtonMsg();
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

SnapshotOptions::SnapshotOptions(const SnapshotOptions& other) {
    // A constructor that fails runs no destructor, so the options made so far go here.
    try {
        AppendEach(other);
    } catch (...) {
        Truncate(0);
        throw;
    }
}

SnapshotOptions& SnapshotOptions::operator=(SnapshotOptions&& other) noexcept {
    if (this != &other) {
        Truncate(0);
        m_isSpilled = false;
        m_spilled = std::vector<OptionWithState>();
        TakeFrom(other);
    }
    return *this;
}

void SnapshotOptions::TakeFrom(SnapshotOptions& other) noexcept {
    m_isSpilled = other.m_isSpilled;
    m_spilled = std::move(other.m_spilled);
    other.m_spilled.clear();
    for (OptionWithState& option : std::span(other.InlineData(), other.m_inlineSize)) {
        ::new (static_cast<void*>(InlineData() + m_inlineSize)) OptionWithState(std::move(option));
        ++m_inlineSize;
    }
    other.Truncate(0);
}

SnapshotOptions& SnapshotOptions::operator=(const SnapshotOptions& other) {
    if (this != &other) {
        *this = SnapshotOptions(other);
    }
    return *this;
}

void SnapshotOptions::Reserve(std::size_t count) {
    if (m_isSpilled || count > kInlineCapacity) {
        Spill(count);
    }
}

void SnapshotOptions::Truncate(std::size_t count) noexcept {
    if (m_isSpilled) {
        m_spilled.erase(m_spilled.begin() + static_cast<std::ptrdiff_t>((std::min)(count, m_spilled.size())),
                        m_spilled.end());
    } else if (count < m_inlineSize) {
        std::destroy(InlineData() + count, InlineData() + m_inlineSize);
        m_inlineSize = static_cast<std::uint32_t>(count);
    }
}

void SnapshotOptions::Spill(std::size_t count) {
    m_spilled.reserve((std::max)(count, size()));
    if (!m_isSpilled) {
        std::move(InlineData(), InlineData() + m_inlineSize, std::back_inserter(m_spilled));
        Truncate(0);
        m_isSpilled = true;
    }
}

void SnapshotOptions::AppendOnHeap(OptionWithState&& option) {
    if (!m_isSpilled) {
        Spill(kInlineCapacity + 1);
    }
    m_spilled.push_back(std::move(option));
}

void SnapshotOptions::AppendEach(const SnapshotOptions& other) {
    Reserve(size() + other.size());
    for (const OptionWithState& option : other) {
        if (m_isSpilled) {
            m_spilled.push_back(option);
        } else {
            ::new (static_cast<void*>(InlineData() + m_inlineSize)) OptionWithState(option);
            ++m_inlineSize;
        }
    }
}

}  // namespace orvane
