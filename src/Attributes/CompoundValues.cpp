/*
 * Turns ranges, page sizes and resolutions into text in two forms. GetAsSemtraString joins the
 * bare parts with an x, lengths being in the unit of the XML documents, while DescribeContents
 * gives a bracketed form for dumps. A range from 1 to 5 is thus 1x5 in the first and (1, 5) in the
 * second.
 */
#include "orvane/Attributes/CompoundValues.h"

#include "Attributes/DocumentLength.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

// Both lengths are counted in hundredths of a millimetre, so a side of 210 mm counts as 21000.
CXString FormatDocumentLengths(const std::pair<Dimension, Dimension>& lengths) {
    return FormatDocumentLength(lengths.first) + L"x" + FormatDocumentLength(lengths.second);
}

CXString FormatMillimetres(const Dimension& length) {
    constexpr std::uint32_t kDecimalPlaces = 2;
    return length.GetStringValue(Dimension::kMillimetres, kDecimalPlaces);
}

const char* NameOfResolutionUnits(std::int32_t units) {
    switch (units) {
        case ResolutionValue::kDotsPerInch: return "DPI";
        case ResolutionValue::kDotsPerCentimetre: return "DPCM";
        // Unknown units give an empty name instead of a failure, so a dump of 600 by 600 then
        // reads (600x600 ).
        default: return "";
    }
}

}  // namespace

CXString RangeOfIntegerValue::GetAsSemtraString() const {
    return formatToCXString("%ldx%ld", GetLowerBound(), GetUpperBound());
}

CXString RangeOfIntegerValue::DescribeContents(bool /*verbose*/) const {
    return formatToCXString("(%ld, %ld)", GetLowerBound(), GetUpperBound());
}

CXString RangeOfDimensionValue::GetAsSemtraString() const {
    return FormatDocumentLengths(m_contents);
}

CXString RangeOfDimensionValue::DescribeContents(bool verbose) const {
    return formatToCXString("(%s, %s)", GetLowerBound().GetDumpDisplayString(verbose),
                            GetUpperBound().GetDumpDisplayString(verbose));
}

PageSizeValue::PageSizeValue()
    : TypedValue({Dimension(0.0, Dimension::kInches), Dimension(0.0, Dimension::kInches)}, false) {}

CXString PageSizeValue::GetAsSemtraString() const {
    return FormatDocumentLengths(m_contents);
}

CXString PageSizeValue::DescribeContents(bool /*verbose*/) const {
    return formatToCXString("(%s,%s) mm", FormatMillimetres(GetWidth()), FormatMillimetres(GetLength()));
}

CXString ResolutionValue::GetAsSemtraString() const {
    // Cross feed precedes feed here, and the units follow as their number, not their name.
    return formatToCXString("%ldx%ldx%ld", GetCrossFeed(), GetFeed(), GetUnits());
}

CXString ResolutionValue::DescribeContents(bool /*verbose*/) const {
    return formatToCXString("(%ldx%ld %s)", GetFeed(), GetCrossFeed(), NameOfResolutionUnits(GetUnits()));
}

}  // namespace orvane
