#pragma once

#include <functional>
#include <utility>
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
    /// `load` adds the values of a feature that have not been added yet.
    explicit ValueNameIndex(std::function<void(tagFeatureEnum)> load) : m_load(std::move(load)) {}

    const ValueDictionaryEntry* Find(tagFeatureEnum feature, TextKey keyword) const;
    bool Contains(tagFeatureEnum feature, TextKey keyword) const { return Find(feature, keyword) != nullptr; }
    /// Raises `CPExceptionUnknownKeyRequest`, in the given category, when the feature has no such value.
    const ValueDictionaryEntry& GetEntryRef(tagFeatureEnum feature, TextKey keyword,
                                            FailureCategory category = FailureCategory::kDictionary) const;

    /// Raises `CPExceptionDuplicateDictionaryIndexEntry` when the feature has a value with this keyword.
    void CheckKeyIsFree(tagFeatureEnum feature, TextKey keyword) const;
    /// Files the entry under one more feature, whose key has been checked.
    void AddIndexEntry(const ValueDictionaryEntry& entry, tagFeatureEnum feature);

    void CheckKeysAreFree(const ValueDictionaryEntry& entry, const ValueDictionaryEntry* replaced) const override;
    void AddIndexEntries(ValueDictionaryEntry& entry) override;
    void RemoveIndexEntries(const ValueDictionaryEntry& entry) override;
    void ForgetEntry(const ValueDictionaryEntry& entry) noexcept override;

private:
    struct Owner {
        tagFeatureEnum feature;
        const ValueDictionaryEntry* entry;
    };
    using Owners = std::vector<Owner>;

    static void File(Owners& owners, Owner owner);
    const ValueDictionaryEntry* Filed(tagFeatureEnum feature, TextKey keyword) const;

    // By keyword first, so that the text is stored once however many features share it.
    TextMap<Owners> m_owners;
    std::function<void(tagFeatureEnum)> m_load;
};

}  // namespace orvane
