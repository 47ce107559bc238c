#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>

#include "orvane/Attributes/RangeCompareEnum.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The integers between two bounds, both included. The bounds may be given in either order and are kept ascending.
class ORVANE_API RangeOfInteger {
public:
    RangeOfInteger() noexcept = default;
    RangeOfInteger(std::int32_t a, std::int32_t b) noexcept : m_lower((std::min)(a, b)), m_upper((std::max)(a, b)) {}

    void SetValue(std::int32_t a, std::int32_t b) noexcept { *this = RangeOfInteger(a, b); }
    std::int32_t GetLowerBound() const noexcept { return m_lower; }
    std::int32_t GetUpperBound() const noexcept { return m_upper; }

    bool IsInRange(std::int32_t value) const noexcept { return m_lower <= value && value <= m_upper; }
    RangeCompareEnum Compare(const RangeOfInteger& other) const noexcept;

    /// By the lower bound first.
    friend auto operator<=>(const RangeOfInteger&, const RangeOfInteger&) = default;

    /// "(1, 5)".
    CXString GetDumpDisplayString(bool verbose) const;
    void Dump() const {}

private:
    std::int32_t m_lower = 0;
    std::int32_t m_upper = 0;
};

}  // namespace orvane
