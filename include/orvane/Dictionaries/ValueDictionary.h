#pragma once

#include <memory>
#include <vector>

#include "orvane/Dictionaries/Dictionary.h"
#include "orvane/Dictionaries/ValueDictionaryEntry.h"
#include "orvane/Dictionaries/ValueNameIndex.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/Export.h"

namespace orvane {

struct ValueEnumKey {
    using Key = tagValueEnum;
    static Key GetKey(const ValueDictionaryEntry& entry) { return entry.GetValueEnum(); }
};

struct ValueOwnerKeys {
    using Key = tagFeatureEnum;

    template <typename Visitor>
    static void ForEachKey(const ValueDictionaryEntry& entry, Visitor visit) {
        for (const FeatureId& owner : entry.GetOwningFeatures()) {
            visit(owner.GetFeatureEnum());
        }
    }
};

using ValueEnumIndex = DictionaryIndexWithUnique<ValueDictionaryEntry, ValueEnumKey>;
using ValueFeatureEnumIndex = DictionaryIndexWithDuplicate<ValueDictionaryEntry, ValueOwnerKeys>;

/// The definition of every option value: the built-in ones, then those that one thread defined at run time.
///
/// Each thread has its own, from `ValueId::GetValueDictionaryInstance`, and no other thread may use it. An operation
/// that finds a key taken raises `CPExceptionDuplicateDictionaryIndexEntry` and changes nothing.
class ORVANE_API ValueDictionary {
public:
    ValueDictionary();
    ValueDictionary(const ValueDictionary&) = delete;
    ValueDictionary& operator=(const ValueDictionary&) = delete;

    /// The entries in table order, and the dictionary's origin.
    const Dictionary<ValueDictionaryEntry>& GetDictionary() const noexcept { return m_dictionary; }

    const ValueEnumIndex& GetValueEnumIndex() const noexcept { return m_enumIndex; }
    /// Values by owning feature and keyword. Built on first use.
    const ValueNameIndex& GetValueNameIndex() { return NameIndex(); }
    /// The values of each feature. Built on first use.
    const ValueFeatureEnumIndex& GetValueFeatureEnumIndex();

    const ValueDictionaryEntry& AddEntry(std::unique_ptr<ValueDictionaryEntry> entry);

    /// Gives the entry with the probe's number the replacement's contents. The entry stays under its old keys.
    const ValueDictionaryEntry& ReplaceEntry(const ValueDictionaryEntry& probe,
                                             const ValueDictionaryEntry& replacement);

    /// As `ReplaceEntry`, for a replacement that has gained `feature` as an owner: files the entry under it as well.
    const ValueDictionaryEntry& AssociateFeatureWithValues(const ValueDictionaryEntry& probe,
                                                           const ValueDictionaryEntry& replacement,
                                                           const FeatureId& feature);

    /// Makes each of the two features an owner of all the values of the other.
    void ShareValuesBetweenTheseFeatures(const FeatureId& first, const FeatureId& second);

    void Dump() const {}

private:
    ValueNameIndex& NameIndex();
    std::vector<ValueDictionaryEntry> ValuesGainedBy(const FeatureId& feature, const FeatureId& from);

    Dictionary<ValueDictionaryEntry> m_dictionary;
    ValueEnumIndex& m_enumIndex;
    ValueNameIndex* m_nameIndex = nullptr;
    ValueFeatureEnumIndex* m_featureIndex = nullptr;
};

}  // namespace orvane
