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

ValueDictionary::ValueDictionary() : m_enumIndex(m_dictionary.AddIndex<ValueEnumIndex>()) {
    const ValueRow* previous = nullptr;
    FeatureIdList owners;
    for (const ValueRow& row : BuiltInValues()) {
        if (previous == nullptr || previous->owner != row.owner) {
            owners = WholeGroupOf(row.owner);
        }
        m_dictionary.AddEntry(std::make_unique<ValueDictionaryEntry>(row.value, owners, AVTE_OPTION, row.keyword));
        previous = &row;
    }
}

ValueNameIndex& ValueDictionary::NameIndex() {
    if (m_nameIndex == nullptr) {
        m_nameIndex = &m_dictionary.AddIndex<ValueNameIndex>();
    }
    return *m_nameIndex;
}

const ValueFeatureEnumIndex& ValueDictionary::GetValueFeatureEnumIndex() {
    if (m_featureIndex == nullptr) {
        m_featureIndex = &m_dictionary.AddIndex<ValueFeatureEnumIndex>();
    }
    return *m_featureIndex;
}

const ValueDictionaryEntry& ValueDictionary::AddEntry(std::unique_ptr<ValueDictionaryEntry> entry) {
    NameIndex();  // A clash of keywords that went unseen now would keep the index from ever being built.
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
    NameIndex().CheckKeyIsFree(newOwner, replacement.GetKeyword());
    stored = replacement;
    NameIndex().AddIndexEntry(stored, newOwner);
    if (m_featureIndex != nullptr) {
        m_featureIndex->AddIndexEntry(stored, newOwner);
    }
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
std::vector<ValueDictionaryEntry> ValueDictionary::ValuesGainedBy(const FeatureId& feature, const FeatureId& from) {
    std::vector<ValueDictionaryEntry> gained;
    for (const ValueDictionaryEntry* value : GetValueFeatureEnumIndex().Find(from.GetFeatureEnum())) {
        if (!value->GetOwningFeatures().IsFeatureInList(feature)) {
            NameIndex().CheckKeyIsFree(feature.GetFeatureEnum(), value->GetKeyword());
            gained.emplace_back(*value).AddOwningFeature(feature);
        }
    }
    return gained;
}

}  // namespace orvane
