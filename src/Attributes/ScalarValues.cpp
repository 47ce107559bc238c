/*
 * Converts the simple value types to their Semtra strings and to the text shown in dumps. The two
 * often match, but strings, bytes and dates are quoted in dumps, and dimensions and dates have a
 * separate dump format.
 */
#include "orvane/Attributes/ScalarValues.h"

#include "Attributes/DocumentLength.h"

namespace orvane {
namespace {

CXString Quoted(const CXString& text) {
    return L"'" + text + L"'";
}

}  // namespace

BooleanValue::BooleanValue(const CXString& text)
    : ScalarValue(text == L"true" || text == L"TRUE" || text == L"1" || text == L"yes") {}

CXString BooleanValue::GetAsSemtraString() const {
    return GetValue() ? L"true" : L"false";
}

CXString BooleanValue::DescribeContents(bool /*verbose*/) const {
    return GetAsSemtraString();
}

CXString IntegerValue::GetAsSemtraString() const {
    return Number(GetValue()).GetStringValue();
}

CXString IntegerValue::DescribeContents(bool /*verbose*/) const {
    return GetAsSemtraString();
}

CXString DimensionValue::GetAsSemtraString() const {
    return FormatDocumentLength(GetValue());
}

CXString DimensionValue::DescribeContents(bool verbose) const {
    return GetValue().GetDumpDisplayString(verbose);
}

CXString StringValue::GetAsSemtraString() const {
    return GetValue();
}

CXString StringValue::DescribeContents(bool /*verbose*/) const {
    return Quoted(GetValue());
}

// Stores the characters themselves as UTF-8, so "41" becomes two bytes, while SetFromSemtraString
// reads it as hex digits and gets one.
void BytesValue::SetValueFromString(const CXString& text) {
    SetValue(ByteBuffer::createByteBufferWithUtf8EncodedStringData(text));
}

BytesValue BytesValue::createFromSemtraString(const CXString& digits) {
    BytesValue value;
    value.SetFromSemtraString(digits);
    return value;
}

void BytesValue::SetFromSemtraString(const CXString& digits) {
    // The digits are converted in a copy, so a conversion that throws leaves the held bytes
    // unchanged.
    ByteBuffer bytes = GetValue();
    bytes.ConvertHexBinaryStringToByteBuffer(digits);
    SetValue(std::move(bytes));
}

CXString BytesValue::GetAsSemtraString() const {
    return GetValue().ConvertByteBufferToHexBinaryString();
}

CXString BytesValue::DescribeContents(bool /*verbose*/) const {
    return Quoted(GetAsSemtraString());
}

CXString DateTimeValue::GetAsSemtraString() const {
    return GetValue().GetAsIso8601String();
}

CXString DateTimeValue::DescribeContents(bool verbose) const {
    return Quoted(GetValue().GetDumpDisplayString(verbose));
}

}  // namespace orvane
