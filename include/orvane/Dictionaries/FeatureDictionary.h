#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "orvane/Dictionaries/Dictionary.h"
#include "orvane/Dictionaries/FeatureDictionaryEntry.h"
#include "orvane/Dictionaries/LoadedFeatures.h"
#include "orvane/Platform/Export.h"

namespace orvane {

struct FeatureEnumKey {
    using Key = tagFeatureEnum;
    static Key GetKey(const FeatureDictionaryEntry& entry) { return entry.GetFeatureEnum(); }
};

struct FeatureNameKeys {
    using Key = TextKey;

    template <typename Visitor>
    static void ForEachKey(const FeatureDictionaryEntry& entry, Visitor visit) {
        visit(entry.GetUniqueName());
        if (entry.HasDefault()) {
            visit(entry.GetUniqueNameForDefaults());
        }
    }
};

using FeatureEnumIndex = DictionaryIndexWithUnique<FeatureDictionaryEntry, FeatureEnumKey>;
using FeatureNameIndex = DictionaryIndexWithUnique<FeatureDictionaryEntry, FeatureNameKeys>;

/// The definition of every feature: the built-in ones, then those that one thread defined at run time.
///
/// Each thread has its own, from `FeatureId::GetFeatureDictionaryInstance`, and no other thread may use it. Its serial
/// tells it from every other dictionary of the process, those of threads that have ended included.
/// A built-in entry is made from its row when it is first asked for, so a thread pays only for the features it uses.
class ORVANE_API FeatureDictionary {
public:
    FeatureDictionary();
    FeatureDictionary(const FeatureDictionary&) = delete;
    FeatureDictionary& operator=(const FeatureDictionary&) = delete;

    const DictionaryOrigin& GetOrigin() const noexcept { return m_dictionary; }
    /// Never 0; no two dictionaries that the process makes share one until four billion have been made.
    std::uint32_t GetSerial() const noexcept { return m_serial; }
    /// The built-in entries in table order, then the others in the order of adding.
    std::vector<const FeatureDictionaryEntry*> GetAllEntries() const;

    const FeatureEnumIndex& GetFeatureEnumIndex() const noexcept { return m_enumIndex; }
    /// Features by keyword and, where they have a default, by "<keyword>-default" too.
    const FeatureNameIndex& GetFeatureNameIndex() const noexcept { return m_nameIndex; }

    /// Raises `CPExceptionDuplicateDictionaryIndexEntry`, and stores nothing, when the number or a name is taken.
    const FeatureDictionaryEntry& AddEntry(std::unique_ptr<FeatureDictionaryEntry> entry);

    /// Gives the entry with the probe's number the replacement's contents, all but the Semtra-defined flag. The entry
    /// stays under its old keys, and references to it and to its unchanged `FeatureId` stay valid.
    const FeatureDictionaryEntry& ReplaceEntry(const FeatureDictionaryEntry& probe,
                                               const FeatureDictionaryEntry& replacement);

    /// A feature's twin under the other name of a context pair, or none: an answer of the definitions alone, which
    /// its finder keeps here until an entry is added or replaced.
    using KeptTwins = std::unordered_map<tagFeatureEnum, std::optional<tagFeatureEnum>>;
    KeptTwins& GetKeptContextTwins() const noexcept { return m_contextTwins; }
    KeptTwins& GetKeptParentTwins() const noexcept { return m_parentTwins; }

    /// True for numbers that old saved settings may still hold but that no longer name a feature.
    static bool IsDeprecatedFeature(tagFeatureEnum feature) noexcept;

    void Dump() const {}

private:
    void Load(tagFeatureEnum feature);
    void LoadNamed(TextKey name);
    void ForgetTwins() const noexcept;
    static std::uint32_t NextSerial() noexcept;

    const std::uint32_t m_serial = NextSerial();
    mutable Dictionary<FeatureDictionaryEntry> m_dictionary;  ///< A look-up may add built-in entries.
    FeatureEnumIndex& m_enumIndex;
    FeatureNameIndex& m_nameIndex;
    mutable LoadedFeatures m_loaded;
    mutable KeptTwins m_contextTwins;
    mutable KeptTwins m_parentTwins;
};

}  // namespace orvane
