#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "orvane/Identifiers/SettingPathElement.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The elements of a `SettingIdentifier`. Up to four lie in the object itself; only a longer path uses the heap.
/// A move leaves its source empty.
class ORVANE_API SettingPathStorage {
public:
    SettingPathStorage() = default;
    explicit SettingPathStorage(std::span<const SettingPathElement> elements) { Append(elements); }

    SettingPathStorage(const SettingPathStorage& other) {
        if (other.m_heap) {
            Append(other.View());
            return;
        }
        m_inline = other.m_inline;
        m_size = other.m_size;
    }

    SettingPathStorage(SettingPathStorage&& other) noexcept
        : m_inline(other.m_inline),
          m_heap(std::move(other.m_heap)),
          m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, kInlineCapacity)) {}

    SettingPathStorage& operator=(const SettingPathStorage& other) { return *this = SettingPathStorage(other); }

    SettingPathStorage& operator=(SettingPathStorage&& other) noexcept {
        m_inline = other.m_inline;
        m_heap = std::exchange(other.m_heap, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, kInlineCapacity);
        return *this;
    }

    std::span<SettingPathElement> View() noexcept { return {m_heap ? m_heap.get() : m_inline.data(), m_size}; }
    std::span<const SettingPathElement> View() const noexcept {
        return {m_heap ? m_heap.get() : m_inline.data(), m_size};
    }

    void Append(SettingPathElement element) {
        if (m_size == m_capacity) {
            Append(std::span(&element, 1));
            return;
        }
        ++m_size;
        View().back() = element;
    }

    /// The elements may be this object's own.
    void Append(std::span<const SettingPathElement> elements);

    void Clear() noexcept { m_size = 0; }

private:
    static constexpr std::uint32_t kInlineCapacity = 4;

    std::array<SettingPathElement, kInlineCapacity> m_inline;
    std::unique_ptr<SettingPathElement[]> m_heap;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = kInlineCapacity;
};

}  // namespace orvane
