#include "orvane/Settings/ListOfAttributesLessThanComparator.h"

#include "orvane/Settings/Settings.h"

namespace orvane {

bool ListOfAttributesLessThanComparator::operator()(const AttributeValue& a, const AttributeValue& b) const {
    if (a.As<ListOfAttributes>() == nullptr || b.As<ListOfAttributes>() == nullptr) {
        return false;
    }
    const AttributeValue* left = FindSpecifiedValue(a);
    const AttributeValue* right = FindSpecifiedValue(b);
    return right != nullptr && (left == nullptr || left->LessThan(*right));
}

const AttributeValue* ListOfAttributesLessThanComparator::FindSpecifiedValue(const AttributeValue& collection) const {
    bool containerUnspecified = false;
    const Attribute* leaf =
        Settings::FindSpecifiedLeafAttributePtr(collection.GetListValue(), m_valuePath, containerUnspecified);
    return leaf != nullptr && leaf->HasSpecifiedValue() ? leaf->GetValue() : nullptr;
}

}  // namespace orvane
