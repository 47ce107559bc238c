/*
 * Compares two integer ranges by their bounds and formats a range for dumps.
 */
#include "orvane/Attributes/RangeOfInteger.h"

#include "orvane/Support/Formatter.h"

namespace orvane {

RangeCompareEnum RangeOfInteger::Compare(const RangeOfInteger& other) const noexcept {
    if (*this == other) {
        return RANGE_COMPARE_EQUAL;
    }
    if (m_lower > other.m_lower) {
        // Against 1 to 10, the range 3 to 5 is within, while 3 to 12 is higher.
        return m_upper <= other.m_upper ? RANGE_COMPARE_WITHIN : RANGE_COMPARE_HIGHER;
    }
    return m_upper >= other.m_upper ? RANGE_COMPARE_CONTAINS : RANGE_COMPARE_LOWER;
}

CXString RangeOfInteger::GetDumpDisplayString(bool /*verbose*/) const {
    return formatToCXString("(%ld, %ld)", m_lower, m_upper);
}

}  // namespace orvane
