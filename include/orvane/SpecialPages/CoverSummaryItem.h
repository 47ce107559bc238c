#pragma once

#include <cstdint>
#include <limits>

#include "orvane/SpecialPages/CoverItem.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

/// The row of a specified cover: the front cover starts on page 0, the back cover on the last page there can be.
class ORVANE_API CoverSummaryItem final : public SpecialPageSummaryItem {
public:
    static constexpr std::uint32_t kBackCoverPage = std::numeric_limits<std::uint32_t>::max();

    explicit CoverSummaryItem(const CoverItem& item) noexcept : m_item(&item) {}
    CoverSummaryItem(const CoverSummaryItem&) noexcept = default;

    static bool IsAnInstanceOf(const SpecialPageSummaryItem& row) noexcept;

    std::uint32_t GetStartingPage() const override { return m_item->IsFrontCover() ? 0 : kBackCoverPage; }
    OrderEnum GetSamePageOrderEnum() const override { return m_item->IsFrontCover() ? OE_FRONT_COVER : OE_BACK_COVER; }
    const SpecialPageItem& GetSpecialPageItem() const override { return *m_item; }
    const CoverItem& GetCoverItem() const noexcept { return *m_item; }
    std::unique_ptr<SpecialPageSummaryItem> CloneItem() const override;
    bool IsEqual(const SpecialPageSummaryItem& other) const override;
    bool LessThan(const SpecialPageSummaryItem& other) const override;
    CXString GetDumpDisplayString(bool verbose) const override;

    bool operator==(const CoverSummaryItem& other) const noexcept { return *m_item == *other.m_item; }
    bool operator<(const CoverSummaryItem& other) const noexcept { return *m_item < *other.m_item; }

private:
    const CoverItem* m_item;
};

}  // namespace orvane
