/// The state of a collection or a list of collections: whether it exists, who demands that, and the way back.

#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"

#include <memory>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "ConstraintEngine/FeatureState/Participation.h"
#include "orvane/Attributes/ListValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

namespace orvane {
namespace {

using feature_state::GetRole;
using feature_state::IsDefaultRestriction;
using feature_state::Role;
using feature_state::WithForcedTrueAsTrue;

/// What a constraint asks of the collection.
enum class Demand { kUnspecify, kSpecify, kWithdraw, kNothing };

// The comparison is with the unspecified value, so a true EQUAL_TO and a false NOT_EQUAL_TO both
// ask for no collection, and the two opposite pairs ask for one. Forced true is not recognised
// here; the caller turns it into plain true first.
Demand GetDemand(ConditionStateEnum state, tagComparisonEnum comparison) {
    if (state == CONDITION_STATE_NOT_APPLICABLE) {
        return Demand::kWithdraw;
    }
    const bool isTrue = state == CONDITION_STATE_TRUE;
    const bool isFalse = state == CONDITION_STATE_FALSE;
    if ((isTrue && comparison == EQUAL_TO) || (isFalse && comparison == NOT_EQUAL_TO)) {
        return Demand::kUnspecify;
    }
    if ((isTrue && comparison == NOT_EQUAL_TO) || (isFalse && comparison == EQUAL_TO)) {
        return Demand::kSpecify;
    }
    return Demand::kNothing;
}

/// The previous value is a boolean telling whether the collection had a value; a copy of the collection means it had.
bool HadNoValue(const AttributeValue& previous) {
    // TurnOver stores a boolean and MakeUnspecified stores a clone of the collection. The clone is
    // no BooleanValue, so the cast gives null and the collection counts as having had a value.
    const BooleanValue* flag = previous.As<BooleanValue>();
    return flag != nullptr && !flag->GetValue();
}

}  // namespace

ContextFeatureInfo::ContextFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : FeatureInfo(FEATURE_INFO_CONTEXT, setting, engine) {}

// A collection is not assigned as a whole through this check: the one value that can pass is "no
// value", and that just while the collection is not required.
bool ContextFeatureInfo::IsValueAllowed(const Value& value) {
    if (!value || feature_state::IsUnspecifiedOption(*value)) {
        return !IsRequired();
    }
    return false;
}

bool ContextFeatureInfo::AcceptsOperand(const AttributeValue& operand) const {
    return feature_state::IsUnspecifiedOption(operand);
}

// The item count is dropped for lists of collections so that the next request counts again, while
// the last known count stays. The constraint records kept in this class go along with the current
// value.
void ContextFeatureInfo::ClearCachedCurrentValue() {
    if (m_items && GetSettingIdentifier().IsLeafListOfValuesParentSetting()) {
        m_items.reset();
    }
    m_restrictions.clear();
    m_defaultRestrictions.clear();
    m_preferences.clear();
    FeatureInfo::ClearCachedCurrentValue();
}

void ContextFeatureInfo::InvalidateDependents() {
    // The qualified call runs this class's version without virtual dispatch, so an override in a
    // derived class is not entered from here.
    ContextFeatureInfo::ClearCachedCurrentValue();
    FeatureInfo::InvalidateDependents();
}

ComparisonResultEnum ContextFeatureInfo::EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                                            const ConditionOptions& options) {
    const ComparisonResultEnum result = EvaluateUnspecifiedComparison(comparison, operand.get(), options);
    // When the base comparison leaves the question open there is no finer value to compare, so the
    // comparison counts as holding.
    return result == COMPARISON_UNDECIDED ? COMPARISON_HOLDS : result;
}

// The count is asked of the host once and then kept until ClearCachedCurrentValue drops it.
// Settings that are not lists of collections report 0 without asking the host or storing anything.
std::uint32_t ContextFeatureInfo::GetNumberOfItems() {
    if (m_items) {
        return *m_items;
    }
    if (!GetSettingIdentifier().IsLeafListOfValuesParentSetting()) {
        return 0;
    }
    m_items = GetHost().GetNumberOfChildren(GetSettingIdentifier());
    m_lastKnownItems = *m_items;
    return *m_items;
}

namespace {

/// A list of collections is emptied item by item; a collection is unspecified, or specified again.
bool IsListOfCollections(const SettingIdentifier& setting) {
    // The id of an item within a list is left out, so a single item is switched on and off like a
    // plain collection.
    return setting.GetLeafSettingUniqueSyntax() == AVTE_LISTOFVALUES && !setting.IsLeafAListOfValuesItemId();
}

}  // namespace

// Works in three steps: note a preference, change the collection if the demand calls for it, then
// record the restriction. False means that the change was refused; when a restriction stood in the
// way of an unforced request, priority then holds the highest trigger priority among the blocking
// ones. True also covers the case where nothing had to change.
bool ContextFeatureInfo::AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                    const Value& /*operand*/, const ConditionOptions& /*options*/,
                                                    const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                                    bool pendingWithdrawal, FeaturePriority& priority) {
    const Role role = GetRole(*constraint, GetSettingIdentifier());
    // The demand is worked out from the simplified state, but the helpers receive the requested
    // state as it came, since RecordUnspecifiedComparison simplifies it again.
    const ConditionStateEnum state = WithForcedTrueAsTrue(requested);
    if (feature_state::IsPreference(*constraint) && role == Role::kTargetOnly) {
        RecordPreference(state, comparison, constraint);
    }
    // A record-only call leaves the collection untouched and goes straight on to the records.
    if (!recordOnly) {
        switch (GetDemand(state, comparison)) {
            case Demand::kUnspecify:
                if (!MakeUnspecified(requested, comparison, constraint, forced, pendingWithdrawal, priority)) {
                    return false;
                }
                break;
            case Demand::kSpecify:
                if (!MakeSpecified(requested, comparison, constraint, forced, pendingWithdrawal, priority)) {
                    return false;
                }
                break;
            case Demand::kWithdraw: Withdraw(*constraint, pendingWithdrawal); break;
            case Demand::kNothing: break;
        }
    }
    // This last step records restrictions for which the collection is purely a target, and skips a
    // record-only call made for a pending withdrawal. Default restrictions that had to give way
    // were recorded before the early return above.
    if (role != Role::kTargetOnly || (recordOnly && pendingWithdrawal) ||
        !constraint->GetConstraintOptions().IsRestriction()) {
        return true;
    }
    RecordUnspecifiedComparison(requested, comparison, constraint);
    return true;
}

void ContextFeatureInfo::RecordPreference(ConditionStateEnum state, tagComparisonEnum comparison,
                                          const ConstraintMkII* constraint) {
    // Dropping the constraint everywhere first keeps it from staying in a second set when its
    // comparison or state has changed since the last call.
    RemoveConstraint(constraint, false);
    const bool wanted = state == CONDITION_STATE_TRUE;
    if (comparison == NOT_EQUAL_TO) {
        // Insert and erase return different types, and the casts to void give both branches of the
        // conditional the same one. Preferences for having a collection live in this set, those
        // for having none in the base class.
        wanted ? (void)m_preferences.insert(constraint) : (void)m_preferences.erase(constraint);
    } else if (wanted) {
        AddUnspecifiedPreference(constraint);
    } else {
        RemoveUnspecifiedPreference(constraint);
    }
}

// Succeeds at once when there is no collection. Otherwise restrictions that need the collection
// are considered first, and default restrictions just when there are none of those.
bool ContextFeatureInfo::MakeUnspecified(ConditionStateEnum requested, tagComparisonEnum comparison,
                                         const ConstraintMkII* constraint, bool forced, bool pendingWithdrawal,
                                         FeaturePriority& priority) {
    if (!HasCurrentValue()) {
        return true;
    }
    const bool isDefaultRestriction = IsDefaultRestriction(*constraint);
    const ConstraintSet& restrictions = GetUnspecifiedDisablingRestrictions();
    if (!restrictions.empty()) {
        if (isDefaultRestriction) {
            // The value is cloned before the default restriction is refused, so that a later
            // withdrawal has something to go back to. An earlier saved value is kept.
            if (!GetCachedPreviousValue()) {
                SetCachedPreviousValue(Value(GetCurrentValue()->Clone()));
            }
            RecordUnspecifiedComparison(requested, comparison, constraint);
            return false;
        }
        // A forced request passes over the restrictions and goes on to TurnOver. An unforced one
        // is refused, and the caller learns the highest priority that it would have to beat.
        if (!forced) {
            priority = GetHighestTriggerPriority(restrictions);
            return false;
        }
    } else if (isDefaultRestriction && YieldsTo(*constraint, GetUnspecifiedDisablingDefaultRestrictions())) {
        RecordUnspecifiedComparison(requested, comparison, constraint);
        return false;
    }
    TurnOver(*constraint, pendingWithdrawal);
    return true;
}

// The mirror image of MakeUnspecified: the records that block are now those that want the
// collection unspecified. Unlike there, no previous value is saved when a default restriction is
// refused.
bool ContextFeatureInfo::MakeSpecified(ConditionStateEnum requested, tagComparisonEnum comparison,
                                       const ConstraintMkII* constraint, bool forced, bool pendingWithdrawal,
                                       FeaturePriority& priority) {
    if (HasCurrentValue()) {
        return true;
    }
    const bool isDefaultRestriction = IsDefaultRestriction(*constraint);
    if (!m_restrictions.empty()) {
        if (isDefaultRestriction) {
            RecordUnspecifiedComparison(requested, comparison, constraint);
            return false;
        }
        if (!forced) {
            priority = GetHighestTriggerPriority(m_restrictions);
            return false;
        }
    } else if (isDefaultRestriction && YieldsTo(*constraint, m_defaultRestrictions)) {
        RecordUnspecifiedComparison(requested, comparison, constraint);
        return false;
    }
    TurnOver(*constraint, pendingWithdrawal);
    return true;
}

// Tries to bring back the state from before the constraints acted. It does nothing when the
// enclosing list has no value, when the constraint does not allow rollback, when no previous value
// was saved, or when the state counts as refreshed.
void ContextFeatureInfo::Withdraw(const ConstraintMkII& constraint, bool pendingWithdrawal) {
    const OrvSharedPtr<FeatureInfo>& parent = GetListParentFeatureInfo();
    const bool enclosed = !parent || parent->HasCurrentValue();
    const bool mayRollBack =
        constraint.GetConstraintOptions().GetAllowOrPreventRollbackEnum() == ConstraintMkIIOptions::RB_ALLOW_ROLLBACK;
    if (!enclosed || !mayRollBack || !GetCachedPreviousValue() || IsRefreshed()) {
        return;
    }
    IConstraintEngineMkIIHost& host = GetHost();
    // The returned object is held until the method ends, so it spans both the change of the
    // setting and the invalidation that follows.
    const auto deferral = host.DeferCurrentSettingsNotifications();
    // The collection should be absent if it was absent before or if some record still wants it so.
    // Even then it is taken away just when no restriction or default restriction needs it to
    // exist.
    if (HadNoValue(*GetCachedPreviousValue()) || !m_restrictions.empty() || !m_defaultRestrictions.empty()) {
        if (HasCurrentValue() && GetUnspecifiedDisablingRestrictions().empty() &&
            GetUnspecifiedDisablingDefaultRestrictions().empty()) {
            TurnOver(constraint, pendingWithdrawal);
        }
    } else if (!HasCurrentValue() && !IsListOfCollections(GetSettingIdentifier())) {
        // Reached when the collection existed before, is missing now and no record wants it gone.
        // A list of collections is excluded, because its deleted items cannot be brought back by
        // specifying the list.
        host.SetIsSpecified(GetSettingIdentifier(), true, constraint.GetConstraintNumber(), true);
        InvalidateDependents();
    }
}

// Switches the collection to the opposite of its present state, so callers must first check that a
// change is wanted; a second call would undo the first.
void ContextFeatureInfo::TurnOver(const ConstraintMkII& constraint, bool pendingWithdrawal) {
    const SettingIdentifier& setting = GetSettingIdentifier();
    IConstraintEngineMkIIHost& host = GetHost();
    const bool hadValue = HasCurrentValue();
    // Just the first change saves the previous state. If one constraint removes the collection and
    // another restores it, the saved flag still tells what was there before both.
    if (!GetCachedPreviousValue()) {
        SetCachedPreviousValue(MakeShared<BooleanValue>(hadValue));
    }
    if (!IsListOfCollections(setting)) {
        // The state is read into hadValue before this call, and dependents are invalidated after
        // it, so that later reads do not meet the old cached value.
        host.SetIsSpecified(setting, !hadValue, constraint.GetConstraintNumber(), true);
        InvalidateDependents();
        return;
    }
    if (hadValue) {
        // The host is given an emptied copy; the cached current value is not edited in place. A
        // list without a value is left as it is, since there are no items to delete.
        std::unique_ptr<AttributeValue> emptied = GetCurrentValue()->Clone();
        emptied->GetListValue().DeleteAllAttributes();
        host.SetValue(setting, *emptied, constraint.GetConstraintNumber());
        InvalidateDependents();
        if (pendingWithdrawal) {
            AddPendingWithdrawal(&constraint);
        }
    }
}

bool ContextFeatureInfo::YieldsTo(const ConstraintMkII& constraint, const ConstraintSet& stronger) const {
    if (stronger.empty()) {
        return false;
    }
    const FeaturePriority own = constraint.GetTriggerCondition().GetLowestNaturalPriority();
    const FeaturePriority highest = GetHighestTriggerPriority(stronger);
    // The test is strict, so a constraint does not yield to an equal priority. If the priorities
    // compare like numbers, an own priority of 5 yields to 3 but not to 5.
    return highest < own;
}

// Where the collection is purely a target, the record exists while the state is true. In other
// roles it exists while the state is false. A call with the other outcome removes the record, so
// the same method both adds and withdraws.
void ContextFeatureInfo::RecordUnspecifiedComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                                     const ConstraintMkII* constraint) {
    const ConditionStateEnum state = WithForcedTrueAsTrue(requested);
    const bool targetOnly = GetRole(*constraint, GetSettingIdentifier()) == Role::kTargetOnly;
    const bool present = targetOnly ? state == CONDITION_STATE_TRUE : state == CONDITION_STATE_FALSE;
    const bool isRestriction = constraint->GetConstraintOptions().IsRestriction();
    if (comparison == EQUAL_TO) {
        // The restriction records hold restrictions; every other type is kept with the default restrictions.
        ConstraintSet& records = isRestriction ? m_restrictions : m_defaultRestrictions;
        // Insert and erase both tell whether the set really changed, so repeating the same request
        // sends the host no further notification.
        const bool changed = present ? records.insert(constraint).second : records.erase(constraint) > 0;
        if (changed) {
            GetHost().NotifyFeatureChange(GetSettingIdentifier(), FeatureChangeId(FEAT_CHANGE_OPTIONS_STATE_CHANGED));
        }
        return;
    }
    // Comparisons other than EQUAL_TO need the collection to exist; they go to the base class sets
    // that MakeUnspecified consults.
    if (isRestriction) {
        present ? AddUnspecifiedDisablingRestriction(constraint) : RemoveUnspecifiedDisablingRestriction(constraint);
    } else {
        present ? AddUnspecifiedDisablingDefaultRestriction(constraint)
                : RemoveUnspecifiedDisablingDefaultRestriction(constraint);
    }
}

// With evaluateFirst, the trigger is evaluated and its state may ask for the records to be kept;
// that state is then returned and nothing is removed. Otherwise the constraint leaves every set of
// this class, and the base class finishes with evaluateFirst off so that the trigger is not
// evaluated again.
std::uint32_t ContextFeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst) {
    if (evaluateFirst) {
        const ConditionStateEnum trigger = constraint->GetTriggerCondition().EvaluateCondition();
        if (feature_state::KeepsRecordsOnCheckedWithdrawal(trigger)) {
            return trigger;
        }
    }
    const bool wasRestriction = m_restrictions.erase(constraint) > 0;
    const bool wasDefaultRestriction = m_defaultRestrictions.erase(constraint) > 0;
    // One notification goes out for each of the two sets that held the constraint, and none when
    // neither did.
    for (const bool found : {wasRestriction, wasDefaultRestriction}) {
        if (found) {
            GetHost().NotifyFeatureChange(GetSettingIdentifier(), FeatureChangeId(FEAT_CHANGE_OPTIONS_STATE_CHANGED));
        }
    }
    m_preferences.erase(constraint);
    return FeatureInfo::RemoveConstraint(constraint, false);
}

// The operand is not looked at, because AcceptsOperand lets through just the unspecified value.
// Equality therefore removes the capability and inequality makes it required, each just if that is
// not already so.
std::uint32_t ContextFeatureInfo::RecordConstraint(tagComparisonEnum comparison, const Value& /*operand*/,
                                                   const ConditionOptions& /*options*/,
                                                   const ConstraintMkII* constraint) {
    if (constraint->GetConstraintOptions().GetAllowOrPreventCapabilityRemovalEnum() !=
        ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL) {
        return 0;
    }
    const SettingIdentifier& setting = GetSettingIdentifier();
    if (comparison == EQUAL_TO && IsSupported()) {
        GetHost().RemoveFeatureCapability(setting);
        // The cached states were read before the capability went away, so they are dropped for the
        // next request to read afresh.
        ClearCachedStates();
    } else if (comparison == NOT_EQUAL_TO && !IsRequired()) {
        GetHost().MakeFeatureRequiredCapability(setting);
    }
    return 0;
}

}  // namespace orvane
