#pragma once

#include "orvane/Attributes/RangeCompareEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The lengths between two bounds, both included. The bounds may be given in either order and are kept ascending.
///
/// Lengths that are less than half a micrometre apart count as the same, whatever their units.
class ORVANE_API RangeOfDimension {
public:
    /// Both bounds are zero millimetres.
    RangeOfDimension();
    RangeOfDimension(const Dimension& a, const Dimension& b) noexcept
        : m_lower(b < a ? b : a), m_upper(b < a ? a : b) {}

    void SetValue(const Dimension& a, const Dimension& b) noexcept { *this = RangeOfDimension(a, b); }
    Dimension GetLowerBound() const noexcept { return m_lower; }
    Dimension GetUpperBound() const noexcept { return m_upper; }

    bool IsInRange(const Dimension& value) const;
    /// Lengths are always ordered, so the answer is never `RANGE_COMPARE_NOT_COMPARABLE`.
    RangeCompareEnum Compare(const RangeOfDimension& other) const;
    /// What both ranges hold. Two that do not overlap give the gap between them.
    RangeOfDimension Intersect(const RangeOfDimension& other) const noexcept;

    bool operator==(const RangeOfDimension& other) const;
    /// By the lower bound first.
    bool operator<(const RangeOfDimension& other) const;

    /// "(3 in, 8.5 in)".
    CXString GetDumpDisplayString(bool verbose) const;
    void Dump() const {}

private:
    Dimension m_lower;
    Dimension m_upper;
};

}  // namespace orvane
