/// The feature state base: the factory, the cached host answers, the related states, priorities, the constraint sets
/// and the interpreted state built from them.

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "orvane/Attributes/ListValue.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"
#include "orvane/ConstraintEngine/FeatureState/BooleanFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/DimensionFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/IntegerFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/MultiOptionFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/SimpleValueFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/IConstraintMsgGenerator.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Identifiers/FeatureId.h"

namespace orvane {
namespace {

using ConstraintType = ConstraintMkIIOptions::ConstraintType;
using feature_state::ReadOptionNumber;

/// Between the pieces of one message text.
const CXString kMessageSeparator = L"\n\n";

// The object is built in a unique_ptr and then handed to the shared pointer. Both factories below
// come through here, so a state class needs a constructor taking exactly the setting and the
// engine.
template <typename State>
OrvSharedPtr<FeatureInfo> Make(const SettingIdentifier& setting, ConstraintEngineMkII& engine) {
    return OrvSharedPtr<FeatureInfo>(std::make_unique<State>(setting, engine));
}

/// The state class for a feature whose values are lists, by the syntax of their items.
OrvSharedPtr<FeatureInfo> CreateForListItems(AttributeValueEnum items, const SettingIdentifier& setting,
                                             ConstraintEngineMkII& engine) {
    // A range is kept by the same class as its single value, so integer and range of integer share
    // one state type. An item syntax without a case gives null, which CreateFeatureInfo passes on
    // to its caller.
    switch (items) {
        case AVTE_OPTION: return Make<MultiOptionFeatureInfo>(setting, engine);
        case AVTE_INTEGER:
        case AVTE_RANGEOFINTEGER: return Make<IntegerFeatureInfo>(setting, engine);
        case AVTE_DIMENSION:
        case AVTE_RANGEOFDIMENSION: return Make<DimensionFeatureInfo>(setting, engine);
        case AVTE_STRING: return Make<StringFeatureInfo>(setting, engine);
        case AVTE_BOOLEAN: return Make<BooleanFeatureInfo>(setting, engine);
        case AVTE_LISTOFATTRIBUTES: return Make<ContextFeatureInfo>(setting, engine);
        case AVTE_BYTES: return Make<BytesFeatureInfo>(setting, engine);
        case AVTE_DATETIME: return Make<DateTimeFeatureInfo>(setting, engine);
        default: return nullptr;
    }
}

// Needs at least one element, since subspan(1) of an empty path is undefined. The result carries
// CAPTYPE_NO_MORE_ENUMS, not the capability type of the setting it was cut from.
SettingIdentifier WithoutFirstElement(const SettingIdentifier& setting) {
    return SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, setting.GetElements().subspan(1));
}

// Needs a non-empty path as well: the count handed to first() is the size less one. The capability
// type is dropped here too.
SettingIdentifier WithoutLastElement(const SettingIdentifier& setting) {
    return SettingIdentifier(CAPTYPE_NO_MORE_ENUMS, setting.GetElements().first(setting.GetSize() - 1));
}

/// The item of a list (1 to 32767) that is not item 0 and not the mark of no item.
bool HasNonZeroItem(const SettingIdentifier& setting) {
    return std::ranges::any_of(setting.GetElements(),
                               [](const SettingPathElement& element) { return element.itemIndex > 0; });
}

/// Whether a constraint whose options say nothing of disabling disables by its type.
bool DisablesByType(const ConstraintMkIIOptions& options) {
    return options.IsRestrictionOrDefaultRestriction();
}

// Requests are keyed by message type so that GenerateConstraintMessages can take them one type at
// a time. A constraint without a request adds nothing, so a feature can be disabled while the
// collection stays empty.
void CollectRequest(const ConstraintMkIIOptions& options, FeatureInfo::MessageRequests& requests) {
    if (const auto& request = options.GetConstraintMsgRequest()) {
        requests.emplace(request->GetConstraintMsgTypeEnum(), request);
    }
}

}  // namespace

OrvSharedPtr<FeatureInfo> FeatureInfo::CreateFeatureInfo(const SettingIdentifier& setting,
                                                         ConstraintEngineMkII& engine) {
    // The result may be null, and callers have to test for it, as Refresh does for its dependents.
    switch (setting.GetLeafSettingUniqueSyntax()) {
        case AVTE_OPTION: return Make<OptionFeatureInfo>(setting, engine);
        case AVTE_INTEGER:
        case AVTE_RANGEOFINTEGER: return Make<IntegerFeatureInfo>(setting, engine);
        case AVTE_DIMENSION:
        case AVTE_RANGEOFDIMENSION: return Make<DimensionFeatureInfo>(setting, engine);
        case AVTE_STRING: return Make<StringFeatureInfo>(setting, engine);
        case AVTE_BOOLEAN: return Make<BooleanFeatureInfo>(setting, engine);
        case AVTE_LISTOFVALUES:
            // The leaf syntax says no more than that this is a list; the syntax of its items comes
            // from the leaf feature itself and picks the class in a second step.
            return CreateForListItems(FeatureId(setting.GetLeafFeatureEnum()).GetSyntax(), setting, engine);
        case AVTE_LISTOFATTRIBUTES: return Make<ContextFeatureInfo>(setting, engine);
        case AVTE_BYTES: return Make<BytesFeatureInfo>(setting, engine);
        case AVTE_DATETIME: return Make<DateTimeFeatureInfo>(setting, engine);
        default: return nullptr;  // resolutions, page sizes: no state of their own
    }
}

FeatureInfo::FeatureInfo(FeatureInfoKindEnum kind, const SettingIdentifier& setting, ConstraintEngineMkII& engine)
    : m_setting(setting), m_engine(&engine), m_kind(kind) {
    // Asked once, for the setting as it is at construction. The host may have no such state, so
    // the comparisons below test the pointer before using it.
    m_jobLevel = GetHost().GetEquivalentJobLevelFeatureInfo(m_setting);
}

// The zeroed twin lists its item states by raw pointer, so this one has to take itself off that
// list before it goes. The twin is still alive here because m_zeroedItem is released after the
// body has run.
FeatureInfo::~FeatureInfo() {
    if (m_zeroedItem) {
        std::erase(m_zeroedItem->m_itemStates, this);
    }
}

IConstraintEngineMkIIHost& FeatureInfo::GetHost() const {
    return m_engine->GetHost();
}

// Cache upkeep.

void FeatureInfo::Refresh() {
    IConstraintEngineMkIIHost& host = GetHost();
    // Noted before the dependents are walked, so IsRefreshed already answers true for calls that
    // come back to this state during the walk.
    m_refreshedInCycle = host.GetCycleNumber();
    InvalidateDependents();
    // The counterpart of SetCachedPreviousValue, which stores nothing while the host takes in user
    // changes.
    if (host.IsTakingInUserChanges()) {
        ClearCachedPreviousValue();
    }
    // Creating a missing dependent may list it here again; only the dependents known now are walked.
    const std::size_t count = m_dependents.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The pointer is copied, not referenced: AddDependent may grow m_dependents during the
        // host call below, and a reference into the vector would then dangle.
        const OrvSharedPtr<SettingIdentifier> dependent = m_dependents[i];
        OrvSharedPtr<FeatureInfo> state = host.GetOrCreateFeatureInfo(*dependent, true);
        // A dependent is queued when the context around it exists and it has no value yet. One
        // that already has a value, or whose context is absent, is left alone.
        if (state && state->IsEnclosingContextSpecified() && !state->HasCurrentValue()) {
            host.QueueFeatureInfo(state);
        }
    }
}

bool FeatureInfo::IsRefreshed() const {
    // Cycle 0 stands for never refreshed, so a host still in cycle 0 does not make a new state
    // look refreshed.
    return m_refreshedInCycle != 0 && m_refreshedInCycle == GetHost().GetCycleNumber();
}

// The three fields go together: the state may be known without the value, but a fetched flag left
// set would make GetCurrentValue return the null pointer instead of asking the host.
void FeatureInfo::ClearCachedCurrentValue() {
    m_currentValueState = CACHED_ANSWER_UNKNOWN;
    m_currentValue = nullptr;
    m_isCurrentValueFetched = false;
}

// Clears this object's own fields and leaves m_fixed and m_stateOnly as they are. An item state
// with a zeroed twin reads its answers from the twin, so the host is asked again for it once the
// twin's fields are cleared.
void FeatureInfo::ForgetSupportAnswers() noexcept {
    m_applicable = CACHED_ANSWER_UNKNOWN;
    m_supported = CACHED_ANSWER_UNKNOWN;
    m_required = CACHED_ANSWER_UNKNOWN;
    m_userDefinedValues = CACHED_ANSWER_UNKNOWN;
}

void FeatureInfo::ClearCachedStates() {
    ForgetSupportAnswers();
    // An empty working priority means none was handed out since the last clearing, so there is no
    // change to report.
    if (m_workingPriority.IsEmpty()) {
        return;
    }
    m_workingPriority.Clear();
    // The host is told when this state has queued priorities, and after the clearing, so that a
    // call to GetPriority from there starts from the natural priority again.
    if (!m_queued.priorities.empty()) {
        GetHost().NoteWorkingPriorityChanged(*this);
    }
}

// Unlike ClearCachedStates, this leaves the working priority alone and tells the host nothing.
void FeatureInfo::ClearCachedSupportStates() {
    ForgetSupportAnswers();
}

void FeatureInfo::InvalidateDependents() {
    m_currentValueState = CACHED_ANSWER_UNKNOWN;
    m_currentValue = nullptr;
    m_isCurrentValueFetched = false;
    // Walked by index with the size read anew each turn, so a constraint appended during the walk
    // is visited too and growth of the vector does no harm.
    for (std::size_t i = 0; i < m_touching.size(); ++i) {
        const ConstraintMkII* constraint = m_touching[i];
        // A constraint is listed here for touching the feature on either side. Its target's cached
        // states depend on this value when the feature takes part in the trigger, so the others
        // are passed over.
        if (constraint->GetTriggerCondition().DoesFeatureParticipate(m_setting)) {
            constraint->GetTargetCondition().ClearCachedFeatureAndValueStates(constraint, true);
        }
    }
}

// Cached host answers.

FeatureInfo& FeatureInfo::GetZeroedListItemFeatureInfo() {
    // Finds the state for the same path with its list items set to 0, called the twin here. Items
    // 2 and 5 of one list have the same twin and so share one set of support answers. A state
    // without a non-zero item, or without a twin from the host, stands in for itself.
    if (m_hasZeroedItem == CACHED_ANSWER_YES) {
        return *m_zeroedItem;
    }
    if (m_hasZeroedItem == CACHED_ANSWER_NO) {
        return *this;
    }
    // Set before the host is called: a call that comes back here during the lookup then gets this
    // state instead of starting the lookup again. It also remembers the outcome when no twin turns
    // up.
    m_hasZeroedItem = CACHED_ANSWER_NO;
    if (HasNonZeroItem(m_setting)) {
        OrvSharedPtr<FeatureInfo> twin =
            GetHost().GetOrCreateFeatureInfo(m_setting.GetCopyWithZeroedListOfValueItemIds(), true);
        // A state must not become its own twin, as the shared pointer would then keep it alive for
        // good.
        if (twin && twin.get() != this) {
            m_zeroedItem = std::move(twin);
            // This entry is undone by the destructor and by ResetZeroedListItemLink; any other way
            // of dropping m_zeroedItem has to undo it as well.
            m_zeroedItem->m_itemStates.push_back(this);
            m_hasZeroedItem = CACHED_ANSWER_YES;
            return *m_zeroedItem;
        }
    }
    return *this;
}

void FeatureInfo::ResetZeroedListItemLink() {
    // The entry in the twin's list has to go while the pointer to the twin is still held.
    if (m_zeroedItem) {
        std::erase(m_zeroedItem->m_itemStates, this);
    }
    m_zeroedItem = nullptr;
    // Unknown, not no: the next GetZeroedListItemFeatureInfo looks for a twin again, by the path
    // the setting has then.
    m_hasZeroedItem = CACHED_ANSWER_UNKNOWN;
}

template <typename Ask>
bool FeatureInfo::GetCachedAnswer(CachedAnswerEnum FeatureInfo::*answer, Ask ask) {
    // An answer held by this state itself wins over the twin's.
    if (this->*answer != CACHED_ANSWER_UNKNOWN) {
        return this->*answer == CACHED_ANSWER_YES;
    }
    FeatureInfo& twin = GetZeroedListItemFeatureInfo();
    if (twin.*answer == CACHED_ANSWER_UNKNOWN) {
        // The host is asked with the twin's path and the answer is kept there. If item 2 asks
        // first, item 5 finds the answer in the twin and the host is not asked again. Without a
        // twin, the reference is this state and the answer lands here.
        twin.*answer = ask(twin.m_setting) ? CACHED_ANSWER_YES : CACHED_ANSWER_NO;
    }
    return twin.*answer == CACHED_ANSWER_YES;
}

bool FeatureInfo::IsApplicable() {
    return GetCachedAnswer(&FeatureInfo::m_applicable, [this](const SettingIdentifier& setting) {
        // Both questions have to be answered yes; the second is not put to the host when the data
        // model mode already rules the setting out.
        return GetHost().IsApplicableInDataModelMode(setting) && GetHost().IsFeatureApplicable(setting);
    });
}

bool FeatureInfo::IsSupported() {
    return GetCachedAnswer(&FeatureInfo::m_supported,
                           [this](const SettingIdentifier& setting) { return GetHost().IsSupported(setting); });
}

bool FeatureInfo::IsRequired() {
    return GetCachedAnswer(&FeatureInfo::m_required,
                           [this](const SettingIdentifier& setting) { return GetHost().IsRequired(setting); });
}

bool FeatureInfo::AreUserDefinedValuesSupported() {
    return GetCachedAnswer(&FeatureInfo::m_userDefinedValues, [this](const SettingIdentifier& setting) {
        return GetHost().AreUserDefinedValuesSupported(setting);
    });
}

bool FeatureInfo::IsFixed() {
    return GetCachedAnswer(&FeatureInfo::m_fixed, [this](const SettingIdentifier& setting) {
        // Fixed means immutable and not state-only. A feature that may change makes the second
        // question needless.
        if (!GetHost().IsImmutable(setting)) {
            return false;
        }
        // The callback gets the twin's path but still runs on this state, so the twin has to be
        // fetched by hand to keep m_stateOnly beside the other shared answers.
        FeatureInfo& twin = GetZeroedListItemFeatureInfo();
        if (twin.m_stateOnly == CACHED_ANSWER_UNKNOWN) {
            twin.m_stateOnly = GetHost().IsFeatureStateOnly(setting) ? CACHED_ANSWER_YES : CACHED_ANSWER_NO;
        }
        return twin.m_stateOnly == CACHED_ANSWER_NO;
    });
}

bool FeatureInfo::IsManagedContextOrListItem() {
    if (m_contextOrItem == CACHED_ANSWER_UNKNOWN) {
        const bool managed = FeatureId(m_setting.GetLeafFeatureEnum()).GetParentTypeEnum() == E_MANAGED_CONTEXT_PARENT;
        // The job has no leaf item to look at, so it is ruled out before the leaf is asked.
        const bool item = !m_setting.IsFeatJob() && m_setting.IsLeafAListOfValuesItemId();
        m_contextOrItem = managed || item ? CACHED_ANSWER_YES : CACHED_ANSWER_NO;
    }
    return m_contextOrItem == CACHED_ANSWER_YES;
}

// Values.

const FeatureInfo::Value& FeatureInfo::GetCurrentValue() {
    // A state learnt without the value has the value fetched when somebody wants it.
    if (m_isCurrentValueFetched) {
        return m_currentValue;
    }
    // A null answer is cached like any other: the flag, not the pointer, tells whether the host
    // has been asked.
    m_currentValue = GetHost().GetCurrentValue(m_setting);
    m_isCurrentValueFetched = true;
    const AttributeValue* value = m_currentValue.get();
    const bool emptyList =
        value != nullptr && value->GetAttributeValueType() == AVTE_LISTOFVALUES && value->GetListValue().GetSize() == 0;
    // Fetching the value settles the state too, so HasCurrentValue need not ask. A null value, an
    // unspecified one and a list of size 0 all count as no value, though the pointer returned may
    // still be non-null.
    m_currentValueState = value != nullptr && value->IsSpecified() && !emptyList ? CACHED_ANSWER_YES : CACHED_ANSWER_NO;
    return m_currentValue;
}

bool FeatureInfo::HasCurrentValue() {
    // Asks for the state alone and leaves the value unfetched. Every answer other than
    // CURRENT_VALUE_SPECIFIED counts as no value.
    if (m_currentValueState == CACHED_ANSWER_UNKNOWN) {
        const auto state = GetHost().GetCurrentValueState(m_setting);
        m_currentValueState =
            state == IConstraintEngineMkIIHost::CURRENT_VALUE_SPECIFIED ? CACHED_ANSWER_YES : CACHED_ANSWER_NO;
    }
    return m_currentValueState == CACHED_ANSWER_YES;
}

const FeatureInfo::MutableValue& FeatureInfo::GetDefaultValue() {
    // The pointer itself is the cache mark, so a null answer is not remembered and the host is
    // asked again at the next call.
    if (!m_defaultValue) {
        m_defaultValue = GetHost().GetDefaultValue(m_setting);
        // A required feature gets its default marked as specified if the value allows it. This
        // happens when the default is first fetched; a later change of IsRequired does not touch
        // the cached default.
        if (m_defaultValue && !m_defaultValue->IsSpecified() && IsRequired() && m_defaultValue->OkToSetToSpecified()) {
            m_defaultValue->SetIsSpecified(true);
        }
    }
    return m_defaultValue;
}

const FeatureInfo::MutableValue& FeatureInfo::GetSupplementalDefaultValue() {
    // As with the plain default, a null answer is asked for again next time, but here the value is
    // left as the host gave it.
    if (!m_supplementalDefaultValue) {
        m_supplementalDefaultValue = GetHost().GetEffectiveDefaultValue(m_setting);
    }
    return m_supplementalDefaultValue;
}

void FeatureInfo::SetCachedPreviousValue(Value value) {
    const IConstraintEngineMkIIHost& host = GetHost();
    // Values seen while user changes come in or during an early run are not recorded as previous
    // ones.
    if (host.IsTakingInUserChanges() || host.IsRunningEarly()) {
        return;
    }
    // A null does not wipe out a value already held, and an equal value leaves the held object in
    // place, so pointers to it stay good.
    if (m_previousValue && (!value || m_previousValue->IsEqual(*value))) {
        return;
    }
    m_previousValue = std::move(value);
}

// Related states.

const OrvSharedPtr<FeatureInfo>& FeatureInfo::GetListParentFeatureInfo() {
    // The empty setting has no parent, and null is returned for it. Null also comes back when the
    // host has no state for the parent; that lookup is repeated at the next call.
    if (m_listParent || m_setting == SettingIdentifier()) {
        return m_listParent;
    }
    SettingIdentifier parent;
    if (!m_setting.IsFeatJob() && m_setting.IsLeafAListOfValuesItemId()) {
        OrvUniquePtr<ListOfValuesItemId> item;
        // The parent of a list item is the list itself: the item id goes and the feature stays.
        // For any other leaf the last element goes. For the job, `parent` stays empty.
        parent = m_setting.GetWithoutLeafListOfValuesItemId(item);
    } else if (!m_setting.IsFeatJob()) {
        parent = WithoutLastElement(m_setting);
    }
    m_listParent = GetHost().GetOrCreateFeatureInfo(parent, true);
    return m_listParent;
}

bool FeatureInfo::IsEnclosingContextSpecified() {
    FeatureInfo* enclosing = GetListParentFeatureInfo().get();
    if (enclosing == nullptr) {
        return true;  // the job itself always exists
    }
    // Climbs past the plain features in between until it meets the job, a managed context or a
    // list item; that one's current value decides. If the chain of parents ends earlier, the last
    // state reached decides.
    while (!enclosing->m_setting.IsFeatJob() && enclosing->m_setting.GetLeafFeatureEnum() != FEAT_JOB &&
           !enclosing->IsManagedContextOrListItem()) {
        FeatureInfo* next = enclosing->GetListParentFeatureInfo().get();
        if (next == nullptr) {
            break;
        }
        enclosing = next;
    }
    return enclosing->HasCurrentValue();
}

void FeatureInfo::AddDependent(const SettingIdentifier& setting) {
    // The setting is copied, so the caller's may go away. Duplicates are not filtered out.
    m_dependents.push_back(MakeShared<SettingIdentifier>(setting));
}

// Priorities.

void FeatureInfo::AddConstraintPriority(const ConstraintMkII* constraint) {
    // Kept as a raw pointer that InvalidateDependents follows, so the constraint must stay valid
    // as long as this state can be refreshed.
    m_touching.push_back(constraint);
    m_priorities.insert(constraint->GetPriority());
}

// Numbers the path piece by piece. Take a/b/c where a/b has index 4 and c has none: a/b/c is not
// found, a/b gives 4, the walk goes on with c, which is registered and gets, say, 9. The numbers
// 4, 9 are then entered in reverse, so the leaf's comes first.
const FeaturePriority& FeatureInfo::GetNaturalPriority() {
    if (!m_naturalPriority.IsEmpty()) {
        return m_naturalPriority;
    }
    ConstraintEngineMkII& engine = *m_engine;
    // Without item ids, all items of one list get the same numbers.
    const SettingIdentifier path = m_setting.GetCopyWithoutListOfValueItemIds();
    const tagFeatureEnum leaf = path.GetLeafFeatureEnum();
    SettingIdentifier rest = path;
    SettingIdentifier candidate = path;
    std::vector<std::uint32_t> numbers;
    while (true) {
        // The longest indexed path that ends the candidate, or its first segment, numbered now.
        while (true) {
            // Index 0 means the path has not been registered.
            if (const std::uint32_t index = engine.GetSettingIdentifierIndex(candidate); index != 0) {
                numbers.push_back(index);
                break;
            }
            const std::size_t size = candidate.GetSize();
            // A first segment directly below the job keeps the job element in front of it, so
            // job/x is registered as it stands and not cut down to the job alone.
            if (size < 2 || candidate.GetElements()[size - 2].feature == FEAT_JOB) {
                numbers.push_back(engine.RegisterSettingIdentifier(candidate));
                break;
            }
            candidate = WithoutLastElement(candidate);
        }
        const tagFeatureEnum reached = candidate.GetLeafFeatureEnum();
        if (reached == leaf) {
            break;
        }
        // Go on below the segment just numbered.
        const SettingIdentifier segment(reached);
        // Drops leading elements until `rest` begins with the segment just numbered; the step
        // after the loop drops that segment too. In the example a/b/c becomes b/c and then c.
        while (!rest.IsFeatJob() && !rest.StartsWith(segment)) {
            rest = WithoutFirstElement(rest);
        }
        if (rest.IsFeatJob()) {
            break;
        }
        rest = WithoutFirstElement(rest);
        candidate = rest;
    }
    // These three flags come before the path numbers, so in a lexicographic comparison they
    // outweigh any position in the path.
    std::vector<std::uint32_t> entries = {IsFixed() ? FeaturePriority::kFixed : FeaturePriority::kChangeable,
                                          FeaturePriority::kNotChangedByUser, FeaturePriority::kNotQueuedEarly};
    entries.insert(entries.end(), numbers.rbegin(), numbers.rend());
    m_naturalPriority = FeaturePriority(std::move(entries));
    return m_naturalPriority;
}

const FeaturePriority& FeatureInfo::GetPriority() {
    if (m_workingPriority.IsEmpty()) {
        // A copy, so that the working priority can change while the natural one stays as computed.
        // Clearing it brings the natural one back at the next call.
        m_workingPriority = GetNaturalPriority();
    }
    return m_workingPriority;
}

FeaturePriority FeatureInfo::GetHighestTriggerPriority(const ConstraintSet& constraints) {
    FeaturePriority highest;
    for (const ConstraintMkII* constraint : constraints) {
        FeaturePriority priority = constraint->GetTriggerCondition().GetLowestPriority();
        // The lexicographically smaller priority is the higher one: entries 0, 3 beat 1, 1 because
        // the first entry decides. Empty priorities do not displace a found one, so the result is
        // empty when there are no constraints or none of their triggers yields a priority.
        if (highest.IsEmpty() || (!priority.IsEmpty() && FeaturePriority::LexicographicallyLess(priority, highest))) {
            highest = std::move(priority);
        }
    }
    return highest;
}

// Constraint sets.

void FeatureInfo::UpdateConstraintSet(ConstraintSet& set, const ConstraintMkII* constraint, bool add, bool& notify) {
    if (add) {
        const bool inserted = set.insert(constraint).second;
        // Adding a constraint that is already in the set is still reported if it carries a message
        // request; without one, a repeat is silent.
        notify = inserted || constraint->GetConstraintOptions().GetConstraintMsgRequest() != nullptr;
    } else {
        notify = EraseConstraint(set, constraint);
    }
}

void FeatureInfo::NotifyFeatureChange(FeatureChangeEnum change) const {
    GetHost().NotifyFeatureChangeCopy(m_setting, FeatureChangeId(change));
}

namespace {

/// Changes a set and reports the change as the given kind, when it is worth a report.
template <typename Notify>
void ChangeSet(ConstraintSet& set, const ConstraintMkII* constraint, bool add, Notify notify) {
    bool changed = false;
    FeatureInfo::UpdateConstraintSet(set, constraint, add, changed);
    if (changed) {
        notify();
    }
}

}  // namespace

// m_disabling feeds InterpretState, and its changes are reported as a state change. The two
// unspecified sets feed InterpretUnspecified and are reported under a kind of their own.
void FeatureInfo::AddDisablingConstraint(const ConstraintMkII* constraint) {
    ChangeSet(m_disabling, constraint, true, [this] { NotifyFeatureChange(FEAT_CHANGE_STATE_CHANGED); });
}

void FeatureInfo::RemoveDisablingConstraint(const ConstraintMkII* constraint) {
    ChangeSet(m_disabling, constraint, false, [this] { NotifyFeatureChange(FEAT_CHANGE_STATE_CHANGED); });
}

void FeatureInfo::AddUnspecifiedDisablingRestriction(const ConstraintMkII* constraint) {
    ChangeSet(m_unspecifiedByRestrictions, constraint, true,
              [this] { NotifyFeatureChange(FEAT_CHANGE_UNSPECIFIED_STATE_CHANGED); });
}

void FeatureInfo::RemoveUnspecifiedDisablingRestriction(const ConstraintMkII* constraint) {
    ChangeSet(m_unspecifiedByRestrictions, constraint, false,
              [this] { NotifyFeatureChange(FEAT_CHANGE_UNSPECIFIED_STATE_CHANGED); });
}

void FeatureInfo::AddUnspecifiedDisablingDefaultRestriction(const ConstraintMkII* constraint) {
    ChangeSet(m_unspecifiedByDefaultRestrictions, constraint, true,
              [this] { NotifyFeatureChange(FEAT_CHANGE_UNSPECIFIED_STATE_CHANGED); });
}

void FeatureInfo::RemoveUnspecifiedDisablingDefaultRestriction(const ConstraintMkII* constraint) {
    ChangeSet(m_unspecifiedByDefaultRestrictions, constraint, false,
              [this] { NotifyFeatureChange(FEAT_CHANGE_UNSPECIFIED_STATE_CHANGED); });
}

void FeatureInfo::AddUnspecifiedPreference(const ConstraintMkII* constraint) {
    // No report goes out for preferences, and neither of the interpreted states below reads this
    // set.
    m_unspecifiedPreferences.insert(constraint);
}

void FeatureInfo::RemoveUnspecifiedPreference(const ConstraintMkII* constraint) {
    m_unspecifiedPreferences.erase(constraint);
}

bool FeatureInfo::RecordDisablingRestriction(ConditionStateEnum requested, const ConstraintMkII* constraint,
                                             const ValSet& /*values*/, tagSetIncludeOrExcludeEnum /*sense*/) {
    // Constraints other than restrictions are not recorded here, and true is returned for them.
    if (!constraint->GetConstraintOptions().IsRestriction()) {
        return true;
    }
    // Tested before the target, so a feature that takes part in both sides of a constraint is not
    // disabled by it.
    if (constraint->GetTriggerCondition().DoesFeatureParticipate(m_setting)) {
        return true;
    }
    // False tells the caller that the feature appears on neither side of the constraint.
    if (!constraint->GetTargetCondition().DoesFeatureParticipate(m_setting)) {
        return false;
    }
    // The same call also takes the constraint out once the requested state no longer holds, so it
    // has to be repeated whenever the condition is evaluated anew.
    if (IsHoldingConditionState(requested)) {
        AddDisablingConstraint(constraint);
    } else {
        RemoveDisablingConstraint(constraint);
    }
    return true;
}

// Each removal sends its own report if its set held the constraint. Preferences are not touched,
// and the base class returns the same result whatever was removed.
std::uint32_t FeatureInfo::RemoveConstraint(const ConstraintMkII* constraint, bool /*evaluateFirst*/) {
    RemoveDisablingConstraint(constraint);
    RemoveUnspecifiedDisablingRestriction(constraint);
    RemoveUnspecifiedDisablingDefaultRestriction(constraint);
    return CONDITION_STATE_FALSE;
}

// Interpreted states.

OrvSharedPtr<InterpretedState> FeatureInfo::GetInterpretedState() {
    // A new object for each call: it is a snapshot that does not follow later changes to the
    // constraint sets.
    return MakeShared<InterpretedState>(InterpretState());
}

OrvSharedPtr<InterpretedState> FeatureInfo::GetUnspecifiedInterpretedState() {
    return MakeShared<InterpretedState>(InterpretUnspecified());
}

InterpretedState FeatureInfo::InterpretState() {
    // An unsupported feature is disabled, cleared and hidden without a look at the constraints,
    // and no message is given.
    if (!IsSupported()) {
        return {true, true, true, CXString(), CXString(), 0};
    }
    bool disabled = false;
    bool cleared = false;
    bool hidden = false;
    MessageRequests requests;
    for (const ConstraintMkII* constraint : m_disabling) {
        const ConstraintMkIIOptions& options = constraint->GetConstraintOptions();
        // A stated behavior takes precedence over the constraint type. The flags add up over the
        // set: one constraint that hides and another that clears leave all three flags true.
        if (const auto& behavior = options.GetDisableBehaviorIfPresent()) {
            switch (*behavior) {
                case ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY:
                case ConstraintMkIIOptions::DBE_DISABLE_CONTROLS: disabled = true; break;
                case ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_HIDE: disabled = hidden = true; break;
                case ConstraintMkIIOptions::DBE_DISABLE_CONTROLS_AND_CLEAR: disabled = cleared = true; break;
                default: break;
            }
        } else if (DisablesByType(options)) {
            disabled = true;
        }
        // Collected whether or not the constraint disabled anything, unlike in
        // InterpretUnspecified.
        CollectRequest(options, requests);
    }
    if (requests.empty()) {
        return {disabled, cleared, hidden, CXString(), CXString(), 0};
    }
    CXString restrictionText;
    CXString infoText;
    GenerateConstraintMessages(requests, restrictionText, infoText);
    // The info text comes before the restriction text here, the reverse of the parameter order of
    // GenerateConstraintMessages. Both are strings, so the compiler would not notice a swap.
    return {disabled, cleared, hidden, std::move(infoText), std::move(restrictionText), 0};
}

InterpretedState FeatureInfo::InterpretUnspecified() {
    bool disabled = false;
    MessageRequests requests;
    for (const ConstraintSet* set : {&m_unspecifiedByRestrictions, &m_unspecifiedByDefaultRestrictions}) {
        for (const ConstraintMkII* constraint : *set) {
            const ConstraintMkIIOptions& options = constraint->GetConstraintOptions();
            const auto& behavior = options.GetDisableBehaviorIfPresent();
            // Any stated behavior except DBE_DISABLE_NOTHING simply disables here; clearing and
            // hiding do not apply to the unspecified choice. Messages are taken from constraints
            // that disable.
            if (behavior ? *behavior != ConstraintMkIIOptions::DBE_DISABLE_NOTHING : DisablesByType(options)) {
                disabled = true;
                CollectRequest(options, requests);
            }
        }
    }
    if (requests.empty()) {
        return {disabled, false, false, CXString(), CXString(), 0};
    }
    CXString restrictionText;
    CXString infoText;
    GenerateConstraintMessages(requests, restrictionText, infoText);
    return {disabled, false, false, std::move(infoText), std::move(restrictionText), 0};
}

void FeatureInfo::GenerateConstraintMessages(const MessageRequests& requests, CXString& restrictionText,
                                             CXString& infoText) const {
    CXString restrictionSeparator;
    CXString infoSeparator;
    for (auto group = requests.begin(); group != requests.end();) {
        const ConstraintMsgTypeEnum type = group->first;
        // Requests of one type lie next to each other, so upper_bound gives the end of the group
        // and the generator gets the whole group in one call.
        const auto end = requests.upper_bound(type);
        IConstraintMsgGenerator::Requests members;
        for (auto member = group; member != end; ++member) {
            members.push_back(member->second);
        }
        // Has to move on before the test for a generator: the `continue` would otherwise come back
        // to the same group without end. A type without a generator leaves no text.
        group = end;
        const OrvSharedPtr<IConstraintMsgGenerator> generator = m_engine->GetConstraintMsgGenerator(type);
        if (!generator) {
            continue;
        }
        CXString text;
        generator->GenerateMsg(text, members);
        // Messages of this one type make up the restriction text; those of all other types go to
        // the info text.
        const bool isRestriction = type == CONSTRAINT_MSG_TYPE_CBR;
        CXString& target = isRestriction ? restrictionText : infoText;
        CXString& separator = isRestriction ? restrictionSeparator : infoSeparator;
        target += separator;
        target += text;
        // Each text has its own separator, empty until something has been written to it. Two info
        // messages A and B thus become A, the separator, B, with nothing in front of A.
        separator = kMessageSeparator;
    }
}

// List items.

namespace {

/// The list setting with its last item replaced, followed by what lies below that item in `setting`; the item comes
/// from `newItem`, which gets the setting's own item at that level.
template <typename NewItem>
SettingIdentifier RebuildBelowList(const SettingIdentifier& setting, const SettingIdentifier& list, NewItem newItem) {
    // Whether the setting really lies below the list is not checked here, so callers must make
    // sure of it. A list without any list level leaves the setting unchanged.
    const std::uint32_t levels = list.GetNumberOfListOfValuesOfListOfAttributes();
    if (levels == 0) {
        return setting;
    }
    SettingIdentifier rebuilt = list;
    // The setting is itself an item of this list, so nothing lies below the item and the new id
    // ends the path.
    if (setting.GetNumberOfListOfValuesOfListOfAttributes() == levels && setting.IsLeafAListOfValuesItemId()) {
        rebuilt.PushListOfValuesItemId(newItem(setting.GetLeaf().itemIndex));
        return rebuilt;
    }
    SettingIdentifier above;
    SettingIdentifier below;
    OrvUniquePtr<ListOfValuesItemId> item;
    // Levels count from 0 in this call, hence the one taken off. What comes back in `above` is not
    // used, because `list` takes its place. With list L and offset 1, L[2]/x is split into item 2
    // and x and put together again as L[3]/x.
    setting.SplitAtListOfValuesOfListOfAttributes(levels - 1, above, below, item);
    if (item) {
        rebuilt.PushListOfValuesItemId(newItem(static_cast<std::int16_t>(item->GetItemIndex())));
    }
    for (const SettingPathElement& element : below.GetElements()) {
        rebuilt.PushElement(element);
    }
    // `rebuilt` started as a copy of the list, so the capability type is taken from the lower
    // part, where the leaf of the setting is.
    return SettingIdentifier(below.GetCapabilityType(), rebuilt.GetElements());
}

}  // namespace

// The item's own index is ignored in favor of the given one. This changes the path alone; the link
// to the twin stays until ResetZeroedListItemLink is called.
void FeatureInfo::ReplaceListItemId(const SettingIdentifier& list, const ListOfValuesItemId& item) {
    m_setting = RebuildBelowList(m_setting, list, [&item](std::int16_t) { return PathItemIndex(item); });
}

void FeatureInfo::ShiftListItemId(const SettingIdentifier& list, std::int32_t offset) {
    // The sum is formed in 32 bits before PathItemIndex turns it into a path index, so adding the
    // offset does not itself wrap at 16 bits.
    m_setting = RebuildBelowList(m_setting, list, [offset](std::int16_t own) { return PathItemIndex(own + offset); });
}

// Comparisons.

ComparisonResultEnum FeatureInfo::EvaluateUnspecifiedComparison(tagComparisonEnum comparison,
                                                                const AttributeValue* operand,
                                                                const ConditionOptions& options) {
    // An operand that reads as an option number is settled by the option rules; the remaining
    // steps are for all other operands.
    if (const auto number = ReadOptionNumber(operand)) {
        return EvaluateUnspecifiedOptionComparison(comparison, *number, options);
    }
    // With a value present there is nothing unspecified to judge, and the actual comparison is
    // left to the caller.
    if (HasCurrentValue()) {
        return COMPARISON_UNDECIDED;
    }
    const auto& inSpecialPages = options.GetTreatmentOfUnspecifiedInSpecialPages();
    // Without a stated treatment, the job level value counts. If the job level has a value, or the
    // feature is required, the outcome is likewise left open.
    if (m_jobLevel && (!inSpecialPages || *inSpecialPages == ConditionOptions::USE_JOB_LEVEL_VALUE)) {
        if (m_jobLevel->HasCurrentValue() || IsRequired()) {
            return COMPARISON_UNDECIDED;
        }
    }
    // Nothing is specified at either level, so the condition's own option decides; if it is
    // absent, the comparison fails.
    const auto& unspecified = options.GetTreatmentOfUnspecified();
    return unspecified && *unspecified == ConditionOptions::OR_VALUE_IS_UNSPECIFIED ? COMPARISON_HOLDS
                                                                                    : COMPARISON_FAILS;
}

ComparisonResultEnum FeatureInfo::EvaluateUnspecifiedOptionComparison(tagComparisonEnum comparison,
                                                                      tagValueEnum operand,
                                                                      const ConditionOptions& options) {
    // Comparing with a real option value is not decided here.
    if (operand != VAL_UNSPECIFIED) {
        return COMPARISON_UNDECIDED;
    }
    // These two also tell the caller that the outcome rests on a fixed feature. Outcomes that come
    // from the job level are returned below without that mark.
    const auto holds = [this] { return IsFixed() ? COMPARISON_HOLDS_ON_FIXED_FEATURE : COMPARISON_HOLDS; };
    const auto fails = [this] { return IsFixed() ? COMPARISON_FAILS_ON_FIXED_FEATURE : COMPARISON_FAILS; };
    switch (comparison) {
        case EQUAL_TO: {
            if (HasCurrentValue()) {
                return fails();
            }
            const auto& inSpecialPages = options.GetTreatmentOfUnspecifiedInSpecialPages();
            // The feature's own lack of a value is enough when there is no job level state or the
            // options choose another treatment than the job level value.
            if ((inSpecialPages && *inSpecialPages != ConditionOptions::USE_JOB_LEVEL_VALUE) || !m_jobLevel) {
                return holds();
            }
            // The feature is unspecified here, but a job level value or being required means
            // something will apply, so it does not equal unspecified.
            if (m_jobLevel->HasCurrentValue() || IsRequired()) {
                return COMPARISON_FAILS;
            }
            return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
        }
        case NOT_EQUAL_TO: {
            if (HasCurrentValue()) {
                return holds();
            }
            const auto& unspecified = options.GetTreatmentOfUnspecified();
            // An unspecified feature still differs from unspecified through its job level value,
            // provided the options ask for it and the feature is not required. If any of these
            // conditions is missing, the comparison fails.
            if (unspecified && *unspecified == ConditionOptions::OR_VALUE_IS_UNSPECIFIED && !IsRequired() &&
                m_jobLevel && m_jobLevel->HasCurrentValue()) {
                return COMPARISON_HOLDS_BY_JOB_LEVEL_VALUE;
            }
            return fails();
        }
        // Any other comparison with VAL_UNSPECIFIED holds, whether or not the feature has a value.
        default: return COMPARISON_HOLDS;
    }
}

}  // namespace orvane
