#include "ConstraintEngine/Xml/XmlFoundNames.h"

#include <algorithm>
#include <cstring>

#include "ConstraintEngine/Xml/XmlConstraintFailures.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Dictionaries/ValueDictionary.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane::xml_constraints {
namespace {

constexpr std::size_t kFirstSlots = 16;
constexpr std::size_t kGrowth = 2;
/// At least this many slots for each name held, so that a probe meets a free slot soon.
constexpr std::size_t kSlotsPerName = 2;
// The 32-bit FNV-1a hash.
constexpr std::uint32_t kHashBasis = 2166136261U;
constexpr std::uint32_t kHashPrime = 16777619U;
/// The low bits of an FNV-1a hash depend on the low bits of the characters alone; the slot is taken from all of them.
constexpr int kFoldShift = 16;

}  // namespace

std::uint32_t NameTable::HashOf(std::int32_t scope, std::string_view name) noexcept {
    std::uint32_t hash = (kHashBasis ^ static_cast<std::uint32_t>(scope)) * kHashPrime;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * kHashPrime;
    }
    return hash;
}

inline std::string_view NameTable::NameOf(const Slot& slot) const noexcept {
    if (slot.length <= kShortName) {
        return {slot.text.data(), slot.length};
    }
    std::uint32_t start = 0;
    std::memcpy(&start, slot.text.data(), sizeof start);
    return {m_names.data() + start, slot.length};
}

// Inline, as every name that a document writes is probed for.
inline std::size_t NameTable::Probe(std::uint32_t hash, std::int32_t scope, std::string_view name) const noexcept {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t position = (hash ^ (hash >> kFoldShift)) & mask;; position = (position + 1) & mask) {
        const Slot& slot = m_slots[position];
        if (!slot.used ||
            (slot.hash == hash && slot.scope == scope && slot.length == name.size() && NameOf(slot) == name)) {
            return position;
        }
    }
}

std::optional<std::int32_t> NameTable::Find(std::int32_t scope, std::string_view name) const noexcept {
    if (m_slots.empty()) {
        return std::nullopt;
    }
    const Slot& slot = m_slots[Probe(HashOf(scope, name), scope, name)];
    return slot.used ? std::optional(slot.number) : std::nullopt;
}

void NameTable::Add(std::int32_t scope, std::string_view name, std::int32_t number) {
    if ((m_used + 1) * kSlotsPerName > m_slots.size()) {
        Grow();
    }
    const std::uint32_t hash = HashOf(scope, name);
    Slot& slot = m_slots[Probe(hash, scope, name)];
    if (slot.used) {
        return;
    }
    // The slot is written last, so that a name whose keeping fails leaves the table as it was.
    Slot kept{hash, scope, number, static_cast<std::uint32_t>(name.size()), {}, true};
    if (name.size() <= kShortName) {
        std::ranges::copy(name, kept.text.begin());
    } else {
        const auto start = static_cast<std::uint32_t>(m_names.size());
        m_names.append(name);
        std::memcpy(kept.text.data(), &start, sizeof start);
    }
    slot = kept;
    ++m_used;
}

void NameTable::Clear() noexcept {
    m_slots.clear();
    m_used = 0;
    m_names.clear();
}

void NameTable::Grow() {
    std::vector<Slot> slots(m_slots.empty() ? kFirstSlots : m_slots.size() * kGrowth);
    std::swap(slots, m_slots);
    for (const Slot& slot : slots) {
        if (slot.used) {
            m_slots[Probe(slot.hash, slot.scope, NameOf(slot))] = slot;
        }
    }
}

void FoundNames::Forget() noexcept {
    m_features.Clear();
    m_foundFeatures.clear();
    m_values.Clear();
}

const FeatureDictionaryEntry& FoundNames::Feature(std::string_view name) {
    if (const auto found = m_features.Find(kFeatureScope, name)) {
        return *m_foundFeatures[static_cast<std::size_t>(*found)];
    }
    const FeatureDictionaryEntry* entry =
        FeatureId::GetFeatureDictionaryInstance().GetFeatureNameIndex().Find(Widened(name, m_wide));
    if (entry == nullptr) {
        Fail("Feature '%s' is a private one and not known to the dictionary.", name);
    }
    // The entry goes into the list before its name is numbered, and comes back out if numbering fails, so that every
    // number names an entry.
    m_foundFeatures.push_back(entry);
    bool numbered = false;
    const ScopeExit takenBack([this, &numbered] {
        if (!numbered) {
            m_foundFeatures.pop_back();
        }
    });
    m_features.Add(kFeatureScope, name, static_cast<std::int32_t>(m_foundFeatures.size() - 1));
    numbered = true;
    return *entry;
}

tagValueEnum FoundNames::Value(const FeatureId& feature, std::string_view keyword) {
    const tagFeatureEnum owner = feature.GetFeatureEnum();
    if (const auto found = m_values.Find(owner, keyword)) {
        return static_cast<tagValueEnum>(*found);
    }
    const std::wstring_view wide = Widened(keyword, m_wide);
    const ValueDictionaryEntry* entry = ValueId::GetValueDictionaryInstance().GetValueNameIndex().Find(owner, wide);
    const tagValueEnum value = entry != nullptr
                                   ? entry->GetValueEnum()
                                   : ValueId::GetValueIdForStringValue(feature, CXString(wide)).GetValueEnum();
    m_values.Add(owner, keyword, value);
    return value;
}

}  // namespace orvane::xml_constraints
