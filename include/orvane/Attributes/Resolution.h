#pragma once

#include <compare>
#include <cstdint>

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The dots across the feed direction and along it, and one of the unit codes of `ResolutionValue`. Nothing is checked.
class ORVANE_API Resolution {
public:
    Resolution() noexcept = default;
    Resolution(std::int32_t crossFeed, std::int32_t feed, std::int32_t units) noexcept
        : m_crossFeed(crossFeed), m_feed(feed), m_units(units) {}

    std::int32_t GetCrossFeedValue() const noexcept { return m_crossFeed; }
    std::int32_t GetFeedValue() const noexcept { return m_feed; }
    std::int32_t GetUnits() const noexcept { return m_units; }

    /// By the three numbers in the constructor's order; units are not converted.
    friend auto operator<=>(const Resolution&, const Resolution&) = default;

    CXString GetDumpDisplayString(bool verbose) const;
    void Dump() const {}

private:
    std::int32_t m_crossFeed = 0;
    std::int32_t m_feed = 0;
    std::int32_t m_units = ResolutionValue::kDotsPerInch;
};

}  // namespace orvane
