#pragma once

#include <vector>

#include "orvane/Dictionaries/DictionaryIndex.h"
#include "orvane/Dictionaries/ValueDictionaryEntry.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Values by owning feature and keyword. A look-up allocates nothing.
///
/// Failures write the key as the feature's number in five digits followed by the keyword: 00141normal.
class ORVANE_API ValueNameIndex final : public DictionaryIndex<ValueDictionaryEntry> {
public:
    const ValueDictionaryEntry* Find(tagFeatureEnum feature, TextKey keyword) const;
    bool Contains(tagFeatureEnum feature, TextKey keyword) const { return Find(feature, keyword) != nullptr; }
    /// Raises `CPExceptionUnknownKeyRequest` when the feature has no such value.
    const ValueDictionaryEntry& GetEntryRef(tagFeatureEnum feature, TextKey keyword) const;

    /// Raises `CPExceptionDuplicateDictionaryIndexEntry` when the feature has a value with this keyword.
    void CheckKeyIsFree(tagFeatureEnum feature, TextKey keyword) const;
    /// Files the entry under one more feature, which must not have a value with its keyword.
    void AddIndexEntry(const ValueDictionaryEntry& entry, tagFeatureEnum feature);

    void CheckKeysAreFree(const ValueDictionaryEntry& entry, const ValueDictionaryEntry* replaced) const override;
    void AddIndexEntries(ValueDictionaryEntry& entry) override;
    void RemoveIndexEntries(const ValueDictionaryEntry& entry) override;

private:
    struct Owner {
        tagFeatureEnum feature;
        const ValueDictionaryEntry* entry;
    };
    using Owners = std::vector<Owner>;

    static const ValueDictionaryEntry* FindAmong(const Owners& owners, tagFeatureEnum feature);
    static void AddTo(Owners& owners, const ValueDictionaryEntry& entry, tagFeatureEnum feature);

    // By keyword first, so that the text is stored once however many features share it.
    TextMap<Owners> m_owners;
};

}  // namespace orvane
