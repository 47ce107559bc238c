#pragma once

#include <vector>

#include "orvane/Dictionaries/CapabilityDictionaryEntry.h"
#include "orvane/Dictionaries/Dictionary.h"
#include "orvane/Dictionaries/LoadedFeatures.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class FeatureId;

struct CapabilityFeatureKey {
    using Key = tagFeatureEnum;
    static Key GetKey(const CapabilityDictionaryEntry& entry) { return entry.GetFeatureEnum(); }
};

struct CapabilityNameKey {
    using Key = TextKey;
    static Key GetKey(const CapabilityDictionaryEntry& entry) { return entry.GetUniqueName(); }
};

using CapabilityEnumIndex = DictionaryIndexWithDuplicate<CapabilityDictionaryEntry, CapabilityFeatureKey>;
using CapabilityNameIndex = DictionaryIndexWithUnique<CapabilityDictionaryEntry, CapabilityNameKey>;

/// The definition of every capability, one for a pair of a feature and a capability type: the built-in ones, then
/// those that one thread derived for its run-time features.
///
/// Each thread has its own, from `CapabilityId::GetCapabilityDictionaryInstance`, and no other thread may use it.
/// A built-in entry is made from its row when it is first asked for, so a thread pays only for the features it uses.
class ORVANE_API CapabilityDictionary {
public:
    /// How a new capability's keyword ends.
    enum class Naming {
        kByFeature,  ///< "-supported": the feature's main capability.
        kBySuffix,   ///< "-characters-supported", "-range" or "-length": a further one.
    };

    CapabilityDictionary();
    CapabilityDictionary(const CapabilityDictionary&) = delete;
    CapabilityDictionary& operator=(const CapabilityDictionary&) = delete;

    const DictionaryOrigin& GetOrigin() const noexcept { return m_dictionary; }
    /// The built-in entries in table order, then the others in the order of adding.
    std::vector<const CapabilityDictionaryEntry*> GetAllEntries() const;

    const CapabilityDictionaryEntry* Find(tagFeatureEnum feature, CapabilityTypeEnum type) const;
    /// Raises `CPExceptionUnknownKeyRequest`, with the pair's checksum value as the key, when there is no entry.
    const CapabilityDictionaryEntry& GetEntryRef(tagFeatureEnum feature, CapabilityTypeEnum type) const;
    bool DoesEntryExist(tagFeatureEnum feature, CapabilityTypeEnum type) const {
        return Find(feature, type) != nullptr;
    }
    bool AnyEntryForFeature(tagFeatureEnum feature) const { return m_featureIndex.Contains(feature); }

    /// The capabilities of each feature, in table order.
    const CapabilityEnumIndex& GetCapabilityEnumIndex() const noexcept { return m_featureIndex; }
    /// Capabilities by keyword.
    const CapabilityNameIndex& GetCapabilityNameIndex() const noexcept { return m_nameIndex; }

    /// Adds those capabilities that the feature's syntax calls for and that it does not have yet.
    void EnsureCapabilityIdsExistForFeature(const FeatureId& feature);

    /// Adds one capability, named after the feature; an existing one stays as it is, and `FEAT_JOB` gets none. When the
    /// keyword is taken it raises `CPExceptionDuplicateDictionaryIndexEntry`, and the entry is found by its pair only.
    void AddCapabilityEntryForFeature(const FeatureId& feature, CapabilityTypeEnum type, AttributeValueEnum syntax,
                                      SemtraSyntax semtraSyntax, Naming naming, SemtraDefinedFlagEnum semtraDefined);

    void Dump() const {}

private:
    void Load(tagFeatureEnum feature);
    void LoadNamed(TextKey keyword);

    mutable Dictionary<CapabilityDictionaryEntry> m_dictionary;  ///< A look-up may add built-in entries.
    CapabilityEnumIndex& m_featureIndex;
    CapabilityNameIndex& m_nameIndex;
    mutable LoadedFeatures m_loaded;
};

}  // namespace orvane
