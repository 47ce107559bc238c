#include "orvane/Identifiers/SetOfSettingIds.h"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {

constexpr std::size_t kMostSlotsToScan = 8;
constexpr std::size_t kCellsPerSlot = 2;
/// A rebuilt index leaves room for the set to double before it is rebuilt again.
constexpr std::size_t kRoomToGrow = 2;
constexpr std::uint32_t kFreeCell = std::numeric_limits<std::uint32_t>::max();
/// The room that a set makes for its first member: most sets hold a handful, which would otherwise move at the second
/// and at the third.
constexpr std::size_t kFirstRoom = 4;
/// The sequence of members grows by this factor when it has to grow.
constexpr std::size_t kGrowthFactor = 2;

}  // namespace

SetOfSettingIds& SetOfSettingIds::operator=(SetOfSettingIds&& other) noexcept {
    m_slots = std::exchange(other.m_slots, {});
    m_index = std::exchange(other.m_index, {});
    m_size = std::exchange(other.m_size, 0);
    return *this;
}

bool SetOfSettingIds::Contains(const SettingIdentifier& path) const noexcept {
    return !IsEmpty() && Find(path, path.GetSettingIdWithContextChecksum()).has_value();
}

bool SetOfSettingIds::ContainsWildcards() const noexcept {
    return std::ranges::any_of(*this, &SettingIdentifier::ContainsWildcards);
}

bool SetOfSettingIds::InsertSetting(SettingIdentifier path) {
    const std::uint32_t checksum = path.GetSettingIdWithContextChecksum();
    if (Find(path, checksum)) {
        return false;
    }
    if (m_slots.size() >= std::max(kMostSlotsToScan, m_index.size() / kCellsPerSlot)) {
        Rebuild();
    }
    if (m_slots.capacity() == 0) {
        m_slots.reserve(kFirstRoom);
    }
    m_slots.push_back({std::move(path), checksum});
    AddToIndex(static_cast<std::uint32_t>(m_slots.size() - 1));
    ++m_size;
    return true;
}

void SetOfSettingIds::InsertSettings(const SetOfSettingIds& other) {
    // Into an empty set the members would go one by one in the other's order, each found new: that is a copy.
    if (m_slots.empty()) {
        *this = other;
        return;
    }
    // Room for all of them is made before the first goes in, and by doubling: room for exactly each set would cost a
    // copy of this one for every small set that it takes in.
    if (const std::size_t needed = m_slots.size() + other.GetSize(); needed > m_slots.capacity()) {
        m_slots.reserve(std::max(needed, kGrowthFactor * m_slots.capacity()));
    }
    for (const SettingIdentifier& path : other) {
        InsertSetting(path);
    }
}

bool SetOfSettingIds::RemoveSetting(const SettingIdentifier& path) {
    const auto slot = Find(path, path.GetSettingIdWithContextChecksum());
    if (!slot) {
        return false;
    }
    Vacate(m_slots[*slot]);
    RebuildIfMostlyGaps();
    return true;
}

template <typename Predicate>
void SetOfSettingIds::RemoveIf(Predicate shouldRemove) {
    for (Slot& slot : m_slots) {
        if (slot.path && shouldRemove(*slot.path)) {
            Vacate(slot);
        }
    }
    RebuildIfMostlyGaps();
}

void SetOfSettingIds::RemoveEachThatContainsWildcards() {
    RemoveIf([](const SettingIdentifier& path) { return path.ContainsWildcards(); });
}

void SetOfSettingIds::RemoveSettingsIfInThisSet(const SetOfSettingIds& other) {
    RemoveIf([&](const SettingIdentifier& path) { return other.Contains(path); });
}

void SetOfSettingIds::Clear() noexcept {
    m_slots.clear();
    m_index.clear();
    m_size = 0;
}

bool SetOfSettingIds::EnsureParentListOfValuesHaveItemIds() {
    SetOfSettingIds incomplete;
    SetOfSettingIds completed;
    for (const SettingIdentifier& path : *this) {
        if (!path.DoAllParentListOfValuesHaveItemIds()) {
            SettingIdentifier copy = path;
            copy.EnsureParentListOfValuesHaveItemIds();
            incomplete.InsertSetting(path);
            completed.InsertSetting(std::move(copy));
        }
    }
    if (incomplete.IsEmpty()) {
        return true;
    }
    RemoveSettingsIfInThisSet(incomplete);
    InsertSettings(completed);
    return incomplete.IsEmpty();
}

void SetOfSettingIds::ForEach(const SettingIdWithContextOperator& visitor) const {
    for (const SettingIdentifier& path : *this) {
        visitor(path);
    }
}

void SetOfSettingIds::ForEachCallWithConstIdentifier(std::function<void(const SettingIdentifier&)> visit) const {
    std::for_each(begin(), end(), std::move(visit));
}

void SetOfSettingIds::ForEachConditionallyRemove(const SettingIdWithContextOperator& visitor) {
    RemoveIf([&](const SettingIdentifier& path) {
        bool remove = false;
        visitor(path, remove);
        return remove;
    });
}

void SetOfSettingIds::ForEach(const SettingIdWithContextOperator& visitor, SetOfSettingIds& replacements) {
    if (&replacements == this) {
        return;
    }
    RemoveIf([&](const SettingIdentifier& path) {
        OrvUniquePtr<SettingIdentifier> replacement;
        if (!visitor(path, replacement) || !replacement) {
            return false;
        }
        replacements.InsertSetting(std::move(*replacement));
        return true;
    });
}

std::optional<std::uint32_t> SetOfSettingIds::Find(const SettingIdentifier& path,
                                                   std::uint32_t checksum) const noexcept {
    const auto holdsPath = [&](std::uint32_t slot) {
        return m_slots[slot].checksum == checksum && m_slots[slot].path == path;
    };
    if (m_index.empty()) {
        for (std::uint32_t slot = 0; slot < m_slots.size(); ++slot) {
            if (holdsPath(slot)) {
                return slot;
            }
        }
        return std::nullopt;
    }
    for (std::size_t cell = FirstCell(checksum); m_index[cell] != kFreeCell; cell = NextCell(cell)) {
        if (holdsPath(m_index[cell])) {
            return m_index[cell];
        }
    }
    return std::nullopt;
}

std::size_t SetOfSettingIds::FirstCell(std::uint32_t checksum) const noexcept {
    // The checksums of one list's items have much the same low bits; Fibonacci hashing spreads them.
    constexpr std::uint32_t kGoldenRatio = 0x9E3779B1;
    const std::uint32_t fraction = checksum * kGoldenRatio;
    return static_cast<std::size_t>((std::uint64_t{fraction} * m_index.size()) >>
                                    std::numeric_limits<std::uint32_t>::digits);
}

std::size_t SetOfSettingIds::NextCell(std::size_t cell) const noexcept {
    return cell + 1 < m_index.size() ? cell + 1 : 0;
}

void SetOfSettingIds::AddToIndex(std::uint32_t slot) noexcept {
    if (m_index.empty()) {
        return;
    }
    // Reusing the cell of a gap keeps a path that comes and goes from lengthening its own search.
    std::size_t cell = FirstCell(m_slots[slot].checksum);
    while (m_index[cell] != kFreeCell && m_slots[m_index[cell]].path) {
        cell = NextCell(cell);
    }
    m_index[cell] = slot;
}

void SetOfSettingIds::Rebuild() {
    const std::size_t slotCount = kRoomToGrow * std::size_t{m_size};
    m_index = std::vector<std::uint32_t>(slotCount > kMostSlotsToScan ? slotCount * kCellsPerSlot : 0, kFreeCell);
    std::erase_if(m_slots, [](const Slot& slot) { return !slot.path; });
    for (std::uint32_t slot = 0; slot < m_size; ++slot) {
        AddToIndex(slot);
    }
}

void SetOfSettingIds::Vacate(Slot& slot) noexcept {
    slot.path.reset();
    --m_size;
}

void SetOfSettingIds::RebuildIfMostlyGaps() {
    if (m_slots.size() - m_size > m_size) {
        Rebuild();
    }
}

}  // namespace orvane
