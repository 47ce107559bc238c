#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/BytesFeatureRef.h"
#include "orvane/FeatureRef/DateTimeFeatureRef.h"
#include "orvane/FeatureRef/DimensionFeatureRef.h"
#include "orvane/FeatureRef/FeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeCapability.h"
#include "orvane/FeatureRef/RangeFeatureRef.h"
#include "orvane/FeatureRef/RangeOfDimensionFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"

namespace orvane {

/// The handle on a list setting as a whole: its items by position, their deletion and their order.
///
///     ListOfValuesRef exceptions = job.GetListOfValues(FEAT_PAGE_EXCEPTION);
///     exceptions.CreateListOfFeatures().GetIntegerFeature(FEAT_COPIES).SetValue(2);
///     exceptions.DeleteItem(0);
///
/// An item handle addresses a position, not an item: after a deletion or a swap it reads whatever stands there. A
/// creator only chooses the position after the last item; the item comes into being when a value is first written
/// through the handle it returns. A typed getter or creator raises `CPExceptionFeatureIsOfADifferentType` for a list
/// whose items have another syntax. A path names items up to 32767: beyond, each item operation raises
/// `CPExceptionIndexOutOfBounds`. Each change is one transaction, which is kept also when the change fails.
class ORVANE_API ListOfValuesRef final : public FeatureRef {
public:
    ListOfValuesRef(const FeatureRefComponents& components, const SettingIdentifier& path);
    ListOfValuesRef(const ListOfValuesRef& other) = default;

    FeatureRefEnum GetFeatureRefType() const override { return FEATURE_REF_LIST_OF_VALUES; }
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<ListOfValuesRef>(*this); }

    std::uint32_t GetNumItems() const;
    /// The kind of the items' handles. A syntax that no handle takes raises `CPExceptionFeatureIsOfADifferentType`.
    FeatureRefEnum GetContainedFeatureRefType() const;

    /// The snapshot of the list setting, whatever its items.
    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override;
    std::unique_ptr<RangeCapability> GetRangeCapabilities() const;
    /// The default list; without one, or for a default that is no list, an empty list that is specified.
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum assert) const override;

    // Items. A creator without a position takes the one after the last item.

    ListOfFeaturesRef GetListOfFeatures(std::uint32_t item) const;
    ListOfFeaturesRef CreateListOfFeatures() const;
    ListOfFeaturesRef CreateListOfFeatures(std::uint32_t item) const { return GetListOfFeatures(item); }
    OptionFeatureRef GetOptionFeature(std::uint32_t item) const;
    OptionFeatureRef CreateOptionFeature() const;
    OptionFeatureRef CreateOptionFeature(std::uint32_t item) const { return GetOptionFeature(item); }
    IntegerFeatureRef GetIntegerFeature(std::uint32_t item) const;
    IntegerFeatureRef CreateIntegerFeature() const;
    IntegerFeatureRef CreateIntegerFeature(std::uint32_t item) const { return GetIntegerFeature(item); }
    DimensionFeatureRef GetDimensionFeature(std::uint32_t item) const;
    DimensionFeatureRef CreateDimensionFeature() const;
    DimensionFeatureRef CreateDimensionFeature(std::uint32_t item) const { return GetDimensionFeature(item); }
    BooleanFeatureRef GetBooleanFeature(std::uint32_t item) const;
    BooleanFeatureRef CreateBooleanFeature() const;
    BooleanFeatureRef CreateBooleanFeature(std::uint32_t item) const { return GetBooleanFeature(item); }
    StringFeatureRef GetStringFeature(std::uint32_t item) const;
    StringFeatureRef CreateStringFeature() const;
    StringFeatureRef CreateStringFeature(std::uint32_t item) const { return GetStringFeature(item); }
    ResolutionFeatureRef GetResolutionFeature(std::uint32_t item) const;
    ResolutionFeatureRef CreateResolutionFeature() const;
    ResolutionFeatureRef CreateResolutionFeature(std::uint32_t item) const { return GetResolutionFeature(item); }
    BytesFeatureRef GetBytesFeature(std::uint32_t item) const;
    BytesFeatureRef CreateBytesFeature() const;
    BytesFeatureRef CreateBytesFeature(std::uint32_t item) const { return GetBytesFeature(item); }
    DateTimeFeatureRef GetDateTimeFeature(std::uint32_t item) const;
    DateTimeFeatureRef CreateDateTimeFeature() const;
    DateTimeFeatureRef CreateDateTimeFeature(std::uint32_t item) const { return GetDateTimeFeature(item); }
    RangeFeatureRef GetRangeFeature(std::uint32_t item) const;
    RangeFeatureRef CreateRangeFeature() const;
    RangeFeatureRef CreateRangeFeature(std::uint32_t item) const { return GetRangeFeature(item); }
    RangeOfDimensionFeatureRef GetRangeOfDimensionFeature(std::uint32_t item) const;
    RangeOfDimensionFeatureRef CreateRangeOfDimensionFeature() const;
    RangeOfDimensionFeatureRef CreateRangeOfDimensionFeature(std::uint32_t item) const {
        return GetRangeOfDimensionFeature(item);
    }

    /// The handle whose class suits the items.
    std::unique_ptr<FeatureRef> GetFeature(std::uint32_t item) const;
    std::unique_ptr<FeatureRef> CreateFeature() const;
    std::unique_ptr<FeatureRef> CreateFeature(std::uint32_t item) const { return GetFeature(item); }

    // Changes. A position at or after the end raises `CPExceptionIndexOutOfBounds`, and nothing is deleted.

    /// Deletes the item that the handle's path names, in this handle's settings, whichever list it lies in.
    void DeleteItem(const FeatureRef& item);
    void DeleteItem(std::uint32_t item);
    /// The positions are those before the call; each is deleted once.
    void DeleteSpecificItems(const std::vector<std::uint32_t>& items);
    void DeleteAllItems();
    /// Does nothing unless both items exist.
    void SwapItems(const ListOfValuesItemId& first, const ListOfValuesItemId& second);

private:
    ListOfValuesRef& operator=(const ListOfValuesRef&) = default;

    /// This path with the item on its leaf. Raises `CPExceptionIndexOutOfBounds` beyond what a path can name.
    SettingIdentifier GetItemPath(std::uint32_t item) const;
};

}  // namespace orvane
