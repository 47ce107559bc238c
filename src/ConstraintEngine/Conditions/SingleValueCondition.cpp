/*
 * Evaluates and rectifies a condition that compares one feature with one fixed value. The value
 * sits in an immutable operand together with, for options, a one-member set; copies of a condition
 * point at the same operand, and conditions built inside an open sharing scope share operands per
 * option. The support check may leave an override on the condition, and evaluation answers from
 * that override before it looks at the bound feature. Evaluation, rectification and the priority
 * queries all work through the bound feature state, so the condition must be bound before they are
 * called.
 */
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"

#include <new>
#include <utility>

#include "ConstraintEngine/Conditions/ConditionText.h"
#include "ConstraintEngine/Conditions/TwoSidedConditions.h"
#include "ConstraintEngine/Conditions/ValueConditions.h"
#include "ConstraintEngine/FeatureState/OptionNumbers.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/ConditionOperandSharing.h"
#include "orvane/ConstraintEngine/Conditions/ValSet.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/MultiOptionFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/OptionBaseFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Platform/Layout.h"
#include "orvane/Support/DataModelPerThreadStorage.h"

namespace orvane {

namespace {

/// Two per constraint, the copies in its block, beside the two of its definition, which all the definition's
/// constraints share. The enumerations of the base and the comparison share one word where the compiler fills a
/// base's tail padding.
constexpr std::size_t kMostSingleValueConditionBytes = 80;
// A field that pushes the class past 80 bytes stops the build here. Where the compiler does not
// reuse tail padding, the first operand makes the check pass for every size.
static_assert(!kDerivedClassFillsBaseTailPadding || sizeof(SingleValueCondition) <= kMostSingleValueConditionBytes);

using value_conditions::PlainState;
using value_conditions::StateOfComparison;

/// The option the value names, as a set of one; empty for a value that names no option.
OrvSharedPtr<const ValSet> AsOptionSet(const AttributeValue& value) {
    // Two steps can fail: the value may not be an option at all, or the option may hold something
    // other than a ValueId. Both give null rather than an empty set, and callers test for that
    // null.
    const OptionValue* option = value.As<OptionValue>();
    const ValueId* id = option != nullptr ? option->GetValue().As<ValueId>() : nullptr;
    if (id == nullptr) {
        return nullptr;
    }
    auto values = MakeShared<ValSet>();
    values->Add(*id);
    return values;
}

OrvSharedPtr<const ConditionOperand> MakeOperand(OrvSharedPtr<const AttributeValue> value) {
    // The set has to be built before the value is moved into the operand, since the move leaves
    // the pointer empty. The value is dereferenced here, so it must not be null.
    OrvSharedPtr<const ValSet> valueAsSet = AsOptionSet(*value);
    return MakeShared<ConditionOperand>(ConditionOperand{std::move(value), std::move(valueAsSet)});
}

OrvSharedPtr<const ConditionOperand> MakeOptionOperand(const ValueId& option) {
    return MakeOperand(MakeShared<OptionValue>(option));
}

/// The innermost sharing scope open on this thread, if any.
struct OpenSharing {
    ConditionOperandSharing* innermost = nullptr;
};

// Returns a reference to the thread's own slot, so the scope's constructor and destructor can
// replace the pointer as well as read it.
ConditionOperandSharing*& InnermostSharing() {
    return DataModelPerThreadStorage::GetInstance().Get<OpenSharing>().innermost;
}

/// Applies the options' treatment if only unsupported values are involved: true when the condition is invalid.
bool ApplyOnlyUnsupportedValuesTreatment(IConditionMkII& condition, const ConditionOptions& options) {
    // With CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED, for example, the override becomes
    // CEO_FORCE_TRUE, the result is false (still valid), and a later EvaluateCondition returns
    // CONDITION_STATE_FORCED_TRUE. With no treatment, or another one, the override stays untouched
    // and the condition counts as invalid.
    const auto& treatment = options.GetTreatmentIfOnlyInvolvesUnsupportedValues();
    if (treatment && *treatment == ConditionOptions::CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED) {
        condition.SetConditionEvaluationOverrideEnum(IConditionMkII::CEO_FORCE_TRUE);
        return false;
    }
    if (treatment && *treatment == ConditionOptions::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED) {
        condition.SetConditionEvaluationOverrideEnum(IConditionMkII::CEO_FORCE_FALSE);
        return false;
    }
    return true;
}

}  // namespace

// Puts this scope on top and remembers the one below it. Scopes must end in reverse order of
// opening and on the thread that opened them, because the destructor simply writes the remembered
// pointer back.
ConditionOperandSharing::ConditionOperandSharing() : m_outer(std::exchange(InnermostSharing(), this)) {}

ConditionOperandSharing::~ConditionOperandSharing() {
    InnermostSharing() = m_outer;
}

OrvSharedPtr<const ConditionOperand> ConditionOperandSharing::OperandOf(const ValueId& option) {
    // Only the innermost scope is searched. If an outer scope already holds an operand for option
    // A, a nested scope still builds its own for A, and later requests in the nested scope get
    // that one.
    ConditionOperandSharing* const sharing = InnermostSharing();
    if (sharing == nullptr) {
        return MakeOptionOperand(option);
    }
    auto& operands = sharing->m_byOption;
    if (const auto found = operands.find(option.GetValueEnum()); found != operands.end()) {
        return found->second;
    }
    // The operand is built only after the lookup has missed, so a repeated option costs no
    // allocation.
    return operands.emplace(option.GetValueEnum(), MakeOptionOperand(option)).first->second;
}

SingleValueCondition::SingleValueCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                           const ValueId& value, const ConditionOptions& options)
    : SimpleCondition(feature, comparison, options, DC_SINGLE_VALUE_CONDITION),
      m_operand(ConditionOperandSharing::OperandOf(value)) {}

// An operand built from a ready-made value is never looked up in a sharing scope, even for an
// option; only the ValueId constructor does that.
SingleValueCondition::SingleValueCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                           OrvSharedPtr<const AttributeValue> value, const ConditionOptions& options)
    : SimpleCondition(feature, comparison, options, DC_SINGLE_VALUE_CONDITION),
      m_operand(MakeOperand(std::move(value))) {}

// Takes the base through UnboundCopyOf, unlike the copy constructor, which copies the base as it
// is. Both share the operand instead of duplicating the value.
SingleValueCondition::SingleValueCondition(SharingSource from)
    : SimpleCondition(UnboundCopyOf{from.source}), m_operand(from.source.m_operand) {}

SingleValueCondition::SingleValueCondition(const SingleValueCondition& other)
    : SimpleCondition(other), m_operand(other.m_operand) {}

bool SingleValueCondition::IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() {
    // Clears the override of an earlier call first; otherwise a forced state would outlive a
    // change in what the feature supports.
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    FeatureInfo& state = GetBoundState();
    const ConditionOptions& options = GetConditionOptions();
    const tagComparisonEnum comparison = GetComparisonEnum();
    // For these two comparisons the condition is workable as soon as the feature allows the value
    // itself.
    if (comparison == EQUAL_TO || comparison == CONTAINS) {
        if (state.IsValueAllowed(m_operand->value)) {
            return false;
        }
        const auto& unspecified = options.GetTreatmentOfUnspecified();
        if (unspecified && *unspecified == ConditionOptions::OR_VALUE_IS_UNSPECIFIED && !state.IsRequired()) {
            return false;  // The unspecified value is still possible.
        }
    } else {
        // The other comparisons are unworkable only if the feature offers nothing outside the
        // operand's set. If a feature offers just A, "not equal to A" leaves it no choice; if it
        // offers A and B, B remains and the condition is valid. Without a set, or for a feature of
        // neither kind below, the condition counts as valid.
        if (!m_operand->valueAsSet) {
            return false;
        }
        bool offersNothingElse = false;
        if (state.GetKind() == FEATURE_INFO_OPTION) {
            offersNothingElse =
                static_cast<OptionBaseFeatureInfo&>(state).ValSetContainsAllValues(*m_operand->valueAsSet);
        } else if (state.GetKind() == FEATURE_INFO_MULTI_OPTION) {
            offersNothingElse =
                static_cast<MultiOptionFeatureInfo&>(state).ValSetContainsAllValues(*m_operand->valueAsSet);
        }
        if (!offersNothingElse) {
            return false;
        }
    }
    return ApplyOnlyUnsupportedValuesTreatment(*this, options);
}

ConditionStateEnum SingleValueCondition::EvaluateCondition() {
    // A forced state is returned without touching the bound feature or the value.
    if (const auto forced = two_sided::ForcedState(GetConditionEvaluationOverrideEnum())) {
        return *forced;
    }
    return StateOfComparison(
        GetBoundState().EvaluateComparison(GetComparisonEnum(), m_operand->value, GetConditionOptions()));
}

IConditionMkII::RectifyConditionResultEnum SingleValueCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool recordOnly, RectifyConditionEnum mode,
    FeaturePriority& priority, OrvSharedPtr<IConditionMkII>& /*actedOn*/) {
    FeatureInfo& state = GetBoundState();
    const ConditionOptions& options = GetConditionOptions();
    // A capability constraint narrows what the feature may take, so it is recorded on the state
    // whether or not the value can be changed now.
    if (IsCapabilityConstraint(requested, constraint)) {
        const auto& own = options.GetTreatmentOfUnspecified();
        const ConditionOptions narrowing(own ? *own : ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED);
        // A request for forced true records the comparison as written; any other request records
        // its inverse. To make "equal to A" false, the recorded constraint is therefore "not equal
        // to A".
        const tagComparisonEnum comparison = requested == CONDITION_STATE_FORCED_TRUE
                                                 ? GetComparisonEnum()
                                                 : GetInverseComparisonEnum(GetComparisonEnum());
        state.RecordConstraint(comparison, m_operand->value, narrowing, constraint);
        if (state.IsSupported()) {
            // The outcome is not consulted: once the constraint is recorded, the condition reports
            // itself rectified. This call passes true where the ordinary path below passes whether
            // the mode is RECTIFY_FORCE.
            state.AttemptToRectifyComparison(PlainState(requested), GetComparisonEnum(), m_operand->value, options,
                                             constraint, recordOnly, true, false, priority);
        }
        return RCR_RECTIFIED;
    }
    const bool rectified =
        state.AttemptToRectifyComparison(requested, GetComparisonEnum(), m_operand->value, options, constraint,
                                         recordOnly, mode == RECTIFY_FORCE, false, priority);
    return rectified ? RCR_RECTIFIED : RCR_NOT_RECTIFIED;
}

FeaturePriority SingleValueCondition::GetLowestNaturalPriority() const {
    // With a single feature involved, its own priority is already the lowest.
    return GetBoundState().GetNaturalPriority();
}

FeaturePriority SingleValueCondition::GetLowestPriority() const {
    return GetBoundState().GetPriority();
}

void SingleValueCondition::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) {
    SimpleCondition::Initialize(engine, priority);
    engine->GetHost().InternOptionValue(m_operand);
}

void SingleValueCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states,
                                      std::size_t& position, bool isTrigger) {
    SimpleCondition::Specialize(constraint, states, position, isTrigger);
    // A treatment given explicitly is kept. The default depends on both the comparison and whether
    // the value is itself the unspecified option.
    if (GetConditionOptions().GetTreatmentOfUnspecified()) {
        return;
    }
    SetTreatmentOfUnspecified(value_conditions::DefaultTreatmentOfUnspecified(
        GetComparisonEnum(), feature_state::IsUnspecifiedOption(*m_operand->value)));
}

OrvSharedPtr<IConditionMkII> SingleValueCondition::Clone() const {
    return MakeShared<SingleValueCondition>(*this);
}

OrvSharedPtr<IConditionMkII> SingleValueCondition::CloneToPreSpecializeState() const {
    // Every constraint of a definition holds such a copy: all it shares with the definition's is never changed in
    // place, and options that hold nothing but a treatment of unspecified are the lasting ones.
    return MakeShared<SingleValueCondition>(SharingSource{*this});
}

// Builds the copy in memory the caller provides, which must hold at least
// sizeof(SingleValueCondition) bytes and be aligned for a pointer. The caller keeps that memory,
// so the copy must be ended by a destructor call, not by delete.
SingleValueCondition* SingleValueCondition::CloneToPreSpecializeStateAt(void* room) const {
    static_assert(alignof(SingleValueCondition) <= alignof(void*), "the room is aligned for a pointer only");
    return ::new (room) SingleValueCondition(SharingSource{*this});
}

bool SingleValueCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    // The class check has to precede the cast below, which is valid only for another
    // SingleValueCondition.
    if (GetDerivedClassEnum() != other.GetDerivedClassEnum() || !SimpleCondition::IsEqual(other)) {
        return false;
    }
    // Compares the values, not the operand pointers, so conditions built in different sharing
    // scopes can still be equal.
    return m_operand->value->IsEqual(*static_cast<const SingleValueCondition&>(other).m_operand->value);
}

CXString SingleValueCondition::GetValueToCompareDumpDisplayString(bool verbose) const {
    return m_operand->value->GetDumpDisplayString(verbose);
}

CXString SingleValueCondition::GetDebugDisplayString() const {
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
    text += L" ";
    text += GetValueToCompareDumpDisplayString(true);
    condition_text::CloseDescription(text, GetConditionOptions(), false);
    return text;
}

}  // namespace orvane
