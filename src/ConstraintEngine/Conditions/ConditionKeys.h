/// How the conditions whose operands a handler fills (media sizes by range or by type, trays by type) are told apart
/// and ordered as the handler's keys: by the setting they read, then by their treatment of the unspecified value, then
/// by what the class itself asks for.
#pragma once

#include <compare>
#include <cstdint>

#include "orvane/ConstraintEngine/Conditions/SimpleCondition.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane::condition_keys {

/// The condition's treatment of the unspecified value, as a number to order by.
inline std::int32_t TreatmentOf(const SimpleCondition& condition) {
    return static_cast<std::int32_t>(condition.GetConditionOptions().GetInterpretedTreatmentOfUnspecified());
}

inline std::strong_ordering CompareTreatments(const SimpleCondition& mine, const SimpleCondition& theirs) {
    return TreatmentOf(mine) <=> TreatmentOf(theirs);
}

/// The setting of the bound feature state; before binding, the setting made of `unbound`.
template <typename... Unbound>
OrvSharedPtr<SettingIdentifier> BoundSettingOr(const SimpleCondition& condition, const Unbound&... unbound) {
    const OrvSharedPtr<FeatureInfo>& state = condition.GetFeatureInfo();
    return state ? MakeShared<SettingIdentifier>(state->GetSettingIdentifier())
                 : MakeShared<SettingIdentifier>(unbound...);
}

/// The same media-size setting and the same treatment of the unspecified value.
template <typename Condition>
bool HaveSameSettingAndTreatment(const Condition& mine, const Condition& theirs) {
    return *mine.GetMediaSizeOptionFeature() == *theirs.GetMediaSizeOptionFeature() &&
           TreatmentOf(mine) == TreatmentOf(theirs);
}

/// The media-size setting decides first; the class's own order only between conditions on one setting.
template <typename Condition>
bool IsLessBySettingFirst(const Condition& mine, const Condition& theirs) {
    const OrvSharedPtr<SettingIdentifier> setting = mine.GetMediaSizeOptionFeature();
    const OrvSharedPtr<SettingIdentifier> other = theirs.GetMediaSizeOptionFeature();
    if (!(*setting == *other)) {
        return *setting < *other;
    }
    return mine.IsLessExceptSetting(theirs);
}

}  // namespace orvane::condition_keys
