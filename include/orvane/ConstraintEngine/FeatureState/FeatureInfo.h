#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConditionStateEnum.h"
#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"
#include "orvane/ConstraintEngine/Conditions/SetIncludeOrExcludeEnum.h"
#include "orvane/ConstraintEngine/Rules/ConstraintNumberOrder.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgRequest.h"
#include "orvane/FeatureRef/InterpretedState.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ConstraintEngineMkII;
class ConstraintMkII;
class IConstraintEngineMkIIHost;
class ValSet;

inline namespace DataModelIds {

/// The class of a feature state; fixed by its constructor.
enum FeatureInfoKindEnum : std::uint32_t {
    FEATURE_INFO_BOOLEAN = 0,
    FEATURE_INFO_CONTEXT = 1,
    FEATURE_INFO_DIMENSION = 2,
    FEATURE_INFO_INTEGER = 3,
    FEATURE_INFO_OPTION = 4,
    FEATURE_INFO_MULTI_OPTION = 5,
    FEATURE_INFO_STRING = 6,
    FEATURE_INFO_BYTES = 7,
    FEATURE_INFO_DATE_TIME = 8,
};

/// A yes-or-no answer that a feature state keeps until something clears it.
enum CachedAnswerEnum : std::uint32_t {
    CACHED_ANSWER_UNKNOWN = 1,
    CACHED_ANSWER_NO = 2,
    CACHED_ANSWER_YES = 3,
};

}  // namespace DataModelIds

/// The engine's state of one feature in one context: one object per setting that a constraint or a query touched.
///
/// It caches what only the host can answer (applicable, supported, required, user-defined values, fixed; the current,
/// default and supplemental default value), so that a run asks each question once until something clears it; list
/// items ask and keep the answers on their item-0 twin. It keeps the value the feature had before a constraint
/// changed it, so that a withdrawn constraint can roll back; records which constraints disable the feature or rule out
/// its unspecified value, from which the interpreted state is built; records the priorities of the constraints that
/// touch it; and computes the natural priority by which competing constraints are ordered.
///
/// Subclasses add the value logic: evaluating a comparison, choosing a value that satisfies one, and their records.
///
/// Every set of constraints is ordered by constraint number. A feature state holds its host through the engine and
/// never owns a constraint: the engine keeps them alive for its life. Only the list-item ids in the setting ever
/// change, through `ReplaceListItemId` and `ShiftListItemId`, and only after the host has taken the state out of every
/// container keyed by its setting.
///
/// Operands and stored values are read with checked access: an operand of another kind than the state's makes the
/// condition not executable (`AcceptsOperand`), `VAL_UNSPECIFIED` fits every state, and a stored value of another kind
/// (a list where a scalar was expected) reads as no value.
class ORVANE_API FeatureInfo {
public:
    using Value = OrvSharedPtr<const AttributeValue>;
    using MutableValue = OrvSharedPtr<AttributeValue>;
    /// The message requests of the constraints that decide a state, by message type, in constraint-number order.
    using MessageRequests = std::multimap<ConstraintMsgTypeEnum, OrvSharedPtr<IConstraintMsgRequest>>;

    /// The state of the setting, of the class its leaf syntax calls for; empty for a syntax that has none (resolution,
    /// page size, and anything outside the table), which the host then neither registers nor hands out.
    static OrvSharedPtr<FeatureInfo> CreateFeatureInfo(const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    FeatureInfo(const FeatureInfo&) = delete;
    FeatureInfo& operator=(const FeatureInfo&) = delete;
    virtual ~FeatureInfo();

    // The operations that the subclasses give their own form.

    /// Whether the capabilities left to the feature still allow the value.
    virtual bool IsValueAllowed(const Value& value) = 0;
    /// The setting changed in the current settings: marks the state refreshed for this cycle, forgets the current
    /// value, and queues the special-page dependents that have a context but no value of their own.
    virtual void Refresh();
    virtual void ClearCachedCurrentValue();
    /// Forgets support, requirement, user-defined values and applicability, and the working priority.
    virtual void ClearCachedStates();
    /// Forgets support, requirement, user-defined values and applicability; the value states also drop their records.
    virtual void ClearCachedSupportStates();
    virtual void ClearCachedPreviousValue() { m_previousValue = nullptr; }
    virtual ComparisonResultEnum EvaluateComparison(tagComparisonEnum comparison, const Value& operand,
                                                    const ConditionOptions& options) = 0;
    /// Brings the feature to a value for which the comparison has the requested truth, writing it through the host,
    /// or reports in `priority` what stands in the way. `forced` lets it override what blocks it; with
    /// `pendingWithdrawal` the constraint's records are kept for withdrawal after the queue run.
    virtual bool AttemptToRectifyComparison(ConditionStateEnum requested, tagComparisonEnum comparison,
                                            const Value& operand, const ConditionOptions& options,
                                            const ConstraintMkII* constraint, bool recordOnly, bool forced,
                                            bool pendingWithdrawal, FeaturePriority& priority) = 0;
    /// Records or withdraws a restriction as disabling the feature; the option states read the set and its sense.
    virtual bool RecordDisablingRestriction(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                            const ValSet& values, tagSetIncludeOrExcludeEnum sense);
    /// Withdraws every record the constraint left here. With `evaluateFirst` nothing is withdrawn while the
    /// constraint's trigger holds, and the trigger's state is returned.
    virtual std::uint32_t RemoveConstraint(const ConstraintMkII* constraint, bool evaluateFirst);
    /// Applies a restriction that may remove capabilities to the feature's capabilities.
    virtual std::uint32_t RecordConstraint(tagComparisonEnum comparison, const Value& operand,
                                           const ConditionOptions& options, const ConstraintMkII* constraint) = 0;
    /// Whether the nearest enclosing managed context or list item has a value.
    virtual bool IsEnclosingContextSpecified();
    /// Whether the capabilities left still allow some value for which the comparison holds.
    virtual bool DoesValueSatisfyComparison(tagComparisonEnum comparison, const Value& operand,
                                            const ConditionOptions& options) = 0;
    virtual bool AreValSetValuesDisabled(const ValSet& /*values*/, tagSetIncludeOrExcludeEnum /*sense*/) {
        return true;
    }
    virtual void DumpToLog(bool /*verbose*/, std::size_t /*indent*/) const {}
    /// Forgets the current value and clears the target records of every constraint whose trigger reads this feature.
    virtual void InvalidateDependents();
    /// Whether a condition's operand fits this kind of state. `VAL_UNSPECIFIED` fits every state.
    virtual bool AcceptsOperand(const AttributeValue& operand) const = 0;

    // Identity.

    FeatureInfoKindEnum GetKind() const noexcept { return m_kind; }
    const SettingIdentifier& GetSettingIdentifier() const noexcept { return m_setting; }
    ConstraintEngineMkII& GetConstraintEngine() const noexcept { return *m_engine; }
    IConstraintEngineMkIIHost& GetHost() const;

    // Cached host answers; a list item answers through its item-0 twin.

    /// The state of the same setting with every list-item id zeroed, or this one.
    FeatureInfo& GetZeroedListItemFeatureInfo();
    /// The states that answer through this one as their item-0 twin, in the order they were linked. A capability
    /// change of the twin's setting concerns them all.
    const std::vector<FeatureInfo*>& GetListItemStates() const noexcept { return m_itemStates; }
    /// Forgets the item-0 twin, which the next question links again; renumbering may have made another state item 0.
    void ResetZeroedListItemLink();
    bool IsApplicable();
    bool IsSupported();
    bool IsRequired();
    bool AreUserDefinedValuesSupported();
    /// Immutable and not state-only: no constraint can change it.
    bool IsFixed();
    /// A managed-context parent, or a list item.
    bool IsManagedContextOrListItem();

    // Values.

    /// The current value, possibly empty; its state is known after the first call.
    const Value& GetCurrentValue();
    /// A specified value that is not an empty list. Asks the host for the state only, without a copy, when the value
    /// itself is not cached.
    bool HasCurrentValue();
    const MutableValue& GetDefaultValue();
    const MutableValue& GetSupplementalDefaultValue();
    const Value& GetCachedPreviousValue() const noexcept { return m_previousValue; }
    /// Does nothing while the host takes in the user's changes or runs early queues.
    void SetCachedPreviousValue(Value value);

    // Related states.

    /// The state of the enclosing list item, collection or list; created on first use.
    const OrvSharedPtr<FeatureInfo>& GetListParentFeatureInfo();
    /// For a special-page setting whose job-level setting is supported, that setting's state.
    const OrvSharedPtr<FeatureInfo>& GetJobLevelFeatureInfo() const noexcept { return m_jobLevel; }
    /// Settings whose job-level state this is; `Refresh` walks them.
    void AddDependent(const SettingIdentifier& setting);
    const std::vector<OrvSharedPtr<SettingIdentifier>>& GetDependents() const noexcept { return m_dependents; }

    // Priorities.

    /// Records that the constraint touches this feature, and the priority at which the host runs it.
    void AddConstraintPriority(const ConstraintMkII* constraint);
    const std::vector<const ConstraintMkII*>& GetTouchingConstraints() const noexcept { return m_touching; }
    /// Gives back the spare room of the list of touching constraints: after initialisation constraints come only when
    /// a list of collections grows, and a state keeps its list for the engine's life.
    void ShrinkTouchingConstraints() { m_touching.shrink_to_fit(); }
    const std::set<ObserverPriorityEnum>& GetConstraintPriorities() const noexcept { return m_priorities; }
    /// Fixed or changeable, not changed by the user, not queued early, then the path numbers innermost first;
    /// computed once. Registers setting numbers on the way.
    const FeaturePriority& GetNaturalPriority();
    /// A copy of the natural priority that the host adjusts; filled on first use.
    const FeaturePriority& GetPriority();
    /// The highest of the triggers' lowest priorities over the set; empty for an empty set.
    static FeaturePriority GetHighestTriggerPriority(const ConstraintSet& constraints);

    // The constraint sets; each change of a set is reported through the host.

    const ConstraintSet& GetDisablingConstraints() const noexcept { return m_disabling; }
    const ConstraintSet& GetUnspecifiedDisablingRestrictions() const noexcept { return m_unspecifiedByRestrictions; }
    const ConstraintSet& GetUnspecifiedDisablingDefaultRestrictions() const noexcept {
        return m_unspecifiedByDefaultRestrictions;
    }
    const ConstraintSet& GetUnspecifiedPreferences() const noexcept { return m_unspecifiedPreferences; }
    void AddDisablingConstraint(const ConstraintMkII* constraint);
    void RemoveDisablingConstraint(const ConstraintMkII* constraint);
    void AddUnspecifiedDisablingRestriction(const ConstraintMkII* constraint);
    void RemoveUnspecifiedDisablingRestriction(const ConstraintMkII* constraint);
    void AddUnspecifiedDisablingDefaultRestriction(const ConstraintMkII* constraint);
    void RemoveUnspecifiedDisablingDefaultRestriction(const ConstraintMkII* constraint);
    void AddUnspecifiedPreference(const ConstraintMkII* constraint);
    void RemoveUnspecifiedPreference(const ConstraintMkII* constraint);
    /// Inserts or erases; `notify` tells whether the change is worth a report: an addition of a new member, or of one
    /// whose options carry a message request, and the removal of a member.
    static void UpdateConstraintSet(ConstraintSet& set, const ConstraintMkII* constraint, bool add, bool& notify);

    // Interpreted states.

    OrvSharedPtr<InterpretedState> GetInterpretedState();
    OrvSharedPtr<InterpretedState> GetUnspecifiedInterpretedState();
    /// The same answers as values.
    InterpretedState InterpretState();
    InterpretedState InterpretUnspecified();
    /// Asks the engine's generator of each message type, in type order; type 0 goes to the restriction text, every
    /// other type to the information text, the pieces of each joined by a blank line.
    void GenerateConstraintMessages(const MessageRequests& requests, CXString& restrictionText,
                                    CXString& infoText) const;

    // List items; the host calls these on states it has taken out of its containers, and then resets their item-0
    // links.

    void ReplaceListItemId(const SettingIdentifier& list, const ListOfValuesItemId& item);
    void ShiftListItemId(const SettingIdentifier& list, std::int32_t offset);

    // Comparisons.

    /// An unknown comparison is its own inverse.
    static tagComparisonEnum GetInverseComparison(tagComparisonEnum comparison) noexcept {
        return ComparisonInverse::OfFeatureState(comparison);
    }
    /// The first step of every kind's evaluation: the answer where the operand or the feature is unspecified, or
    /// `COMPARISON_UNDECIDED` when the values themselves must be compared.
    ComparisonResultEnum EvaluateUnspecifiedComparison(tagComparisonEnum comparison, const AttributeValue* operand,
                                                       const ConditionOptions& options);
    /// The same for an option operand given by its number, so that no operand is built.
    ComparisonResultEnum EvaluateUnspecifiedOptionComparison(tagComparisonEnum comparison, tagValueEnum operand,
                                                             const ConditionOptions& options);

    // Run bookkeeping, kept by the host.

    /// Refreshed in the host's current constraint cycle: the conditions' sign that the feature changed.
    bool IsRefreshed() const;
    bool IsRunning() const noexcept { return m_isRunning; }
    void AddPendingWithdrawal(const ConstraintMkII* constraint) { m_pendingWithdrawals.insert(constraint); }

protected:
    FeatureInfo(FeatureInfoKindEnum kind, const SettingIdentifier& setting, ConstraintEngineMkII& engine);

    void ForgetSupportAnswers() noexcept;
    void SetCurrentValueState(CachedAnswerEnum state) noexcept { m_currentValueState = state; }
    CachedAnswerEnum GetCurrentValueState() const noexcept { return m_currentValueState; }
    void StorePreviousValue(Value value) noexcept { m_previousValue = std::move(value); }
    /// Reports a change of the feature's state through the host.
    void NotifyFeatureChange(FeatureChangeEnum change) const;

private:
    friend class IConstraintEngineMkIIHost;

    /// Asks the host only when neither this state nor its item-0 twin knows the answer, and keeps it on the twin.
    template <typename Ask>
    bool GetCachedAnswer(CachedAnswerEnum FeatureInfo::*answer, Ask ask);

    /// Where the host has queued this state, and under which working priority.
    struct RunQueueMembership {
        FeaturePriority key;
        std::vector<ObserverPriorityEnum> priorities;
    };

    SettingIdentifier m_setting;
    ConstraintEngineMkII* m_engine;

    // The kind sits among the other 32-bit members, so that it fills no gap of its own.
    FeatureInfoKindEnum m_kind;
    CachedAnswerEnum m_applicable = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_supported = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_required = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_userDefinedValues = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_fixed = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_stateOnly = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_currentValueState = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_contextOrItem = CACHED_ANSWER_UNKNOWN;
    CachedAnswerEnum m_hasZeroedItem = CACHED_ANSWER_UNKNOWN;

    Value m_currentValue;
    /// The value itself was asked for; `HasCurrentValue` may know the state without it.
    bool m_isCurrentValueFetched = false;
    Value m_previousValue;
    MutableValue m_defaultValue;
    MutableValue m_supplementalDefaultValue;

    std::vector<const ConstraintMkII*> m_touching;
    std::set<ObserverPriorityEnum> m_priorities;
    ConstraintSet m_disabling;
    ConstraintSet m_unspecifiedByRestrictions;
    ConstraintSet m_unspecifiedByDefaultRestrictions;
    ConstraintSet m_unspecifiedPreferences;

    FeaturePriority m_naturalPriority;
    FeaturePriority m_workingPriority;

    OrvSharedPtr<FeatureInfo> m_zeroedItem;
    std::vector<FeatureInfo*> m_itemStates;
    OrvSharedPtr<FeatureInfo> m_listParent;
    OrvSharedPtr<FeatureInfo> m_jobLevel;
    std::vector<OrvSharedPtr<SettingIdentifier>> m_dependents;

    /// The host's cycle in which `Refresh` last ran; 0 for never.
    std::uint32_t m_refreshedInCycle = 0;
    bool m_isRunning = false;
    /// Listed in the host's dirty lists for the end of the cycle.
    bool m_isUserRaised = false;
    bool m_isEarlyRaised = false;
    RunQueueMembership m_queued;
    ConstraintSet m_pendingWithdrawals;
};

}  // namespace orvane
