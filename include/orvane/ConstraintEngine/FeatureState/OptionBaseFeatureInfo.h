#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"
#include "orvane/FeatureRef/InterpretedState.h"
#include "orvane/FeatureRef/OptionWithState.h"
#include "orvane/Identifiers/ValueEnum.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The state of a feature whose value is one option.
///
/// It keeps the options the capabilities offer and, per option, the restrictions that rule it out, the default
/// restrictions that rule it out, and the preferences that favour it. From these it answers the questions conditions
/// ask about sets of options and the user-interface state of each option. `VAL_UNSPECIFIED` is a key like any option:
/// it stands for the feature having no value.
class ORVANE_API OptionBaseFeatureInfo : public FeatureInfo {
public:
    /// Option -> the restrictions that currently rule it out; an offered option has an entry, possibly empty.
    using OptionTable = std::map<tagValueEnum, ConstraintSet>;
    using OptionRecords = std::map<tagValueEnum, ConstraintSet>;

    bool IsValueAllowed(const Value& value) override;
    /// Swaps in an empty option table, so the offered options are fetched again.
    void ClearCachedSupportStates() override;
    /// Records or withdraws the constraint as disabling the options the set and its sense select, or the feature.
    bool RecordDisablingRestriction(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                    const ValSet& values, tagSetIncludeOrExcludeEnum sense) override;
    std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) override;
    bool DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                    const ConditionOptions& options) override;
    /// Whether every option the set and its sense select is disabled.
    bool AreValSetValuesDisabled(const ValSet& values, tagSetIncludeOrExcludeEnum sense) override;
    /// Options only.
    bool AcceptsOperand(const AttributeValue& operand) const override;

    /// The offered options with their ruling-out restrictions; fetched on first use and kept until support is cleared.
    const OptionTable& GetAvailableOptions();
    /// Whether a default restriction recorded against an option counts for that option's user-interface state.
    virtual bool IsDefaultRestrictionActive(const ConstraintMkII* constraint) = 0;

    /// One state per option, appended in their order. Without texts the messages are not generated.
    void GetOptionInterpretedStates(const std::vector<ValueId>& options, std::vector<InterpretedState>& states,
                                    bool withTexts);
    /// The same states with texts, each given to its option, which comes with the plain state.
    void InterpretOptions(std::span<OptionWithState> options);
    /// The set holds every option the feature still offers.
    bool ValSetContainsAllValues(const ValSet& values);
    /// The feature cannot be moved: fixed, or offering nothing else.
    bool IsValueFixed();
    /// Bookkeeping of a restriction or default restriction against the set's options.
    void RecordRestrictionForValSet(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                                    const ConstraintMkII* constraint);
    /// Bookkeeping of a preference for the set's options; an entry found empty is erased.
    void RecordPreferenceForValSet(ConditionStateEnum requested, tagComparisonEnum comparison, const ValSet& values,
                                   const ConstraintMkII* constraint);

    const OptionRecords& GetDefaultRestrictionRecords() const noexcept { return m_defaultRestrictions; }
    const OptionRecords& GetPreferenceRecords() const noexcept { return m_preferences; }

protected:
    OptionBaseFeatureInfo(FeatureInfoKindEnum kind, const SettingIdentifier& setting, ConstraintEngineMkII& engine)
        : FeatureInfo(kind, setting, engine) {}

    /// Installs a table of its own, as a fixed feature does with the one option it holds.
    void ReplaceAvailableOptions(OptionTable table);

private:
    /// Only this class writes the table, so that `m_ruledOutSets` follows every set that fills or empties.
    OptionTable& GetAvailableOptionsRef();
    /// The state of a restricted option when something rules it out; none while it keeps the plain state.
    /// `featureState` keeps the feature's own state, worked out once for the options whose texts fall back on it.
    std::optional<InterpretedState> InterpretDisabledOption(const OptionTable::value_type& entry, bool withTexts,
                                                            std::optional<InterpretedState>& featureState);
    /// Ruled out by a restriction (its table set) or by a default restriction.
    bool IsRestricted(tagValueEnum option, const ConstraintSet& restrictions) const;
    /// `UpdateConstraintSet` and `EraseConstraint` on a set of the option table or of the default restrictions, which
    /// keep `m_ruledOutSets` true.
    void UpdateRuledOut(ConstraintSet& set, const ConstraintMkII* constraint, bool add, bool& notify);
    bool EraseRuledOut(ConstraintSet& set, const ConstraintMkII* constraint);
    void NotifyOptionsStateChanged();

    OrvSharedPtr<OptionTable> m_options;
    OptionRecords m_defaultRestrictions;
    OptionRecords m_preferences;
    /// How many sets of the option table and of the default restrictions hold a constraint: while none does, no option
    /// is ruled out, and the options' states need no walk over the table.
    std::size_t m_ruledOutSets = 0;
};

}  // namespace orvane
