/// The option records of a one-option feature: the offered options, what rules each out or favours it, and the
/// user-interface state of every option built from them.

#include "orvane/ConstraintEngine/FeatureState/OptionBaseFeatureInfo.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

using feature_state::GetRole;
using feature_state::ReadOptionNumber;
using feature_state::Role;
using Options = ConstraintMkIIOptions;

/// Disable behaviours that act on the whole control rather than on single options.
bool ActsOnControl(Options::DisableBehaviorEnum behavior) {
    // DBE_DISABLE_VALUES_ONLY and DBE_DISABLE_NOTHING fall outside this list, so
    // RecordRestrictionForValSet does not add a constraint with either of them to the disabling
    // constraints on account of its behaviour alone.
    return behavior == Options::DBE_DISABLE_CONTROLS || behavior == Options::DBE_DISABLE_CONTROLS_AND_HIDE ||
           behavior == Options::DBE_DISABLE_CONTROLS_AND_CLEAR;
}

/// Whether a constraint that rules an option out shows it disabled.
bool DisablesOption(const Options& options) {
    const auto& behavior = options.GetDisableBehaviorIfPresent();
    // A behaviour that is set decides alone, so even a constraint that is no restriction can show
    // an option disabled. Only without one does the kind of the constraint count.
    return behavior ? *behavior != Options::DBE_DISABLE_NOTHING : options.IsRestrictionOrDefaultRestriction();
}

// Counts options, not constraints: an option ruled out by three constraints adds one, and an entry
// whose set has been emptied adds nothing.
std::size_t CountNonEmptySets(const OptionBaseFeatureInfo::OptionRecords& records) {
    return static_cast<std::size_t>(
        std::ranges::count_if(records, [](const auto& entry) { return !entry.second.empty(); }));
}

}  // namespace

// The option table.

OptionBaseFeatureInfo::OptionTable& OptionBaseFeatureInfo::GetAvailableOptionsRef() {
    // The host is asked only while no table is held. Later calls return the same table together
    // with the constraints recorded in its sets, until ClearCachedSupportStates drops it or
    // ReplaceAvailableOptions swaps it.
    if (m_options) {
        return *m_options;
    }
    // Kept only once complete: a table that a failure cut short would stand for the options from then on.
    OrvSharedPtr<OptionTable> options = MakeShared<OptionTable>();
    IConstraintEngineMkIIHost& host = GetHost();
    const ListOfValuesSettingsReference offered = host.GetOptions(GetSettingIdentifier());
    if (offered.GetSize() > 0) {
        std::vector<ValueId> values;
        offered.GetVectorOfValues(values);
        for (const ValueId& value : values) {
            // A number listed twice still gives one entry. Each new entry starts with an empty
            // set, which is why m_ruledOutSets needs no change when the table is built.
            options->try_emplace(value.GetValueEnum());
        }
    }
    // VAL_UNSPECIFIED gets an entry of its own when the feature may stay unspecified, so
    // constraints can rule that state out like an option. Offered options 3 and 5 on a feature
    // that is not required give a table of three entries.
    if (!host.IsRequired(GetSettingIdentifier())) {
        options->try_emplace(VAL_UNSPECIFIED);
    }
    m_options = std::move(options);
    return *m_options;
}

const OptionBaseFeatureInfo::OptionTable& OptionBaseFeatureInfo::GetAvailableOptions() {
    return GetAvailableOptionsRef();
}

// The old table takes its recorded constraints with it while the default restrictions stay, so the
// count is taken afresh from both. With two ruled-out options in the old table, one default
// restriction set in use and a new table of empty sets, the count becomes 1.
void OptionBaseFeatureInfo::ReplaceAvailableOptions(OptionTable table) {
    m_options = MakeShared<OptionTable>(std::move(table));
    m_ruledOutSets = CountNonEmptySets(*m_options) + CountNonEmptySets(m_defaultRestrictions);
}

// The counter has to be reset together with the table and the default restrictions, because it
// counts the non-empty sets of both. The constraints recorded here are gone afterwards; building
// the table again brings back the options but not their records.
void OptionBaseFeatureInfo::ClearCachedSupportStates() {
    m_options = nullptr;
    m_preferences.clear();
    m_defaultRestrictions.clear();
    m_ruledOutSets = 0;
    ForgetSupportAnswers();
}

// The counter moves only when a set changes between empty and non-empty: the first constraint on
// an option adds one, a second changes nothing, and taking out the last subtracts one. A change to
// a table or default restriction set that bypassed this method and EraseRuledOut would leave the
// count wrong, and InterpretOptions skips all its work when it is zero.
void OptionBaseFeatureInfo::UpdateRuledOut(ConstraintSet& set, const ConstraintMkII* constraint, bool add,
                                           bool& notify) {
    const bool wasEmpty = set.empty();
    UpdateConstraintSet(set, constraint, add, notify);
    if (wasEmpty && !set.empty()) {
        ++m_ruledOutSets;
    } else if (!wasEmpty && set.empty()) {
        --m_ruledOutSets;
    }
}

bool OptionBaseFeatureInfo::EraseRuledOut(ConstraintSet& set, const ConstraintMkII* constraint) {
    const bool erased = EraseConstraint(set, constraint);
    // The test of erased matters for a set that was empty before the call. Without it such a set
    // would lower the unsigned counter a second time and could wrap it past zero.
    if (erased && set.empty()) {
        --m_ruledOutSets;
    }
    return erased;
}

// The caller passes the option's own set from the table, which saves a second lookup; only the
// default restrictions are searched here. Their entries can outlive their last constraint, so the
// set is tested as well as the entry. Whether a default restriction is active at the moment is not
// asked here, only in InterpretDisabledOption.
bool OptionBaseFeatureInfo::IsRestricted(tagValueEnum option, const ConstraintSet& restrictions) const {
    if (!restrictions.empty()) {
        return true;
    }
    const auto entry = m_defaultRestrictions.find(option);
    return entry != m_defaultRestrictions.end() && !entry->second.empty();
}

// Questions about values.

bool OptionBaseFeatureInfo::IsValueAllowed(const Value& value) {
    // A null value stands for leaving the feature unspecified, which is allowed exactly when the
    // feature is not required.
    if (!value) {
        return !IsRequired();
    }
    const std::optional<tagValueEnum> number = ReadOptionNumber(value.get());
    if (!number) {
        return false;
    }
    if (GetAvailableOptionsRef().contains(*number)) {
        return true;
    }
    // The table can lack VAL_UNSPECIFIED even when the feature is not required, for example after
    // ReplaceAvailableOptions has narrowed it to one option. The requirement then gives the
    // answer.
    if (*number == VAL_UNSPECIFIED) {
        return !IsRequired();
    }
    // A number that the table lacks passes only as a user-defined one: it must be at or above
    // VAL_FIRST_DYNAMIC_ENUM_VALUE, and the feature must support such values.
    return *number >= VAL_FIRST_DYNAMIC_ENUM_VALUE && AreUserDefinedValuesSupported();
}

bool OptionBaseFeatureInfo::AcceptsOperand(const AttributeValue& operand) const {
    return ReadOptionNumber(&operand).has_value();
}

// Asks whether some value of the feature could satisfy the comparison, not whether the current one
// does. Restrictions recorded on the options play no part in the answer.
bool OptionBaseFeatureInfo::DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                                       const ConditionOptions& /*options*/) {
    const std::optional<tagValueEnum> number = ReadOptionNumber(operand.get());
    if (!number) {
        return false;
    }
    const OptionTable& table = GetAvailableOptionsRef();
    if (comparison == NOT_EQUAL_TO) {
        if (AreUserDefinedValuesSupported()) {
            return true;
        }
        // Two or more entries are sure to include one that differs from the operand. A table of
        // only option 3 cannot satisfy "not equal to 3" but does satisfy "not equal to 5", and an
        // empty table satisfies neither.
        return table.size() > 1 || (table.size() == 1 && table.begin()->first != *number);
    }
    // Any comparison other than NOT_EQUAL_TO is answered as if it were equality.
    return *number == VAL_UNSPECIFIED ? !IsRequired() : table.contains(*number);
}

bool OptionBaseFeatureInfo::AreValSetValuesDisabled(const ValSet& values, tagSetIncludeOrExcludeEnum sense) {
    const OptionTable& table = GetAvailableOptionsRef();
    if (sense == SET_INCLUDE) {
        // Each member has to be offered and restricted. A member that the table lacks makes the
        // answer false, since it has no record that could disable it, and an empty set gives true.
        for (const tagValueEnum value : values.GetMembers()) {
            const auto entry = table.find(value);
            if (entry == table.end() || !IsRestricted(value, entry->second)) {
                return false;
            }
        }
        return true;
    }
    // For any other sense the question turns to the options outside the set. With options 2, 4 and
    // 6 and a set of only 2, the answer is true when 4 and 6 are both restricted. The
    // VAL_UNSPECIFIED entry counts as such an option too.
    for (const auto& [option, restrictions] : table) {
        if (!values.Contains(option) && !IsRestricted(option, restrictions)) {
            return false;
        }
    }
    return true;
}

// A current value in the user-defined range need not have a table entry, so the walk below could
// miss it; the answer is then false at once. Otherwise the set must hold every key of the table,
// including VAL_UNSPECIFIED where the feature may stay unspecified.
bool OptionBaseFeatureInfo::ValSetContainsAllValues(const ValSet& values) {
    if (AreUserDefinedValuesSupported() && HasCurrentValue() &&
        feature_state::ReadStoredOptionNumber(GetCurrentValue().get()) >= VAL_FIRST_DYNAMIC_ENUM_VALUE) {
        return false;
    }
    for (const auto& entry : GetAvailableOptionsRef()) {
        if (!values.Contains(entry.first)) {
            return false;
        }
    }
    return true;
}

bool OptionBaseFeatureInfo::IsValueFixed() {
    if (IsFixed()) {
        return true;
    }
    const OptionTable& table = GetAvailableOptionsRef();
    // A single entry fixes the value only on a required feature. When nothing is offered and the
    // feature is not required, the table holds just VAL_UNSPECIFIED, and this test does not call
    // the value fixed.
    return table.empty() || (table.size() == 1 && IsRequired());
}

// Records.

void OptionBaseFeatureInfo::NotifyOptionsStateChanged() {
    GetHost().NotifyFeatureChange(GetSettingIdentifier(), FeatureChangeId(FEAT_CHANGE_OPTIONS_STATE_CHANGED));
}

// Sends the constraint one of two ways: to the base class when it acts on the whole control, or
// into the sets of the single options when it disables values only.
bool OptionBaseFeatureInfo::RecordDisablingRestriction(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                                       const ValSet& values, tagSetIncludeOrExcludeEnum sense) {
    const Options& options = constraint->GetConstraintOptions();
    const auto& behavior = options.GetDisableBehaviorIfPresent();
    // Without a set behaviour, a restriction or default restriction works on options and any other
    // constraint on the control. With one, everything but DBE_DISABLE_VALUES_ONLY goes the
    // control's way, where only a plain restriction is recorded and the rest report success.
    const bool onControl =
        behavior ? *behavior != Options::DBE_DISABLE_VALUES_ONLY : !options.IsRestrictionOrDefaultRestriction();
    if (onControl) {
        return options.IsRestriction() ? FeatureInfo::RecordDisablingRestriction(requested, constraint, values, sense)
                                       : true;
    }
    if (GetRole(*constraint, GetSettingIdentifier()) != Role::kTargetOnly) {
        return true;
    }
    // Only CONDITION_STATE_TRUE adds the constraint. Any other requested state takes it out of the
    // same sets again.
    const bool add = requested == CONDITION_STATE_TRUE;
    bool changed = false;
    for (auto& [option, restrictions] : GetAvailableOptionsRef()) {
        // SET_EXCLUDE picks the options outside the set, any other sense those inside. With
        // options 1, 2 and 3 and a set of only 2, SET_EXCLUDE rules out 1 and 3, while SET_INCLUDE
        // rules out 2.
        if (values.Contains(option) == (sense == SET_EXCLUDE)) {
            continue;
        }
        bool notify = false;
        UpdateRuledOut(restrictions, constraint, add, notify);
        changed = changed || notify;
        if (option == VAL_UNSPECIFIED) {
            add ? AddUnspecifiedDisablingRestriction(constraint) : RemoveUnspecifiedDisablingRestriction(constraint);
        }
    }
    // The changes of the whole loop are gathered into one notification, and a pass that altered no
    // set sends none.
    if (changed) {
        NotifyOptionsStateChanged();
    }
    return true;
}

// With evaluateFirst the trigger is evaluated before anything is touched, and for some states the
// method returns with all records kept. Otherwise the constraint leaves the table, the default
// restrictions, the preferences and lastly the base class's records.
std::uint32_t OptionBaseFeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) {
    if (evaluateFirst) {
        const ConditionStateEnum trigger = constraint->GetTriggerCondition().EvaluateCondition();
        if (feature_state::KeepsRecordsOnCheckedWithdrawal(trigger)) {
            return trigger;
        }
    }
    const auto eraseFrom = [constraint](OptionRecords& records, auto erase) {
        bool found = false;
        for (auto& entry : records) {
            // The erase stands before the || so that it runs for every set. The other way round,
            // the first hit would end the erasing and leave the constraint in the remaining
            // options.
            found = erase(entry.second, constraint) || found;
        }
        return found;
    };
    const auto eraseRuledOut = [this](ConstraintSet& set, const ConstraintMkII* erased) {
        return EraseRuledOut(set, erased);
    };
    // A missing table holds no records, so it is not built just to be searched.
    if (m_options && eraseFrom(*m_options, eraseRuledOut)) {
        NotifyOptionsStateChanged();
    }
    if (!m_defaultRestrictions.empty() && eraseFrom(m_defaultRestrictions, eraseRuledOut)) {
        NotifyOptionsStateChanged();
    }
    // Preferences are not part of m_ruledOutSets, so they use the plain erase, and no option state
    // notification follows from them.
    eraseFrom(m_preferences, EraseConstraint);
    // The trigger has been dealt with above, so the base class is told not to evaluate it again.
    return FeatureInfo::RemoveConstraint(constraint, false);
}

void OptionBaseFeatureInfo::RecordRestrictionForValSet(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                       const ValSet& values, const ConstraintMkII* constraint) {
    const Options& options = constraint->GetConstraintOptions();
    if (requested == CONDITION_STATE_FORCED_TRUE || !options.IsRestrictionOrDefaultRestriction()) {
        return;
    }
    // Plain restrictions are kept in the option's own table set, default restrictions in
    // m_defaultRestrictions. The two have to stay apart because OptionFeatureInfo lets a default
    // restriction be overridden where a plain one blocks.
    const bool inTable = options.IsRestriction();
    const bool isTarget = GetRole(*constraint, GetSettingIdentifier()) == Role::kTargetOnly;
    const bool holds = IsHoldingConditionState(requested);
    bool changed = false;
    for (auto& [option, restrictions] : GetAvailableOptionsRef()) {
        // The target's options outside what it must be are ruled out while it holds; the trigger's inside what
        // triggers while it is false.
        const bool ruledOutSide = comparison == EQUAL_TO ? !values.Contains(option) : values.Contains(option);
        // With options 1, 2 and 3 and EQUAL_TO a set of only 2, the target works on 1 and 3 and
        // any other role on 2. NOT_EQUAL_TO swaps the two sides, and other comparisons record
        // nothing.
        if ((comparison != EQUAL_TO && comparison != NOT_EQUAL_TO) || ruledOutSide != isTarget) {
            continue;
        }
        const bool add = isTarget ? holds : requested == CONDITION_STATE_FALSE;
        bool notify = false;
        if (inTable) {
            UpdateRuledOut(restrictions, constraint, add, notify);
        } else if (add) {
            // The map entry is made only when there is a constraint to add. The withdrawal below
            // searches instead, so it does not leave new empty entries behind.
            UpdateRuledOut(m_defaultRestrictions[option], constraint, true, notify);
        } else if (const auto entry = m_defaultRestrictions.find(option); entry != m_defaultRestrictions.end()) {
            UpdateRuledOut(entry->second, constraint, false, notify);
        }
        changed = changed || notify;
        if (option == VAL_UNSPECIFIED) {
            add ? AddUnspecifiedDisablingRestriction(constraint) : RemoveUnspecifiedDisablingRestriction(constraint);
        }
    }
    const auto& behavior = options.GetDisableBehaviorIfPresent();
    // A target that must equal one single option leaves the user nothing to choose, so the whole
    // control is disabled even when no behaviour asks for it.
    if (isTarget && ((behavior && ActsOnControl(*behavior)) || (comparison == EQUAL_TO && values.GetSize() == 1))) {
        holds ? AddDisablingConstraint(constraint) : RemoveDisablingConstraint(constraint);
    }
    if (changed) {
        NotifyOptionsStateChanged();
    }
}

void OptionBaseFeatureInfo::RecordPreferenceForValSet(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                      const ValSet& values, const ConstraintMkII* constraint) {
    // The constraint is first taken out of all records, so options that it favoured under an
    // earlier state do not stay favoured. This has to come before the loop, which adds it anew.
    RemoveConstraint(constraint, false);
    const ConditionStateEnum state = IsHoldingConditionState(requested) ? CONDITION_STATE_TRUE : requested;
    const Role role = GetRole(*constraint, GetSettingIdentifier());
    // A target favours the selected options while the condition holds, a trigger while it is
    // false. In every other combination the loop only clears up.
    const bool favours = (role == Role::kTargetOnly && state == CONDITION_STATE_TRUE) ||
                         (role == Role::kTrigger && state == CONDITION_STATE_FALSE);
    for (const auto& entry : GetAvailableOptionsRef()) {
        const tagValueEnum option = entry.first;
        const bool selected = comparison == EQUAL_TO       ? values.Contains(option)
                              : comparison == NOT_EQUAL_TO ? !values.Contains(option)
                                                           : false;
        if (!selected) {
            continue;
        }
        if (favours) {
            m_preferences[option].insert(constraint);
            if (option == VAL_UNSPECIFIED) {
                AddUnspecifiedPreference(constraint);
            }
            continue;
        }
        const auto preference = m_preferences.find(option);
        if (preference == m_preferences.end()) {
            continue;
        }
        preference->second.erase(constraint);
        if (option == VAL_UNSPECIFIED) {
            RemoveUnspecifiedPreference(constraint);
        }
        // Removing the constraint can leave its set empty, so the entry itself is dropped here for
        // the selected options.
        if (preference->second.empty()) {
            m_preferences.erase(preference);
        }
    }
}

// User-interface states of the options.

namespace {

/// Finds the entries of options asked for in turn. The capabilities list a feature's options mostly in the order of
/// their numbers, which is the table's own, so each search first tries the entry after the one found last.
class TableWalk {
public:
    using Entry = OptionBaseFeatureInfo::OptionTable::value_type;

    // Keeps a reference and an iterator, so the table must outlive the walk and must not be
    // replaced during it.
    explicit TableWalk(const OptionBaseFeatureInfo::OptionTable& table) : m_table(table), m_next(table.begin()) {}

    /// Null for an option that the table lacks.
    const Entry* Find(tagValueEnum option) {
        // In a table of 1, 3 and 5, asking for 1, 3 and 5 in turn needs no search at all. Asking
        // for 5 and then 1 still works, because a failed guess falls back on a full lookup.
        const auto found = m_next != m_table.end() && m_next->first == option ? m_next : m_table.find(option);
        if (found == m_table.end()) {
            return nullptr;
        }
        // A miss returns before this step, so an option that is not offered does not cost the walk
        // its place.
        m_next = std::next(found);
        return &*found;
    }

private:
    const OptionBaseFeatureInfo::OptionTable& m_table;
    OptionBaseFeatureInfo::OptionTable::const_iterator m_next;
};

}  // namespace

// Appends one state for each option asked for, in the same order, after whatever the vector
// already holds. An option that is not offered, not restricted or not shown disabled gets a
// default state, so positions keep matching.
void OptionBaseFeatureInfo::GetOptionInterpretedStates(const std::vector<ValueId>& options,
                                                       std::vector<InterpretedState>& states, bool withTexts) {
    TableWalk table(GetAvailableOptionsRef());
    // Shared by all options of the call and filled at the first one that needs it, so the
    // feature's own state is interpreted at most once.
    std::optional<InterpretedState> featureState;
    states.reserve(states.size() + options.size());
    for (const ValueId& option : options) {
        const TableWalk::Entry* entry = table.Find(option.GetValueEnum());
        std::optional<InterpretedState> disabled = entry != nullptr && IsRestricted(entry->first, entry->second)
                                                       ? InterpretDisabledOption(*entry, withTexts, featureState)
                                                       : std::nullopt;
        if (disabled) {
            states.push_back(std::move(*disabled));
        } else {
            states.emplace_back();
        }
    }
}

void OptionBaseFeatureInfo::InterpretOptions(std::span<OptionWithState> options) {
    // The table is made first, whether or not anything is ruled out, as the walk over it would make it.
    const OptionTable& offered = GetAvailableOptionsRef();
    // The count covers the table and the default restrictions together, so zero means that
    // IsRestricted would be false for each entry.
    if (m_ruledOutSets == 0) {
        return;  // every option keeps the plain state that it came with
    }
    TableWalk table(offered);
    std::optional<InterpretedState> featureState;
    for (OptionWithState& option : options) {
        const TableWalk::Entry* entry = table.Find(option.GetValueId().GetValueEnum());
        if (entry == nullptr || !IsRestricted(entry->first, entry->second)) {
            continue;
        }
        if (std::optional<InterpretedState> disabled =
                InterpretDisabledOption(*entry, /*withTexts=*/true, featureState)) {
            option = OptionWithState(option.GetValueId(), std::move(*disabled));
        }
    }
}

std::optional<InterpretedState> OptionBaseFeatureInfo::InterpretDisabledOption(
    const OptionTable::value_type& entry, bool withTexts, std::optional<InterpretedState>& featureState) {
    bool disabled = false;
    MessageRequests requests;
    const auto consider = [&](const ConstraintMkII& constraint) {
        const Options& constraintOptions = constraint.GetConstraintOptions();
        // Being recorded is not enough: the constraint must have this feature as its target only
        // and must disable options. An option can therefore be restricted and still come out of
        // this method without a disabled state.
        if (GetRole(constraint, GetSettingIdentifier()) != Role::kTargetOnly || !DisablesOption(constraintOptions)) {
            return;
        }
        disabled = true;
        if (const auto& request = constraintOptions.GetConstraintMsgRequest(); withTexts && request) {
            requests.emplace(request->GetConstraintMsgTypeEnum(), request);
        }
    };
    // The option's own constraints, then its active default restrictions, without copying either.
    for (const ConstraintMkII* constraint : entry.second) {
        consider(*constraint);
    }
    if (const auto defaults = m_defaultRestrictions.find(entry.first); defaults != m_defaultRestrictions.end()) {
        for (const ConstraintMkII* constraint : defaults->second) {
            if (IsDefaultRestrictionActive(constraint)) {
                consider(*constraint);
            }
        }
    }
    if (!disabled) {
        return std::nullopt;
    }
    CXString restrictionText;
    CXString infoText;
    const bool hasRestrictionRequests = requests.contains(CONSTRAINT_MSG_TYPE_CBR);
    // Everything that is not CONSTRAINT_MSG_TYPE_CBR counts as information. Three requests with
    // one of that type give 3 > 1, so information was asked for.
    const bool hasInfoRequests = requests.size() > requests.count(CONSTRAINT_MSG_TYPE_CBR);
    if (withTexts) {
        GenerateConstraintMessages(requests, restrictionText, infoText);
    }
    // An empty text from the option's own requests falls back on the feature's.
    const auto fallBack = [&](CXString& text, bool hasRequests, CXString (InterpretedState::*own)() const) {
        // With no request of its kind a text stays empty, even when the feature has one. Without
        // withTexts no requests are gathered, so both texts end up empty and the feature's state
        // is not interpreted.
        if (!hasRequests) {
            text = CXString();
        } else if (text.IsEmpty()) {
            if (!featureState) {
                featureState = InterpretState();
            }
            text = ((*featureState).*own)();
        }
    };
    fallBack(restrictionText, hasRestrictionRequests, &InterpretedState::GetCbrBtnMsg);
    fallBack(infoText, hasInfoRequests, &InterpretedState::GetInfoBtnMsg);
    return InterpretedState(true, false, false, std::move(infoText), std::move(restrictionText),
                            kUnconstrainedPriority);
}

}  // namespace orvane
