/*
 * Gives attribute values their common behaviour: the checked conversion to a list, the specified
 * flag and the text for dumps. The contents in a dump come from the value's own DescribeContents
 * and are framed here with the type and the flag. The owning attribute tells which feature the
 * value belongs to, and that decides whether a mask replaces the contents.
 */
#include "orvane/Attributes/AttributeValue.h"

#include <utility>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/Secrets.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

/// The feature that an attribute stands for: its own, or that of the list of which it is an item.
tagFeatureEnum FeatureOf(const Transactor* attribute) {
    const AttributeId* id = attribute != nullptr ? attribute->GetAttributeIdPtr() : nullptr;
    if (id == nullptr) {
        return FEAT_ANY;
    }
    // A list item's identifier names no feature, so the search climbs to the enclosing attribute
    // until it meets another kind of identifier or no parent.
    if (id->As<ListOfValuesItemId>() != nullptr) {
        return FeatureOf(attribute->GetParentTransactorPtr());
    }
    const FeatureId* feature = id->As<FeatureId>();
    return feature != nullptr ? feature->GetFeatureEnum() : FEAT_ANY;
}

}  // namespace

AttributeValue::~AttributeValue() = default;

const ListValue& AttributeValue::GetListValue() const {
    if (!IsList()) {
        Raise<CPExceptionAttributeValueTypeMismatch>("Can't convert a '%s' object to a ListValue!",
                                                     GetTypeDebugDisplayString(false));
    }
    return static_cast<const ListValue&>(*this);
}

ListValue& AttributeValue::GetListValue() {
    return const_cast<ListValue&>(std::as_const(*this).GetListValue());
}

void AttributeValue::SetIsSpecified(bool isSpecified) {
    // A refusal is silent and comes before the bracket opens, so it leaves the flag as it was.
    // Clearing the flag is never refused.
    if (isSpecified && !OkToSetToSpecified()) {
        return;
    }
    const ChangeBracket change(m_transactor);
    m_isSpecified = isSpecified;
}

CXString AttributeValue::GetDumpDisplayString(bool verbose) const {
    return GetDumpDisplayString(verbose, FeatureOf(m_transactor));
}

CXString AttributeValue::GetDumpDisplayString(bool verbose, tagFeatureEnum feature) const {
    // The mask applies to single values only. A list describes itself even under a secret feature,
    // while its items resolve to that same feature and are masked one by one.
    const CXString contents = IsSecretFeature(feature) && !IsList() ? kSecretMask : DescribeContents(verbose);
    if (verbose) {
        return formatToCXString("%s%s %s", GetTypeDebugDisplayString(true), m_isSpecified ? "" : " <unspecified>",
                                contents);
    }
    return formatToCXString("%s %s", m_isSpecified ? "" : "<unspecified>", contents);
}

CXString AttributeValue::GetDebugDisplayString(AttributeValueEnum syntax, bool shortForm) {
    return GetSyntaxDebugDisplayString(syntax, shortForm);
}

AttributeValueLessComparison::~AttributeValueLessComparison() = default;

bool AttributeValueLessComparison::operator()(const AttributeValue& a, const AttributeValue& b) const {
    return a.LessThan(b);
}

}  // namespace orvane
