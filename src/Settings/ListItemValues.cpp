#include "orvane/Settings/ListItemValues.h"

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"

namespace orvane {

std::unique_ptr<AttributeValue> CreateListItemValue(const ValueId& option) {
    return std::make_unique<OptionValue>(option);
}

std::unique_ptr<AttributeValue> CreateListItemValue(const FeatureId& feature) {
    return std::make_unique<OptionValue>(feature);
}

std::unique_ptr<AttributeValue> CreateListItemValue(const OrvSharedPtr<const FeatureId>& feature) {
    return std::make_unique<OptionValue>(feature);
}

std::unique_ptr<AttributeValue> CreateListItemValue(const Resolution& resolution) {
    return std::make_unique<ResolutionValue>(resolution.GetCrossFeedValue(), resolution.GetFeedValue(),
                                             resolution.GetUnits());
}

std::unique_ptr<AttributeValue> CreateListItemValue(const ByteBuffer& bytes) {
    return std::make_unique<BytesValue>(bytes);
}

std::unique_ptr<AttributeValue> CreateListItemValue(const UtcTime& time) {
    return std::make_unique<DateTimeValue>(time);
}

std::unique_ptr<AttributeValue> CreateListItemValue(const RangeOfInteger& range) {
    return std::make_unique<RangeOfIntegerValue>(range.GetLowerBound(), range.GetUpperBound());
}

std::unique_ptr<AttributeValue> CreateListItemValue(const PageSize& size) {
    return std::make_unique<PageSizeValue>(size.GetWidth(), size.GetLength());
}

}  // namespace orvane
