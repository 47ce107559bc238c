#include "orvane/ConstraintEngine/Conditions/TrayTypeCondition.h"

#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane {

namespace {

std::int32_t TreatmentOf(const SimpleCondition& condition) {
    return condition.GetConditionOptions().GetInterpretedTreatmentOfUnspecified();
}

}  // namespace

TrayTypeCondition::TrayTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                     TrayTypeEnum trayType, TrayMediaTypeHandler& handler,
                                     const ConditionOptions& options, DerivedClassEnum derivedClass)
    : MultiValueCondition(feature, comparison, ValSet(), options, derivedClass),
      m_trayType(trayType),
      m_handler(&handler) {}

TrayTypeCondition::TrayTypeCondition(const TrayTypeCondition& other) = default;

OrvSharedPtr<SettingIdentifier> TrayTypeCondition::GeInputTrayOptionFeature() const {
    const OrvSharedPtr<FeatureInfo>& state = GetFeatureInfo();
    return state ? MakeShared<SettingIdentifier>(state->GetSettingIdentifier())
                 : MakeShared<SettingIdentifier>(FEAT_MEDIA_COL, FEAT_INPUT_TRAY);
}

OrvSharedPtr<IConditionMkII> TrayTypeCondition::Clone() const {
    return MakeShared<TrayTypeCondition>(*this);
}

OrvSharedPtr<IConditionMkII> TrayTypeCondition::CloneToPreSpecializeState() const {
    return MakeShared<TrayTypeCondition>(*GetConstrainableFeature(), GetComparisonEnum(), m_trayType, *m_handler,
                                         GetConditionOptions(), DC_TRAY_TYPE_CONDITION);
}

bool TrayTypeCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    return MultiValueCondition::IsEqual(other) && m_trayType == static_cast<const TrayTypeCondition&>(other).m_trayType;
}

bool TrayTypeCondition::operator==(const TrayTypeCondition& other) const {
    return this == &other || (TreatmentOf(*this) == TreatmentOf(other) && m_trayType == other.m_trayType);
}

bool TrayTypeCondition::operator<(const TrayTypeCondition& other) const {
    if (this == &other) {
        return false;
    }
    if (TreatmentOf(*this) != TreatmentOf(other)) {
        return TreatmentOf(*this) < TreatmentOf(other);
    }
    return static_cast<std::int32_t>(m_trayType) < static_cast<std::int32_t>(other.m_trayType);
}

CXString TrayTypeCondition::GetDebugDisplayString() const {
    CXString text = GetSubjectDebugDisplayString();
    text += L" ";
    text += GetDebugDisplayStringForComparisonEnum(GetComparisonEnum());
    text += L" ";
    switch (m_trayType) {
        case TRAY_TYPE_MEDIA_TYPE: text += L"TRAY_TYPE_MEDIA_TYPE: " + GetValueToCompareDumpDisplayString(true); break;
        case TRAY_TYPE_TRAY: text += L"TRAY_TYPE_TRAY: " + GetValueToCompareDumpDisplayString(true); break;
        default: text += L"UNKNOWN"; break;
    }
    const CXString options = GetConditionOptions().GetDumpDisplayString(false);
    if (!options.IsEmpty()) {
        text += L" ";
        text += options;
    }
    return text;
}

}  // namespace orvane
