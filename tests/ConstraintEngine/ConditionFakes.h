/// Feature states for the conditions that relate several features: each keeps its value in the table host, compares
/// numbers as integers, and writes down every request to change it, in the form
///
///     "right true GREATER_THAN 5"           asked to make `right > 5` hold
///     "left true LESS_THAN 3 record"        asked with record-only set
///
/// A state that is asked (and not only to record) takes the nearest value that meets the request, as a real integer
/// state would, so a condition can be evaluated again afterwards.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "FeatureStateFakes.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane::testing_conditions {

using testing_states::Log;
using testing_states::TableHost;

inline std::string RequestName(ConditionStateEnum state) {
    switch (state) {
        case CONDITION_STATE_FALSE: return "false";
        case CONDITION_STATE_TRUE: return "true";
        case CONDITION_STATE_NOT_APPLICABLE: return "withdraw";
        default: return std::to_string(static_cast<int>(state));
    }
}

/// "5", "unspecified" for the unspecified option or an unspecified integer, "none" for no value, "other" otherwise.
inline std::string OperandName(const AttributeValue* value) {
    if (value == nullptr) {
        return "none";
    }
    if (!value->IsSpecified()) {
        return "unspecified";
    }
    if (const auto* integer = value->As<IntegerValue>()) {
        return std::to_string(integer->GetValue());
    }
    return "other";
}

inline std::optional<std::int32_t> IntegerOf(const AttributeValue* value) {
    const auto* integer = value != nullptr && value->IsSpecified() ? value->As<IntegerValue>() : nullptr;
    return integer != nullptr ? std::optional<std::int32_t>(integer->GetValue()) : std::nullopt;
}

inline bool Holds(tagComparisonEnum comparison, std::int32_t value, std::int32_t operand) {
    switch (comparison) {
        case EQUAL_TO: return value == operand;
        case NOT_EQUAL_TO: return value != operand;
        case LESS_THAN: return value < operand;
        case GREATER_THAN: return value > operand;
        case LESS_THAN_OR_EQUAL_TO: return value <= operand;
        case GREATER_THAN_OR_EQUAL_TO: return value >= operand;
        default: return false;
    }
}

/// The value nearest to the operand that meets the comparison.
inline std::int32_t Nearest(tagComparisonEnum comparison, std::int32_t operand) {
    switch (comparison) {
        case NOT_EQUAL_TO:
        case GREATER_THAN: return operand + 1;
        case LESS_THAN: return operand - 1;
        default: return operand;
    }
}

class RecordingState final : public FeatureInfo {
public:
    RecordingState(std::string name, const SettingIdentifier& setting, ConstraintEngineMkII& engine, TableHost& host,
                   FeatureInfoKindEnum kind = FEATURE_INFO_INTEGER)
        : FeatureInfo(kind, setting, engine), m_name(std::move(name)), m_host(&host) {}

    /// What a request to change the value answers.
    bool rectifies = true;
    /// The operand of the last evaluation.
    std::string lastOperand;

    void Set(std::int32_t value) {
        m_host->values[GetSettingIdentifier()] = MakeShared<IntegerValue>(value);
        ClearCachedCurrentValue();
    }
    void SetOption(tagValueEnum value) {
        m_host->values[GetSettingIdentifier()] = MakeShared<OptionValue>(ValueId(value));
        ClearCachedCurrentValue();
    }
    std::optional<std::int32_t> Get() { return IntegerOf(GetCurrentValue().get()); }

    bool IsValueAllowed(const Value&) override { return true; }
    ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions&) override {
        lastOperand = OperandName(operand.get());
        const std::optional<std::int32_t> mine = Get();
        const std::optional<std::int32_t> theirs = IntegerOf(operand.get());
        return mine && theirs && Holds(comparison, *mine, *theirs) ? COMPARISON_HOLDS : COMPARISON_FAILS;
    }
    bool AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions&, const ConstraintMkII*, bool recordOnly, bool, bool,
                                    FeaturePriority&) override {
        m_host->log.push_back(m_name + " " + RequestName(requested) + " " +
                              GetComparisonDebugDisplayString(comparison).ToUtf8() + " " + OperandName(operand.get()) +
                              (recordOnly ? " record" : ""));
        const std::optional<std::int32_t> target = IntegerOf(operand.get());
        if (rectifies && !recordOnly && target &&
            (requested == CONDITION_STATE_TRUE || requested == CONDITION_STATE_FALSE)) {
            const tagComparisonEnum wanted =
                requested == CONDITION_STATE_TRUE ? comparison : GetInverseComparison(comparison);
            const std::optional<std::int32_t> mine = Get();
            if (!mine || !Holds(wanted, *mine, *target)) {
                Set(Nearest(wanted, *target));
            }
        }
        return rectifies;
    }
    std::uint32_t RecordConstraint(tagComparisonEnum, const Value&, const ConditionOptions&,
                                   const ConstraintMkII*) override {
        return 0;
    }
    bool DoesValueSatisfyComparison(tagComparisonEnum, const Value&, const ConditionOptions&) override { return true; }
    bool AcceptsOperand(const AttributeValue& operand) const override {
        const bool unspecifiedOption = operand.As<OptionValue>() != nullptr && !operand.IsSpecified();
        const bool isInteger = operand.As<IntegerValue>() != nullptr;
        return unspecifiedOption || (GetKind() == FEATURE_INFO_INTEGER ? isInteger : !isInteger);
    }

private:
    std::string m_name;
    TableHost* m_host;
};

/// Recording states on a table host, and constraints to specialise conditions for.
class ConditionFixture : public testing_states::FeatureStateFixture {
protected:
    OrvSharedPtr<RecordingState> State(std::string name, tagFeatureEnum feature,
                                       FeatureInfoKindEnum kind = FEATURE_INFO_INTEGER) {
        return MakeShared<RecordingState>(std::move(name), SettingIdentifier(feature), engine, *host, kind);
    }
    /// A state of a setting that nothing has ranked yet. Settings rank in the order in which they are first asked for
    /// a priority, once for the engine's life, so a case that ranks states needs settings of its own.
    OrvSharedPtr<RecordingState> FreshState(std::string name) {
        static constexpr tagFeatureEnum kUnranked[] = {
            FEAT_HIGHLIGHT_MAP_CMYK_BLACK,
            FEAT_COLOR_EFFECTS,
            FEAT_BLACK_OVERPRINT,
            FEAT_TRAPPING,
            FEAT_TRAPPING_WIDTH_FAST,
            FEAT_TRAPPING_WIDTH_SLOW,
            FEAT_LIGHTNESS,
            FEAT_CONTRAST,
            FEAT_SATURATION,
            FEAT_SOURCE_RGB_IMAGES,
            FEAT_SOURCE_RGB_GRAPHICS,
            FEAT_SOURCE_RGB_TEXT,
            FEAT_SOURCE_GRAY_IMAGES,
            FEAT_SOURCE_GRAY_GRAPHICS,
            FEAT_SOURCE_GRAY_TEXT,
            FEAT_SOURCE_CMYK_IMAGES,
            FEAT_SOURCE_CMYK_GRAPHICS,
            FEAT_SOURCE_CMYK_TEXT,
            FEAT_OUTPUT_TRC,
            FEAT_COLORBALANCE_CYAN_RED,
        };
        EXPECT_LT(m_nextUnranked, std::size(kUnranked));
        return State(std::move(name), kUnranked[m_nextUnranked++ % std::size(kUnranked)]);
    }

    /// A new constraint of the given options; the rectifications below act for the last one made.
    const ConstraintMkII* AddConstraint(const ConstraintMkIIOptions& options = {}) {
        m_rules.push_back(MakeRule(FEAT_COPIES, FEAT_COPIES, options));
        return m_rules.back().get();
    }

    /// Binds the condition to the states, in their order, for a new constraint of the given options.
    void Bind(IConditionMkII& condition, const VecShpFeatInfoType& states, const ConstraintMkIIOptions& options = {}) {
        std::size_t position = 0;
        condition.Specialize(const_cast<ConstraintMkII*>(AddConstraint(options)), states, position, false);
        EXPECT_EQ(position, states.size());
    }

    IConditionMkII::RectifyConditionResultEnum Rectify(IConditionMkII& condition, ConditionStateEnum requested,
                                                       bool recordOnly = false) {
        FeaturePriority priority;
        OrvSharedPtr<IConditionMkII> actedOn;
        return condition.AttemptToRectifyCondition(requested, m_rules.back().get(), recordOnly,
                                                   IConditionMkII::RECTIFY_FORCE, priority, actedOn);
    }

    /// The states rank in the order given: the first outranks the second, and so on.
    static void Rank(std::initializer_list<RecordingState*> states) {
        for (RecordingState* state : states) {
            state->GetNaturalPriority();
        }
    }

private:
    std::vector<Rule> m_rules;
    std::size_t m_nextUnranked = 0;
};

}  // namespace orvane::testing_conditions
