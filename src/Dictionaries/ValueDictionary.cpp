#include "orvane/Dictionaries/ValueDictionary.h"

#include <utility>

#include "Dictionaries/Tables/SharingGroups.h"
#include "Dictionaries/Tables/ValueTable.h"

namespace orvane {
namespace {

FeatureIdList WholeGroupOf(tagFeatureEnum feature) {
    FeatureIdList group;
    for (const tagFeatureEnum member : SharingGroupOf(feature)) {
        group.AddFeature(member);
    }
    group.AddFeature(feature);
    return group;
}

}  // namespace

ValueDictionary::ValueDictionary()
    : m_enumIndex(m_dictionary.AddIndex<ValueEnumIndex>([this](tagValueEnum value) { LoadValue(value); })),
      m_nameIndex(m_dictionary.AddIndex<ValueNameIndex>([this](tagFeatureEnum feature) { Load(feature); })),
      m_featureIndex(m_dictionary.AddIndex<ValueFeatureEnumIndex>([this](tagFeatureEnum feature) { Load(feature); })) {}

void ValueDictionary::Load(tagFeatureEnum feature) {
    m_dictionary.LoadAllOrNone(m_loaded, [&] {
        if (!m_loaded.Insert(feature)) {
            return;
        }
        const FeatureIdList owners = WholeGroupOf(feature);
        for (const FeatureId& owner : owners) {
            m_loaded.Insert(owner.GetFeatureEnum());
        }
        for (const FeatureId& owner : owners) {
            for (const ValueRow* row : ValueRowsOwnedBy(owner.GetFeatureEnum())) {
                m_dictionary.AddEntry(
                    std::make_unique<ValueDictionaryEntry>(row->value, owners, AVTE_OPTION, row->keyword));
            }
        }
    });
}

void ValueDictionary::LoadValue(tagValueEnum value) {
    for (const ValueRow* row : ValueRowsOf(value)) {
        Load(row->owner);
    }
}

std::vector<const ValueDictionaryEntry*> ValueDictionary::GetAllEntries() const {
    std::vector<const ValueDictionaryEntry*> entries;
    for (const ValueRow& row : BuiltInValues()) {
        entries.push_back(&m_enumIndex.GetEntryRef(row.value));
    }
    for (const auto& entry : m_dictionary.GetAllEntries()) {
        if (ValueRowsOf(entry->GetValueEnum()).empty()) {
            entries.push_back(entry.get());
        }
    }
    return entries;
}

const ValueDictionaryEntry& ValueDictionary::AddEntry(std::unique_ptr<ValueDictionaryEntry> entry) {
    m_dictionary.CheckKeysAreFree(*entry);
    return m_dictionary.AddEntry(std::move(entry));
}

const ValueDictionaryEntry& ValueDictionary::ReplaceEntry(const ValueDictionaryEntry& probe,
                                                          const ValueDictionaryEntry& replacement) {
    return m_enumIndex.GetNonConstEntryRef(probe.GetValueEnum()) = replacement;
}

const ValueDictionaryEntry& ValueDictionary::AssociateFeatureWithValues(const ValueDictionaryEntry& probe,
                                                                        const ValueDictionaryEntry& replacement,
                                                                        const FeatureId& feature) {
    ValueDictionaryEntry& stored = m_enumIndex.GetNonConstEntryRef(probe.GetValueEnum());
    const tagFeatureEnum newOwner = feature.GetFeatureEnum();
    m_nameIndex.CheckKeyIsFree(newOwner, replacement.GetKeyword());
    stored = replacement;
    m_nameIndex.AddIndexEntry(stored, newOwner);
    m_featureIndex.AddIndexEntry(stored, newOwner);
    return stored;
}

void ValueDictionary::ShareValuesBetweenTheseFeatures(const FeatureId& first, const FeatureId& second) {
    const std::vector<ValueDictionaryEntry> gainedByFirst = ValuesGainedBy(first, second);
    const std::vector<ValueDictionaryEntry> gainedBySecond = ValuesGainedBy(second, first);
    for (const ValueDictionaryEntry& value : gainedByFirst) {
        AssociateFeatureWithValues(value, value, first);
    }
    for (const ValueDictionaryEntry& value : gainedBySecond) {
        AssociateFeatureWithValues(value, value, second);
    }
}

// Copies of the values that only `from` owns, as they will be once `feature` owns them too. Raises for a clash.
std::vector<ValueDictionaryEntry> ValueDictionary::ValuesGainedBy(const FeatureId& feature,
                                                                  const FeatureId& from) const {
    std::vector<ValueDictionaryEntry> gained;
    for (const ValueDictionaryEntry* value : m_featureIndex.Find(from.GetFeatureEnum())) {
        if (!value->GetOwningFeatures().IsFeatureInList(feature)) {
            m_nameIndex.CheckKeyIsFree(feature.GetFeatureEnum(), value->GetKeyword());
            gained.emplace_back(*value).AddOwningFeature(feature);
        }
    }
    return gained;
}

}  // namespace orvane
