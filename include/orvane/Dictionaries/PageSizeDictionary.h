#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "orvane/Dictionaries/Dictionary.h"
#include "orvane/Dictionaries/PageSize.h"
#include "orvane/Dictionaries/PageSizeDictionaryEntry.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

class FeatureServices;
class ICapabilitiesIntegrator;

/// Every paper size of the driver: the built-in ones and those that the host adds. The host constructs and owns it.
///
/// An entry keeps its address while the dictionary lives, through every change. None is ever removed: a size that is no
/// longer offered is flagged for deletion, and the lookups of entries still find it.
///
/// The custom entry, `VAL_MEDIA_SIZE_OPTIONS_ORV_CUSTOM`, stands apart: it is found by its value only, and only
/// `DefaultCustomSizeUnitsChanged` changes it.
///
/// Any number of threads may look sizes up at once; the owner keeps them away while one thread changes the dictionary.
/// A value made for an added size is defined on the adding thread only.
class ORVANE_API PageSizeDictionary {
public:
    using Entry = PageSizeDictionaryEntry;

    PageSizeDictionary();
    PageSizeDictionary(const PageSizeDictionary&) = delete;
    PageSizeDictionary& operator=(const PageSizeDictionary&) = delete;
    virtual ~PageSizeDictionary();

    bool Exists(const ValueId& value) const;
    /// A value without an entry gives Letter. Raises `CPExceptionUnknownKeyRequest` only if Letter has none either.
    const Entry& GetPageSizeEntryRef(const ValueId& value) const;
    PageSize GetPageSize(const ValueId& value);

    /// Lookups by lengths, in either order and rounded to whole millimetres; by kind; and by print-schema name.
    /// Entries come in the order in which they were added or last replaced, except that the order under a name does not
    /// reflect replacements made before the first lookup by name. An unknown key gives none.
    bool AnyExist(const Dimension& width, const Dimension& length) const;
    bool AnyExist(PageSizeTypeEnum type) const;
    bool AnyExist(const CXString& mediaSizeName) const;
    std::vector<const Entry*> GetPageSizeEntryRefs(const Dimension& width, const Dimension& length) const;
    std::vector<const Entry*> GetPageSizeEntryRefs(PageSizeTypeEnum type) const;
    std::vector<const Entry*> GetPageSizeEntryRefs(const CXString& mediaSizeName) const;

    /// The sizes of these lengths, in the order of `GetPageSizeEntryRefs`, without those flagged for deletion. With
    /// `onlySupported` and an integrator, only those that the capabilities offer for the media size option.
    std::vector<PageSize> GetPageSizes(const Dimension& width, const Dimension& length, bool onlySupported,
                                       const ICapabilitiesIntegrator* integrator);
    /// The one size that fits best among the candidates: those given, or else every size of these lengths that is not
    /// flagged for deletion. Null when there are none. Of two or more:
    ///  1. with `byDefaultUnits` and services, A4 when the default media size units are millimetres, else Letter,
    ///     candidate or not;
    ///  2. otherwise for the envelope media type the first envelope;
    ///  3. otherwise, without services, the first candidate;
    ///  4. otherwise the size chosen in the current settings, if it is a candidate;
    ///  5. otherwise the first standard sheet, or else the last candidate that is neither an envelope nor private,
    ///     or else the first.
    /// Given candidates come back with the first replaced by the result. The integrator is not asked.
    OrvUniquePtr<PageSize> GetBestMatchPageSize(const Dimension& width, const Dimension& length,
                                                const ValueId& mediaType, bool byDefaultUnits,
                                                FeatureServices* services, std::vector<PageSize>* candidates,
                                                const ICapabilitiesIntegrator* integrator);

    /// Finds or adds a size, trying in this order:
    ///  1. Unless `type` is a custom kind, the first size of these lengths that is not custom either. It takes
    ///     `displayName`, if there is one.
    ///  2. The entry of `value`, if it has exactly these lengths and this print-schema name.
    ///  3. A new entry: under `value` if that is free, or else under the first free of the keywords "name", "name 2"...
    ///
    /// The name is `displayName`, or `mediaSizeName` when that is empty. `VAL_UNSPECIFIED` stands for the value that
    /// has the name as its keyword.
    const Entry& AddNewEntry(const Dimension& width, const Dimension& length, PageSizeTypeEnum type,
                             const CXString& displayName, const CXString& mediaSizeName, tagValueEnum value);
    /// Stores a copy. Raises `CPExceptionDuplicateDictionaryIndexEntry` when its value has an entry.
    const Entry& AddNewEntry(const Entry& entry);
    /// Adds a size under the keyword "custom_size[name]"; false when it exists. The last two arguments play no part.
    bool AddCustomSize(const CXString& name, const Dimension& width, const Dimension& length,
                       tagValueEnum = VAL_UNSPECIFIED, std::int32_t = 0);
    static CXString CreateCustomSizeValueString(const CXString& name);

    /// Gives the stored entry every field of `replacement`, its value included, and returns it.
    ///
    /// With nothing changed, raises `CPExceptionUnknownKeyRequest` when `old` equals no stored entry, and
    /// `CPExceptionDuplicateDictionaryIndexEntry` when the new value belongs to another entry.
    const Entry& ReplaceEntry(const Entry& old, const Entry& replacement);
    /// `ReplaceEntry` with one field changed.
    const Entry& SetDimensions(const Entry& entry, const Dimension& width, const Dimension& length);
    const Entry& SetOverrideDisplayString(const Entry& entry, const CXString& text);
    const Entry& SetPageSizeType(const Entry& entry, PageSizeTypeEnum type);
    /// Changes only the margins of the entry stored under the same value, which keeps its place in every lookup.
    const Entry& SetMargins(const Entry& entry, const Dimension& margin1, const Dimension& margin2,
                            const Dimension& margin3, const Dimension& margin4);

    /// The margin that every new entry starts with, and that stands for "not set".
    const Dimension& GetInitialMarginValue() const noexcept { return m_initialMargin; }
    void GetDefaultMargins(Dimension& margin1, Dimension& margin2, Dimension& margin3, Dimension& margin4) const;
    void SetDefaultMargins(const Dimension& margin1, const Dimension& margin2, const Dimension& margin3,
                           const Dimension& margin4);

    /// Makes the custom entry the size of Letter for `VAL_UNITS_INCHES` and of A4 for any other value. Until this is
    /// called, the system's paper measure decides.
    void DefaultCustomSizeUnitsChanged(const ValueId& units);

    virtual void Dump() const {}

private:
    struct ByValue;
    struct ByDimensions;
    struct ByType;
    struct ByName;
    using PageSizeValueEnumIndex = DictionaryIndexWithUnique<Entry, ByValue>;
    using PageSizeDimensionIndex = DictionaryIndexWithDuplicate<Entry, ByDimensions>;
    using PageSizeTypeIndex = DictionaryIndexWithDuplicate<Entry, ByType>;
    using PageSizeMsPageMediaSizeNameIndex = DictionaryIndexWithDuplicate<Entry, ByName>;

    const PageSizeMsPageMediaSizeNameIndex& GetPageSizeMsPageMediaSizeNameIndex() const;
    /// Those that `GetPageSizes` finds before it asks the capabilities.
    std::vector<PageSize> GetPageSizesOfLengths(const Dimension& width, const Dimension& length);
    /// Steps 2 to 5 of the best match, for two or more candidates. `readCurrentSize` is null without services.
    static void PutBestCandidateFirst(std::vector<PageSize>& candidates, const ValueId& mediaType,
                                      const std::function<ValueId()>& readCurrentSize);
    const Entry& GetCustomPageSizeDictionaryEntryRef() const;
    const Entry* FindReusableEntry(const Dimension& width, const Dimension& length) const;
    ValueId FindFreeValue(const CXString& name) const;
    Entry MakeEntry(const ValueId& value, const Dimension& width, const Dimension& length, PageSizeTypeEnum type,
                    const CXString& displayName = {}, const CXString& mediaSizeName = {}) const;
    Entry MakeCustomEntry(bool inInches) const;

    /// Held for every change of an entry, and by the lookups that build the name index or the custom entry.
    mutable std::mutex m_mutex;
    mutable Dictionary<Entry> m_entries;
    PageSizeValueEnumIndex& m_byValue;
    const PageSizeDimensionIndex& m_byDimensions;
    const PageSizeTypeIndex& m_byType;
    mutable const PageSizeMsPageMediaSizeNameIndex* m_byName = nullptr;
    mutable std::optional<Entry> m_customEntry;
    const Dimension m_initialMargin;
    PageSizeDictionaryEntry::Margins m_defaultMargins;
};

}  // namespace orvane
