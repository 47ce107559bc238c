#pragma once

#include "orvane/SpecialPages/ExceptionItem.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

/// The row of one page range of one exception. Two rows with the same pages are equal, whichever exception they
/// belong to.
class ORVANE_API ExceptionSummaryItem final : public SpecialPageSummaryItem {
public:
    ExceptionSummaryItem(const ExceptionItem& item, const PageRange& range) noexcept : m_item(&item), m_range(range) {}
    ExceptionSummaryItem(const ExceptionSummaryItem&) noexcept = default;

    static bool IsAnInstanceOf(const SpecialPageSummaryItem& row) noexcept;

    std::uint32_t GetStartingPage() const override { return m_range.GetFrom(); }
    OrderEnum GetSamePageOrderEnum() const override { return OE_EXCEPTION; }
    const SpecialPageItem& GetSpecialPageItem() const override { return *m_item; }
    const ExceptionItem& GetExceptionItem() const noexcept { return *m_item; }
    const PageRange& GetPageRange() const noexcept { return m_range; }
    /// "7" or "1-3".
    CXString GetPagesControlString() const override { return m_range.GetRange(); }
    std::unique_ptr<SpecialPageSummaryItem> CloneItem() const override;
    bool IsEqual(const SpecialPageSummaryItem& other) const override;
    bool LessThan(const SpecialPageSummaryItem& other) const override;
    CXString GetDumpDisplayString(bool verbose) const override;

    bool operator==(const ExceptionSummaryItem& other) const noexcept { return m_range == other.m_range; }
    bool operator<(const ExceptionSummaryItem& other) const noexcept { return m_range < other.m_range; }

private:
    const ExceptionItem* m_item;
    PageRange m_range;
};

}  // namespace orvane
