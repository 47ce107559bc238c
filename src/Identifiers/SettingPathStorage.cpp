/*
 * Appends elements to a path's storage, moving to a larger heap block when the current capacity is
 * too small.
 */
#include "orvane/Identifiers/SettingPathStorage.h"

#include <algorithm>

namespace orvane {

void SettingPathStorage::Append(std::span<const SettingPathElement> elements) {
    const std::uint32_t newSize = m_size + static_cast<std::uint32_t>(elements.size());
    if (newSize <= m_capacity) {
        std::ranges::copy(elements, View().data() + m_size);
    } else {
        // At least doubles, so repeated appends seldom reallocate: one element added to a full 8
        // gives max(9, 16) = 16.
        const std::uint32_t capacity = std::max(newSize, 2 * m_capacity);
        auto larger = std::make_unique<SettingPathElement[]>(capacity);
        std::ranges::copy(View(), larger.get());
        std::ranges::copy(elements, larger.get() + m_size);
        // The old block goes only after both copies, so `elements` may point into it.
        m_heap = std::move(larger);
        m_capacity = capacity;
    }
    m_size = newSize;
}

}  // namespace orvane
