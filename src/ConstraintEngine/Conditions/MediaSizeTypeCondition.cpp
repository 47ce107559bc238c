#include "orvane/ConstraintEngine/Conditions/MediaSizeTypeCondition.h"

#include <algorithm>
#include <iterator>

#include "ConstraintEngine/Conditions/ConditionKeys.h"
#include "ConstraintEngine/Conditions/ConditionText.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"

namespace orvane {

namespace {

MediaSizeTypeCondition::PageSizeTypes TypesOf(PageSizeTypeEnum type) {
    if (type == PAGE_SIZE_TYPE_ANY_CUSTOM) {
        return {std::begin(kCustomPageSizeTypes), std::end(kCustomPageSizeTypes)};
    }
    return {type};
}

}  // namespace

MediaSizeTypeCondition::MediaSizeTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                               PageSizeTypeEnum type, MediaSizeTypeConditionHandler& handler,
                                               const ConditionOptions& options, DerivedClassEnum derivedClass)
    : MediaSizeTypeCondition(feature, comparison, TypesOf(type), handler, options, derivedClass) {}

MediaSizeTypeCondition::MediaSizeTypeCondition(const ConstrainableFeature& feature, tagComparisonEnum comparison,
                                               PageSizeTypes types, MediaSizeTypeConditionHandler& handler,
                                               const ConditionOptions& options, DerivedClassEnum derivedClass)
    : MultiValueCondition(feature, comparison, ValSet(), options, derivedClass),
      m_types(std::move(types)),
      m_handler(&handler) {}

MediaSizeTypeCondition::MediaSizeTypeCondition(const MediaSizeTypeCondition& other) = default;

MediaSizeTypeCondition::PageSizeTypes MediaSizeTypeCondition::ExpandPageSizeTypes(const PageSizeTypes& types) {
    PageSizeTypes expanded;
    for (const PageSizeTypeEnum type : types) {
        const PageSizeTypes kinds = TypesOf(type);
        expanded.insert(expanded.end(), kinds.begin(), kinds.end());
    }
    return expanded;
}

OrvSharedPtr<SettingIdentifier> MediaSizeTypeCondition::GetMediaSizeOptionFeature() const {
    return condition_keys::BoundSettingOr(*this, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);
}

void MediaSizeTypeCondition::Specialize(ConstraintMkII* constraint, const VecShpFeatInfoType& states,
                                        std::size_t& position, bool isTrigger) {
    MultiValueCondition::Specialize(constraint, states, position, isTrigger);
    m_handler->RegisterMediaSizeTypeCondition(*this);
}

OrvSharedPtr<IConditionMkII> MediaSizeTypeCondition::Clone() const {
    return MakeShared<MediaSizeTypeCondition>(*this);
}

OrvSharedPtr<IConditionMkII> MediaSizeTypeCondition::CloneToPreSpecializeState() const {
    return MakeShared<MediaSizeTypeCondition>(*GetConstrainableFeature(), GetComparisonEnum(), m_types, *m_handler,
                                              GetConditionOptions(), DC_MEDIA_SIZE_TYPE_CONDITION);
}

bool MediaSizeTypeCondition::IsEqual(const IConditionMkII& other) const {
    if (this == &other) {
        return true;
    }
    return MultiValueCondition::IsEqual(other) && m_types == static_cast<const MediaSizeTypeCondition&>(other).m_types;
}

bool MediaSizeTypeCondition::operator==(const MediaSizeTypeCondition& other) const {
    if (this == &other) {
        return true;
    }
    return condition_keys::HaveSameSettingAndTreatment(*this, other) && m_types == other.m_types;
}

bool MediaSizeTypeCondition::operator<(const MediaSizeTypeCondition& other) const {
    return condition_keys::IsLessBySettingFirst(*this, other);
}

bool MediaSizeTypeCondition::IsLessExceptSetting(const MediaSizeTypeCondition& other) const {
    if (const auto order = condition_keys::CompareTreatments(*this, other); order != 0) {
        return order < 0;
    }
    return std::ranges::lexicographical_compare(m_types, other.m_types);
}

CXString MediaSizeTypeCondition::GetPageSizeTypeDebugDisplayString(PageSizeTypeEnum type) {
    switch (type) {
        case PAGE_SIZE_TYPE_ORV_STD: return L"PAGE_SIZE_TYPE_ORV_STD";
        case PAGE_SIZE_TYPE_ORV_ENV: return L"PAGE_SIZE_TYPE_ORV_ENV";
        case PAGE_SIZE_TYPE_ORV_CUSTOM: return L"PAGE_SIZE_TYPE_ORV_CUSTOM";
        case PAGE_SIZE_TYPE_MS_STD: return L"PAGE_SIZE_TYPE_MS_STD";
        case PAGE_SIZE_TYPE_MS_CUSTOM: return L"PAGE_SIZE_TYPE_MS_CUSTOM";
        case PAGE_SIZE_TYPE_PRIVATE: return L"PAGE_SIZE_TYPE_PRIVATE";
        case PAGE_SIZE_TYPE_TRANSIENT: return L"PAGE_SIZE_TYPE_TRANSIENT";
        case PAGE_SIZE_TYPE_MS_DEVICE_CAPS: return L"PAGE_SIZE_TYPE_MS_DEVICE_CAPS";
        case PAGE_SIZE_TYPE_ANY_CUSTOM: return L"PAGE_SIZE_TYPE_ANY_CUSTOM";
        default: return L"UNKNOWN";
    }
}

CXString MediaSizeTypeCondition::GetDebugDisplayString() const {
    CXString text = condition_text::OpenDescription(GetSubjectDebugDisplayString(), GetComparisonEnum());
    text += L" Page Size Types: {";
    for (std::size_t k = 0; k < m_types.size(); ++k) {
        if (k != 0) {
            text += L", ";
        }
        text += GetPageSizeTypeDebugDisplayString(m_types[k]);
    }
    text += L"} Sizes of these types: ";
    text += GetValueToCompareDumpDisplayString(true);
    condition_text::CloseDescription(text, GetConditionOptions(), false);
    return text;
}

}  // namespace orvane
