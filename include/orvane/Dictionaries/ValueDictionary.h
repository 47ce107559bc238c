#pragma once

#include <memory>
#include <vector>

#include "orvane/Dictionaries/Dictionary.h"
#include "orvane/Dictionaries/LoadedFeatures.h"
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
/// Each thread has its own, from `ValueId::GetValueDictionaryInstance`, and no other thread may use it.
/// A built-in entry is made from its row when it is first asked for, so a thread pays only for the features it uses.
///
/// An operation that finds a key taken raises `CPExceptionDuplicateDictionaryIndexEntry` and changes nothing.
class ORVANE_API ValueDictionary {
public:
    ValueDictionary();
    ValueDictionary(const ValueDictionary&) = delete;
    ValueDictionary& operator=(const ValueDictionary&) = delete;

    const DictionaryOrigin& GetOrigin() const noexcept { return m_dictionary; }
    /// The built-in entries in table order, then the others in the order of adding.
    std::vector<const ValueDictionaryEntry*> GetAllEntries() const;

    const ValueEnumIndex& GetValueEnumIndex() const noexcept { return m_enumIndex; }
    /// Values by owning feature and keyword.
    const ValueNameIndex& GetValueNameIndex() const noexcept { return m_nameIndex; }
    /// The values of each feature.
    const ValueFeatureEnumIndex& GetValueFeatureEnumIndex() const noexcept { return m_featureIndex; }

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
    void Load(tagFeatureEnum feature);
    void LoadValue(tagValueEnum value);
    std::vector<ValueDictionaryEntry> ValuesGainedBy(const FeatureId& feature, const FeatureId& from) const;

    mutable Dictionary<ValueDictionaryEntry> m_dictionary;  ///< A look-up may add built-in entries.
    ValueEnumIndex& m_enumIndex;
    ValueNameIndex& m_nameIndex;
    ValueFeatureEnumIndex& m_featureIndex;
    mutable LoadedFeatures m_loaded;
};

}  // namespace orvane
