#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/SpecialPages/PageRange.h"

namespace orvane {

/// The pages of one exception: ranges kept ascending, of which no two overlap or touch.
///
/// Adding a range merges it with every range it overlaps or touches; removing one cuts it out, splitting a range in two
/// where needed. Both find their place by a binary search, so a job of many ranges is built in time that grows with
/// their number times its logarithm, plus the moves of a contiguous array.
///
/// A read cursor walks the ranges, also through a constant list: `ResetIterator`, then `GetNextPageRange` while
/// `HasMorePageRanges`. A new or copied list stands at its end, and every change makes the cursor invalid.
class ORVANE_API ExceptionItemPageRangeList {
public:
    ExceptionItemPageRangeList() noexcept : m_cursor(m_ranges.end()) {}
    explicit ExceptionItemPageRangeList(const std::vector<PageRange>& ranges);
    ExceptionItemPageRangeList(const ExceptionItemPageRangeList& other);
    ExceptionItemPageRangeList& operator=(const ExceptionItemPageRangeList& other);

    void AddPageRanges(const std::vector<PageRange>& ranges);
    /// Raises `CPExceptionFromGreaterThanToRange` for an integer range whose bounds, read as page numbers, are
    /// reversed; the ranges before it stay added.
    void AddPageRanges(const std::vector<RangeOfInteger>& ranges);
    void AddPageRange(const PageRange& range);
    /// True when a stored range shared a page with the one removed.
    bool RemovePageRange(const PageRange& range);
    /// Removes every range given; true when any of them removed a page.
    bool RemovePages(const std::vector<PageRange>& ranges);

    std::uint32_t GetCount() const noexcept { return static_cast<std::uint32_t>(m_ranges.size()); }

    void ResetIterator() const noexcept { m_cursor = m_ranges.begin(); }
    bool HasMorePageRanges() const noexcept { return m_cursor != m_ranges.end(); }
    PageRange GetNextPageRange() const noexcept { return *m_cursor++; }

    /// "{ [1-3], [5],  }": the ranges in brackets, each followed by ", ", within braces.
    CXString GetDumpDisplayString(bool verbose) const;
    void Dump(bool /*verbose*/) const {}

private:
    /// True when the two overlap or one begins on the page after the other ends.
    static bool OverlapForAdd(const PageRange& stored, const PageRange& added) noexcept;
    /// The first stored range that ends no earlier than the page before `from`: the first that a range beginning
    /// there can overlap or touch.
    std::vector<PageRange>::iterator FirstReaching(std::uint64_t from);
    void InvalidateCursor() noexcept { m_cursor = m_ranges.end(); }

    std::vector<PageRange> m_ranges;
    mutable std::vector<PageRange>::const_iterator m_cursor;
};

}  // namespace orvane
