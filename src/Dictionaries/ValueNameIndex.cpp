#include "orvane/Dictionaries/ValueNameIndex.h"

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

CXString KeyToString(tagFeatureEnum feature, TextKey keyword) {
    return formatToCXString("%.5d%s", static_cast<std::int32_t>(feature), CXString(keyword.View()));
}

}  // namespace

const ValueDictionaryEntry* ValueNameIndex::Find(tagFeatureEnum feature, TextKey keyword) const {
    const Owners* owners = m_owners.Find(keyword);
    return owners != nullptr ? FindAmong(*owners, feature) : nullptr;
}

const ValueDictionaryEntry& ValueNameIndex::GetEntryRef(tagFeatureEnum feature, TextKey keyword) const {
    const ValueDictionaryEntry* entry = Find(feature, keyword);
    if (entry == nullptr) {
        RaiseUnknownKey(KeyToString(feature, keyword));
    }
    return *entry;
}

void ValueNameIndex::CheckKeyIsFree(tagFeatureEnum feature, TextKey keyword) const {
    if (Contains(feature, keyword)) {
        RaiseDuplicateKey(KeyToString(feature, keyword));
    }
}

void ValueNameIndex::AddIndexEntry(const ValueDictionaryEntry& entry, tagFeatureEnum feature) {
    AddTo(m_owners[entry.GetKeyword()], entry, feature);
}

void ValueNameIndex::CheckKeysAreFree(const ValueDictionaryEntry& entry, const ValueDictionaryEntry* replaced) const {
    for (const FeatureId& owner : entry.GetOwningFeatures()) {
        if (Find(owner.GetFeatureEnum(), entry.GetKeyword()) != replaced) {
            CheckKeyIsFree(owner.GetFeatureEnum(), entry.GetKeyword());
        }
    }
}

void ValueNameIndex::AddIndexEntries(ValueDictionaryEntry& entry) {
    Owners& owners = m_owners[entry.GetKeyword()];
    owners.reserve(owners.size() + entry.GetOwningFeatures().GetNumberOfFeatures());
    for (const FeatureId& owner : entry.GetOwningFeatures()) {
        AddTo(owners, entry, owner.GetFeatureEnum());
    }
}

void ValueNameIndex::RemoveIndexEntries(const ValueDictionaryEntry& entry) {
    std::erase_if(m_owners[entry.GetKeyword()], [&](const Owner& owner) { return owner.entry == &entry; });
}

const ValueDictionaryEntry* ValueNameIndex::FindAmong(const Owners& owners, tagFeatureEnum feature) {
    for (const Owner& owner : owners) {
        if (owner.feature == feature) {
            return owner.entry;
        }
    }
    return nullptr;
}

void ValueNameIndex::AddTo(Owners& owners, const ValueDictionaryEntry& entry, tagFeatureEnum feature) {
    if (FindAmong(owners, feature) != nullptr) {
        RaiseDuplicateKey(KeyToString(feature, entry.GetKeyword()));
    }
    owners.push_back({feature, &entry});
}

}  // namespace orvane
