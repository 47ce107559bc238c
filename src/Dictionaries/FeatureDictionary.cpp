#include "orvane/Dictionaries/FeatureDictionary.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

#include "Dictionaries/Tables/FeatureTable.h"
#include "Dictionaries/Tables/SharingGroups.h"

namespace orvane {
namespace {

constexpr tagFeatureEnum kDeprecatedFeatures[] = {
    FEAT_ANY,
    FEAT_MS_INTERNAL_INPUT_TRAY_DEFSOURCE,
    FEAT_MS_INTERNAL_SIDES_IMAGED,
    FEAT_MS_INTERNAL_PAPER_SIZE,
    FEAT_MS_INTERNAL_PAPER_WIDTH,
    FEAT_MS_INTERNAL_PAPER_LENGTH,
    FEAT_MS_INTERNAL_MEDIA_TYPE,
    FEAT_MS_INTERNAL_DITHER_TYPE,
    FEAT_MS_INTERNAL_NUP,
    FEAT_MS_INTERNAL_BOOKLET,
    FEAT_MS_INTERNAL_UNI_QUALITY_MACRO,
    FEAT_MS_INTERNAL_UNI_COLOR_PRINTING_MODE,
    FEAT_MS_INTERNAL_UNI_EDGE_TO_EDGE,
    FEAT_EFFECTIVE_COL,
    FEAT_APPLICATION_COL,
    FEAT_EFFECTIVE_CONTEXT,
    FEAT_APPLICATION_CONTEXT,
    FEAT_UI_OUTPUT_GLOSS_LEVEL,
    FEAT_UI_OUTPUT_GLOSS_SCOPE,
    FEAT_UI_OUTPUT_GLOSS,
    FEAT_UI_NUMBER_OF_PAD_PRINTER_DEFAULT_DEPRECATED,
    FEAT_UI_NUMBER_OF_SHEETS_PRINTER_DEFAULT_DEPRECATED,
};

// Features that have lost even their names.
constexpr std::int32_t kDeprecatedNumbers[] = {261, 269, 271, 272, 273, 328, 329, 330, 332,
                                               333, 334, 431, 464, 512, 572, 632, 839, 840};

template <typename Numbers>
bool IsAmong(tagFeatureEnum feature, const Numbers& numbers) {
    return std::find(std::begin(numbers), std::end(numbers), feature) != std::end(numbers);
}

FeatureIdList OthersInGroupOf(tagFeatureEnum feature) {
    FeatureIdList others;
    for (const tagFeatureEnum member : SharingGroupOf(feature)) {
        if (member != feature) {
            others.AddFeature(member);
        }
    }
    return others;
}

std::unique_ptr<FeatureDictionaryEntry> MakeEntry(const FeatureRow& row) {
    using enum FeatureDictionaryEntry::Shape;
    return std::make_unique<FeatureDictionaryEntry>(row.feature, row.keyword, row.properties,
                                                    OthersInGroupOf(row.feature), row.IsList() ? kList : kPlain);
}

}  // namespace

FeatureDictionary::FeatureDictionary()
    : m_enumIndex(m_dictionary.AddIndex<FeatureEnumIndex>([this](tagFeatureEnum feature) { Load(feature); })),
      m_nameIndex(m_dictionary.AddIndex<FeatureNameIndex>([this](TextKey name) { LoadNamed(name); })) {}

void FeatureDictionary::Load(tagFeatureEnum feature) {
    m_dictionary.LoadAllOrNone(m_loaded, [&] {
        if (!m_loaded.Insert(feature)) {
            return;
        }
        for (const FeatureRow* row : FeatureRowsOf(feature)) {
            m_dictionary.AddEntry(MakeEntry(*row));
        }
    });
}

void FeatureDictionary::LoadNamed(TextKey name) {
    const std::wstring_view text = name.View();
    for (const FeatureRow* row : FeatureRowsNamed(text)) {
        Load(row->feature);
    }
    if (constexpr std::wstring_view suffix = FeatureDictionaryEntry::kDefaultSuffix; text.ends_with(suffix)) {
        for (const FeatureRow* row : FeatureRowsNamed(text.substr(0, text.size() - suffix.size()))) {
            Load(row->feature);
        }
    }
}

std::vector<const FeatureDictionaryEntry*> FeatureDictionary::GetAllEntries() const {
    std::vector<const FeatureDictionaryEntry*> entries;
    for (const FeatureRow& row : BuiltInFeatures()) {
        entries.push_back(&m_enumIndex.GetEntryRef(row.feature));
    }
    for (const auto& entry : m_dictionary.GetAllEntries()) {
        if (FeatureRowsOf(entry->GetFeatureEnum()).empty()) {
            entries.push_back(entry.get());
        }
    }
    return entries;
}

const FeatureDictionaryEntry& FeatureDictionary::AddEntry(std::unique_ptr<FeatureDictionaryEntry> entry) {
    m_dictionary.CheckKeysAreFree(*entry);
    ForgetTwins();
    return m_dictionary.AddEntry(std::move(entry));
}

const FeatureDictionaryEntry& FeatureDictionary::ReplaceEntry(const FeatureDictionaryEntry& probe,
                                                              const FeatureDictionaryEntry& replacement) {
    FeatureDictionaryEntry& stored = m_enumIndex.GetNonConstEntryRef(probe.GetFeatureEnum());
    const SemtraDefinedFlagEnum semtraDefined = stored.m_properties.semtraDefined;
    ForgetTwins();
    stored = replacement;
    stored.m_properties.semtraDefined = semtraDefined;
    return stored;
}

std::uint32_t FeatureDictionary::NextSerial() noexcept {
    static constinit std::atomic<std::uint32_t> next = 1;
    const std::uint32_t serial = next++;
    return serial != 0 ? serial : next++;
}

void FeatureDictionary::ForgetTwins() const noexcept {
    m_contextTwins.clear();
    m_parentTwins.clear();
}

bool FeatureDictionary::IsDeprecatedFeature(tagFeatureEnum feature) noexcept {
    return IsAmong(feature, kDeprecatedFeatures) || IsAmong(feature, kDeprecatedNumbers);
}

}  // namespace orvane
