/*
 * Tests whether a feature, or a chosen set of its values, is disabled, and makes that so by
 * recording a disabling restriction. A new condition holds only a feature description; Initialize
 * passes it to the engine's host for interning, and Specialize binds the runtime state.
 * Evaluation, rectification and the priority and support queries dereference that state without a
 * check, so Specialize must come before them. Equality and debug text also work unbound, falling
 * back to the feature description.
 */
#include "orvane/ConstraintEngine/Conditions/DisableCondition.h"

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {

DisableCondition::DisableCondition(const ConstrainableFeature& feature, tagSetIncludeOrExcludeEnum sense,
                                   const ValSet& values)
    : IConditionMkII(DC_DISABLE_CONDITION),
      m_feature(MakeShared<ConstrainableFeature>(feature)),
      m_sense(sense),
      m_values(values) {}

// Copying shares the feature description and the bound state with the source instead of
// duplicating them, so a copy of a specialized condition is itself specialized.
DisableCondition::DisableCondition(const DisableCondition& other)
    : IConditionMkII(other),
      m_feature(other.m_feature),
      m_state(other.m_state),
      m_sense(other.m_sense),
      m_values(other.m_values),
      m_isTarget(other.m_isTarget) {}

DisableCondition& DisableCondition::operator=(const DisableCondition& other) {
    IConditionMkII::operator=(other);
    m_feature = other.m_feature;
    m_state = other.m_state;
    m_sense = other.m_sense;
    m_values = other.m_values;
    return *this;
}

DisableCondition::~DisableCondition() = default;

bool DisableCondition::DoesFeatureParticipate(const SettingIdentifier& setting) const {
    return m_feature->IsRepresented(setting);
}

bool DisableCondition::DoesContextParticipate(const SettingIdentifier& context) const {
    return m_feature->IsContextInvolved(context);
}

// No options are consulted here: an unsupported feature makes the condition invalid in every case,
// in line with the fixed treatment passed in GetRepresentedFeatures.
bool DisableCondition::IsConditionInvalidDueToUnsupportedFeatures() {
    return !m_state->IsSupported();
}

bool DisableCondition::DoesConditionReferenceUnsupportedFeatures() const {
    return !m_state->IsSupported();
}

IConditionMkII::ConditionExecutableStateEnum DisableCondition::GetConditionExecutableState() {
    return m_state->IsSupported() ? CES_EXECUTABLE : CES_INVALID_FEATURE_UNSUPPORTED;
}

bool DisableCondition::AreFeaturesApplicable() const {
    if (!m_state->IsApplicable()) {
        return false;
    }
    // A target may apply while its enclosing context is still unspecified; a trigger needs that
    // context to be specified.
    return m_isTarget || m_state->IsEnclosingContextSpecified();
}

IConditionMkII::ValueChangeEnum DisableCondition::IsValueChanged() const {
    return m_state->IsRefreshed() ? VC_CHANGED : VC_UNCHANGED;
}

void DisableCondition::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    features.push_back(m_feature->GetFeatureId());
}

void DisableCondition::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) {
    IConditionMkII::Initialize(engine, priority);
    engine->GetHost().InternConstrainableFeature(m_feature);
}

ConditionStateEnum DisableCondition::EvaluateCondition() {
    // A non-empty set narrows the question to those values, read through the sense. With an empty
    // set the sense plays no part: one disabling constraint on the state gives true, none gives
    // false.
    if (!m_values.IsEmpty()) {
        return m_state->AreValSetValuesDisabled(m_values, m_sense) ? CONDITION_STATE_TRUE : CONDITION_STATE_FALSE;
    }
    return m_state->GetDisablingConstraints().empty() ? CONDITION_STATE_FALSE : CONDITION_STATE_TRUE;
}

IConditionMkII::RectifyConditionResultEnum DisableCondition::AttemptToRectifyCondition(
    ConditionStateEnum requested, const ConstraintMkII* constraint, bool /*recordOnly*/, RectifyConditionEnum /*mode*/,
    FeaturePriority& /*priority*/, OrvSharedPtr<IConditionMkII>& /*actedOn*/) {
    // Nothing is chosen or compared here: the request is recorded on the state with the same
    // values and sense that evaluation uses. The record-only flag and the mode have no effect, and
    // the caller's priority is left as it was.
    m_state->RecordDisablingRestriction(requested, constraint, m_values, m_sense);
    return RCR_RECTIFIED;
}

FeaturePriority DisableCondition::GetLowestNaturalPriority() const {
    return m_state->GetNaturalPriority();
}

FeaturePriority DisableCondition::GetLowestPriority() const {
    return m_state->GetPriority();
}

void DisableCondition::GetRepresentedFeatures(RepresentedFeatures& features) const {
    RepresentedFeature& entry = features.emplace_back();
    m_feature->GetAllRepresentedFeatures(entry.states, ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED);
}

// Takes one entry from the shared list and advances the position, so the next condition reads its
// own entry. Starting at 3, it binds states[3] and leaves 4. The constraint registered here is
// taken off again by ClearCachedFeatureAndValueStates.
void DisableCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                                  bool isTrigger) {
    m_state = states[position];
    m_state->AddConstraintPriority(constraint);
    m_isTarget = !isTrigger;
    ++position;
}

OrvSharedPtr<IConditionMkII> DisableCondition::Clone() const {
    return MakeShared<DisableCondition>(*this);
}

// Going through the main constructor copies the feature and leaves the state unbound, so the
// result must be specialized before use, unlike that of Clone.
OrvSharedPtr<IConditionMkII> DisableCondition::CloneToPreSpecializeState() const {
    return MakeShared<DisableCondition>(*m_feature, m_sense, m_values);
}

bool DisableCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    // The class check has to come before the static_cast below, which does no checking of its own.
    if (GetDerivedClassEnum() != other.GetDerivedClassEnum()) {
        return false;
    }
    const auto& peer = static_cast<const DisableCondition&>(other);
    // Two bound conditions are compared by the setting they resolved to. If either is unbound the
    // descriptions decide, by pointer first, which spares clones the full comparison.
    if (m_state && peer.m_state) {
        if (!(m_state->GetSettingIdentifier() == peer.m_state->GetSettingIdentifier())) {
            return false;
        }
    } else if (m_feature != peer.m_feature && !(*m_feature == *peer.m_feature)) {
        return false;
    }
    return m_sense == peer.m_sense && m_values == peer.m_values;
}

void DisableCondition::ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) {
    m_state->RemoveConstraint(constraint, evaluateFirst);
}

CXString DisableCondition::GetDebugDisplayString() const {
    CXString text = L"Disable: ";
    text += m_state ? m_state->GetSettingIdentifier().GetDumpDisplayString() : m_feature->GetDebugDisplayString();
    text += L" ";
    if (m_sense == SET_INCLUDE) {
        text += L"IN_SET ";
    } else {
        text += L"NOT_IN_SET ";
        text += m_values.GetDebugDisplayString();
    }
    return text;
}

}  // namespace orvane
