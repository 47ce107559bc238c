#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The pages from one page number to another, both included. The first never lies after the last: a setter that would
/// reverse them raises `CPExceptionFromGreaterThanToRange` and leaves the range as it was.
class ORVANE_API PageRange {
public:
    PageRange() noexcept = default;
    PageRange(std::uint32_t from, std::uint32_t to) { SetRange(from, to); }

    std::uint32_t GetFrom() const noexcept { return m_from; }
    std::uint32_t GetTo() const noexcept { return m_to; }
    void GetRange(std::uint32_t& from, std::uint32_t& to) const noexcept {
        from = m_from;
        to = m_to;
    }
    /// "5" for a single page, "1-3" otherwise.
    CXString GetRange() const;

    void SetRange(std::uint32_t from, std::uint32_t to);
    void SetFrom(std::uint32_t from) { SetRange(from, m_to); }
    void SetTo(std::uint32_t to) { SetRange(m_from, to); }

    /// True when the two share a page; (1, 3) and (4, 5) touch but do not overlap.
    bool Overlaps(const PageRange& other) const noexcept { return m_to >= other.m_from && m_from <= other.m_to; }
    /// From the smaller first page to the larger last page, whether or not the two meet.
    PageRange Combine(const PageRange& other) const noexcept;

    friend bool operator==(const PageRange&, const PageRange&) noexcept = default;
    /// By the first page, then by the last.
    friend bool operator<(const PageRange& a, const PageRange& b) noexcept {
        return a.m_from != b.m_from ? a.m_from < b.m_from : a.m_to < b.m_to;
    }

    void Dump() const {}

private:
    std::uint32_t m_from = 0;
    std::uint32_t m_to = 0;
};

}  // namespace orvane
