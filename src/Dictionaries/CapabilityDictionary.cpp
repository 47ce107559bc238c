#include "orvane/Dictionaries/CapabilityDictionary.h"

#include <cstdint>
#include <memory>

#include "Dictionaries/DerivedCapabilities.h"
#include "Dictionaries/Tables/CapabilityTable.h"
#include "orvane/Identifiers/CapabilityId.h"

namespace orvane {

using enum CapabilityDictionaryEntry::Shape;

CapabilityDictionary::CapabilityDictionary() : m_featureIndex(m_dictionary.AddIndex<CapabilityEnumIndex>()) {
    for (const CapabilityRow& row : BuiltInCapabilities()) {
        m_dictionary.AddEntry(std::make_unique<CapabilityDictionaryEntry>(
            row.feature, row.type, row.keyword, row.syntax, row.semtraSyntax, row.semtraDefined,
            row.IsList() ? kList : kPlain));
    }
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

const CapabilityNameIndex& CapabilityDictionary::GetCapabilityNameIndex() {
    if (m_nameIndex == nullptr) {
        m_nameIndex = &m_dictionary.AddIndex<CapabilityNameIndex>();
    }
    return *m_nameIndex;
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
    GetCapabilityNameIndex();  // A clash of keywords that went unseen now would keep the index from ever being built.
    const bool isList = type == CAPTYPE_SUPPORTED_FEATURES || type == CAPTYPE_SUPPORTED_VALUES;
    m_dictionary.AddEntry(
        std::make_unique<CapabilityDictionaryEntry>(number, type, DeriveCapabilityKeyword(feature, type, naming),
                                                    syntax, semtraSyntax, semtraDefined, isList ? kList : kPlain));
}

}  // namespace orvane
