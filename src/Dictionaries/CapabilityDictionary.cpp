#include "orvane/Dictionaries/CapabilityDictionary.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Dictionaries/DerivedCapabilities.h"
#include "Dictionaries/Tables/CapabilityTable.h"
#include "orvane/Identifiers/CapabilityId.h"

namespace orvane {
namespace {

using enum CapabilityDictionaryEntry::Shape;

bool IsBuiltIn(const CapabilityDictionaryEntry& entry) {
    const std::vector<const CapabilityRow*> rows = CapabilityRowsOf(entry.GetFeatureEnum());
    return std::any_of(rows.begin(), rows.end(),
                       [&](const CapabilityRow* row) { return row->type == entry.GetCapabilityTypeEnum(); });
}

}  // namespace

CapabilityDictionary::CapabilityDictionary()
    : m_featureIndex(m_dictionary.AddIndex<CapabilityEnumIndex>([this](tagFeatureEnum feature) { Load(feature); })),
      m_nameIndex(m_dictionary.AddIndex<CapabilityNameIndex>([this](TextKey keyword) { LoadNamed(keyword); })) {}

void CapabilityDictionary::Load(tagFeatureEnum feature) {
    m_dictionary.LoadAllOrNone(m_loaded, [&] {
        if (!m_loaded.Insert(feature)) {
            return;
        }
        for (const CapabilityRow* row : CapabilityRowsOf(feature)) {
            m_dictionary.AddEntry(std::make_unique<CapabilityDictionaryEntry>(
                feature, row->type, row->keyword, row->syntax, row->semtraSyntax, row->semtraDefined,
                row->IsList() ? kList : kPlain));
        }
    });
}

void CapabilityDictionary::LoadNamed(TextKey keyword) {
    for (const CapabilityRow* row : CapabilityRowsNamed(keyword.View())) {
        Load(row->feature);
    }
}

std::vector<const CapabilityDictionaryEntry*> CapabilityDictionary::GetAllEntries() const {
    std::vector<const CapabilityDictionaryEntry*> entries;
    for (const CapabilityRow& row : BuiltInCapabilities()) {
        entries.push_back(&GetEntryRef(row.feature, row.type));
    }
    for (const auto& entry : m_dictionary.GetAllEntries()) {
        if (!IsBuiltIn(*entry)) {
            entries.push_back(entry.get());
        }
    }
    return entries;
}

const CapabilityDictionaryEntry* CapabilityDictionary::Find(tagFeatureEnum feature, CapabilityTypeEnum type) const {
    // A feature has about three capabilities at most, so its list serves as the index of pairs.
    for (const CapabilityDictionaryEntry* entry : m_featureIndex.Find(feature)) {
        if (entry->GetCapabilityTypeEnum() == type) {
            return entry;
        }
    }
    return nullptr;
}

const CapabilityDictionaryEntry& CapabilityDictionary::GetEntryRef(tagFeatureEnum feature,
                                                                   CapabilityTypeEnum type) const {
    const CapabilityDictionaryEntry* entry = Find(feature, type);
    if (entry == nullptr) {
        RaiseUnknownKey(static_cast<std::int32_t>(CapabilityId::GetValueForChecksumStatic(feature, type)));
    }
    return *entry;
}

void CapabilityDictionary::EnsureCapabilityIdsExistForFeature(const FeatureId& feature) {
    for (const auto& [type, naming, form] : DeriveCapabilities(feature)) {
        AddCapabilityEntryForFeature(feature, type, form.syntax, form.semtraSyntax, naming,
                                     feature.GetSemtraDefinedFlagEnum());
    }
}

void CapabilityDictionary::AddCapabilityEntryForFeature(const FeatureId& feature, CapabilityTypeEnum type,
                                                        AttributeValueEnum syntax, SemtraSyntax semtraSyntax,
                                                        Naming naming, SemtraDefinedFlagEnum semtraDefined) {
    const tagFeatureEnum number = feature.GetFeatureEnum();
    if (number == FEAT_JOB || DoesEntryExist(number, type)) {
        return;
    }
    const bool isList = type == CAPTYPE_SUPPORTED_FEATURES || type == CAPTYPE_SUPPORTED_VALUES;
    m_dictionary.AddEntry(
        std::make_unique<CapabilityDictionaryEntry>(number, type, DeriveCapabilityKeyword(feature, type, naming),
                                                    syntax, semtraSyntax, semtraDefined, isList ? kList : kPlain));
}

}  // namespace orvane
