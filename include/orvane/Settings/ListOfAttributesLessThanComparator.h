#pragma once

#include <utility>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Orders collections by one value inside each. Those in which it is missing or unspecified come first, and tie.
/// A value that is no collection ties with everything.
class ORVANE_API ListOfAttributesLessThanComparator final : public AttributeValueLessComparison {
public:
    /// The path leads from a collection to the value.
    explicit ListOfAttributesLessThanComparator(SettingIdentifier valuePath) : m_valuePath(std::move(valuePath)) {}

    bool operator()(const AttributeValue& a, const AttributeValue& b) const override;

private:
    const AttributeValue* FindSpecifiedValue(const AttributeValue& collection) const;

    SettingIdentifier m_valuePath;
};

}  // namespace orvane
