#include "orvane/Dictionaries/PageSizeDictionary.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>

#include "Dictionaries/Margins.h"
#include "Dictionaries/Tables/PageSizeTable.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/OperatingSystem.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

using Entry = PageSizeDictionaryEntry;

constexpr tagValueEnum kCustomValue = VAL_MEDIA_SIZE_OPTIONS_ORV_CUSTOM;
constexpr tagValueEnum kLetter = VAL_MEDIA_SIZE_OPTIONS_LETTER_8_5X11;
constexpr tagValueEnum kA4 = VAL_MEDIA_SIZE_OPTIONS_A4_210X297;
constexpr std::int32_t kInitialMarginInMicrometres = 1;
/// A name already taken is tried again as "name 2", "name 3" and so on.
constexpr std::int32_t kFirstNameSuffix = 2;

Dimension Micrometres(std::int32_t count) {
    return Dimension(count, Dimension::kMicrometres);
}

const PageSizeRow& BuiltInRow(tagValueEnum value) {
    return *std::find_if(std::begin(kPageSizeTable), std::end(kPageSizeTable),
                         [value](const PageSizeRow& row) { return row.value == value; });
}

std::uint32_t WholeMillimetres(const Dimension& length) {
    return static_cast<std::uint32_t>(length.GetValue(Dimension::kMillimetres).GetIntValue());
}

/// Both sides in whole millimetres, the longer in the upper half of the key.
std::int32_t DimensionKey(const Dimension& width, const Dimension& length) {
    constexpr std::uint32_t kHalfKey = 0x10000;
    const auto [shorter, longer] = std::minmax(width, length);
    return static_cast<std::int32_t>((WholeMillimetres(longer) + 1) * kHalfKey + WholeMillimetres(shorter) % kHalfKey);
}

bool IsCustom(PageSizeTypeEnum type) {
    return std::count(std::begin(kCustomPageSizeTypes), std::end(kCustomPageSizeTypes), type) != 0;
}

bool HasExactly(const Entry& entry, const Dimension& width, const Dimension& length, const CXString& mediaSizeName) {
    const auto [shorter, longer] = std::minmax(width, length);
    return entry.GetWidth() == shorter && entry.GetLength() == longer &&
           entry.GetMsPageMediaSizeOptionName() == mediaSizeName;
}

/// The media-size value with this keyword, which is defined if it is new.
ValueId ValueFor(const CXString& keyword) {
    return ValueId::GetValueIdForStringValue(FeatureId(FEAT_MEDIA_SIZE_OPTION), keyword);
}

std::vector<const Entry*> ToVector(std::span<const Entry* const> entries) {
    return {entries.begin(), entries.end()};
}

}  // namespace

struct PageSizeDictionary::ByValue {
    using Key = tagValueEnum;
    static Key GetKey(const Entry& entry) { return entry.GetValueId().GetValueEnum(); }
};

struct PageSizeDictionary::ByDimensions {
    using Key = std::int32_t;
    static Key GetKey(const Entry& entry) { return DimensionKey(entry.GetWidth(), entry.GetLength()); }
};

struct PageSizeDictionary::ByType {
    using Key = PageSizeTypeEnum;
    static Key GetKey(const Entry& entry) { return entry.GetType(); }
};

struct PageSizeDictionary::ByName {
    using Key = TextKey;
    static Key GetKey(const Entry& entry) { return entry.GetMsPageMediaSizeOptionName(); }
};

PageSizeDictionary::PageSizeDictionary()
    : m_byValue(m_entries.AddIndex<PageSizeValueEnumIndex>()),
      m_byDimensions(m_entries.AddIndex<PageSizeDimensionIndex>()),
      m_byType(m_entries.AddIndex<PageSizeTypeIndex>()),
      m_initialMargin(Micrometres(kInitialMarginInMicrometres)) {
    m_defaultMargins.fill(m_initialMargin);
    // Nobody else sees the dictionary yet, so the built-in entries need no lock.
    for (const PageSizeRow& row : kPageSizeTable) {
        m_entries.AddEntry(std::make_unique<Entry>(
            MakeEntry(row.value, Micrometres(row.width), Micrometres(row.length), row.type, {}, row.mediaSizeName)));
    }
}

PageSizeDictionary::~PageSizeDictionary() = default;

bool PageSizeDictionary::Exists(const ValueId& value) const {
    return value.GetValueEnum() == kCustomValue || m_byValue.Contains(value.GetValueEnum());
}

const Entry& PageSizeDictionary::GetPageSizeEntryRef(const ValueId& value) const {
    if (value.GetValueEnum() == kCustomValue) {
        return GetCustomPageSizeDictionaryEntryRef();
    }
    for (const tagValueEnum candidate : {value.GetValueEnum(), kLetter}) {
        if (const Entry* entry = m_byValue.Find(candidate)) {
            return *entry;
        }
    }
    Raise<CPExceptionUnknownKeyRequest>(
        {FailureCategory::kDictionary, "Couldn't find the requested PageSize (%s) in the PageSizeDictionary."},
        value.GetDumpDisplayString(true));
}

PageSize PageSizeDictionary::GetPageSize(const ValueId& value) {
    return PageSize(*this, GetPageSizeEntryRef(value));
}

bool PageSizeDictionary::AnyExist(const Dimension& width, const Dimension& length) const {
    return m_byDimensions.Contains(DimensionKey(width, length));
}

bool PageSizeDictionary::AnyExist(PageSizeTypeEnum type) const {
    return m_byType.Contains(type);
}

bool PageSizeDictionary::AnyExist(const CXString& mediaSizeName) const {
    return GetPageSizeMsPageMediaSizeNameIndex().Contains(mediaSizeName);
}

std::vector<const Entry*> PageSizeDictionary::GetPageSizeEntryRefs(const Dimension& width,
                                                                   const Dimension& length) const {
    return ToVector(m_byDimensions.Find(DimensionKey(width, length)));
}

std::vector<const Entry*> PageSizeDictionary::GetPageSizeEntryRefs(PageSizeTypeEnum type) const {
    return ToVector(m_byType.Find(type));
}

std::vector<const Entry*> PageSizeDictionary::GetPageSizeEntryRefs(const CXString& mediaSizeName) const {
    return ToVector(GetPageSizeMsPageMediaSizeNameIndex().Find(mediaSizeName));
}

const Entry& PageSizeDictionary::AddNewEntry(const Dimension& width, const Dimension& length, PageSizeTypeEnum type,
                                             const CXString& displayName, const CXString& mediaSizeName,
                                             tagValueEnum value) {
    if (const Entry* reusable = IsCustom(type) ? nullptr : FindReusableEntry(width, length)) {
        return SetOverrideDisplayString(*reusable,
                                        displayName.IsEmpty() ? reusable->GetOverrideDisplayString() : displayName);
    }

    const CXString& name = displayName.IsEmpty() ? mediaSizeName : displayName;
    ValueId valueId = value == VAL_UNSPECIFIED ? ValueFor(name) : ValueId(value);
    if (Exists(valueId)) {
        const Entry& holder = GetPageSizeEntryRef(valueId);
        if (HasExactly(holder, width, length, mediaSizeName)) {
            return holder;
        }
        valueId = FindFreeValue(name.IsEmpty() ? L"[NT]IDS_UNTITLED" : name);
    }
    return AddNewEntry(MakeEntry(valueId, width, length, type, displayName, mediaSizeName));
}

const Entry& PageSizeDictionary::AddNewEntry(const Entry& entry) {
    const std::lock_guard lock(m_mutex);
    return m_entries.AddEntry(std::make_unique<Entry>(entry));
}

bool PageSizeDictionary::AddCustomSize(const CXString& name, const Dimension& width, const Dimension& length,
                                       tagValueEnum, std::int32_t) {
    const ValueId value = ValueFor(CreateCustomSizeValueString(name));
    if (Exists(value)) {
        return false;
    }
    AddNewEntry(MakeEntry(value, width, length, PAGE_SIZE_TYPE_ORV_CUSTOM, name));
    return true;
}

CXString PageSizeDictionary::CreateCustomSizeValueString(const CXString& name) {
    return L"custom_size[" + name + L"]";
}

const Entry& PageSizeDictionary::ReplaceEntry(const Entry& old, const Entry& replacement) {
    const std::lock_guard lock(m_mutex);
    Entry& stored = m_byValue.GetNonConstEntryRef(ByValue::GetKey(old));
    if (stored != old) {
        RaiseUnknownKey(ByDimensions::GetKey(old));
    }
    return m_entries.Refile(stored, replacement);
}

const Entry& PageSizeDictionary::SetDimensions(const Entry& entry, const Dimension& width, const Dimension& length) {
    Entry changed = entry;
    changed.SetDimensions(width, length);
    return ReplaceEntry(entry, changed);
}

const Entry& PageSizeDictionary::SetOverrideDisplayString(const Entry& entry, const CXString& text) {
    Entry changed = entry;
    changed.SetOverrideDisplayString(text);
    return ReplaceEntry(entry, changed);
}

const Entry& PageSizeDictionary::SetPageSizeType(const Entry& entry, PageSizeTypeEnum type) {
    Entry changed = entry;
    changed.SetType(type);
    return ReplaceEntry(entry, changed);
}

const Entry& PageSizeDictionary::SetMargins(const Entry& entry, const Dimension& margin1, const Dimension& margin2,
                                            const Dimension& margin3, const Dimension& margin4) {
    const std::lock_guard lock(m_mutex);
    Entry& stored = m_byValue.GetNonConstEntryRef(ByValue::GetKey(entry));
    stored.SetMargins(margin1, margin2, margin3, margin4);
    return stored;
}

void PageSizeDictionary::GetDefaultMargins(Dimension& margin1, Dimension& margin2, Dimension& margin3,
                                           Dimension& margin4) const {
    SpreadMargins(m_defaultMargins, margin1, margin2, margin3, margin4);
}

void PageSizeDictionary::SetDefaultMargins(const Dimension& margin1, const Dimension& margin2, const Dimension& margin3,
                                           const Dimension& margin4) {
    m_defaultMargins = {margin1, margin2, margin3, margin4};
}

void PageSizeDictionary::DefaultCustomSizeUnitsChanged(const ValueId& units) {
    const std::lock_guard lock(m_mutex);
    m_customEntry = MakeCustomEntry(units.GetValueEnum() == VAL_UNITS_INCHES);
}

const PageSizeDictionary::PageSizeMsPageMediaSizeNameIndex& PageSizeDictionary::GetPageSizeMsPageMediaSizeNameIndex()
    const {
    const std::lock_guard lock(m_mutex);
    if (m_byName == nullptr) {
        m_byName = &m_entries.AddIndex<PageSizeMsPageMediaSizeNameIndex>();
    }
    return *m_byName;
}

const Entry& PageSizeDictionary::GetCustomPageSizeDictionaryEntryRef() const {
    const std::lock_guard lock(m_mutex);
    if (!m_customEntry) {
        m_customEntry = MakeCustomEntry(OperatingSystem::UseEnglishPaperSizes());
    }
    return *m_customEntry;
}

const Entry* PageSizeDictionary::FindReusableEntry(const Dimension& width, const Dimension& length) const {
    for (const Entry* entry : m_byDimensions.Find(DimensionKey(width, length))) {
        if (!IsCustom(entry->GetType())) {
            return entry;
        }
    }
    return nullptr;
}

ValueId PageSizeDictionary::FindFreeValue(const CXString& name) const {
    ValueId value = ValueFor(name);
    for (std::int32_t suffix = kFirstNameSuffix; Exists(value); ++suffix) {
        value = ValueFor(formatToCXString("%s %d", name, suffix));
    }
    return value;
}

Entry PageSizeDictionary::MakeEntry(const ValueId& value, const Dimension& width, const Dimension& length,
                                    PageSizeTypeEnum type, const CXString& displayName,
                                    const CXString& mediaSizeName) const {
    return Entry(value, width, length, displayName, m_initialMargin, m_initialMargin, m_initialMargin, m_initialMargin,
                 type, mediaSizeName, /*formatIdOnly=*/false);
}

Entry PageSizeDictionary::MakeCustomEntry(bool inInches) const {
    const PageSizeRow& model = BuiltInRow(inInches ? kLetter : kA4);
    return MakeEntry(kCustomValue, Micrometres(model.width), Micrometres(model.length), PAGE_SIZE_TYPE_PRIVATE);
}

}  // namespace orvane
