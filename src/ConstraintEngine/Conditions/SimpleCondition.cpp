#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Runtime/IConstraintEngineMkIIHost.h"

namespace orvane {

SimpleCondition::SimpleCondition() : IConditionMkII(DC_SINGLE_VALUE_CONDITION), m_options(ConditionOptions()) {}

SimpleCondition::SimpleCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                 const ConditionOptions& options, DerivedClassEnum derivedClass)
    : IConditionMkII(derivedClass),
      m_comparison(comparison),
      m_feature(MakeShared<ConstrainableFeature>(feature)),
      m_options(options) {}

SimpleCondition::SimpleCondition(UnboundCopyOf from) noexcept
    : IConditionMkII(from.source.GetDerivedClassEnum()),
      m_comparison(from.source.m_comparison),
      m_feature(from.source.m_feature),
      m_options(from.source.m_options) {}

SimpleCondition::SimpleCondition(const SimpleCondition& other)
    : IConditionMkII(other),
      m_comparison(other.m_comparison),
      m_feature(other.m_feature),
      m_state(other.m_state),
      m_options(other.m_options) {}

SimpleCondition& SimpleCondition::operator=(const SimpleCondition& other) {
    if (this != &other) {
        IConditionMkII::operator=(other);
        m_comparison = other.m_comparison;
        m_feature = other.m_feature;
        m_state = other.m_state;
        m_options = other.m_options;
    }
    return *this;
}

SimpleCondition::~SimpleCondition() = default;

bool SimpleCondition::DoesFeatureParticipate(const SettingIdentifier& setting) const {
    return m_feature->IsRepresented(setting);
}

bool SimpleCondition::DoesContextParticipate(const SettingIdentifier& context) const {
    return m_feature->IsContextInvolved(context);
}

bool SimpleCondition::IsConditionInvalidDueToUnsupportedFeatures() {
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (m_state->IsSupported()) {
        return false;
    }
    const auto& treatment = GetConditionOptions().GetTreatmentOfUnsupportedFeature();
    if (!treatment) {
        return true;
    }
    switch (*treatment) {
        case ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED:
            SetConditionEvaluationOverrideEnum(CEO_FORCE_TRUE);
            return false;
        case ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED:
            SetConditionEvaluationOverrideEnum(CEO_FORCE_FALSE);
            return false;
        default: return true;
    }
}

bool SimpleCondition::DoesConditionReferenceUnsupportedFeatures() const {
    return !m_state->IsSupported();
}

IConditionMkII::ConditionExecutableStateEnum SimpleCondition::GetConditionExecutableState() {
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    if (!m_state->IsSupported()) {
        const auto& treatment = GetConditionOptions().GetTreatmentOfUnsupportedFeature();
        if (treatment && *treatment == ConditionOptions::CONDITION_TRUE_IF_FEATURE_UNSUPPORTED) {
            SetConditionEvaluationOverrideEnum(CEO_FORCE_TRUE);
            return CES_EXECUTABLE_FEATURE_UNSUPPORTED;
        }
        if (treatment && *treatment == ConditionOptions::CONDITION_FALSE_IF_FEATURE_UNSUPPORTED) {
            SetConditionEvaluationOverrideEnum(CEO_FORCE_FALSE);
            return CES_EXECUTABLE_FEATURE_UNSUPPORTED;
        }
        return CES_INVALID_FEATURE_UNSUPPORTED;
    }
    // An operand of another kind than the feature's cannot be compared at all: a document may pair any syntax with
    // any feature.
    const AttributeValue* operand = GetOperandForKindCheck();
    if (operand != nullptr && !m_state->AcceptsOperand(*operand)) {
        return CES_INVALID_FEATURE_UNSUPPORTED;
    }
    if (!IsConditionInvalidDueToInvolvingOnlyUnsupportedValues()) {
        return CES_EXECUTABLE;
    }
    const auto& treatment = GetConditionOptions().GetTreatmentIfOnlyInvolvesUnsupportedValues();
    if (treatment && *treatment == ConditionOptions::CONDITION_TRUE_IF_ALL_VALUES_UNSUPPORTED) {
        SetConditionEvaluationOverrideEnum(CEO_FORCE_TRUE);
        return CES_EXECUTABLE_VALUES_UNSUPPORTED;
    }
    if (treatment && *treatment == ConditionOptions::CONDITION_FALSE_IF_ALL_VALUES_UNSUPPORTED) {
        SetConditionEvaluationOverrideEnum(CEO_FORCE_FALSE);
        return CES_EXECUTABLE_VALUES_UNSUPPORTED;
    }
    SetConditionEvaluationOverrideEnum(CEO_NONE);
    return CES_INVALID_VALUES_UNSUPPORTED;
}

bool SimpleCondition::CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII& engine) const {
    return engine.GetHost().IsNotStatusFeature(m_feature->GetFeatureId());
}

bool SimpleCondition::AreFeaturesApplicable() const {
    return m_state->IsApplicable() && m_state->IsEnclosingContextSpecified();
}

IConditionMkII::ValueChangeEnum SimpleCondition::IsValueChanged() const {
    return m_state->IsRefreshed() ? VC_CHANGED : VC_UNCHANGED;
}

void SimpleCondition::GetParticipatingFeatureIds(std::vector<FeatureId>& features) const {
    features.push_back(m_feature->GetFeatureId());
}

void SimpleCondition::Initialize(ConstraintEngineMkII* engine, ObserverPriorityEnum priority) {
    IConditionMkII::Initialize(engine, priority);
    engine->GetHost().InternConstrainableFeature(m_feature);
}

void SimpleCondition::GetRepresentedFeatures(RepresentedFeatures& features) const {
    const auto& treatment = GetConditionOptions().GetTreatmentOfUnsupportedFeature();
    RepresentedFeature& entry = features.emplace_back();
    m_feature->GetAllRepresentedFeatures(
        entry.states, treatment ? *treatment : ConditionOptions::CONDITION_INVALID_IF_FEATURE_UNSUPPORTED);
}

void SimpleCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states, std::size_t& position,
                                 bool /*isTrigger*/) {
    m_state = states[position];
    m_state->AddConstraintPriority(constraint);
    ++position;
}

bool SimpleCondition::IsEqual(const IConditionMkII& other) const {
    const auto& peer = static_cast<const SimpleCondition&>(other);
    if (m_state && peer.m_state) {
        if (!(m_state->GetSettingIdentifier() == peer.m_state->GetSettingIdentifier())) {
            return false;
        }
    } else if (m_feature != peer.m_feature && !(*m_feature == *peer.m_feature)) {
        return false;
    }
    return m_comparison == peer.m_comparison && GetConditionOptions() == peer.GetConditionOptions();
}

void SimpleCondition::ClearCachedFeatureAndValueStates(const ConstraintMkII* constraint, bool evaluateFirst) {
    m_state->RemoveConstraint(constraint, evaluateFirst);
}

void SimpleCondition::SetTreatmentOfUnspecified(ConditionOptions::TreatmentOfUnspecifiedEnum treatment) {
    if (m_options.IsHeldByOneOnly()) {
        m_options.Get().SetTreatmentOfUnspecifiedEnum(treatment);
        return;
    }
    // Lasting options hold at most a treatment of unspecified, and give way to the lasting ones with the new one.
    if (m_options.IsLasting()) {
        if (const OrvSharedPtr<ConditionOptions> lasting = ConditionOptions::FindLasting(treatment)) {
            m_options = HeldOptions(HeldOptions::Lasting{*lasting});
            return;
        }
    }
    const ConditionOptions& options = GetConditionOptions();
    if (typeid(options) != typeid(ConditionOptions)) {
        const std::unique_ptr<ConditionOptions> changed = options.Clone();
        changed->SetTreatmentOfUnspecifiedEnum(treatment);
        m_options = HeldOptions(*changed);
        return;
    }
    ConditionOptions changed = options;
    changed.SetTreatmentOfUnspecifiedEnum(treatment);
    m_options = HeldOptions(changed);
}

namespace {

/// A counted copy, as a condition holds one.
OrvSharedPtr<ConditionOptions> CountedCopyOf(const ConditionOptions& options) {
    // Options of a derived class answer for themselves: only their own clone keeps that.
    if (typeid(options) != typeid(ConditionOptions)) {
        return OrvSharedPtr<ConditionOptions>(options.Clone());
    }
    return MakeShared<ConditionOptions>(options);
}

/// The lasting options that stand for these, if any: options of a derived class answer for themselves.
ConditionOptions* LastingStandIn(const ConditionOptions& options) {
    return typeid(options) == typeid(ConditionOptions) ? ConditionOptions::FindLasting(options).get() : nullptr;
}

}  // namespace

SimpleCondition::HeldOptions::HeldOptions(const ConditionOptions& options) {
    ConditionOptions* const lasting = LastingStandIn(options);
    m_word =
        lasting != nullptr ? reinterpret_cast<std::uintptr_t>(lasting) : Mark(CountedCopyOf(options).ReleaseBlock());
}

SimpleCondition::HeldOptions::HeldOptions(Lasting lasting) noexcept
    : m_word(reinterpret_cast<std::uintptr_t>(&lasting.options)) {}

std::uintptr_t SimpleCondition::HeldOptions::Mark(SharedPtrControlBlock* counted) noexcept {
    static_assert(alignof(ConditionOptions) > kCountedBit && alignof(SharedPtrControlBlock) > kCountedBit,
                  "the mark needs a bit that no such address sets");
    return reinterpret_cast<std::uintptr_t>(counted) | kCountedBit;
}

SimpleCondition::HeldOptions::HeldOptions(const HeldOptions& other) noexcept : m_word(other.m_word) {
    if (!IsLasting()) {
        ++Block()->count;
    }
}

SimpleCondition::HeldOptions& SimpleCondition::HeldOptions::operator=(HeldOptions other) noexcept {
    std::swap(m_word, other.m_word);
    return *this;
}

SimpleCondition::HeldOptions::~HeldOptions() {
    if (!IsLasting() && --Block()->count == 0) {
        DestroySharedObject(Block());
    }
}

CXString SimpleCondition::GetSubjectDebugDisplayString() const {
    return m_state ? m_state->GetSettingIdentifier().GetDumpDisplayString() : m_feature->GetDebugDisplayString();
}

bool SimpleCondition::IsCapabilityConstraint(const ConstraintMkII* constraint) {
    const ConstraintMkIIOptions& options = constraint->GetConstraintOptions();
    const auto& type = options.GetConstraintTypeIfPresent();
    const auto& removal = options.GetCapabilityRemovalIfPresent();
    return (!type || *type == ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION) &&
           (!removal || *removal != ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL);
}

bool SimpleCondition::IsCapabilityConstraint(ConditionStateEnum requested, const ConstraintMkII* constraint) {
    return (requested == CONDITION_STATE_FORCED_FALSE || requested == CONDITION_STATE_FORCED_TRUE) &&
           IsCapabilityConstraint(constraint);
}

}  // namespace orvane
