#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOperand.h"
#include "orvane/ConstraintEngine/Conditions/ConstrainableFeature.h"
#include "orvane/ConstraintEngine/Runtime/FeatureInfoRunQueue.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/ListOfValuesSettingsReference.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

class ConstraintEngineMkII;
class FeatureInfo;
class NotificationPostponerForMassSet;
class SettingsNotificationsDeferrer;

/// A move of one item of a list of collections: its old position and its new one, as the settings announce it.
using ListItemMove = std::pair<ListOfValuesItemId, ListOfValuesItemId>;

/// How the rule engine reaches everything outside it, and the engine's working memory: the feature states, one per
/// setting; the run queues, one per observer priority; the interned constrainable features; and the phase of the
/// constraint cycle.
///
/// The virtual operations are answered by the one implementation, `ConstraintEngineMkIIHost`, from the current
/// settings, the capabilities and the facade. The non-virtual ones are the engine's driver: creating states,
/// queueing a state's constraints, running one priority's queue, renumbering states when list items are deleted or
/// moved, taking in changes of the current settings, and ending a cycle.
///
/// A change costs what it touches. A state is queued once per priority and the next one is taken without a walk; the
/// end of a cycle visits only the states that the cycle raised, refreshed or created, and no constraint (run counts
/// and refreshed marks belong to a cycle number). What a caller could see stays as it was: every priority that has
/// ever had a queue is visited when the notifier is sent, also with an empty queue, which starts or ends the early
/// phase; values are delivered after each write; and setting paths are numbered in the same order as a walk of every
/// state would number them: the members of a queue when it is next taken from, in setting order, and the states
/// created since the last cycle's end at the end of the cycle, in setting order.
///
/// Everything runs on the caller's thread; there are no locks.
class ORVANE_API IConstraintEngineMkIIHost {
public:
    using FeatureInfoMap = std::map<SettingIdentifier, OrvSharedPtr<FeatureInfo>>;
    using RunQueues = std::map<ObserverPriorityEnum, FeatureInfoRunQueue>;

    /// The current value's state, learnt without copying the value.
    enum CurrentValueStateEnum : std::uint32_t {
        CURRENT_VALUE_SPECIFIED = 1,
        CURRENT_VALUE_UNSPECIFIED = 2,
        CURRENT_VALUE_NONEXISTENT = 3,
        /// Specified, but a list without items: counts as no value.
        CURRENT_VALUE_EMPTY_LIST = 4,
    };

    virtual ~IConstraintEngineMkIIHost();

    /// Whether the host's delivery treats the priority apart, so that no queue may run there: the immediate priority,
    /// the dirty-state, end-of-user-changes and end-of-cycle priorities, and the three event priorities.
    static constexpr bool HasOwnDeliveryBranch(ObserverPriorityEnum priority) noexcept {
        switch (priority) {
            case OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION:
            case OBSERVER_PRIORITY_MKII_FEATUREINFO_CACHE_DIRTY:
            case OBSERVER_PRIORITY_CONSTRAINTS_USER_INTENDED_CHANGES_COMPLETE:
            case OBSERVER_PRIORITY_FEATURE_READ_ONLY:
            case OBSERVER_PRIORITY_EVENT_PRIVILEGED:
            case OBSERVER_PRIORITY_EVENT_DEFAULT:
            case OBSERVER_PRIORITY_EVENT_DELAYED: return true;
            default: return false;
        }
    }

    // Questions about a setting. Each is asked once per feature state until the state clears its answer.

    /// False only for a document-only feature while the data model runs in device mode.
    virtual bool IsApplicableInDataModelMode(const SettingIdentifier& setting) = 0;
    virtual bool IsNotStatusFeature(const FeatureId& feature) = 0;
    virtual bool IsFeatureApplicable(const SettingIdentifier& setting) = 0;
    virtual bool IsSupported(const SettingIdentifier& setting) = 0;
    virtual bool IsRequired(const SettingIdentifier& setting) = 0;
    virtual bool AreUserDefinedValuesSupported(const SettingIdentifier& setting) = 0;
    virtual bool IsReadOnly(const SettingIdentifier& setting) = 0;
    virtual bool IsFeatureStateOnly(const SettingIdentifier& setting) = 0;
    virtual bool IsImmutable(const SettingIdentifier& setting) = 0;
    virtual bool IsSpecified(const SettingIdentifier& setting) = 0;
    virtual std::uint32_t GetNumberOfChildren(const SettingIdentifier& setting) = 0;
    /// A copy of the current value, marked unspecified when the setting is; empty when it does not exist. A list is
    /// copied shallowly: the copy shares its items.
    virtual OrvSharedPtr<AttributeValue> GetCurrentValue(const SettingIdentifier& setting) = 0;
    /// What `GetCurrentValue` would say of the value's existence and state, without a copy.
    virtual CurrentValueStateEnum GetCurrentValueState(const SettingIdentifier& setting) = 0;
    virtual OrvSharedPtr<AttributeValue> GetDefaultValue(const SettingIdentifier& setting) = 0;
    /// The supplemental default tried by the candidate chains; empty when there is none.
    virtual OrvSharedPtr<AttributeValue> GetEffectiveDefaultValue(const SettingIdentifier& setting) = 0;
    virtual void GetAllContextsForFeature(const FeatureId& feature, std::vector<SettingIdentifier>& contexts) = 0;
    virtual ListOfValuesSettingsReference GetOptions(const SettingIdentifier& setting) = 0;
    /// Never empty on return: the full 32-bit span for a feature without a range capability.
    virtual void GetIntegerRanges(const SettingIdentifier& setting, std::vector<RangeOfInteger>& ranges) = 0;
    /// -1000..1000 millimetres for a capability equivalent to 0..0.
    virtual void GetDimensionRange(const SettingIdentifier& setting, Dimension& minimum, Dimension& maximum) = 0;

    // Writing and telling.

    [[nodiscard]] virtual OrvUniquePtr<NotificationPostponerForMassSet> PostponeNotificationsForMassSet() = 0;
    [[nodiscard]] virtual OrvUniquePtr<SettingsNotificationsDeferrer> DeferCurrentSettingsNotifications() = 0;
    /// Writes a resolved value into the current settings and delivers what follows.
    virtual void SetValue(const SettingIdentifier& setting, const AttributeValue& value,
                          std::uint32_t constraintNumber) = 0;
    virtual void SetIsSpecified(const SettingIdentifier& setting, bool isSpecified, std::uint32_t constraintNumber,
                                bool notify) = 0;
    /// Replaces, or merges into, a list of options.
    virtual void SetListOfOptionValues(const SettingIdentifier& setting, const std::vector<ValueId>& values,
                                       bool replace) = 0;
    /// Keeps the engine; the host starts observing.
    virtual void SetConstraintEngine(const OrvSharedPtr<ConstraintEngineMkII>& engine);
    /// The state of the job-level setting of a special-page setting, when that one is supported.
    virtual OrvSharedPtr<FeatureInfo> GetEquivalentJobLevelFeatureInfo(const SettingIdentifier& setting) = 0;
    /// The host will hear when the state becomes dirty.
    virtual void RegisterFeatureInfoObserver(const FeatureInfo& state) = 0;
    /// The queue of that priority will run during the current delivery. Priorities that have a branch of their own
    /// in the host's delivery are neither registered nor posted.
    virtual void PostMkIINotifierEvent(ObserverPriorityEnum priority, bool isFirstUse) = 0;
    virtual void NotifyFeatureChange(SettingIdentifier setting, const FeatureChangeId& change) = 0;
    virtual void NotifyFeatureChangeCopy(const SettingIdentifier& setting, const FeatureChangeId& change) = 0;

    // Capability changes.

    virtual void RemoveListOfRangesCapability(const SettingIdentifier& setting,
                                              const std::vector<RangeOfInteger>& ranges) = 0;
    virtual void RemoveOptionsCapability(const SettingIdentifier& setting, const std::vector<ValueId>& values) = 0;
    /// The setting becomes unspecified and unsupported.
    virtual void RemoveFeatureCapability(const SettingIdentifier& setting) = 0;
    virtual void MakeFeatureRequiredCapability(const SettingIdentifier& setting) = 0;
    virtual void AddDimensionRangeCapability(const SettingIdentifier& setting, const Dimension& minimum,
                                             const Dimension& maximum) = 0;
    virtual void AddIntegerRangeCapability(const SettingIdentifier& setting, std::int32_t minimum,
                                           std::int32_t maximum) = 0;

    // Tracked paths and contexts.

    virtual void AddTrackedFeatures(const CPString& xml) = 0;
    /// Registers the tracked paths with the engine, in table order, so that they hold the smallest numbers.
    virtual void InitializeTrackedFeatures(ConstraintEngineMkII& engine) = 0;
    /// `place` put in the nearest context enclosing `setting` in which it is supported; `passedOver` tells that a
    /// nearer context was passed over.
    virtual void FindSupportedContextualSetting(std::unique_ptr<SettingIdentifier>& result,
                                                const SettingIdentifier& setting, const SettingIdentifier& place,
                                                bool& passedOver, bool acceptFirst) = 0;
    virtual bool IsRequiredDirect(const SettingIdentifier& setting) = 0;
    virtual bool IsReadOnlyDirect(const SettingIdentifier& setting) = 0;
    virtual bool IsImmutableDirect(const SettingIdentifier& setting) = 0;
    /// The feature of the setting's enclosing context; `isSpecialPage` tells a cover, insert or exception.
    virtual tagFeatureEnum GetNormalizedLeafFeature(const SettingIdentifier& setting, bool& isSpecialPage) = 0;
    virtual void MakeContextualSetting(std::unique_ptr<SettingIdentifier>& result, const SettingIdentifier& context,
                                       const SettingIdentifier& place) = 0;
    virtual void Dump() const {}

    // The driver.

    /// The registered state of the setting; with `create`, a new one when there is none (registered, observed, linked
    /// to its job-level state and list parent). Empty for a syntax without a kind of state.
    OrvSharedPtr<FeatureInfo> GetOrCreateFeatureInfo(const SettingIdentifier& setting, bool create);
    /// Replaces the caller's pointer by an equal interned one, or interns it and binds it to the engine.
    void InternConstrainableFeature(OrvSharedPtr<ConstrainableFeature>& feature);
    /// Replaces a condition's operand that names an option by an interned equal one, or interns it: all the conditions
    /// on one option share it. None is ever changed.
    void InternOptionValue(OrvSharedPtr<const ConditionOperand>& operand);
    /// Queues the state at every priority of its constraints, in ascending order; below the end of the user's changes
    /// its working priority is raised as queued early. A priority that has a branch of its own in the host's delivery
    /// is skipped: its constraints never run.
    void QueueFeatureInfo(const OrvSharedPtr<FeatureInfo>& state);
    /// Runs the queue of one priority until it is empty; runs may queue more at the same priority.
    void RunQueuedConstraints(ObserverPriorityEnum priority);
    /// The states of deleted items move to the vacated positions at the end, the others close up.
    void ProcessListItemsDeleted(const SettingIdentifier& list, const std::vector<ListOfValuesItemId>& deleted);
    /// Applies every move as one permutation: the states of all moved items are taken out, renumbered and registered
    /// again, and their item-0 links reset.
    void ProcessListItemsReordered(const SettingIdentifier& list, const std::vector<ListItemMove>& moves);
    void ProcessChangesInCurrentSettings(const std::vector<SettingIdentifier>& changed);
    void ClearAllCachedPreviousValues();
    /// The end of a cycle: the next cycle number, the raised priorities restored, the new states numbered, the user's
    /// changes taken in again.
    void EndConstraintCycle();

    // The cycle, as the feature states read it.

    /// While set, a state changed in the current settings is raised as the user's change and keeps no previous value.
    bool IsTakingInUserChanges() const noexcept { return m_isTakingInUserChanges; }
    void StopTakingInUserChanges() noexcept { m_isTakingInUserChanges = false; }
    /// Set by a run below the end of the user's changes, cleared by the first run at or above it.
    bool IsRunningEarly() const noexcept { return m_isRunningEarly; }
    /// Starts at 1; a refresh or a run count belongs to the cycle in which it happened.
    std::uint32_t GetCycleNumber() const noexcept { return m_cycle; }

    // What the feature states report.

    /// The state's working priority changed; its queue entries move with it.
    void NoteWorkingPriorityChanged(FeatureInfo& state);

    const OrvSharedPtr<ConstraintEngineMkII>& GetConstraintEngine() const noexcept { return m_engine; }
    const FeatureInfoMap& GetFeatureInfos() const noexcept { return m_states; }
    const RunQueues& GetRunQueues() const noexcept { return m_queues; }

protected:
    IConstraintEngineMkIIHost();
    IConstraintEngineMkIIHost(const IConstraintEngineMkIIHost&) = delete;
    IConstraintEngineMkIIHost& operator=(const IConstraintEngineMkIIHost&) = delete;

private:
    /// Registers a state under its setting; an existing entry stays.
    void Register(const OrvSharedPtr<FeatureInfo>& state);
    /// Takes a state out of the map and of its index; the next entry of the map.
    FeatureInfoMap::iterator Unregister(FeatureInfoMap::iterator registered);
    /// Takes the state registered under the setting, if any, out of the map and of its index.
    void Unregister(const SettingIdentifier& setting);
    /// Sets one head entry of the state's working priority and moves its queue entries.
    void SetWorkingPriorityEntry(FeatureInfo& state, std::size_t position, std::uint32_t value);
    /// Takes out of every queue the states for which `select` holds, remembering their priorities.
    std::vector<std::pair<ObserverPriorityEnum, OrvSharedPtr<FeatureInfo>>> TakeQueuedIf(
        const std::function<bool(const FeatureInfo&)>& select);
    /// Puts states taken out by `TakeQueuedIf` back into their queues.
    void PutBackQueued(const std::vector<std::pair<ObserverPriorityEnum, OrvSharedPtr<FeatureInfo>>>& taken);
    /// The state is no longer a member of that priority's queue.
    void LeaveQueue(FeatureInfo& state, ObserverPriorityEnum priority);
    void RestoreEarlyRaised();
    /// Withdraws what the constraints awaiting withdrawal left on the state.
    void WithdrawPending(FeatureInfo& state);
    /// One state's turn in a queue run: its constraints of that priority, each withdrawn and run again.
    void RunConstraintsOf(FeatureInfo& state, ObserverPriorityEnum priority);
    /// Asks every state created since the last end of a cycle for its priority, in setting order.
    void NumberCreatedStates();
    /// Raises the state as the user's change of this cycle.
    void RaiseAsUserChange(const OrvSharedPtr<FeatureInfo>& state);
    /// Forgets the current values of the states of the list's items from `first` on.
    void ForgetItemsFrom(const SettingIdentifier& list, std::int32_t first);
    /// A list of collections changed: its items' caches from the first changed one on, or the lost tail deleted.
    void TakeInListOfCollectionsChange(const SettingIdentifier& list);
    /// A parent setting changed: the states below it that follow its value are refreshed and queued.
    void TakeInParentChange(const SettingIdentifier& setting, const OrvSharedPtr<FeatureInfo>& state);

    /// A constrainable feature by its feature, its sense and the very context set it holds.
    struct SameContextSet {
        tagFeatureEnum feature;
        tagSetIncludeOrExcludeEnum sense;
        const ContextSet* contexts;

        bool operator==(const SameContextSet&) const = default;
    };
    struct SameContextSetHash {
        std::size_t operator()(const SameContextSet& key) const noexcept;
    };

    OrvSharedPtr<ConstraintEngineMkII> m_engine;
    FeatureInfoMap m_states;
    /// A setting found by hashing, without the map's walk of comparisons.
    struct SettingPointerHash {
        std::size_t operator()(const SettingIdentifier* setting) const noexcept {
            return std::hash<SettingIdentifier>()(*setting);
        }
    };
    struct SettingPointerEqual {
        bool operator()(const SettingIdentifier* a, const SettingIdentifier* b) const noexcept { return *a == *b; }
    };
    /// The entries of `m_states` again, each keyed by its own key in the map, so that finding a state hashes its
    /// setting instead of walking the map. It holds exactly the map's entries: only `Register` and `Unregister`
    /// change either.
    std::unordered_map<const SettingIdentifier*, FeatureInfoMap::iterator, SettingPointerHash, SettingPointerEqual>
        m_stateIndex;
    std::set<OrvSharedPtr<ConstrainableFeature>> m_interned;
    /// The interned features again, so that the copies of one feature that a source hands to all its conditions on
    /// it are found without comparing context sets. Each key's set is the interned feature's own, which keeps it
    /// alive; the map is only looked into, never walked.
    std::unordered_map<SameContextSet, OrvSharedPtr<ConstrainableFeature>, SameContextSetHash> m_internedBySet;
    /// By the option, for the single-value conditions.
    std::map<tagValueEnum, OrvSharedPtr<const ConditionOperand>> m_internedOptions;
    RunQueues m_queues;
    bool m_isTakingInUserChanges = true;
    bool m_isRunningEarly = true;
    std::uint32_t m_cycle = 1;

    // The dirty lists of the cycle.

    /// Queued early with a raised priority; restored by the first run at or after the end of the user's changes.
    std::vector<OrvSharedPtr<FeatureInfo>> m_earlyRaised;
    /// Raised as the user's change; restored at the end of the cycle.
    std::vector<OrvSharedPtr<FeatureInfo>> m_userRaised;
    /// Created since the last end of a cycle, and so without a working priority yet.
    std::vector<OrvSharedPtr<FeatureInfo>> m_created;
};

}  // namespace orvane
