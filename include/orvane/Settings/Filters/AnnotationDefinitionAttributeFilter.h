#pragma once

#include <memory>

#include "orvane/Settings/Filters/CustomAttributeFilter.h"

namespace orvane {

/// The definition of an annotation, kept in `FEAT_ANNOTATION_COL` or in `FEAT_ANNOTATION_FAX_COL`. The annotation name
/// directly below the job is no part of it.
class ORVANE_API AnnotationDefinitionAttributeFilter final : public CustomAttributeFilter {
public:
    AnnotationDefinitionAttributeFilter(const FeaturePolicies& policies, tagFeatureEnum annotationParent,
                                        IncludeOrExcludeContextsEnum contexts, IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<AnnotationDefinitionAttributeFilter>(*this);
    }

    /// The parent, followed by the features that describe an annotation.
    static SettingIds GetParticipatingSettingIds(tagFeatureEnum annotationParent);
};

}  // namespace orvane
