/*
 * Joins several conditions into one that holds only when all of them do, mostly by asking the
 * children and merging their answers. Append builds a flat child list, so a complex operand hands
 * over its children instead of becoming a child. EvaluateCondition takes the heaviest child state,
 * while AttemptToRectifyCondition works on the children of lowest priority, since one false child
 * is enough to make the whole false. It does so only while the options say CHANGE_LOWEST_PRIORITY,
 * and Specialize can switch an implicit preference to CHANGE_ALL.
 */
#include "orvane/ConstraintEngine/Conditions/ComplexCondition.h"

#include <algorithm>

namespace orvane {

namespace {

/// How strongly a child's state weighs when the states of all children are combined.
enum class Combined { kAllForcedTrue, kTrue, kTrueByJobLevel, kFalse, kForcedFalse };

}  // namespace

// Keeps simple operands as they are, with no cloning. Append skips a null operand, so the list may
// end up with one child or none.
ComplexCondition::ComplexCondition(OrvSharedPtr<IConditionMkII> first, OrvSharedPtr<IConditionMkII> second,
                                   const ComplexConditionOptions& options)
    : IConditionMkII(DC_COMPLEX_CONDITION), m_options(options) {
    Append(std::move(first), false);
    Append(std::move(second), false);
}

// Borrows both operands: the wrappers made here do not own the caller's objects, so Append is told
// to clone a simple operand instead of keeping its wrapper. The const_cast only serves the pointer
// type, as Append merely reads or clones what it gets.
ComplexCondition::ComplexCondition(const IConditionMkII& first, const IConditionMkII& second,
                                   const ComplexConditionOptions& options)
    : IConditionMkII(DC_COMPLEX_CONDITION), m_options(options) {
    Append(OrvSharedPtr<IConditionMkII>(const_cast<IConditionMkII*>(&first), false), true);
    Append(OrvSharedPtr<IConditionMkII>(const_cast<IConditionMkII*>(&second), false), true);
}

// Copies the child pointers, not the conditions behind them, so both objects refer to the same
// children. Members are listed by hand here and in operator=, and a new one has to be added to
// both.
ComplexCondition::ComplexCondition(const ComplexCondition& other)
    : IConditionMkII(other), m_children(other.m_children), m_options(other.m_options) {}

ComplexCondition& ComplexCondition::operator=(const ComplexCondition& other) {
    IConditionMkII::operator=(other);
    m_children = other.m_children;
    m_options = other.m_options;
    return *this;
}

ComplexCondition::~ComplexCondition() = default;

// Joining a complex condition of two children with a simple one gives three children, not two
// nested operands. The options of an absorbed complex operand are dropped, and its child pointers
// are shared whatever `cloneSimple` says.
void ComplexCondition::Append(OrvSharedPtr<IConditionMkII> operand, bool cloneSimple) {
    if (!operand) {
        return;
    }
    if (operand->IsDerivedClass(DC_COMPLEX_CONDITION)) {
        const auto& children = static_cast<const ComplexCondition&>(*operand).m_children;
        m_children.insert(m_children.end(), children.begin(), children.end());
        return;
    }
    m_children.push_back(cloneSimple ? operand->Clone() : std::move(operand));
}

bool ComplexCondition::DoesFeatureParticipate(const SettingIdentifier& setting) const {
    return std::ranges::any_of(m_children, [&](const auto& child) { return child->DoesFeatureParticipate(setting); });
}

bool ComplexCondition::DoesContextParticipate(const SettingIdentifier& context) const {
    return std::ranges::any_of(m_children, [&](const auto& child) { return child->DoesContextParticipate(context); });
}

bool ComplexCondition::IsConditionInvalidDueToUnsupportedFeatures() {
    return std::ranges::any_of(m_children,
                               [](const auto& child) { return child->IsConditionInvalidDueToUnsupportedFeatures(); });
}

bool ComplexCondition::DoesConditionReferenceUnsupportedFeatures() const {
    return std::ranges::any_of(m_children,
                               [](const auto& child) { return child->DoesConditionReferenceUnsupportedFeatures(); });
}

// The first invalid child in list order decides the result at once. The milder unsupported states
// are only noted, as a later child may still be invalid.
IConditionMkII::ConditionExecutableStateEnum ComplexCondition::GetConditionExecutableState() {
    bool featureUnsupported = false;
    bool valuesUnsupported = false;
    for (const auto& child : m_children) {
        const ConditionExecutableStateEnum state = child->GetConditionExecutableState();
        if (state == CES_INVALID_FEATURE_UNSUPPORTED || state == CES_INVALID_VALUES_UNSUPPORTED) {
            return state;
        }
        featureUnsupported = featureUnsupported || state == CES_EXECUTABLE_FEATURE_UNSUPPORTED;
        valuesUnsupported = valuesUnsupported || state == CES_EXECUTABLE_VALUES_UNSUPPORTED;
    }
    // An unsupported feature outranks unsupported values: one child of each kind yields
    // CES_EXECUTABLE_FEATURE_UNSUPPORTED, in either order.
    if (featureUnsupported) {
        return CES_EXECUTABLE_FEATURE_UNSUPPORTED;
    }
    return valuesUnsupported ? CES_EXECUTABLE_VALUES_UNSUPPORTED : CES_EXECUTABLE;
}

bool ComplexCondition::IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() {
    return std::ranges::any_of(
        m_children, [](const auto& child) { return child->IsConditionInvalidDueToInvolvingOnlyUnsupportedValues(); });
}

bool ComplexCondition::CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& engine) const {
    return std::ranges::all_of(
        m_children, [&](const auto& child) { return child->CanCapabilityConstraintIncludeThisCondition(engine); });
}

bool ComplexCondition::AreFeaturesApplicable() const {
    return std::ranges::all_of(m_children, [](const auto& child) { return child->AreFeaturesApplicable(); });
}

// With three children, none changed gives VC_UNCHANGED, three give VC_CHANGED, and one or two give
// VC_PARTLY_CHANGED. A partly changed child settles the result without asking the rest.
IConditionMkII::ValueChangeEnum ComplexCondition::IsValueChanged() const {
    std::size_t changed = 0;
    for (const auto& child : m_children) {
        const ValueChangeEnum change = child->IsValueChanged();
        if (change == VC_PARTLY_CHANGED) {
            return VC_PARTLY_CHANGED;
        }
        changed += change == VC_CHANGED ? 1 : 0;
    }
    if (changed == m_children.size()) {
        return VC_CHANGED;  // Every child, and also no child at all.
    }
    return changed == 0 ? VC_UNCHANGED : VC_PARTLY_CHANGED;
}

void ComplexCondition::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    for (const auto& child : m_children) {
        child->GetParticipatingFeatureIds(features);
    }
}

void ComplexCondition::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) {
    IConditionMkII::Initialize(engine, priority);
    for (const auto& child : m_children) {
        child->Initialize(engine, priority);
    }
}

// Merges by maximum weight, so the order of the Combined enumerators is the rule itself and moving
// one changes results. Children that are forced true, true and true by job level weigh 0, 1 and 2
// and give CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE; a false child beside them raises the weight to
// 3, plain false.
ConditionStateEnum ComplexCondition::EvaluateCondition() {
    if (m_children.empty()) {
        return CONDITION_STATE_FORCED_TRUE;
    }
    Combined combined = Combined::kAllForcedTrue;
    for (const auto& child : m_children) {
        const ConditionStateEnum state = child->EvaluateCondition();
        Combined weight = Combined::kForcedFalse;  // Also for a state outside the enumeration.
        switch (state) {
            // Overrides whatever was gathered so far, even a forced false, and leaves the
            // remaining children unevaluated.
            case CONDITION_STATE_NOT_APPLICABLE: return CONDITION_STATE_NOT_APPLICABLE;
            case CONDITION_STATE_FORCED_TRUE: weight = Combined::kAllForcedTrue; break;
            case CONDITION_STATE_TRUE: weight = Combined::kTrue; break;
            case CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE: weight = Combined::kTrueByJobLevel; break;
            case CONDITION_STATE_FALSE: weight = Combined::kFalse; break;
            default: break;
        }
        combined = std::max(combined, weight);
    }
    switch (combined) {
        case Combined::kAllForcedTrue: return CONDITION_STATE_FORCED_TRUE;
        case Combined::kTrue: return CONDITION_STATE_TRUE;
        case Combined::kTrueByJobLevel: return CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE;
        case Combined::kFalse: return CONDITION_STATE_FALSE;
        case Combined::kForcedFalse: break;
    }
    return CONDITION_STATE_FORCED_FALSE;
}

// On equal priorities the earlier child stays, because only a strictly lower one replaces it.
// `priority` is written only when a child is found, so the caller's value survives an empty
// result.
OrvSharedPtr<IConditionMkII> ComplexCondition::FindLowestPriorityConditionInVector(const Children& children,
                                                                                   FeaturePriority& priority) {
    OrvSharedPtr<IConditionMkII> chosen;
    FeaturePriority chosenPriority;
    for (const auto& child : children) {
        if (child->DoesConditionReferenceUnsupportedFeatures()) {
            continue;
        }
        FeaturePriority candidate = child->GetLowestPriority();
        if (!chosen || chosenPriority.IsHigherThan(candidate)) {
            chosen = child;
            chosenPriority = std::move(candidate);
        }
    }
    if (chosen) {
        priority = std::move(chosenPriority);
    }
    return chosen;
}

// Unlike FindLowestPriorityConditionInVector, this compares natural priorities and leaves no child
// out for referencing unsupported features.
OrvSharedPtr<IConditionMkII> ComplexCondition::FindLowestNaturalPriorityConditionInVector(const Children& children,
                                                                                          FeaturePriority& priority) {
    OrvSharedPtr<IConditionMkII> chosen;
    FeaturePriority chosenPriority;
    for (const auto& child : children) {
        FeaturePriority candidate = child->GetLowestNaturalPriority();
        if (!chosen || chosenPriority.IsHigherThan(candidate)) {
            chosen = child;
            chosenPriority = std::move(candidate);
        }
    }
    if (chosen) {
        priority = std::move(chosenPriority);
    }
    return chosen;
}

// Asks the child of lowest priority first, then goes on in a bounded loop. The caller's mode is
// ignored: both places that ask a child pass RECTIFY_SOFT.
IConditionMkII::RectifyConditionResultEnum ComplexCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool recordOnly, RectifyConditionEnum /*mode*/,
    FeaturePriority& priority, OrvSharedPtr<IConditionMkII>& actedOn) {
    if (m_options.GetChangePreferenceEnum() != ComplexConditionOptions::CHANGE_LOWEST_PRIORITY) {
        return RCR_NOT_RECTIFIED;  // "Change all" is never brought about.
    }
    FeaturePriority lowestPriority;
    const OrvSharedPtr<IConditionMkII> lowest = FindLowestPriorityConditionInVector(m_children, lowestPriority);
    if (!lowest) {
        return RCR_NOT_RECTIFIED;  // No child can be asked: none at all, or every one on an unsupported feature.
    }
    priority = lowestPriority;

    // "Forced false" of several changeable children is asked as plain "false" of the lowest one.
    ConditionStateEnum asked = requested;
    // Counting stops at the second changeable child. With one changeable and one fixed child the
    // count stays 1 and forced false is passed on unchanged; with two changeable ones plain false
    // is asked. An empty priority counts as changeable.
    if (asked == CONDITION_STATE_FORCED_FALSE) {
        std::size_t changeable = 0;
        for (const auto& child : m_children) {
            const FeaturePriority childPriority = child->GetLowestPriority();
            if ((childPriority.IsEmpty() || !childPriority.IsOfFixedFeature()) && ++changeable == 2) {
                asked = CONDITION_STATE_FALSE;
                break;
            }
        }
    }

    const RectifyConditionResultEnum first =
        lowest->AttemptToRectifyCondition(asked, constraint, recordOnly, RECTIFY_SOFT, priority, actedOn);
    // Anything but RCR_NOT_RECTIFIED is final here, and `priority` and `actedOn` go back as the
    // child left them.
    if (first != RCR_NOT_RECTIFIED) {
        return first;
    }
    actedOn = lowest;
    // Holds for a single child and for a list that repeats one pointer: there is no other child to
    // turn to.
    if (std::ranges::all_of(m_children, [&](const auto& child) { return child == lowest; })) {
        return RCR_NOT_RECTIFIED;
    }

    FeaturePriority scratchPriority;
    OrvSharedPtr<IConditionMkII> scratchCondition;
    // Only passes that fail to lower `priority` count toward the limit, so each strictly lower
    // priority found earns another pass. The lowest child is looked up afresh every time instead
    // of reusing the one found before the loop.
    for (int fruitless = 0; fruitless < kMaxFruitlessPasses;) {
        FeaturePriority searchPriority;
        const OrvSharedPtr<IConditionMkII> child = FindLowestPriorityConditionInVector(m_children, searchPriority);
        if (!child) {
            break;
        }
        if (child->AttemptToRectifyCondition(asked, constraint, recordOnly, RECTIFY_SOFT, scratchPriority,
                                             scratchCondition) == RCR_RECTIFIED) {
            priority.Clear();
            return RCR_RECTIFIED;
        }
        // Both priorities must be non-empty before they are compared; if either is empty, the pass
        // counts as fruitless.
        if (!scratchPriority.IsEmpty() && !priority.IsEmpty() && priority.IsHigherThan(scratchPriority)) {
            priority = scratchPriority;
            actedOn = scratchCondition;
        } else {
            ++fruitless;
        }
    }
    return RCR_NOT_RECTIFIED;
}

FeaturePriority ComplexCondition::GetLowestNaturalPriority() const {
    FeaturePriority priority;
    FindLowestNaturalPriorityConditionInVector(m_children, priority);
    return priority;
}

FeaturePriority ComplexCondition::GetLowestPriority() const {
    FeaturePriority priority;
    FindLowestPriorityConditionInVector(m_children, priority);
    return priority;
}

void ComplexCondition::GetRepresentedFeatures(RepresentedFeatures& features) const {
    for (const auto& child : m_children) {
        child->GetRepresentedFeatures(features);
    }
}

// `position` goes by reference through the children in list order, so each child starts from what
// the one before left in it. The order of the children therefore matters here.
void ComplexCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                                  bool isTrigger) {
    for (const auto& child : m_children) {
        child->Specialize(constraint, states, position, isTrigger);
    }
    // Turns an implicit preference into a stored one, so a later call leaves it alone and
    // AttemptToRectifyCondition returns at its first check. Triggers and explicit preferences keep
    // their options.
    if (!isTrigger && m_options.IsImplicit()) {
        m_options = ComplexConditionOptions(ComplexConditionOptions::CHANGE_ALL);
    }
}

OrvSharedPtr<IConditionMkII> ComplexCondition::Clone() const {
    return MakeShared<ComplexCondition>(*this);
}

// Fills an empty condition with a clone of each child, where Clone takes over the child pointers.
OrvSharedPtr<IConditionMkII> ComplexCondition::CloneToPreSpecializeState() const {
    auto copy = OrvSharedPtr<ComplexCondition>(new ComplexCondition());
    copy->m_options = m_options;
    for (const auto& child : m_children) {
        copy->m_children.push_back(child->CloneToPreSpecializeState());
    }
    return copy;
}

// Children are compared by position, so the same two in swapped order are unequal. The class check
// has to precede the static_cast, and the size check the indexing into the peer.
bool ComplexCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    if (GetDerivedClassEnum() != other.GetDerivedClassEnum()) {
        return false;
    }
    const auto& peer = static_cast<const ComplexCondition&>(other);
    if (m_children.size() != peer.m_children.size()) {
        return false;
    }
    for (std::size_t position = 0; position < m_children.size(); ++position) {
        if (!m_children[position]->IsEqual(*peer.m_children[position])) {
            return false;
        }
    }
    return m_options == peer.m_options;
}

void ComplexCondition::ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) {
    for (const auto& child : m_children) {
        child->ClearCachedFeatureAndValueStates(constraint, evaluateFirst);
    }
}

// Two children give "Complex condition (2): ", then each child's text with a space after it, one
// more space and the options. These are asked for verbosely, so an implicit preference is shown
// too.
CXString ComplexCondition::GetDebugDisplayString() const {
    CXString text;
    if (m_children.empty()) {
        text = L"Empty complex condition";
    } else {
        text = CXString(L"Complex condition (") + CXString(std::to_wstring(m_children.size())) + L"): ";
        for (const auto& child : m_children) {
            text += child->GetDebugDisplayString();
            text += L" ";
        }
    }
    text += L" ";
    text += m_options.GetDumpDisplayString(true);
    return text;
}

}  // namespace orvane
