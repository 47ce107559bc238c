#include "orvane/Settings/Filters/PublicDocSettingsAttributeFilter.h"

#include <algorithm>

#include "orvane/Settings/Filters/AnnotationDefinitionAttributeFilter.h"

namespace orvane {
namespace {

const std::vector<SettingIdentifier>& GetPublicPaths() {
    static const std::vector<SettingIdentifier> kPaths = {
        FEAT_JOB_PASSWORD,
        FEAT_JOB_TYPE,
        FEAT_FINISHING_BOOKLET,
        FEAT_FINISHING_FOLD,
        FEAT_FINISHING_4_STAPLES,
        FEAT_FINISHING_CENTER_STAPLE,
        FEAT_FINISHING_HOLE_PUNCH,
        FEAT_FINISHING_2_HOLE_PUNCH,
        FEAT_FINISHING_3_HOLE_PUNCH,
        FEAT_FINISHING_4_HOLE_PUNCH,
        FEAT_FINISHING_COIL_PUNCH,
        FEAT_FINISHING_UNSPECIFIED,
        FEAT_BOOKLET,
        FEAT_OUTLINES,
        FEAT_SIDES_IMAGED,
        FEAT_PRINT_QUALITY_LEVEL,
        FEAT_MEDIA_COL,
        {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT},
        FEAT_FIT_TO_NEW_SIZE_PRINT_TICKET_KEYWORD,
        FEAT_HOLD_FOR_AUTHENTICATION,
        FEAT_APPLICATION_UI_MODE,
        FEAT_JOB,
    };
    return kPaths;
}

constexpr tagFeatureEnum kAnnotationElementMembers[] = {
    FEAT_ANNOTATION_TYPE,
    FEAT_ANNOTATION_X_OFFSET,
    FEAT_ANNOTATION_Y_OFFSET,
    FEAT_ANNOTATION_X_OFFSET_INCHES,
    FEAT_ANNOTATION_Y_OFFSET_INCHES,
    FEAT_ANNOTATION_TIME_STAMP_FORMAT_FIELDS_IN_XML,
    FEAT_ANNOTATION_TEXT,
    FEAT_ANNOTATION_PICTURE_SCALE,
    FEAT_ANNOTATION_PICTURE_BRIGHTNESS,
    FEAT_ANNOTATION_ANGLE,
    FEAT_ANNOTATION_JUSTIFY,
    FEAT_ANNOTATION_RGB,
    FEAT_ANNOTATION_FONT_NAME,
    FEAT_ANNOTATION_FONT_SIZE,
    FEAT_ANNOTATION_FONT_CHARACTER_SET,
    FEAT_ANNOTATION_DRAWMODE,
    FEAT_ANNOTATION_BLEND_TRANSPARENCY,
    FEAT_ANNOTATION_FIRSTPAGE,
    FEAT_ANNOTATION_RENDER_ORDER,
};

}  // namespace

PublicDocSettingsAttributeFilter::PublicDocSettingsAttributeFilter(const FeaturePolicies& policies,
                                                                   tagFeatureEnum annotationParent,
                                                                   IncludeOrExcludeContextsEnum contexts,
                                                                   IncludeOrExcludeFeaturesEnum features)
    : GroupAttributeFilter("PublicDocSettingsAttributeFilter", policies, contexts, features,
                           E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV),
      m_annotations(policies, contexts, IOEFE_INCLUSIVE, DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE,
                    E_ALLOW_ONLY_SPECIFIED) {
    const tagFeatureEnum otherParent =
        annotationParent == FEAT_ANNOTATION_COL ? FEAT_ANNOTATION_FAX_COL : FEAT_ANNOTATION_COL;
    auto leaves = AnnotationDefinitionAttributeFilter::GetParticipatingSettingIds(annotationParent);
    m_annotations.ListLeaves(Side::kImport, leaves);
    m_annotations.ListLeaves(Side::kImport, {MakeShared<FeatureId>(otherParent)});

    std::erase_if(leaves, [](const auto& leaf) { return leaf->GetFeatureEnum() == FEAT_ANNOTATION_NAME; });
    m_annotations.ListLeaves(Side::kExport, leaves);
}

std::vector<SettingIdentifier> PublicDocSettingsAttributeFilter::GetParticipatingFeatures() {
    return GetPublicPaths();
}

std::vector<SettingIdentifier> PublicDocSettingsAttributeFilter::GetAnnotationParticipatingFeatures(
    tagFeatureEnum annotationParent) {
    std::vector<SettingIdentifier> paths = {
        annotationParent,
        {annotationParent, FEAT_ANNOTATION_NAME},
        {annotationParent, FEAT_ANNOTATION_VERSION},
        {annotationParent, FEAT_ANNOTATION_ELEMENT_COL},
    };
    for (const tagFeatureEnum member : kAnnotationElementMembers) {
        if (member != FEAT_ANNOTATION_FIRSTPAGE || annotationParent == FEAT_ANNOTATION_COL) {
            paths.emplace_back(annotationParent, FEAT_ANNOTATION_ELEMENT_COL, 0, member);
        }
    }
    paths.emplace_back(FEAT_ANNOTATION_DATE_SEPARATOR);
    paths.emplace_back(FEAT_ANNOTATION_TIME_SEPARATOR);
    return paths;
}

bool PublicDocSettingsAttributeFilter::BelongsToGroup(const SettingIdentifier& setting, Side side) const {
    if (std::ranges::count(GetPublicPaths(), setting) != 0) {
        return true;
    }
    if (side == Side::kImport) {
        return m_annotations.IsIncludedForImport(setting);
    }
    return DriverVersionAttributes::IsDriverVersionAttributeFeatureOrChildOfOne(
               setting, DriverVersionAttributes::E_DRIVER_DATA_ORVANE_PUBLIC_DOC_SETTINGS_API) ||
           m_annotations.IsIncludedForExport(setting);
}

}  // namespace orvane
