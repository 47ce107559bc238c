#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class InsertItem;

/// One page position of one insert: after which page its sheets go, how many, which entry of the insert's pages
/// collection holds it, and its order among all inserts after that page (0 first, -1 while unassigned).
///
/// Always held shared, by its insert item, the page mapper and the rows made from it.
class ORVANE_API InsertPageMappingItem {
public:
    static constexpr std::int32_t kUnassignedOrder = -1;

    InsertPageMappingItem(InsertItem& item, std::uint32_t afterPage, std::uint32_t quantity,
                          std::uint32_t settingsIndex, std::int32_t order) noexcept
        : m_item(&item), m_afterPage(afterPage), m_quantity(quantity), m_settingsIndex(settingsIndex), m_order(order) {}

    InsertItem& GetInsertItem() const noexcept { return *m_item; }
    std::uint32_t GetAfterPage() const noexcept { return m_afterPage; }
    std::uint32_t GetQuantity() const noexcept { return m_quantity; }
    std::uint32_t GetSettingsIndex() const noexcept { return m_settingsIndex; }
    void SetSettingsIndex(std::uint32_t index) noexcept { m_settingsIndex = index; }
    std::int32_t GetOrder() const noexcept { return m_order; }
    void SetOrder(std::int32_t order) noexcept { m_order = order; }

    /// Same after page, quantity and order; the insert item and the settings index take no part.
    bool operator==(const InsertPageMappingItem& other) const noexcept {
        return m_afterPage == other.m_afterPage && m_quantity == other.m_quantity && m_order == other.m_order;
    }
    /// By after page, then by order.
    bool operator<(const InsertPageMappingItem& other) const noexcept {
        return m_afterPage != other.m_afterPage ? m_afterPage < other.m_afterPage : m_order < other.m_order;
    }

    CXString GetDumpDisplayString(bool verbose) const;
    void Dump(bool /*verbose*/) const {}

private:
    InsertItem* m_item;
    std::uint32_t m_afterPage;
    std::uint32_t m_quantity;
    std::uint32_t m_settingsIndex;
    std::int32_t m_order;
};

using SharedPageEntry = OrvSharedPtr<InsertPageMappingItem, SharedPtrCompare<InsertPageMappingItem>>;

}  // namespace orvane
