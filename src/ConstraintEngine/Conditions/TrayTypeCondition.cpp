/*
 * Specialises the multi-value condition for a tray type: it starts with an empty value set and
 * carries the type and a handler alongside. Cloning either copies the condition whole or rebuilds
 * it from its constructor arguments. Equality and ordering of two tray type conditions look at the
 * treatment and the tray type.
 */
#include "orvane/ConstraintEngine/Conditions/TrayTypeCondition.h"

#include "ConstraintEngine/Conditions/ConditionKeys.h"
#include "ConstraintEngine/Conditions/ConditionText.h"

namespace orvane {

using condition_keys::TreatmentOf;

// The handler is kept as a plain pointer and is not owned, so it must outlive this condition and
// its clones, which point at the same handler.
TrayTypeCondition::TrayTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                     TrayTypeEnum trayType, TrayMediaTypeHandler& handler,
                                     const ConditionOptions& options, DerivedClassEnum derivedClass)
    : MultiValueCondition(feature, comparison, ValSet(), options, derivedClass),
      m_trayType(trayType),
      m_handler(&handler) {}

TrayTypeCondition::TrayTypeCondition(const TrayTypeCondition& other) = default;

OrvSharedPtr<SettingIdentifier> TrayTypeCondition::GeInputTrayOptionFeature() const {
    return condition_keys::BoundSettingOr(*this, FEAT_MEDIA_COL, FEAT_INPUT_TRAY);
}

OrvSharedPtr<IConditionMkII> TrayTypeCondition::Clone() const {
    return MakeShared<TrayTypeCondition>(*this);
}

// Goes through the main constructor, not the copy constructor, so the new condition begins with an
// empty value set again, whatever values this one has gathered.
OrvSharedPtr<IConditionMkII> TrayTypeCondition::CloneToPreSpecializeState() const {
    return MakeShared<TrayTypeCondition>(*GetConstrainableFeature(), GetComparisonEnum(), m_trayType, *m_handler,
                                         GetConditionOptions(), DC_TRAY_TYPE_CONDITION);
}

bool TrayTypeCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    // The base comparison runs first, and the cast is reached only if it succeeds.
    return MultiValueCondition::IsEqual(other) && m_trayType == static_cast<const TrayTypeCondition&>(other).m_trayType;
}

bool TrayTypeCondition::operator==(const TrayTypeCondition& other) const {
    return this == &other || (TreatmentOf(*this) == TreatmentOf(other) && m_trayType == other.m_trayType);
}

bool TrayTypeCondition::operator<(const TrayTypeCondition& other) const {
    if (this == &other) {
        return false;
    }
    // The tray type decides only when the treatments tie, which keeps the ordering on the same two
    // keys as operator==.
    if (const auto order = condition_keys::CompareTreatments(*this, other); order != 0) {
        return order < 0;
    }
    return static_cast<std::int32_t>(m_trayType) < static_cast<std::int32_t>(other.m_trayType);
}

CXString TrayTypeCondition::GetDebugDisplayString() const {
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
    text += L" ";
    switch (m_trayType) {
        case TRAY_TYPE_MEDIA_TYPE: text += L"TRAY_TYPE_MEDIA_TYPE: " + GetValueToCompareDumpDisplayString(true); break;
        case TRAY_TYPE_TRAY: text += L"TRAY_TYPE_TRAY: " + GetValueToCompareDumpDisplayString(true); break;
        // An unlisted tray type prints no values, only the word UNKNOWN.
        default: text += L"UNKNOWN"; break;
    }
    condition_text::CloseDescription(text, GetConditionOptions(), false);
    return text;
}

}  // namespace orvane
