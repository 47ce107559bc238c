/*
 * Binds one trigger condition and one target condition to concrete feature states, then on each
 * run makes the target follow the trigger or, where priorities demand it, makes the trigger give
 * way. Construction clones both conditions in their unbound form, specialises the clones and
 * settles once whether the target outranks the trigger. A run passes a per-cycle limit and an
 * executability check before a handler is chosen by the kind of constraint. Handlers act on
 * conditions through Rectify and report through the applied and changedTarget flags. Those flags
 * reach the members only after the handler returns, so m_hasRun and m_isApplied describe the
 * previous run while a handler works.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <new>

#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/ObserverManager/NotificationPostponerForMassSet.h"
#include "orvane/Platform/ExecutionContext.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

namespace {

/// An engine holds one constraint per combination of every definition.
constexpr std::size_t kMostConstraintBytes = 80;
static_assert(sizeof(ConstraintMkII) <= kMostConstraintBytes);

/// Numbers constraints in creation order across the process; see the definitions' counter.
std::atomic<std::uint32_t> g_nextConstraintNumber{1};

using Rectified = IConditionMkII::RectifyConditionResultEnum;

// Both values serve two purposes: they are the plain states asked of a condition, and kFail is
// also what an evaluated state is compared with to see whether a real change is needed.
constexpr ConditionStateEnum kHold = CONDITION_STATE_TRUE;
constexpr ConditionStateEnum kFail = CONDITION_STATE_FALSE;

// CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE does not count as true here, so a preference or
// synchronization treats such a trigger as not holding, while RunRestriction handles it together
// with plain true.
bool IsTrueState(ConditionStateEnum state) noexcept {
    return state == CONDITION_STATE_TRUE || state == CONDITION_STATE_FORCED_TRUE;
}

/// Unsupported features or values that the options do not excuse: the condition cannot be run.
bool IsInvalid(IConditionMkII::ConditionExecutableStateEnum state) noexcept {
    return state == IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED ||
           state == IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED;
}

bool IsDisable(const IConditionMkII& condition) noexcept {
    return condition.IsDerivedClass(IConditionMkII::DC_DISABLE_CONDITION);
}

/// A constraint with its control block, followed in the same allocation by the copies of its two conditions.
using ConstraintBlock = SharedPtrObjectBlock<ConstraintMkII>;
/// The copies lie at offsets aligned for a pointer, as the conditions expect.
constexpr std::size_t RoomFor(std::size_t size) noexcept {
    // Rounds up to the next multiple of the pointer alignment. With 8-byte pointers, 20 gives (20
    // + 7) / 8 * 8 = 24, and 24 stays 24.
    return (size + alignof(void*) - 1) / alignof(void*) * alignof(void*);
}
constexpr std::size_t kTriggerCopyOffset = RoomFor(sizeof(ConstraintBlock));
static_assert(alignof(ConstraintBlock) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the block comes from plain operator new");

/// The copies made in a constraint's block so far.
struct InPlaceCopies {
    // Null means not yet made, which lets Destroy clean up after a construction that stopped
    // between the two copies.
    IConditionMkII* trigger = nullptr;
    IConditionMkII* target = nullptr;

    // Destroys in reverse order of creation and skips what was never made. It runs destructors
    // only; the memory belongs to the enclosing block and is released by the caller.
    void Destroy() noexcept {
        for (IConditionMkII* const copy : {target, trigger}) {
            if (copy != nullptr) {
                std::destroy_at(copy);
            }
        }
    }
};

/// The constraint goes first, its copies of the conditions after it, and then the block. A constraint never replaces
/// its conditions, so they are the copies made in its block.
void DestroyConstraintBlock(SharedPtrControlBlock* block) noexcept {
    auto* const constraint = static_cast<ConstraintMkII*>(const_cast<void*>(block->object));
    // The addresses are taken while the constraint is still alive, because they can no longer be
    // asked of it once it is destroyed.
    InPlaceCopies copies{&constraint->GetTriggerCondition(), &constraint->GetTargetCondition()};
    std::destroy_at(constraint);
    copies.Destroy();
    ::operator delete(block);
}

/// One attempt, with what it reports about the part that would have to change.
struct Attempt {
    // Starts as not rectified, the one value that Succeeded treats as failure.
    Rectified result = IConditionMkII::RCR_NOT_RECTIFIED;
    FeaturePriority priority;
    // Keeps the reported part alive for as long as the attempt exists. PartOr hands out a plain
    // reference, so the attempt must outlive its use.
    OrvSharedPtr<IConditionMkII> actedOn;

    bool Succeeded() const noexcept { return result != IConditionMkII::RCR_NOT_RECTIFIED; }
    /// The part the attempt acted on, or the whole condition.
    IConditionMkII& PartOr(IConditionMkII& whole) const noexcept { return actedOn ? *actedOn : whole; }
};

// Gathers the return value and the two output arguments of the call into one object. With
// recordOnly set, the condition is asked to update what it has recorded for this constraint rather
// than to change values.
Attempt Rectify(IConditionMkII& condition, ConditionStateEnum requested, const ConstraintMkII* constraint,
                bool recordOnly, IConditionMkII::RectifyConditionEnum mode) {
    Attempt attempt;
    attempt.result =
        condition.AttemptToRectifyCondition(requested, constraint, recordOnly, mode, attempt.priority, attempt.actedOn);
    return attempt;
}

}  // namespace

// Gives the constraint its own clone of the options, unlike Make, whose caller passes options that
// may be shared with the definition and its other constraints.
ConstraintMkII::ConstraintMkII(ConstraintEngineMkII& engine, const IConditionMkII& trigger,
                               const IConditionMkII& target, const ConstraintMkIIOptions& options,
                               const CXString& location, const CXString& macro, const CXString& xml,
                               const VecShpFeatInfoType& states)
    : ConstraintMkII(engine, trigger, target, Shared{options.Clone(), Origin::Of(location, macro, xml)}, states) {}

ConstraintMkII::ConstraintMkII(ConstraintEngineMkII& engine, const IConditionMkII& trigger,
                               const IConditionMkII& target, Shared shared, const VecShpFeatInfoType& states)
    : ConstraintMkII(engine, CloneToPreSpecializeState(trigger, target), std::move(shared), states) {}

// Specialising binds a condition to particular states, so each constraint needs its own unbound
// copies. The originals stay unbound and can serve the next combination of the same definition.
ConstraintMkII::Copies ConstraintMkII::CloneToPreSpecializeState(const IConditionMkII& trigger,
                                                                 const IConditionMkII& target) {
    Copies copies;
    copies.trigger = trigger.CloneToPreSpecializeState();
    copies.target = target.CloneToPreSpecializeState();
    return copies;
}

// Members are initialised in the order the class declares them, so m_trigger and m_target must
// stay declared before m_ownedCopies, which moves the copies away. A use count of zero marks
// copies that live in the constraint's own block; these are not owned here, and
// DestroyConstraintBlock ends them instead.
ConstraintMkII::ConstraintMkII(ConstraintEngineMkII& engine, Copies copies, Shared shared,
                               const VecShpFeatInfoType& states)
    : m_engine(&engine),
      m_trigger(copies.trigger.get()),
      m_target(copies.target.get()),
      m_ownedCopies(copies.trigger.use_count() != 0 ? std::make_unique<Copies>(std::move(copies)) : nullptr),
      m_options(std::move(shared.options)),
      m_origin(std::move(shared.origin)),
      m_number(g_nextConstraintNumber.fetch_add(1, std::memory_order_relaxed)) {
    // One running index serves both conditions, and the trigger must come first because the
    // definition lists the trigger's features before the target's. With one feature each, the
    // trigger binds to states[0] and the target to states[1].
    std::size_t position = 0;
    m_trigger->Specialize(this, states, position, true);
    m_target->Specialize(this, states, position, false);
    // Must follow both Specialize calls, since it asks the bound conditions for priorities and
    // support. The answer is kept and not worked out again on each run.
    m_targetOutranksTrigger = ComputeTargetOutranksTrigger();
}

ConstraintMkII::~ConstraintMkII() = default;

// Two single-value conditions are placed in the same allocation as their constraint, which saves
// separate allocations for the copies. If either condition is of another kind, the general path
// clones both separately and the constraint owns them.
OrvSharedPtr<ConstraintMkII> ConstraintMkII::Make(ConstraintEngineMkII& engine, const IConditionMkII& trigger,
                                                  const IConditionMkII& target, Shared shared,
                                                  const VecShpFeatInfoType& states) {
    const auto* const singleTrigger = dynamic_cast<const SingleValueCondition*>(&trigger);
    const auto* const singleTarget = dynamic_cast<const SingleValueCondition*>(&target);
    if (singleTrigger == nullptr || singleTarget == nullptr) {
        return MakeShared<ConstraintMkII>(engine, trigger, target, std::move(shared), states);
    }
    // The layout is block, trigger copy, target copy. If the block took 112 bytes and a condition
    // 40, the trigger would start at 112, the target at 152, and 192 bytes would be allocated.
    // Nothing follows the target, so its end needs no rounding.
    constexpr std::size_t kTargetCopyOffset = kTriggerCopyOffset + RoomFor(sizeof(SingleValueCondition));
    void* const memory = ::operator new(kTargetCopyOffset + sizeof(SingleValueCondition));
    auto* const made = static_cast<ConstraintBlock*>(memory);
    InPlaceCopies copies;
    try {
        // Each pointer is stored as soon as its copy exists, so a failure in the second clone or
        // in the constraint's constructor destroys exactly the copies already made.
        copies.trigger = singleTrigger->CloneToPreSpecializeStateAt(static_cast<char*>(memory) + kTriggerCopyOffset);
        copies.target = singleTarget->CloneToPreSpecializeStateAt(static_cast<char*>(memory) + kTargetCopyOffset);
        // The constraint is built before the control block is written, so a throwing constructor
        // leaves no control block behind. The conditions are passed as non-owning pointers because
        // their lifetime is tied to the block.
        auto* const constraint = ::new (static_cast<void*>(made->storage))
            ConstraintMkII(engine,
                           Copies{OrvSharedPtr<IConditionMkII>::NonOwning(copies.trigger),
                                  OrvSharedPtr<IConditionMkII>::NonOwning(copies.target)},
                           std::move(shared), states);
        ::new (static_cast<void*>(&made->block)) SharedPtrControlBlock{{}, constraint, &DestroyConstraintBlock, 1};
    } catch (...) {
        // A constructor that throws has already unwound its own members, so only the copies and
        // the raw memory remain to be released before the exception goes on.
        copies.Destroy();
        ::operator delete(memory);
        throw;
    }
    return OrvSharedPtr<ConstraintMkII>(made);
}

// Copy on write: a definition hands the same options object to every constraint it makes, so
// handing it out for change would alter its siblings too. With one definition and three
// constraints holding it, the first call here clones it; once this constraint is the sole holder,
// later calls return the same object.
ConstraintMkIIOptions& ConstraintMkII::GetConstraintOptionsForEngine() {
    if (m_options.use_count() != 1) {
        m_options = m_options->Clone();
    }
    return *m_options;
}

bool ConstraintMkII::ComputeTargetOutranksTrigger() const {
    // Asking for a natural priority numbers the paths not yet numbered: the trigger is always asked first.
    const FeaturePriority trigger = m_trigger->GetLowestNaturalPriority();
    const FeaturePriority target = m_target->GetLowestNaturalPriority();
    const bool outranks = target.IsHigherThan(trigger);
    // A target that does not outrank the trigger settles the answer as false. For constraints that
    // are neither restrictions nor default restrictions, the bare priority comparison stands.
    if (!outranks || !m_options->IsRestrictionOrDefaultRestriction()) {
        return outranks;
    }
    // For restrictions, outranking counts only while both conditions are supported, the target's
    // value is unchanged and the target is not a disable condition. A true result makes
    // RunRestriction stop before enforcing, so a restriction that disables its target is never
    // skipped for this reason.
    return !m_trigger->IsConditionInvalidDueToUnsupportedFeatures() &&
           !m_target->IsConditionInvalidDueToUnsupportedFeatures() &&
           m_target->IsValueChanged() == IConditionMkII::VC_UNCHANGED && !IsDisable(*m_target);
}

IConstraintEngineMkIIHost& ConstraintMkII::GetHost() const {
    return m_engine->GetHost();
}

// The count starts again whenever the host's cycle number differs from the last one seen. The run
// numbered kMaxRunsPerCycle is still allowed and the next is refused until the cycle changes,
// which bounds constraints that keep setting each other off.
bool ConstraintMkII::CountRun() noexcept {
    const std::uint32_t cycle = GetHost().GetCycleNumber();
    if (cycle != m_countedCycle) {
        m_countedCycle = cycle;
        m_runCount = 0;
    }
    return ++m_runCount <= kMaxRunsPerCycle;
}

void ConstraintMkII::Run() {
    const BasicExecutionContext running(kRunContextId, "ConstraintMkII::Run", [this] {
        return formatToCXString("Running Constraint #%u... Id: %s", m_number, GetDebugOriginMacroString());
    });
    if (!CountRun()) {
        return;
    }
    // Taken before ShouldRun because that check can itself withdraw an earlier effect, and held
    // until the function returns.
    const auto postponed = GetHost().PostponeNotificationsForMassSet();
    if (!ShouldRun()) {
        return;
    }
    // Handlers start from "applied, target untouched" and write only the deviations, so a path
    // that leaves applied alone reports it as true.
    bool applied = true;
    bool changedTarget = false;
    Dispatch(applied, changedTarget);
    m_hasRun = true;
    m_isApplied = applied;
    m_hasChangedTarget = changedTarget;
}

void ConstraintMkII::Dispatch(bool& applied, bool& changedTarget) {
    if (m_options->IsRestriction()) {
        RunRestriction(false, applied, changedTarget);
        return;
    }
    switch (m_options->GetConstraintType()) {
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_DEFAULT_RESTRICTION:
            RunRestriction(true, applied, changedTarget);
            break;
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE: RunPreference(applied); break;
        case ConstraintMkIIOptions::CT_INTERATTRIBUTE_SYNCHRONIZATION: RunSynchronization(applied); break;
        default: break;
    }
}

// Not a pure query: when the trigger has become unsupported, the effect of the last run is
// withdrawn here, because no handler will get the chance.
bool ConstraintMkII::ShouldRun() {
    if (IsInvalid(m_trigger->GetConditionExecutableState())) {
        if (m_hasRun && m_isApplied) {
            Withdraw();
            // Cleared by hand because Run returns without storing new flags. Otherwise each
            // further run would withdraw again.
            m_isApplied = false;
        }
        return false;
    }
    switch (m_target->GetConditionExecutableState()) {
        case IConditionMkII::CES_INVALID_FEATURE_UNSUPPORTED: return false;
        // Only unsupported values on the target: a fixed trigger still has its way.
        case IConditionMkII::CES_INVALID_VALUES_UNSUPPORTED: return m_trigger->GetLowestPriority().IsOfFixedFeature();
        default: return true;
    }
}

// Asks the target to treat this constraint as not applicable. The outcome is ignored, so callers
// continue the same way whether or not the target could comply.
void ConstraintMkII::Withdraw() {
    Rectify(*m_target, CONDITION_STATE_NOT_APPLICABLE, this, false, IConditionMkII::RECTIFY_SOFT);
}

void ConstraintMkII::RunPreference(bool& applied) {
    const auto deferred = GetHost().DeferCurrentSettingsNotifications();
    if (!m_target->AreFeaturesApplicable() || !m_trigger->AreFeaturesApplicable()) {
        // Withdraws once, on the change from evaluated to inapplicable. Later runs in the same
        // state find the flag cleared and do nothing.
        if (m_isEvaluated) {
            Withdraw();
            m_isEvaluated = false;
        }
        return;
    }
    const IConditionMkII::ValueChangeEnum triggerChange = m_trigger->IsValueChanged();
    const IConditionMkII::ValueChangeEnum targetChange = m_target->IsValueChanged();
    const ConditionStateEnum trigger = m_trigger->EvaluateCondition();
    const ConditionStateEnum target = m_target->EvaluateCondition();
    // Only the records are brought up to date when the target moved or the trigger did not.
    const bool keepAsItIs = targetChange == IConditionMkII::VC_CHANGED || triggerChange == IConditionMkII::VC_UNCHANGED;
    // A real change needs a trigger that holds and has just changed, an unchanged target, and a
    // target that evaluates to plain false. If the target was changed in the meantime, or already
    // holds, only the record is updated, so a preference does not override a newer choice.
    if (IsTrueState(trigger)) {
        Rectify(*m_target, trigger, this, keepAsItIs || target != kFail, IConditionMkII::RECTIFY_SOFT);
    } else {
        applied = false;
        // When the trigger stops holding, the target is released only if the previous run applied
        // the preference. Applied is now false, so the following run does not release it again.
        if (!keepAsItIs && m_hasRun && m_isApplied) {
            Withdraw();
        }
    }
    m_isEvaluated = true;
}

// Unlike a preference, this withdraws nothing when features become inapplicable or the trigger
// stops holding; the target then keeps its value.
void ConstraintMkII::RunSynchronization(bool& applied) {
    if (!m_target->AreFeaturesApplicable() || !m_trigger->AreFeaturesApplicable()) {
        m_isEvaluated = false;
        return;
    }
    m_isEvaluated = true;
    // Evaluation is skipped when neither side has moved. A change on either side is enough to go
    // on, so changing the target alone while the trigger holds leads to it being forced back.
    if (m_trigger->IsValueChanged() == IConditionMkII::VC_UNCHANGED &&
        m_target->IsValueChanged() == IConditionMkII::VC_UNCHANGED) {
        return;
    }
    const ConditionStateEnum trigger = m_trigger->EvaluateCondition();
    const ConditionStateEnum target = m_target->EvaluateCondition();
    if (!IsTrueState(trigger)) {
        applied = false;
    } else if (target == kFail) {
        Rectify(*m_target, trigger, this, false, IConditionMkII::RECTIFY_FORCE);
    }
}

// The order matters: applicability first, then the target that cannot hold, then the priority
// check, and enforcement last. Turning off the trigger comes before the priority check and so
// happens even when the target outranks the trigger.
void ConstraintMkII::RunRestriction(bool isDefaultRestriction, bool& applied, bool& changedTarget) {
    const bool applicable = m_target->AreFeaturesApplicable() && m_trigger->AreFeaturesApplicable();
    if (!applicable && m_isEvaluated) {
        Withdraw();
        m_isEvaluated = false;
    }
    bool evaluable = applicable;
    ConditionStateEnum trigger = CONDITION_STATE_NOT_APPLICABLE;
    ConditionStateEnum target = CONDITION_STATE_NOT_APPLICABLE;
    if (applicable) {
        trigger = m_trigger->EvaluateCondition();
        // A trigger forced false counts as not evaluable: the target is not evaluated and no
        // enforcement follows.
        if (trigger == CONDITION_STATE_FORCED_FALSE) {
            evaluable = false;
        } else {
            target = m_target->EvaluateCondition();
            // A target that cannot hold turns the trigger off.
            if (target == CONDITION_STATE_FORCED_FALSE && trigger != CONDITION_STATE_FORCED_TRUE &&
                trigger != CONDITION_STATE_NOT_APPLICABLE) {
                // A trigger that is already false needs no change, so only its record is updated;
                // any other trigger reaching this point is forced off.
                Rectify(*m_trigger, CONDITION_STATE_FORCED_FALSE, this, trigger == kFail,
                        IConditionMkII::RECTIFY_FORCE);
                return;
            }
        }
    }
    // Kept on purpose: the rule set states the other direction, whose trigger outranks its target.
    if (m_targetOutranksTrigger) {
        return;
    }
    if (evaluable) {
        switch (trigger) {
            case CONDITION_STATE_FALSE:
                // Only an effect left by the previous run needs withdrawing. A trigger that stays
                // false over several runs therefore leads to one withdrawal.
                if (m_hasRun && m_isApplied) {
                    Withdraw();
                }
                applied = false;
                break;
            case CONDITION_STATE_TRUE:
            case CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE:
                EnforceRestriction(trigger, target, isDefaultRestriction, applied, changedTarget);
                break;
            case CONDITION_STATE_FORCED_TRUE:
                EnforceForcedTrigger(target, isDefaultRestriction, applied, changedTarget);
                break;
            default: break;
        }
    }
    m_isEvaluated = evaluable;
    if (!evaluable) {
        applied = false;
    }
}

// A forced trigger cannot give way, so the target is forced without comparing priorities. A
// default restriction is the exception: it is handled as if the trigger were plainly true and goes
// through the normal priority rules.
void ConstraintMkII::EnforceForcedTrigger(ConditionStateEnum target, bool isDefaultRestriction, bool& applied,
                                          bool& changedTarget) {
    if (isDefaultRestriction) {
        EnforceRestriction(kHold, target, true, applied, changedTarget);
        return;
    }
    if (target != CONDITION_STATE_FORCED_TRUE) {
        // Forced true asks a value condition to remove capabilities, unless that is prevented.
        const bool removalPrevented = m_options->GetAllowOrPreventCapabilityRemovalEnum() ==
                                      ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL;
        const ConditionStateEnum requested =
            removalPrevented || IsDisable(*m_target) ? kHold : CONDITION_STATE_FORCED_TRUE;
        // Only a target that is plainly false is really changed. One that already holds has the
        // request recorded.
        Rectify(*m_target, requested, this, target != kFail, IConditionMkII::RECTIFY_FORCE);
    }
    changedTarget = true;
}

// Used when the trigger holds. A target that is not plainly false needs no change, yet
// changedTarget is still set, so that flag also covers runs that merely recorded the constraint.
void ConstraintMkII::EnforceRestriction(ConditionStateEnum trigger, ConditionStateEnum target,
                                        bool isDefaultRestriction, bool& applied, bool& changedTarget) {
    if (target != kFail) {
        Rectify(*m_target, trigger, this, true, IConditionMkII::RECTIFY_SOFT);
        changedTarget = true;
        return;
    }
    const FeaturePriority triggerPriority = m_trigger->GetLowestPriority();
    const FeaturePriority targetPriority = m_target->GetLowestPriority();
    // The side with the lower priority is tried first. On a tie the target is, because it is not
    // higher than the trigger. A disable target is tried first whatever its priority.
    const bool triggerFirst = !IsDisable(*m_target) && targetPriority.IsHigherThan(triggerPriority);
    if (triggerFirst) {
        ChangeTriggerFirst(isDefaultRestriction, applied, changedTarget);
    } else {
        ChangeTargetFirst(isDefaultRestriction, applied, changedTarget);
    }
}

// Goes from mild to strong: a soft change of the target, then forcing it if what blocked it does
// not rank above the trigger, then a soft change of the trigger, and finally forcing the lower
// side. A default restriction stops after the first step.
void ConstraintMkII::ChangeTargetFirst(bool isDefaultRestriction, bool& applied, bool& changedTarget) {
    const Attempt target = Rectify(*m_target, kHold, this, false, IConditionMkII::RECTIFY_SOFT);
    if (target.Succeeded()) {
        changedTarget = true;
        return;
    }
    if (isDefaultRestriction) {
        return;
    }
    // Compares the priority reported by the failed attempt, not that of the whole target. An equal
    // priority is enough to force the target; only a higher one turns to the trigger.
    if (!target.priority.IsHigherThan(m_trigger->GetLowestPriority())) {
        ForceTarget(target.PartOr(*m_target), changedTarget);
        return;
    }
    const Attempt trigger = Rectify(*m_trigger, kFail, this, false, IConditionMkII::RECTIFY_SOFT);
    if (trigger.Succeeded()) {
        ClearTargetRecords(applied);
        return;
    }
    ForceLowerSide(trigger.priority, trigger.PartOr(*m_trigger), target.priority, target.PartOr(*m_target), applied,
                   changedTarget);
}

// The mirror image of ChangeTargetFirst, reached when the target's lowest priority is above the
// trigger's. A default restriction changes nothing here, so its target keeps the conflicting
// value.
void ConstraintMkII::ChangeTriggerFirst(bool isDefaultRestriction, bool& applied, bool& changedTarget) {
    // A default restriction never changes its trigger.
    if (isDefaultRestriction) {
        return;
    }
    const Attempt trigger = Rectify(*m_trigger, kFail, this, false, IConditionMkII::RECTIFY_SOFT);
    if (trigger.Succeeded()) {
        ClearTargetRecords(applied);
        return;
    }
    // An empty priority means the failed attempt named nothing to compare with, so the trigger is
    // forced straight away, as it is when the target ranks above whatever blocked the trigger.
    if (trigger.priority.IsEmpty() || m_target->GetLowestPriority().IsHigherThan(trigger.priority)) {
        ForceTrigger(trigger.PartOr(*m_trigger), applied);
        return;
    }
    const Attempt target = Rectify(*m_target, kHold, this, false, IConditionMkII::RECTIFY_SOFT);
    if (target.Succeeded()) {
        changedTarget = true;
        return;
    }
    ForceLowerSide(trigger.priority, trigger.PartOr(*m_trigger), target.priority, target.PartOr(*m_target), applied,
                   changedTarget);
}

// Receives the parts reported by the two failed soft attempts, so force falls on the part that
// resisted, and on the whole condition only when no part was reported.
void ConstraintMkII::ForceLowerSide(const FeaturePriority& triggerPriority, IConditionMkII& triggerPart,
                                    const FeaturePriority& targetPriority, IConditionMkII& targetPart, bool& applied,
                                    bool& changedTarget) {
    // The side whose change touches the lower priority gives way; on a tie, the trigger.
    if (triggerPriority.IsHigherThan(targetPriority)) {
        ForceTarget(targetPart, changedTarget);
    } else {
        ForceTrigger(triggerPart, applied);
    }
}

void ConstraintMkII::ForceTarget(IConditionMkII& part, bool& changedTarget) {
    Rectify(part, kHold, this, false, IConditionMkII::RECTIFY_FORCE);
    changedTarget = true;
}

// Once the trigger is off the constraint no longer asks anything of the target, so what it
// recorded there is cleared as well.
void ConstraintMkII::ForceTrigger(IConditionMkII& part, bool& applied) {
    Rectify(part, kFail, this, false, IConditionMkII::RECTIFY_FORCE);
    ClearTargetRecords(applied);
}

// Setting applied to false goes with the clearing: the next run then sees nothing left to withdraw
// from the target.
void ConstraintMkII::ClearTargetRecords(bool& applied) {
    m_target->ClearCachedFeatureAndValueStates(this, false);
    applied = false;
}

// Gives text of the form "Constraint #7: trigger => target (options)", where the number is the
// process-wide creation number that Run also reports.
CXString ConstraintMkII::GetDebugDisplayString() const {
    return formatToCXString("Constraint #%u: %s => %s (%s)", m_number, m_trigger->GetDebugDisplayString(),
                            m_target->GetDebugDisplayString(), m_options->GetDumpDisplayString(false));
}

}  // namespace orvane
