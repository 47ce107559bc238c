/*
 * Relates two features by a comparison: it evaluates the left one against the right one's current
 * value, and can make the relation hold by changing one side and recording the restriction on the
 * other. The left side belongs to the SimpleCondition base; this class adds the right side,
 * usually by running the base step first and then repeating it. Specialize must bind both states
 * before evaluation or rectification. The support checks may leave an evaluation override behind,
 * and EvaluateCondition obeys it before looking at any value.
 */
#include "orvane/ConstraintEngine/Conditions/FeatureRelationCondition.h"

#include "ConstraintEngine/Conditions/ConditionText.h"
#include "ConstraintEngine/Conditions/TwoSidedConditions.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {

namespace {

using two_sided::Value;

/// The value one side is compared with: the other side's, or the unspecified option while it has none.
Value OperandFrom(FeatureInfo& state) {
    return two_sided::OrUnspecified(state.GetCurrentValue());
}

/// Whether the state can be compared with what the other side holds: a document or a host may relate any two
/// features, and a value of another kind is never written or compared.
bool Accepts(const FeatureInfo& state, const Value& operand) {
    // A null operand has no kind that could clash, so it is accepted.
    return !operand || state.AcceptsOperand(*operand);
}

// A missing constraint, or one with no type set, does not count as a preference.
bool IsPreference(const ConstraintMkII* constraint) {
    if (constraint == nullptr) {
        return false;
    }
    const auto& type = constraint->GetConstraintOptions().GetConstraintTypeIfPresent();
    return type && *type == ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE;
}

}  // namespace

FeatureRelationCondition::FeatureRelationCondition(const ConstrainableFeature& left, tagComparisonEnum comparison,
                                                   const ConstrainableFeature& right, const ConditionOptions& options)
    : SimpleCondition(left, comparison, options, DC_FEATURE_RELATION_CONDITION),
      m_right(MakeShared<ConstrainableFeature>(right)) {}

FeatureRelationCondition::FeatureRelationCondition(const FeatureRelationCondition& other) = default;

FeatureRelationCondition::~FeatureRelationCondition() = default;

// The same relation seen from the other side: left less than right is right greater than left.
tagComparisonEnum FeatureRelationCondition::GetMirroredComparisonEnum(tagComparisonEnum comparison) noexcept {
    return two_sided::MirroredComparison(comparison);
}

bool FeatureRelationCondition::DoesFeatureParticipate(const SettingIdentifier& setting) const {
    // With both sides bound, only their two concrete settings match; with either one unbound, the
    // descriptions answer for both.
    if (GetFeatureInfo() && m_rightState) {
        return setting == m_rightState->GetSettingIdentifier() || setting == GetFeatureInfo()->GetSettingIdentifier();
    }
    return GetConstrainableFeature()->IsRepresented(setting) || m_right->IsRepresented(setting);
}

bool FeatureRelationCondition::DoesContextParticipate(const SettingIdentifier& context) const {
    return GetConstrainableFeature()->IsContextInvolved(context) || m_right->IsContextInvolved(context);
}

bool FeatureRelationCondition::IsConditionInvalidDueToUnsupportedFeatures() {
    // The override is cleared first, since one left from an earlier check would go on forcing the
    // result of EvaluateCondition after the feature's support had changed.
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (m_rightState->IsSupported()) {
        return SimpleCondition::IsConditionInvalidDueToUnsupportedFeatures();
    }
    // With the right side unsupported, the options decide: if they lead to an override, the
    // condition stays valid and evaluates to that forced state; if not, it is invalid.
    return !two_sided::SetOverrideForUnsupportedSide(*this, GetConditionOptions());
}

bool FeatureRelationCondition::DoesConditionReferenceUnsupportedFeatures() const {
    return !GetFeatureInfo()->IsSupported() || !m_rightState->IsSupported();
}

IConditionMkII::ConditionExecutableStateEnum FeatureRelationCondition::GetConditionExecutableState() {
    // Follows the same steps as IsConditionInvalidDueToUnsupportedFeatures, including the reset,
    // but tells apart a condition that runs normally from one that runs on an override.
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (!m_rightState->IsSupported()) {
        return two_sided::SetOverrideForUnsupportedSide(*this, GetConditionOptions())
                   ? CES_EXECUTABLE_FEATURE_UNSUPPORTED
                   : CES_INVALID_FEATURE_UNSUPPORTED;
    }
    const ConditionExecutableStateEnum left = SimpleCondition::GetConditionExecutableState();
    // Any other outcome for the left side is passed on as it is, so value kinds are compared only
    // once both sides are plainly executable.
    if (left != CES_EXECUTABLE) {
        return left;
    }
    // Two features of different kinds cannot take each other's values.
    FeatureInfo& leftState = GetBoundState();
    // Checked in both directions because rectifying may write the right value to the left side or
    // the left value to the right.
    if (!Accepts(leftState, m_rightState->GetCurrentValue()) || !Accepts(*m_rightState, leftState.GetCurrentValue())) {
        return CES_INVALID_FEATURE_UNSUPPORTED;
    }
    return CES_EXECUTABLE;
}

bool FeatureRelationCondition::CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& engine) const {
    IConstraintEngineMkIIHost& host = engine.GetHost();
    return host.IsNotStatusFeature(GetConstrainableFeature()->GetFeatureId()) &&
           host.IsNotStatusFeature(m_right->GetFeatureId());
}

bool FeatureRelationCondition::AreFeaturesApplicable() const {
    FeatureInfo& left = GetBoundState();
    return left.IsApplicable() && left.IsEnclosingContextSpecified() && m_rightState->IsApplicable() &&
           m_rightState->IsEnclosingContextSpecified();
}

IConditionMkII::ValueChangeEnum FeatureRelationCondition::IsValueChanged() const {
    const bool left = GetBoundState().IsRefreshed();
    return two_sided::CombinedChange(left, m_rightState->IsRefreshed());
}

void FeatureRelationCondition::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    features.push_back(GetConstrainableFeature()->GetFeatureId());
    features.push_back(m_right->GetFeatureId());
}

void FeatureRelationCondition::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) {
    SimpleCondition::Initialize(engine, priority);
    engine->GetHost().InternConstrainableFeature(m_right);
}

ConditionStateEnum FeatureRelationCondition::EvaluateCondition() {
    // The override left by the support check settles the outcome before either side's value is
    // read.
    if (const auto forced = two_sided::ForcedState(GetConditionEvaluationOverrideEnum())) {
        return *forced;
    }
    const Value operand = OperandFrom(*m_rightState);
    return two_sided::StateOfComparison(
        GetBoundState().EvaluateComparison(GetComparisonEnum(), operand, GetConditionOptions()));
}

IConditionMkII::RectifyConditionResultEnum FeatureRelationCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool recordOnly, RectifyConditionEnum mode,
    FeaturePriority& priority, OrvSharedPtr<IConditionMkII>& /*actedOn*/) {
    FeatureInfo& left = GetBoundState();
    FeatureInfo& right = *m_rightState;
    const ConditionOptions& options = GetConditionOptions();
    const tagComparisonEnum fromLeft = GetComparisonEnum();
    const tagComparisonEnum fromRight = GetMirroredComparisonEnum(fromLeft);
    const bool forced = mode == RECTIFY_FORCE;

    if (requested == CONDITION_STATE_NOT_APPLICABLE) {
        // Both values are fetched before the first call, so the right side's value is not affected
        // by what that call does to the left state. Here each side is handed its own value, with
        // the comparison as seen from itself, and both calls may write.
        const Value leftValue = left.GetCurrentValue();
        const Value rightValue = right.GetCurrentValue();
        left.AttemptToRectifyComparison(requested, fromLeft, leftValue, options, constraint, false, forced, true,
                                        priority);
        right.AttemptToRectifyComparison(requested, fromRight, rightValue, options, constraint, false, forced, true,
                                         priority);
        return RCR_RECTIFIED;
    }
    const ConditionStateEnum state = two_sided::PlainRequest(requested);
    const auto behavior = options.GetInterpretedFeatureRelationBehavior();
    const bool leftChanged = left.IsRefreshed();
    const bool rightChanged = right.IsRefreshed();
    const bool onlyLeftChanged = leftChanged && !rightChanged;

    // Which side gives way: the one the user did not just change, else the lower-ranking one.
    bool changeRight = false;
    if (behavior == ConditionOptions::FEATURE_RELATION_SET_LOWEST_PRIORITY_FEATURE) {
        // When exactly one side was refreshed, the other gives way whatever the priorities say: a
        // change on the left alone moves the right.
        if (leftChanged != rightChanged) {
            changeRight = leftChanged;
        } else {
            const FeaturePriority leftPriority = left.GetPriority();
            // With both or neither refreshed, the lower priority gives way; on a tie the left side
            // changes.
            changeRight = leftPriority.IsHigherThan(right.GetPriority());
        }
    } else if (behavior != ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE) {
        // Under the remaining behaviors the right side changes only if the left alone was
        // refreshed. In all other cases, and whenever only the left may be set, the left side
        // changes.
        changeRight = onlyLeftChanged;
    }

    // Each side is asked for the relation as seen from itself, with the other side's value.
    FeatureInfo& changed = changeRight ? right : left;
    FeatureInfo& kept = changeRight ? left : right;
    const tagComparisonEnum changedComparison = changeRight ? fromRight : fromLeft;
    const tagComparisonEnum keptComparison = changeRight ? fromLeft : fromRight;
    // Only a preference backs off here; a constraint of another type still overwrites the left
    // feature under this behavior.
    if (!changeRight && behavior == ConditionOptions::FEATURE_RELATION_ONLY_SET_LEFT_FEATURE &&
        IsPreference(constraint) && onlyLeftChanged) {
        return RCR_NOT_RECTIFIED;  // The user's own value of the left feature stands.
    }
    // Read from the kept side before anything changes and used for both calls below, so both sides
    // are held to the same value.
    const Value operand = OperandFrom(kept);
    // The kind check must come first, so that a value the side cannot hold never reaches the
    // rectifying call.
    if (!Accepts(changed, operand) ||
        !changed.AttemptToRectifyComparison(state, changedComparison, operand, options, constraint, recordOnly, forced,
                                            true, priority)) {
        return RCR_NOT_RECTIFIED;
    }
    // The kept side is record-only whatever the caller asked, and its result is ignored. For left
    // at most right with the right kept at 5, the left is asked for at most 5 and the right is
    // recorded as at least 5.
    kept.AttemptToRectifyComparison(state, keptComparison, operand, options, constraint, true, forced, true, priority);
    return RCR_RECTIFIED;
}

FeaturePriority FeatureRelationCondition::GetLowestNaturalPriority() const {
    return two_sided::LowestNaturalPriority(GetBoundState(), GetConditionOptions(),
                                            [this] { return m_rightState->GetNaturalPriority(); });
}

FeaturePriority FeatureRelationCondition::GetLowestPriority() const {
    FeatureInfo& left = GetBoundState();
    // The condition passed here is false exactly when the left side alone was refreshed, the case
    // AttemptToRectifyCondition calls onlyLeftChanged, so a change to how the giving side is
    // chosen there should be checked against this.
    return two_sided::LowestPriority(
        left, GetConditionOptions(), [&] { return !(left.IsRefreshed() && !m_rightState->IsRefreshed()); },
        [this] { return m_rightState->GetPriority(); });
}

void FeatureRelationCondition::GetRepresentedFeatures(RepresentedFeatures& features) const {
    // The base adds the left entry first and the right one follows, matching the order in which
    // Specialize reads the states.
    SimpleCondition::GetRepresentedFeatures(features);
    RepresentedFeature& entry = features.emplace_back();
    m_right->GetAllRepresentedFeatures(entry.states,
                                       GetConditionOptions().GetInterpretedTreatmentOfUnsupportedFeature());
}

void FeatureRelationCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states,
                                          std::size_t& position, bool isTrigger) {
    // The base has to run first: it binds the left state and moves the position on, so that
    // states[position] below is the right side's entry. Swapping the two would bind the sides the
    // wrong way round.
    SimpleCondition::Specialize(constraint, states, position, isTrigger);
    m_rightState = states[position];
    m_rightState->AddConstraintPriority(constraint);
    ++position;
}

OrvSharedPtr<IConditionMkII> FeatureRelationCondition::Clone() const {
    return MakeShared<FeatureRelationCondition>(*this);
}

// Built from the descriptions, comparison and options alone, so neither side is bound and the copy
// must be specialized again.
OrvSharedPtr<IConditionMkII> FeatureRelationCondition::CloneToPreSpecializeState() const {
    return MakeShared<FeatureRelationCondition>(*GetConstrainableFeature(), GetComparisonEnum(), *m_right,
                                                GetConditionOptions());
}

bool FeatureRelationCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    // The base compares the left side's part; the class check before it also makes the static_cast
    // below valid.
    if (GetDerivedClassEnum() != other.GetDerivedClassEnum() || !SimpleCondition::IsEqual(other)) {
        return false;
    }
    const auto& peer = static_cast<const FeatureRelationCondition&>(other);
    // Bound right sides are compared by setting. Otherwise the pointer test spares clones, which
    // share the description, the full comparison.
    if (m_rightState && peer.m_rightState) {
        return m_rightState->GetSettingIdentifier() == peer.m_rightState->GetSettingIdentifier();
    }
    return m_right == peer.m_right || *m_right == *peer.m_right;
}

// Takes the constraint off both states, undoing the registration made in Specialize; the state
// pointers themselves stay bound.
void FeatureRelationCondition::ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) {
    SimpleCondition::ClearCachedFeatureAndValueStates(constraint, evaluateFirst);
    m_rightState->RemoveConstraint(constraint, evaluateFirst);
}

CXString FeatureRelationCondition::GetDebugDisplayString() const {
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
    text += L" ";
    // The right side is named by its concrete setting once bound and by its description before
    // that, so the text can be built at any stage.
    text +=
        m_rightState ? m_rightState->GetSettingIdentifier().GetDumpDisplayString() : m_right->GetDebugDisplayString();
    condition_text::CloseDescription(text, GetConditionOptions(), true);
    return text;
}

}  // namespace orvane
