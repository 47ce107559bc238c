/// The tables behind the dictionaries' indexes. Neither can be enumerated, so no order can leak from them.
///
/// `Find` answers a key's slot or null, and never allocates; `operator[]` makes the slot. A slot that was never
/// assigned may be found all the same and then holds `Slot()`, which therefore has to mean "nothing".

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/Platform/CXString.h"

namespace orvane {

/// Slots by 32-bit number. Small numbers, which cover all features and values in practice, are array reads.
template <typename Number, typename Slot>
class NumberMap {
public:
    const Slot* Find(Number key) const {
        const auto number = static_cast<std::uint32_t>(key);
        if (number / kPageSize < m_pages.size()) {
            const Page* page = m_pages[number / kPageSize].get();
            return page != nullptr ? &(*page)[number % kPageSize] : nullptr;
        }
        const auto found = m_largeNumbers.find(number);
        return found != m_largeNumbers.end() ? &found->second : nullptr;
    }
    Slot* Find(Number key) { return const_cast<Slot*>(std::as_const(*this).Find(key)); }

    Slot& operator[](Number key) {
        const auto number = static_cast<std::uint32_t>(key);
        if (number >= kFirstLargeNumber) {
            return m_largeNumbers[number];
        }
        return PageAt(number / kPageSize)[number % kPageSize];
    }

private:
    static constexpr std::uint32_t kPageSize = 64;
    static constexpr std::uint32_t kFirstLargeNumber = 1024 * kPageSize;
    using Page = std::array<Slot, kPageSize>;

    Page& PageAt(std::size_t position) {
        if (position >= m_pages.size()) {
            m_pages.resize(position + 1);
        }
        if (m_pages[position] == nullptr) {
            m_pages[position] = std::make_unique<Page>();
        }
        return *m_pages[position];
    }

    std::vector<std::unique_ptr<Page>> m_pages;
    std::unordered_map<std::uint32_t, Slot> m_largeNumbers;
};

/// A text that is only looked at: a `CXString`, a wide literal, or a part of either.
class TextKey {
public:
    TextKey(const CXString& text) noexcept : m_text(text.View()) {}
    TextKey(std::wstring_view text) noexcept : m_text(text) {}
    TextKey(const wchar_t* text) noexcept : m_text(text) {}

    std::wstring_view View() const noexcept { return m_text; }

private:
    std::wstring_view m_text;
};

/// Slots by case-sensitive text.
template <typename Slot>
class TextMap {
public:
    const Slot* Find(TextKey key) const {
        const auto found = m_slots.find(key);
        return found != m_slots.end() ? &found->second : nullptr;
    }
    Slot* Find(TextKey key) { return const_cast<Slot*>(std::as_const(*this).Find(key)); }

    Slot& operator[](TextKey key) { return m_slots[CXString(key.View())]; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(TextKey key) const { return std::hash<std::wstring_view>()(key.View()); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(TextKey a, TextKey b) const noexcept { return a.View() == b.View(); }
    };

    std::unordered_map<CXString, Slot, Hash, Equal> m_slots;
};

template <typename Key, typename Slot>
using KeyMap = std::conditional_t<std::is_same_v<Key, TextKey>, TextMap<Slot>, NumberMap<Key, Slot>>;

}  // namespace orvane
