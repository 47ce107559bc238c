/*
 * Tests, compares and orders ranges of dimensions whose bounds both belong to the range. Bounds
 * that Dimension finds equivalent in micrometres count as equal, so tiny differences do not decide
 * a result.
 */
#include "orvane/Attributes/RangeOfDimension.h"

#include <algorithm>

#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

bool AreEquivalent(const Dimension& a, const Dimension& b) {
    return Dimension::IsEquivalent(a, b, Dimension::kMicrometres);
}

// Also true when a is slightly greater but equivalent, so IsInRange accepts a value just outside a
// bound.
bool IsAtMost(const Dimension& a, const Dimension& b) {
    return a < b || AreEquivalent(a, b);
}

}  // namespace

RangeOfDimension::RangeOfDimension() : m_lower(0.0, Dimension::kMillimetres), m_upper(m_lower) {}

bool RangeOfDimension::IsInRange(const Dimension& value) const {
    return IsAtMost(m_lower, value) && IsAtMost(value, m_upper);
}

RangeCompareEnum RangeOfDimension::Compare(const RangeOfDimension& other) const {
    if (*this == other) {
        return RANGE_COMPARE_EQUAL;
    }
    if (IsAtMost(m_lower, other.m_lower)) {
        // Against 2 to 5, the range 1 to 10 contains; against 2 to 10, the range 1 to 5 is lower.
        return IsAtMost(other.m_upper, m_upper) ? RANGE_COMPARE_CONTAINS : RANGE_COMPARE_LOWER;
    }
    // Here the lower bound is clearly above the other one: against 1 to 10, 2 to 5 is within and 5
    // to 12 is higher.
    return IsAtMost(m_upper, other.m_upper) ? RANGE_COMPARE_WITHIN : RANGE_COMPARE_HIGHER;
}

RangeOfDimension RangeOfDimension::Intersect(const RangeOfDimension& other) const noexcept {
    return {std::max(m_lower, other.m_lower), std::min(m_upper, other.m_upper)};
}

bool RangeOfDimension::operator==(const RangeOfDimension& other) const {
    return AreEquivalent(m_lower, other.m_lower) && AreEquivalent(m_upper, other.m_upper);
}

bool RangeOfDimension::operator<(const RangeOfDimension& other) const {
    return AreEquivalent(m_lower, other.m_lower) ? m_upper < other.m_upper : m_lower < other.m_lower;
}

CXString RangeOfDimension::GetDumpDisplayString(bool /*verbose*/) const {
    return formatToCXString("(%s, %s)", m_lower.GetDumpDisplayString(false), m_upper.GetDumpDisplayString(false));
}

}  // namespace orvane
