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
    if (const ValueDictionaryEntry* entry = Filed(feature, keyword)) {
        return entry;
    }
    m_load(feature);
    return Filed(feature, keyword);
}

const ValueDictionaryEntry& ValueNameIndex::GetEntryRef(tagFeatureEnum feature, TextKey keyword,
                                                        FailureCategory category) const {
    const ValueDictionaryEntry* entry = Find(feature, keyword);
    if (entry == nullptr) {
        RaiseUnknownKey(KeyToString(feature, keyword), category);
    }
    return *entry;
}

void ValueNameIndex::CheckKeyIsFree(tagFeatureEnum feature, TextKey keyword) const {
    if (Contains(feature, keyword)) {
        RaiseDuplicateKey(KeyToString(feature, keyword));
    }
}

void ValueNameIndex::AddIndexEntry(const ValueDictionaryEntry& entry, tagFeatureEnum feature) {
    m_owners[entry.GetKeyword()].push_back({feature, &entry});
}

void ValueNameIndex::CheckKeysAreFree(const ValueDictionaryEntry& entry, const ValueDictionaryEntry* replaced) const {
    for (const FeatureId& owner : entry.GetOwningFeatures()) {
        if (Find(owner.GetFeatureEnum(), entry.GetKeyword()) != replaced) {
            CheckKeyIsFree(owner.GetFeatureEnum(), entry.GetKeyword());
        }
    }
}

// The dictionary has checked the keys of a run-time value, and a test those of the built-in ones.
void ValueNameIndex::AddIndexEntries(ValueDictionaryEntry& entry) {
    Owners& owners = m_owners[entry.GetKeyword()];
    owners.reserve(owners.size() + entry.GetOwningFeatures().GetNumberOfFeatures());
    for (const FeatureId& owner : entry.GetOwningFeatures()) {
        owners.push_back({owner.GetFeatureEnum(), &entry});
    }
}

void ValueNameIndex::RemoveIndexEntries(const ValueDictionaryEntry& entry) {
    std::erase_if(m_owners[entry.GetKeyword()], [&](const Owner& owner) { return owner.entry == &entry; });
}

void ValueNameIndex::ForgetEntry(const ValueDictionaryEntry& entry) noexcept {
    if (Owners* owners = m_owners.Find(entry.GetKeyword())) {
        std::erase_if(*owners, [&](const Owner& owner) { return owner.entry == &entry; });
    }
}

const ValueDictionaryEntry* ValueNameIndex::Filed(tagFeatureEnum feature, TextKey keyword) const {
    if (const Owners* owners = m_owners.Find(keyword)) {
        for (const Owner& owner : *owners) {
            if (owner.feature == feature) {
                return owner.entry;
            }
        }
    }
    return nullptr;
}

}  // namespace orvane
