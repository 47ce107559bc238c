#include "orvane/Settings/Filters/AnnotationDefinitionAttributeFilter.h"

namespace orvane {
namespace {

constexpr tagFeatureEnum kAnnotationFeatures[] = {
    FEAT_ANNOTATION_NAME,
    FEAT_ANNOTATION_VERSION,
    FEAT_ANNOTATION_ELEMENT_COL,
    FEAT_ANNOTATION_TYPE,
    FEAT_ANNOTATION_X_OFFSET,
    FEAT_ANNOTATION_Y_OFFSET,
    FEAT_ANNOTATION_X_OFFSET_INCHES,
    FEAT_ANNOTATION_Y_OFFSET_INCHES,
    FEAT_ANNOTATION_TIME_STAMP_FORMAT_FIELDS_IN_XML,
    FEAT_ANNOTATION_TEXT,
    FEAT_ANNOTATION_ANGLE,
    FEAT_ANNOTATION_PICTURE_SCALE,
    FEAT_ANNOTATION_PICTURE_BRIGHTNESS,
    FEAT_ANNOTATION_JUSTIFY,
    FEAT_ANNOTATION_RGB,
    FEAT_ANNOTATION_FONT_NAME,
    FEAT_ANNOTATION_FONT_SIZE,
    FEAT_ANNOTATION_FONT_CHARACTER_SET,
    FEAT_ANNOTATION_DRAWMODE,
    FEAT_ANNOTATION_BLEND_TRANSPARENCY,
    FEAT_ANNOTATION_FIRSTPAGE,
    FEAT_ANNOTATION_RENDER_ORDER,
    FEAT_ANNOTATION_DATE_SEPARATOR,
    FEAT_ANNOTATION_TIME_SEPARATOR,
};

}  // namespace

AnnotationDefinitionAttributeFilter::AnnotationDefinitionAttributeFilter(const FeaturePolicies& policies,
                                                                         tagFeatureEnum annotationParent,
                                                                         IncludeOrExcludeContextsEnum contexts,
                                                                         IncludeOrExcludeFeaturesEnum features)
    : CustomAttributeFilter("AnnotationDefinitionAttributeFilter", policies, contexts, features,
                            DriverVersionAttributes::E_DRIVER_DATA_ANNOTATION_DEFINITION, E_ALLOW_ONLY_SPECIFIED) {
    const SettingIds leaves = GetParticipatingSettingIds(annotationParent);
    for (const Side side : {Side::kExport, Side::kImport}) {
        ListLeaves(side, leaves, {SettingIdentifier(FEAT_ANNOTATION_NAME)});
    }
}

CustomAttributeFilter::SettingIds AnnotationDefinitionAttributeFilter::GetParticipatingSettingIds(
    tagFeatureEnum annotationParent) {
    SettingIds identifiers = {MakeShared<FeatureId>(annotationParent)};
    for (const tagFeatureEnum feature : kAnnotationFeatures) {
        identifiers.push_back(MakeShared<FeatureId>(feature));
    }
    return identifiers;
}

}  // namespace orvane
