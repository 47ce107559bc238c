/*
 * Keeps a set of pages as ascending ranges that neither overlap nor touch. Adding joins a range
 * with the neighbours it meets, and removing trims, splits or drops the ranges it hits. Both start
 * from a binary search that is valid only while that order holds. Walks use a cursor stored in the
 * list, which changes to the ranges invalidate, so a walk must be restarted after an edit.
 */
#include "orvane/SpecialPages/ExceptionItemPageRangeList.h"

#include <algorithm>
#include <iterator>

#include "orvane/Support/Formatter.h"

namespace orvane {

ExceptionItemPageRangeList::ExceptionItemPageRangeList(const std::vector<PageRange>& ranges)
    : ExceptionItemPageRangeList() {
    AddPageRanges(ranges);
}

// The cursor is an iterator into the list's own vector, so a copy starts with its own end instead
// of taking over the other's position.
ExceptionItemPageRangeList::ExceptionItemPageRangeList(const ExceptionItemPageRangeList& other)
    : m_ranges(other.m_ranges), m_cursor(m_ranges.end()) {}

ExceptionItemPageRangeList& ExceptionItemPageRangeList::operator=(const ExceptionItemPageRangeList& other) {
    if (this != &other) {
        m_ranges = other.m_ranges;
        m_cursor = m_ranges.end();
    }
    return *this;
}

void ExceptionItemPageRangeList::AddPageRanges(const std::vector<PageRange>& ranges) {
    for (const PageRange& range : ranges) {
        AddPageRange(range);
    }
}

void ExceptionItemPageRangeList::AddPageRanges(const std::vector<RangeOfInteger>& ranges) {
    for (const RangeOfInteger& range : ranges) {
        AddPageRange(PageRange(static_cast<std::uint32_t>(range.GetLowerBound()),
                               static_cast<std::uint32_t>(range.GetUpperBound())));
    }
}

void ExceptionItemPageRangeList::AddPageRange(const PageRange& added) {
    const auto first = FirstReaching(added.GetFrom());
    // This early return leaves the cursor alone, since no range changes.
    if (first != m_ranges.end() && first->GetFrom() <= added.GetFrom() && added.GetTo() <= first->GetTo()) {
        return;  // Already covered.
    }
    PageRange merged = added;
    auto last = first;
    // The merged range grows as it goes, so one addition can close a gap: adding 4-4 to 1-3 and
    // 5-7 first gives 1-4, which then touches 5-7 and ends as 1-7.
    for (; last != m_ranges.end() && OverlapForAdd(*last, merged); ++last) {
        merged = merged.Combine(*last);
    }
    // With nothing to merge, the erase is empty and yields the insertion point that keeps the
    // order.
    m_ranges.insert(m_ranges.erase(first, last), merged);
    InvalidateCursor();
}

bool ExceptionItemPageRangeList::RemovePageRange(const PageRange& removed) {
    // The search also accepts a range that merely touches its argument; adding one excludes that,
    // so removing 4-5 skips 1-3.
    const auto first = FirstReaching(std::uint64_t{removed.GetFrom()} + 1);
    auto last = first;
    while (last != m_ranges.end() && last->GetFrom() <= removed.GetTo()) {
        ++last;
    }
    const bool removedAPage = first != last;
    if (removedAPage) {
        // Neither piece can be empty: the range reaches beyond the removed pages on that side.
        std::vector<PageRange> kept;
        // Only the outermost ranges can leave pieces: removing 4-8 from 1-5 and 7-10 keeps 1-3 and
        // 9-10.
        if (first->GetFrom() < removed.GetFrom()) {
            kept.emplace_back(first->GetFrom(), removed.GetFrom() - 1);
        }
        if (removed.GetTo() < std::prev(last)->GetTo()) {
            kept.emplace_back(removed.GetTo() + 1, std::prev(last)->GetTo());
        }
        m_ranges.insert(m_ranges.erase(first, last), kept.begin(), kept.end());
    }
    InvalidateCursor();  // Even when nothing was removed.
    return removedAPage;
}

bool ExceptionItemPageRangeList::RemovePages(const std::vector<PageRange>& ranges) {
    bool result = false;
    for (const PageRange& range : ranges) {
        // The call stands before the || so that it still runs once an earlier range has removed
        // something.
        result = RemovePageRange(range) || result;
    }
    return result;
}

CXString ExceptionItemPageRangeList::GetDumpDisplayString(bool /*verbose*/) const {
    std::wstring text = L"{ ";
    for (const PageRange& range : m_ranges) {
        text += L"[";
        text += range.GetRange().View();
        text += L"], ";
    }
    text += L" }";
    return CXString(text);
}

// Adjoining ranges count as overlapping: 1-3 joins 4-6 but not 5-6.
bool ExceptionItemPageRangeList::OverlapForAdd(const PageRange& stored, const PageRange& added) noexcept {
    // In 64 bits, so that the page after the last one there can be is not page 0.
    const auto nextAfter = [](const PageRange& range) { return std::uint64_t{range.GetTo()} + 1; };
    return stored.Overlaps(added) || nextAfter(stored) == added.GetFrom() || nextAfter(added) == stored.GetFrom();
}

// Finds the first range that contains, touches or lies after the given page, or the end. With 1-3
// and 8-9, page 4 finds 1-3 and page 5 finds 8-9.
std::vector<PageRange>::iterator ExceptionItemPageRangeList::FirstReaching(std::uint64_t from) {
    // The ranges are ascending and apart, so their last pages ascend too.
    return std::partition_point(m_ranges.begin(), m_ranges.end(),
                                [from](const PageRange& stored) { return std::uint64_t{stored.GetTo()} + 1 < from; });
}

}  // namespace orvane
