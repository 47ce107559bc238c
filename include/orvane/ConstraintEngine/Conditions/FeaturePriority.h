#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// How strongly a feature holds its value when constraints compete: a list of numbers, compared from the front, in
/// which a smaller number is a higher priority and a proper prefix outranks its extensions.
///
/// A feature state's priority starts with a fixed head, then the engine's numbers for the segments of its path,
/// innermost first:
///
///     [fixed or changeable, user change, early queue, path numbers...]
///
/// The host lowers the second entry for a feature that the user changed in the current cycle and the third for one
/// queued before the user's changes were all taken in; so a fixed feature outranks every other, a user's change
/// outranks the engine's, and the path decides last.
///
/// An empty priority means "not known" and is never higher than anything, nor anything higher than it, so
/// `IsHigherThan` is not an ordering for containers. Queues order by `LexicographicallyLess`, which is one.
class ORVANE_API FeaturePriority {
public:
    /// The positions of the head.
    static constexpr std::size_t kFixedEntry = 0;
    static constexpr std::size_t kUserChangeEntry = 1;
    static constexpr std::size_t kEarlyQueueEntry = 2;
    static constexpr std::size_t kHeadSize = 3;

    /// The values of the head.
    static constexpr std::uint32_t kFixed = 0;
    static constexpr std::uint32_t kChangeable = 1;
    static constexpr std::uint32_t kChangedByUser = 2;
    static constexpr std::uint32_t kNotChangedByUser = 3;
    static constexpr std::uint32_t kQueuedEarly = 4;
    static constexpr std::uint32_t kNotQueuedEarly = 5;

    FeaturePriority() = default;
    FeaturePriority(const FeaturePriority&) = default;
    /// A copy that fails leaves this priority as it was.
    FeaturePriority& operator=(const FeaturePriority& other) {
        if (this != &other) {
            std::vector<std::uint32_t> spilled;
            if (other.IsSpilled()) {
                spilled = other.m_spilled;
            }
            m_size = other.m_size;
            m_inline = other.m_inline;
            m_spilled = std::move(spilled);
        }
        return *this;
    }
    /// The source is left empty.
    FeaturePriority(FeaturePriority&& other) noexcept
        : m_size(std::exchange(other.m_size, 0)), m_inline(other.m_inline), m_spilled(std::move(other.m_spilled)) {}
    FeaturePriority& operator=(FeaturePriority&& other) noexcept {
        if (this != &other) {
            m_size = std::exchange(other.m_size, 0);
            m_inline = other.m_inline;
            m_spilled = std::move(other.m_spilled);
            other.m_spilled.clear();
        }
        return *this;
    }
    ~FeaturePriority() = default;

    explicit FeaturePriority(std::vector<std::uint32_t> entries) : m_size(static_cast<std::uint32_t>(entries.size())) {
        if (IsSpilled()) {
            m_spilled = std::move(entries);
        } else {
            std::ranges::copy(entries, m_inline.begin());
        }
    }

    bool IsEmpty() const noexcept { return m_size == 0; }
    std::size_t GetSize() const noexcept { return m_size; }
    std::span<const std::uint32_t> GetEntries() const noexcept {
        return {IsSpilled() ? m_spilled.data() : m_inline.data(), m_size};
    }
    std::uint32_t operator[](std::size_t position) const noexcept { return GetEntries()[position]; }

    /// Replaces one entry of the head; nothing when the priority is empty.
    void SetHeadEntry(std::size_t position, std::uint32_t value) noexcept {
        if (position < m_size) {
            (IsSpilled() ? m_spilled.data() : m_inline.data())[position] = value;
        }
    }
    void Append(std::uint32_t entry) {
        if (m_size < kInlineEntries) {
            m_inline[m_size] = entry;
        } else {
            if (m_size == kInlineEntries) {
                m_spilled.assign(m_inline.begin(), m_inline.end());
            }
            m_spilled.push_back(entry);
        }
        ++m_size;
    }
    void Clear() noexcept {
        m_size = 0;
        m_spilled.clear();
    }

    /// Whether this one starts with a fixed feature's head.
    bool IsOfFixedFeature() const noexcept { return m_size != 0 && (*this)[kFixedEntry] == kFixed; }

    /// This priority outranks the other. False when either is empty, and for equal lists.
    bool IsHigherThan(const FeaturePriority& other) const noexcept {
        return !IsEmpty() && !other.IsEmpty() && LexicographicallyLess(*this, other);
    }
    /// Read "the left is higher than the right", as `IsHigherThan`.
    friend bool operator<(const FeaturePriority& a, const FeaturePriority& b) noexcept { return a.IsHigherThan(b); }
    friend bool operator==(const FeaturePriority& a, const FeaturePriority& b) noexcept {
        return std::ranges::equal(a.GetEntries(), b.GetEntries());
    }

    /// A strict ordering of all lists, the empty one first.
    static bool LexicographicallyLess(const FeaturePriority& a, const FeaturePriority& b) noexcept {
        return std::ranges::lexicographical_compare(a.GetEntries(), b.GetEntries());
    }

    /// "[1, 3, 5, 12]".
    CXString GetDebugDisplayString() const;

private:
    /// The head and the numbers of a path a few segments deep fit without an allocation: the engine copies a
    /// priority for nearly every comparison of ranks, and once per constraint as it is made.
    static constexpr std::size_t kInlineEntries = 7;

    bool IsSpilled() const noexcept { return m_size > kInlineEntries; }

    std::uint32_t m_size = 0;
    std::array<std::uint32_t, kInlineEntries> m_inline{};
    /// Every entry, once there are more than fit inline.
    std::vector<std::uint32_t> m_spilled;
};

}  // namespace orvane
