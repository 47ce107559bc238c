#include "orvane/Dictionaries/ValueNameIndex.h"

#include <algorithm>
#include <functional>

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
    File(m_owners[entry.GetKeyword()], {feature, &entry});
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
        File(owners, {owner.GetFeatureEnum(), &entry});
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

/// A feature owns a keyword once, so its owners are ordered by feature; a keyword such as "on" has hundreds.
void ValueNameIndex::File(Owners& owners, Owner owner) {
    owners.insert(std::ranges::upper_bound(owners, owner.feature, std::less<>(), &Owner::feature), owner);
}

const ValueDictionaryEntry* ValueNameIndex::Filed(tagFeatureEnum feature, TextKey keyword) const {
    const Owners* owners = m_owners.Find(keyword);
    if (owners == nullptr) {
        return nullptr;
    }
    const auto found = std::ranges::lower_bound(*owners, feature, std::less<>(), &Owner::feature);
    return found != owners->end() && found->feature == feature ? found->entry : nullptr;
}

}  // namespace orvane
