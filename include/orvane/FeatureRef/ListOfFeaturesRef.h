#pragma once

#include <memory>

#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/BytesFeatureRef.h"
#include "orvane/FeatureRef/DateTimeFeatureRef.h"
#include "orvane/FeatureRef/DimensionFeatureRef.h"
#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeFeatureRef.h"
#include "orvane/FeatureRef/RangeOfDimensionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {

class ListOfValuesRef;

/// The handle on a collection, the job included (the empty path), and the maker of handles on its members.
///
///     ListOfFeaturesRef job = services.GetFeatures();
///     job.GetIntegerFeature(FEAT_COPIES).SetValue(2);
///     job.GetFeature(FEAT_MEDIA_TYPE);                 // a handle on FEAT_MEDIA_COL / FEAT_MEDIA_TYPE
///
/// A member is named by its feature, or by a context that is appended to this handle's path as it stands (it is
/// never matched against the path). Each typed getter raises `CPExceptionFeatureIsOfADifferentType` for a member
/// of another syntax; the syntax of a list is that of its items, and only the list-of-values getters take the list
/// as a whole. Child handles work on the same settings instance, and may outlive this one.
class ORVANE_API ListOfFeaturesRef final : public FeatureRef {
public:
    ListOfFeaturesRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    ListOfFeaturesRef(const ListOfFeaturesRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_LIST_OF_FEATURES; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<ListOfFeaturesRef>(*this); }

    // Members by feature. `FEAT_JOB` names this collection itself.

    ListOfFeaturesRef GetListOfFeatures(const FeatureId& feature) const;
    ListOfValuesRef GetListOfValues(const FeatureId& feature) const;
    OptionFeatureRef GetOptionFeature(const FeatureId& feature) const;
    IntegerFeatureRef GetIntegerFeature(const FeatureId& feature) const;
    DimensionFeatureRef GetDimensionFeature(const FeatureId& feature) const;
    BooleanFeatureRef GetBooleanFeature(const FeatureId& feature) const;
    StringFeatureRef GetStringFeature(const FeatureId& feature) const;
    ResolutionFeatureRef GetResolutionFeature(const FeatureId& feature) const;
    BytesFeatureRef GetBytesFeature(const FeatureId& feature) const;
    DateTimeFeatureRef GetDateTimeFeature(const FeatureId& feature) const;
    RangeFeatureRef GetRangeFeature(const FeatureId& feature) const;
    RangeOfDimensionFeatureRef GetRangeOfDimensionFeature(const FeatureId& feature) const;

    // Members by context. The list-of-values getter refuses a context whose last step names an item.

    ListOfFeaturesRef GetListOfFeaturesFromContext(const SettingIdentifier& context) const;
    ListOfValuesRef GetListOfValuesFromContext(const SettingIdentifier& context) const;
    OptionFeatureRef GetOptionFeatureFromContext(const SettingIdentifier& context) const;
    IntegerFeatureRef GetIntegerFeatureFromContext(const SettingIdentifier& context) const;
    DimensionFeatureRef GetDimensionFeatureFromContext(const SettingIdentifier& context) const;
    BooleanFeatureRef GetBooleanFeatureFromContext(const SettingIdentifier& context) const;
    StringFeatureRef GetStringFeatureFromContext(const SettingIdentifier& context) const;
    ResolutionFeatureRef GetResolutionFeatureFromContext(const SettingIdentifier& context) const;
    BytesFeatureRef GetBytesFeatureFromContext(const SettingIdentifier& context) const;
    DateTimeFeatureRef GetDateTimeFeatureFromContext(const SettingIdentifier& context) const;
    RangeFeatureRef GetRangeFeatureFromContext(const SettingIdentifier& context) const;
    RangeOfDimensionFeatureRef GetRangeOfDimensionFeatureFromContext(const SettingIdentifier& context) const;

    /// The handle whose class suits the member. A media feature is reached through `FEAT_MEDIA_COL`, which is added
    /// unless this collection is that one.
    std::unique_ptr<FeatureRef> GetFeature(const FeatureId& feature) const;
    std::unique_ptr<FeatureRef> GetFeatureFromContext(const SettingIdentifier& context) const;

    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<ListOfFeaturesCapability> GetListOfFeaturesCapabilities() const;

    /// The default collection; without one, an empty collection that is specified. A default that is no collection
    /// raises `CPExceptionFeatureIsOfADifferentType`.
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;
    /// Stores the default collection, in one transaction. A default that is no collection stores nothing.
    void RestoreToDefaultValue();

    /// The path under which the defaults of the setting are kept. This handle's path plays no part.
    std::unique_ptr<SettingIdentifier> GetAppropriateFeatureForDefaults(const SettingIdentifier& setting) const;

    // The size of the job's output, from its media size, else from the application's. They answer alike on every
    // collection of one settings instance, and are true only when both lengths, or the option, are specified.

    bool GetJobLevelEffectiveOutputSizeDimensions(Dimension& width, Dimension& height) const;
    bool GetJobLevelEffectiveOutputSizeDimensionsDuringUpgradeProcessingForJotifImport(Dimension& width,
                                                                                       Dimension& height) const;
    bool GetJobLevelEffectiveOutputSizeOption(ValueId& size) const;
    bool GetJobLevelEffectiveOutputSizeOptionDuringUpgradeProcessingForJotifImport(ValueId& size) const;

private:
    ListOfFeaturesRef& operator=(const ListOfFeaturesRef&) = default;

    /// This path followed by the member, nothing for `FEAT_JOB`.
    SettingIdentifier GetMemberPath(const FeatureId& feature) const;
    /// This path followed by the context, whose capability type it takes.
    SettingIdentifier GetContextPath(const SettingIdentifier& context) const;
    std::unique_ptr<FeatureRef> GetFeatureRefBySyntax(const SettingIdentifier& path) const;
    bool GetJobLevelEffectiveOutputSizeDimensionsHelper(Dimension& width, Dimension& height, bool duringUpgrade) const;
    bool GetJobLevelEffectiveOutputSizeOptionHelper(ValueId& size, bool duringUpgrade) const;
};

}  // namespace orvane
