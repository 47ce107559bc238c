// The features and values that a constraint reader found by the names its documents write.
//
// A document names the same few features and keywords in relationship after relationship. The reader looks each
// name up in the dictionaries once and keeps what they answered: a name that finds an entry finds that entry for as
// long as the dictionary lives (an entry keeps its keys and its place when it is replaced, and only an entry that
// failed to load is taken back, before anybody found it), and a value made for an unknown keyword is the entry that the
// keyword finds from then on. So a kept answer is the one that the dictionaries would give again; what an entry says of
// its feature may change with a replacement, and is read from the entry each time. A name that finds nothing is not
// kept: it is asked again, and fails again or finds what was defined since. The dictionaries are the thread's own, and
// a thread's may be made where an ended one's were: the reader forgets every answer at the start of each of its
// calls, so that an answer never outlives the call, on one thread, that found it.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueEnum.h"

namespace orvane {

namespace xml_constraints {

/// Numbers by a name as written within a scope (a feature, for its values), in one array of slots probed from the
/// name's hash, so that finding a short name costs its hash and one comparison. Nothing is taken out but all at once.
class NameTable {
public:
    std::optional<std::int32_t> Find(std::int32_t scope, std::string_view name) const noexcept;
    void Add(std::int32_t scope, std::string_view name, std::int32_t number);
    void Clear() noexcept;

private:
    /// Names up to this long are kept in their slot, so that finding one reads a single cache line.
    static constexpr std::size_t kShortName = 15;
    static constexpr std::size_t kSlotAlignment = 32;

    struct alignas(kSlotAlignment) Slot {
        std::uint32_t hash = 0;
        std::int32_t scope = 0;
        std::int32_t number = 0;
        std::uint32_t length = 0;
        /// The name when it is short; else where it starts among the long names.
        std::array<char, kShortName> text{};
        bool used = false;
    };
    static_assert(sizeof(Slot) == kSlotAlignment, "A slot fills half a cache line.");

    static std::uint32_t HashOf(std::int32_t scope, std::string_view name) noexcept;
    std::string_view NameOf(const Slot& slot) const noexcept;
    /// The slot that holds the name, or the free slot where it would go.
    std::size_t Probe(std::uint32_t hash, std::int32_t scope, std::string_view name) const noexcept;
    void Grow();

    /// A power of two in size, at most half of it used.
    std::vector<Slot> m_slots;
    std::size_t m_used = 0;
    /// The names too long for their slots, one after another.
    std::string m_names;
};

/// The features and values of the thread's dictionaries that the reader found by their names as written, in the call
/// at hand.
class FoundNames {
public:
    /// Forgets every name it found, so that each is looked up in the dictionaries anew.
    void Forget() noexcept;
    /// The entry that the dictionary files under the name as written, or the fault of a name that it does not know.
    /// The entry keeps its address for as long as the dictionary lives, and what it says may change: a feature's
    /// properties are read from it when they are wanted, never kept.
    const FeatureDictionaryEntry& Feature(std::string_view name);
    /// The value that the keyword as written names for the feature, found as a value identifier finds it, which may
    /// make the value or raise.
    tagValueEnum Value(const FeatureId& feature, std::string_view keyword);

private:
    /// The one scope of the table of features; values are filed in their feature's.
    static constexpr std::int32_t kFeatureScope = 0;

    /// Numbers each found feature by its place in `m_foundFeatures`: the entries lie in a short dense list, so that a
    /// slot keeps to half a cache line.
    NameTable m_features;
    std::vector<const FeatureDictionaryEntry*> m_foundFeatures;
    /// In the scope of their feature.
    NameTable m_values;
    /// A name of the document widened for a dictionary's look-up, in room kept from one look-up to the next.
    std::wstring m_wide;
};

}  // namespace xml_constraints
}  // namespace orvane
