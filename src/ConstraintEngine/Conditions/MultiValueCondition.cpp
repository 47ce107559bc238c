#include "orvane/ConstraintEngine/Conditions/MultiValueCondition.h"

#include "ConstraintEngine/Conditions/ConditionText.h"
#include "ConstraintEngine/Conditions/TwoSidedConditions.h"
#include "ConstraintEngine/Conditions/ValueConditions.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/MultiOptionFeatureInfo.h"
#include "orvane/ConstraintEngine/FeatureState/OptionFeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"
#include "orvane/Identifiers/AttributeValueEnum.h"

namespace orvane {

namespace {

using value_conditions::IsEqualityOrContains;
using value_conditions::PlainState;
using value_conditions::StateOfComparison;

/// A capability restriction may remove capabilities unless its options say otherwise.
bool MayRemoveCapabilities(const ConstraintMkII* constraint) {
    const auto& removal = constraint->GetConstraintOptions().GetCapabilityRemovalIfPresent();
    return !removal || *removal == ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL;
}

bool IsCapabilityRequest(ConditionStateEnum requested) {
    return requested == CONDITION_STATE_FORCED_TRUE || requested == CONDITION_STATE_FORCED_FALSE;
}

}  // namespace

MultiValueCondition::MultiValueCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                         const ValSet& values, const ConditionOptions& options,
                                         DerivedClassEnum derivedClass)
    : SimpleCondition(feature, comparison, options, derivedClass), m_values(MakeShared<ValSet>(values)) {
    const auto& unspecified = GetConditionOptions().GetTreatmentOfUnspecified();
    if (!unspecified || feature.GetFeatureId().GetUniqueSyntax() != AVTE_OPTION) {
        return;
    }
    if ((comparison == EQUAL_TO && *unspecified == ConditionOptions::OR_VALUE_IS_UNSPECIFIED) ||
        (comparison == NOT_EQUAL_TO && *unspecified == ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED)) {
        m_values->Add(VAL_UNSPECIFIED);
    }
}

MultiValueCondition::MultiValueCondition(const MultiValueCondition& other)
    : SimpleCondition(other), m_values(other.m_values) {}

MultiValueCondition& MultiValueCondition::operator=(const MultiValueCondition& other) {
    SimpleCondition::operator=(other);
    m_values = other.m_values;
    return *this;
}

MultiValueCondition::~MultiValueCondition() = default;

bool MultiValueCondition::IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() {
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    FeatureInfo& state = GetBoundState();
    const ValSet& values = *m_values;
    if (!IsEqualityOrContains(GetComparisonEnum())) {
        // The set holds every value still offered, so the comparison cannot be made to hold.
        switch (state.GetKind()) {
            case FEATURE_INFO_OPTION: return static_cast<OptionBaseFeatureInfo&>(state).ValSetContainsAllValues(values);
            case FEATURE_INFO_MULTI_OPTION:
                return static_cast<MultiOptionFeatureInfo&>(state).ValSetContainsAllValues(values);
            default: return false;
        }
    }
    if (state.GetKind() == FEATURE_INFO_OPTION) {
        auto& options = static_cast<OptionBaseFeatureInfo&>(state);
        for (const tagValueEnum member : values.GetMembers()) {
            if (options.GetAvailableOptions().contains(member)) {
                return false;
            }
            if (member >= VAL_FIRST_DYNAMIC_ENUM_VALUE && state.AreUserDefinedValuesSupported()) {
                return false;
            }
        }
        return true;
    }
    if (state.GetKind() != FEATURE_INFO_MULTI_OPTION) {
        return true;
    }
    auto& multi = static_cast<MultiOptionFeatureInfo&>(state);
    if (GetComparisonEnum() == EQUAL_TO) {
        return !multi.AreAllValSetValuesSupported(values);
    }
    if (values.AreAnyValuesCommon(multi.GetAvailableValSet())) {
        return false;
    }
    if (state.AreUserDefinedValuesSupported()) {
        for (const tagValueEnum member : values.GetMembers()) {
            if (ValueId(member).IsDynamicallyGeneratedAttributeId()) {
                return false;
            }
        }
    }
    return true;
}

ConditionStateEnum MultiValueCondition::EvaluateCondition() {
    if (const auto forced = two_sided::ForcedState(GetConditionEvaluationOverrideEnum())) {
        return *forced;
    }
    FeatureInfo& state = GetBoundState();
    const tagComparisonEnum comparison = GetComparisonEnum();
    if (state.GetKind() == FEATURE_INFO_MULTI_OPTION) {
        return StateOfComparison(static_cast<MultiOptionFeatureInfo&>(state).EvaluateConditionForValSet(
            comparison, *m_values, GetConditionOptions()));
    }
    if (state.GetKind() != FEATURE_INFO_OPTION) {
        return CONDITION_STATE_TRUE;
    }
    if (m_values->IsEmpty()) {
        return comparison == NOT_EQUAL_TO || comparison == DOES_NOT_CONTAIN ? CONDITION_STATE_FORCED_TRUE
                                                                            : CONDITION_STATE_FORCED_FALSE;
    }
    // Asked member by member with the value numbers themselves; one match decides EQUAL_TO, one failure NOT_EQUAL_TO,
    // and for the other comparisons the last member stands.
    auto& option = static_cast<OptionFeatureInfo&>(state);
    ConditionStateEnum result = CONDITION_STATE_FORCED_FALSE;
    for (const tagValueEnum member : m_values->GetMembers()) {
        result = StateOfComparison(option.EvaluateOptionComparison(comparison, member, GetConditionOptions()));
        if ((comparison == EQUAL_TO && IsHoldingConditionState(result)) ||
            (comparison == NOT_EQUAL_TO && result == CONDITION_STATE_FALSE)) {
            break;
        }
    }
    return result;
}

IConditionMkII::RectifyConditionResultEnum MultiValueCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool recordOnly, RectifyConditionEnum mode,
    FeaturePriority& priority, OrvSharedPtr<IConditionMkII>& /*actedOn*/) {
    FeatureInfo& state = GetBoundState();
    const ConditionOptions& options = GetConditionOptions();
    const bool capabilityRequest = IsCapabilityRequest(requested) && IsCapabilityConstraint(constraint);
    const bool forced = mode == RECTIFY_FORCE;
    // The comparison that the capabilities must satisfy: the condition's own for "forced true", its inverse for
    // "forced false".
    const tagComparisonEnum narrowing =
        requested == CONDITION_STATE_FORCED_TRUE ? GetComparisonEnum() : GetInverseComparisonEnum(GetComparisonEnum());

    if (state.GetKind() == FEATURE_INFO_OPTION) {
        auto& option = static_cast<OptionFeatureInfo&>(state);
        if (!capabilityRequest) {
            return option.AttemptToRectifyForValSet(requested, GetComparisonEnum(), *m_values, options, constraint,
                                                    recordOnly, forced, false, priority)
                       ? RCR_RECTIFIED
                       : RCR_NOT_RECTIFIED;
        }
        if (MayRemoveCapabilities(constraint)) {
            option.RemoveOptionsCapabilityForValSet(narrowing, *m_values);
        }
        if (state.IsSupported()) {
            option.AttemptToRectifyForValSet(PlainState(requested), GetComparisonEnum(), *m_values, options, constraint,
                                             recordOnly, true, false, priority);
        }
        return RCR_RECTIFIED;
    }

    if (state.GetKind() == FEATURE_INFO_MULTI_OPTION) {
        auto& multi = static_cast<MultiOptionFeatureInfo&>(state);
        if (!capabilityRequest) {
            return multi.AttemptToRectifyForValSet(requested, GetComparisonEnum(), *m_values, options, constraint,
                                                   recordOnly, forced, false, priority)
                       ? RCR_RECTIFIED
                       : RCR_NOT_RECTIFIED;
        }
        const bool onlyUnspecified = m_values->GetSize() == 1 && m_values->Contains(VAL_UNSPECIFIED);
        if (MayRemoveCapabilities(constraint) && onlyUnspecified) {
            // "Is absent" held true removes the feature; held false makes it required.
            IConstraintEngineMkIIHost& host = state.GetHost();
            if (IsEqualityOrContains(narrowing)) {
                if (state.IsSupported()) {
                    host.RemoveFeatureCapability(state.GetSettingIdentifier());
                    state.ClearCachedStates();
                }
            } else if (narrowing == NOT_EQUAL_TO || narrowing == DOES_NOT_CONTAIN) {
                host.MakeFeatureRequiredCapability(state.GetSettingIdentifier());
            }
        }
        if (state.IsSupported()) {
            multi.AttemptToRectifyForValSet(PlainState(requested), GetComparisonEnum(), *m_values, options, constraint,
                                            recordOnly, true, false, priority);
        }
        return RCR_RECTIFIED;
    }
    return RCR_RECTIFIED;
}

FeaturePriority MultiValueCondition::GetLowestNaturalPriority() const {
    return GetBoundState().GetNaturalPriority();
}

FeaturePriority MultiValueCondition::GetLowestPriority() const {
    return GetBoundState().GetPriority();
}

void MultiValueCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states,
                                     std::size_t& position, bool isTrigger) {
    SimpleCondition::Specialize(constraint, states, position, isTrigger);
    if (GetConditionOptions().GetTreatmentOfUnspecified()) {
        return;
    }
    const tagComparisonEnum comparison = GetComparisonEnum();
    SetTreatmentOfUnspecified(
        value_conditions::DefaultTreatmentOfUnspecified(comparison, m_values->Contains(VAL_UNSPECIFIED)));
}

OrvSharedPtr<IConditionMkII> MultiValueCondition::Clone() const {
    return MakeShared<MultiValueCondition>(*this);
}

OrvSharedPtr<IConditionMkII> MultiValueCondition::CloneToPreSpecializeState() const {
    return MakeShared<MultiValueCondition>(*GetConstrainableFeature(), GetComparisonEnum(), *m_values,
                                           GetConditionOptions(), DC_MULTI_VALUE_CONDITION);
}

bool MultiValueCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    if (GetDerivedClassEnum() != other.GetDerivedClassEnum() || !SimpleCondition::IsEqual(other)) {
        return false;
    }
    return *m_values == *static_cast<const MultiValueCondition&>(other).m_values;
}

CXString MultiValueCondition::GetValueToCompareDumpDisplayString(bool verbose) const {
    return m_values->GetDumpDisplayString(verbose);
}

CXString MultiValueCondition::GetDebugDisplayString() const {
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
    text += L" ";
    text += GetValueToCompareDumpDisplayString(true);
    condition_text::CloseDescription(text, GetConditionOptions(), false);
    return text;
}

}  // namespace orvane
