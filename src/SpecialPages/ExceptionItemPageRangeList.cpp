#include "orvane/SpecialPages/ExceptionItemPageRangeList.h"

#include "orvane/Support/Formatter.h"

namespace orvane {

ExceptionItemPageRangeList::ExceptionItemPageRangeList(const std::vector<PageRange>& ranges)
    : ExceptionItemPageRangeList() {
    AddPageRanges(ranges);
}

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
    PageRange merged = added;
    for (auto stored = m_ranges.begin(); stored != m_ranges.end();) {
        if (!OverlapForAdd(*stored, added)) {
            ++stored;
            continue;
        }
        if (merged.GetFrom() >= stored->GetFrom()) {
            if (merged.GetTo() <= stored->GetTo()) {
                return;  // Already covered.
            }
            merged.SetRange(stored->GetFrom(), merged.GetTo());
            stored = m_ranges.erase(stored);
        } else if (merged.GetTo() >= stored->GetTo()) {
            stored = m_ranges.erase(stored);
        } else {
            merged.SetRange(merged.GetFrom(), stored->GetTo());
            m_ranges.erase(stored);
            break;
        }
    }
    m_ranges.push_back(merged);
    Sort();
}

bool ExceptionItemPageRangeList::RemovePageRange(const PageRange& removed) {
    bool result = false;
    std::list<PageRange> kept;
    for (auto stored = m_ranges.begin(); stored != m_ranges.end();) {
        if (!HaveValuesInCommon(*stored, removed)) {
            ++stored;
            continue;
        }
        // Neither piece can be empty: the range reaches beyond the removed pages on that side.
        if (stored->GetFrom() < removed.GetFrom()) {
            kept.emplace_back(stored->GetFrom(), removed.GetFrom() - 1);
        }
        if (removed.GetTo() < stored->GetTo()) {
            kept.emplace_back(removed.GetTo() + 1, stored->GetTo());
        }
        stored = m_ranges.erase(stored);
        result = true;
    }
    m_ranges.splice(m_ranges.end(), kept);
    Sort();
    return result;
}

bool ExceptionItemPageRangeList::RemovePages(const std::vector<PageRange>& ranges) {
    bool result = false;
    for (const PageRange& range : ranges) {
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

bool ExceptionItemPageRangeList::OverlapForAdd(const PageRange& stored, const PageRange& added) noexcept {
    // In 64 bits, so that the page after the last one there can be is not page 0.
    const auto nextAfter = [](const PageRange& range) { return std::uint64_t{range.GetTo()} + 1; };
    return stored.Overlaps(added) || nextAfter(stored) == added.GetFrom() || nextAfter(added) == stored.GetFrom();
}

bool ExceptionItemPageRangeList::HaveValuesInCommon(const PageRange& stored, const PageRange& removed) noexcept {
    return stored.Overlaps(removed);
}

void ExceptionItemPageRangeList::Sort() {
    m_ranges.sort();  // A stable merge sort.
    m_cursor = m_ranges.end();
}

}  // namespace orvane
