#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/Identifiers/SettingIdWithContextOperator.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// A set of setting paths that is walked in the order in which they were inserted.
///
/// Look-up, insertion and removal take constant time on average, and a new set allocates nothing. A change invalidates
/// iterators and references to members, so a visitor must not change the set that it is visiting. When a visitor
/// raises, the walk stops and what it has removed or replaced so far stays so.
class ORVANE_API SetOfSettingIds : public Pooled<SetOfSettingIds> {
    /// A member, or the gap that a removed one has left.
    struct Slot {
        std::optional<SettingIdentifier> path;
        std::uint32_t checksum;
    };

public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = SettingIdentifier;
        using difference_type = std::ptrdiff_t;
        using pointer = const SettingIdentifier*;
        using reference = const SettingIdentifier&;

        Iterator() = default;

        reference operator*() const noexcept { return *m_slot->path; }
        pointer operator->() const noexcept { return &**this; }
        Iterator& operator++() noexcept { return *this = Iterator(m_slot + 1, m_end); }
        Iterator operator++(int) noexcept { return std::exchange(*this, Iterator(m_slot + 1, m_end)); }
        bool operator==(const Iterator&) const = default;

    private:
        friend SetOfSettingIds;

        Iterator(const Slot* slot, const Slot* end) noexcept : m_slot(slot), m_end(end) {
            while (m_slot != m_end && !m_slot->path) {
                ++m_slot;
            }
        }

        const Slot* m_slot = nullptr;
        const Slot* m_end = nullptr;
    };
    using value_type = SettingIdentifier;
    using const_iterator = Iterator;

    SetOfSettingIds() = default;
    SetOfSettingIds(const SetOfSettingIds&) = default;
    SetOfSettingIds& operator=(const SetOfSettingIds& other) { return *this = SetOfSettingIds(other); }
    /// A move leaves its source empty.
    SetOfSettingIds(SetOfSettingIds&& other) noexcept { *this = std::move(other); }
    SetOfSettingIds& operator=(SetOfSettingIds&& other) noexcept;

    Iterator begin() const noexcept { return {m_slots.data(), m_slots.data() + m_slots.size()}; }
    Iterator end() const noexcept { return {m_slots.data() + m_slots.size(), m_slots.data() + m_slots.size()}; }

    bool IsEmpty() const noexcept { return m_size == 0; }
    std::uint32_t GetSize() const noexcept { return m_size; }
    bool Contains(const SettingIdentifier& path) const noexcept;
    bool ContainsWildcards() const noexcept;

    /// True when the path is new. One that is already a member keeps its place.
    bool InsertSetting(SettingIdentifier path);
    void InsertSettings(const SetOfSettingIds& other);

    /// True when the path was a member.
    bool RemoveSetting(const SettingIdentifier& path);
    void RemoveEachThatContainsWildcards();
    void RemoveSettingsIfInThisSet(const SetOfSettingIds& other);
    void Clear() noexcept;

    /// Gives item 0 to every parent list that names no item; true when no member needed it. The completed paths go to
    /// the end of the order. When a look-up raises, the set is unchanged.
    bool EnsureParentListOfValuesHaveItemIds();

    void ForEach(const SettingIdWithContextOperator& visitor) const;
    void ForEachCallWithConstIdentifier(std::function<void(const SettingIdentifier&)> visit) const;
    void ForEachConditionallyRemove(const SettingIdWithContextOperator& visitor);
    /// Removes each member for which the visitor has a replacement, and inserts that into `replacements`. Does nothing
    /// when that is this set.
    void ForEach(const SettingIdWithContextOperator& visitor, SetOfSettingIds& replacements);

    void Dump(bool /*verbose*/) const {}

private:
    /// The number of the slot that holds the path.
    std::optional<std::uint32_t> Find(const SettingIdentifier& path, std::uint32_t checksum) const noexcept;
    std::size_t FirstCell(std::uint32_t checksum) const noexcept;
    std::size_t NextCell(std::size_t cell) const noexcept;
    void AddToIndex(std::uint32_t slot) noexcept;
    /// Closes the gaps and indexes the members anew, with room for as many again.
    void Rebuild();

    template <typename Predicate>
    void RemoveIf(Predicate shouldRemove);
    void Vacate(Slot& slot) noexcept;
    void RebuildIfMostlyGaps();

    std::vector<Slot> m_slots;
    /// A linearly probed table of slot numbers, at most half full. Empty while there are few enough slots to scan.
    std::vector<std::uint32_t> m_index;
    std::uint32_t m_size = 0;
};

}  // namespace orvane
