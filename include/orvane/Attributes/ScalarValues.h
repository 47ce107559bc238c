/// The values that hold one plain datum.
///
/// Each is unspecified when made empty, and specified when made from a datum or a text or after a setter. Reading a
/// text never fails: what does not parse gives false, zero or no bytes.

#pragma once

#include <cstdint>
#include <utility>

#include "orvane/Attributes/TypedValue.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Platform/Number.h"
#include "orvane/Platform/UtcTime.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

template <typename Self, typename Datum, AttributeValueEnum Syntax>
class ScalarValue : public TypedValue<Self, Datum, Syntax> {
public:
    const Datum& GetValue() const noexcept { return this->m_contents; }
    /// Counts as a change even when the datum is the one already held.
    void SetValue(Datum datum) { this->Store(std::move(datum)); }

protected:
    ScalarValue() = default;
    explicit ScalarValue(Datum datum) : TypedValue<Self, Datum, Syntax>(std::move(datum), true) {}
};

class ORVANE_API BooleanValue final : public ScalarValue<BooleanValue, bool, AVTE_BOOLEAN>,
                                      public Pooled<BooleanValue> {
public:
    BooleanValue() = default;
    explicit BooleanValue(bool value) : ScalarValue(value) {}
    /// True for exactly "true", "TRUE", "1" and "yes".
    explicit BooleanValue(const CXString& text);
    /// Without these a literal would be taken for a `bool`.
    explicit BooleanValue(const wchar_t* text) : BooleanValue(CXString(text)) {}
    explicit BooleanValue(const char* text) : BooleanValue(CXString(text)) {}

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

class ORVANE_API IntegerValue final : public ScalarValue<IntegerValue, std::int32_t, AVTE_INTEGER>,
                                      public Pooled<IntegerValue> {
public:
    IntegerValue() = default;
    explicit IntegerValue(std::int32_t value) : ScalarValue(value) {}
    /// A fraction is rounded.
    explicit IntegerValue(const CXString& text) : ScalarValue(Number(text).GetIntValue()) {}

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

class ORVANE_API DimensionValue final : public ScalarValue<DimensionValue, Dimension, AVTE_DIMENSION>,
                                        public Pooled<DimensionValue> {
public:
    DimensionValue() = default;
    explicit DimensionValue(const Dimension& length) : ScalarValue(length) {}
    DimensionValue(const CXString& text, Dimension::UnitsEnum units) : ScalarValue(Dimension(text, units)) {}
    DimensionValue(Number number, Dimension::UnitsEnum units) : ScalarValue(Dimension(number, units)) {}

    /// In whole hundredths of a millimetre.
    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

class ORVANE_API StringValue final : public ScalarValue<StringValue, CXString, AVTE_STRING>,
                                     public Pooled<StringValue> {
public:
    StringValue() = default;
    explicit StringValue(CXString text) : ScalarValue(std::move(text)) {}

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

class ORVANE_API BytesValue final : public ScalarValue<BytesValue, ByteBuffer, AVTE_BYTES> {
public:
    BytesValue() = default;
    explicit BytesValue(ByteBuffer bytes) : ScalarValue(std::move(bytes)) {}

    /// The bytes as UTF-8 text.
    CXString GetValueAsString() const { return GetValue().getAsCXStringFromUtf8Buffer(); }
    void SetValueFromString(const CXString& text);

    /// The bytes as hexadecimal digits. A text that is not such digits leaves the bytes as they were.
    static BytesValue createFromSemtraString(const CXString& digits);
    void SetFromSemtraString(const CXString& digits);
    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

class ORVANE_API DateTimeValue final : public ScalarValue<DateTimeValue, UtcTime, AVTE_DATETIME> {
public:
    /// Holds the present moment.
    DateTimeValue() = default;
    explicit DateTimeValue(const UtcTime& time) : ScalarValue(time) {}

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

}  // namespace orvane
