/// The values that hold several numbers. In a document an "x" stands between them.
///
/// Each is unspecified when made empty, and specified when made from its numbers.

#pragma once

#include <cstdint>
#include <utility>

#include "orvane/Attributes/TypedValue.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// Two bounds, given in either order and kept ascending. Ranges sort by their lower bound first.
template <typename Self, typename Bound, AttributeValueEnum Syntax>
class RangeValue : public TypedValue<Self, std::pair<Bound, Bound>, Syntax> {
public:
    const Bound& GetLowerBound() const noexcept { return this->m_contents.first; }
    const Bound& GetUpperBound() const noexcept { return this->m_contents.second; }
    void SetValue(const Bound& a, const Bound& b) { this->Store(OrderBounds(a, b)); }

protected:
    RangeValue() = default;
    RangeValue(const Bound& a, const Bound& b)
        : TypedValue<Self, std::pair<Bound, Bound>, Syntax>(OrderBounds(a, b), true) {}

private:
    static std::pair<Bound, Bound> OrderBounds(const Bound& a, const Bound& b) {
        return b < a ? std::pair(b, a) : std::pair(a, b);
    }
};

class ORVANE_API RangeOfIntegerValue final : public RangeValue<RangeOfIntegerValue, std::int32_t, AVTE_RANGEOFINTEGER>,
                                             public Pooled<RangeOfIntegerValue> {
public:
    RangeOfIntegerValue() = default;
    RangeOfIntegerValue(std::int32_t a, std::int32_t b) : RangeValue(a, b) {}

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

class ORVANE_API RangeOfDimensionValue final
    : public RangeValue<RangeOfDimensionValue, Dimension, AVTE_RANGEOFDIMENSION>,
      public Pooled<RangeOfDimensionValue> {
public:
    RangeOfDimensionValue() = default;
    RangeOfDimensionValue(const Dimension& a, const Dimension& b) : RangeValue(a, b) {}

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

/// Page sizes sort by their width first.
class ORVANE_API PageSizeValue final
    : public TypedValue<PageSizeValue, std::pair<Dimension, Dimension>, AVTE_PAGESIZE> {
public:
    /// Zero by zero inches.
    PageSizeValue();
    PageSizeValue(const Dimension& width, const Dimension& length) : TypedValue({width, length}, true) {}

    const Dimension& GetWidth() const noexcept { return m_contents.first; }
    const Dimension& GetLength() const noexcept { return m_contents.second; }

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

/// The contents of a `ResolutionValue`. The units count for equality and not for the order.
struct ResolutionContents {
    std::int32_t crossFeed;
    std::int32_t feed;
    std::int32_t units;

    bool operator==(const ResolutionContents&) const = default;
    bool operator<(const ResolutionContents& other) const {
        return std::pair(crossFeed, feed) < std::pair(other.crossFeed, other.feed);
    }
};

class ORVANE_API ResolutionValue final : public TypedValue<ResolutionValue, ResolutionContents, AVTE_RESOLUTION> {
public:
    /// The unit codes that have a name. Any other is kept as it is.
    static constexpr std::int32_t kDotsPerInch = 3;
    static constexpr std::int32_t kDotsPerCentimetre = 4;

    ResolutionValue() : TypedValue({0, 0, kDotsPerInch}, false) {}
    ResolutionValue(std::int32_t crossFeed, std::int32_t feed, std::int32_t units)
        : TypedValue({crossFeed, feed, units}, true) {}

    std::int32_t GetCrossFeed() const noexcept { return m_contents.crossFeed; }
    std::int32_t GetFeed() const noexcept { return m_contents.feed; }
    std::int32_t GetUnits() const noexcept { return m_contents.units; }

    CXString GetAsSemtraString() const override;

private:
    CXString DescribeContents(bool verbose) const override;
};

}  // namespace orvane
