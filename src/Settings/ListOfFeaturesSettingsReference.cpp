#include "orvane/Settings/ListOfFeaturesSettingsReference.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "Settings/ListItems.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

ListOfFeaturesSettingsReference::ListOfFeaturesSettingsReference(const ListOfFeaturesSettingsReference& other)
    : m_settings(other.m_settings),
      m_path(other.m_path),
      m_list(other.m_list),
      m_containerUnspecified(other.m_containerUnspecified),
      m_listedFeatures(other.m_listedFeatures),
      m_sets(other.ShareSets()) {}

ListOfFeaturesSettingsReference& ListOfFeaturesSettingsReference::operator=(
    const ListOfFeaturesSettingsReference& other) {
    ListOfFeaturesSettingsReference copy(other);
    return *this = std::move(copy);
}

const ListOfValues& ListOfFeaturesSettingsReference::GetListOfValuesRef() const {
    return m_list != nullptr ? *m_list : GetEmptyList();
}

std::uint64_t ListOfFeaturesSettingsReference::GetSize() const {
    if (m_sets) {
        return m_sets->GetTotalSize();
    }
    return m_listedFeatures ? m_listedFeatures->GetSize() : GetListOfValuesRef().GetSize();
}

void ListOfFeaturesSettingsReference::GetVectorOfFeatures(std::vector<FeatureId>& features) const {
    if (!m_listedFeatures) {
        ReadItems<OptionValue>(GetListOfValuesRef(), features, std::mem_fn(&OptionValue::GetFeatureIdValue));
        return;
    }
    features.clear();
    for (const SharedFeatureIdSet& set : GetSets()) {
        for (const OrvSharedPtr<const FeatureId>& feature : set) {
            features.push_back(*feature);
        }
    }
}

bool ListOfFeaturesSettingsReference::IsFeatureIdInList(const FeatureId& feature) const {
    if (m_sets) {
        return m_sets->IsFeatureIdInAnySet(feature);
    }
    return m_list != nullptr && GetListedFeatures().IsFeatureIdInSet(feature);
}

bool ListOfFeaturesSettingsReference::HasAtLeastOneFeatureInCommon(const ListOfFeaturesSettingsReference& other) const {
    const SharedFeatureIdIndexedSets& theirs = other.GetSets();
    return std::ranges::any_of(GetSets(), [&](const SharedFeatureIdSet& set) {
        return std::ranges::any_of(set, [&](const auto& feature) { return theirs.IsFeatureIdInAnySet(feature); });
    });
}

void ListOfFeaturesSettingsReference::AddFeaturesAtSpecificIndex(const SharedFeatureIdSet& features,
                                                                 std::uint32_t index) {
    SharedFeatureIdIndexedSets& sets = GetSets();
    if (index >= sets.GetNumSharedFeatureIdSets()) {
        sets.SetSharedFeatureIdSet(features, index);
        return;
    }
    // The set that is there belongs to the cache or to an earlier caller.
    SharedFeatureIdSet united = SharedFeatureIdSet::CreateDeepCopy(sets.GetSharedFeatureIdSetRef(index));
    united.InsertFeatureIds(features);
    sets.SetSharedFeatureIdSet(united, index);
}

const SharedFeatureIdSet& ListOfFeaturesSettingsReference::GetListedFeatures() const {
    if (!m_listedFeatures) {
        // Without a list the cache stays out of it: the path may well have one that this reference is not to show.
        m_listedFeatures = m_list != nullptr
                               ? m_settings->GetFeatureListCache().GetFeatureIdSet(*m_settings, m_path, m_list)
                               : SharedFeatureIdSet();
    }
    return *m_listedFeatures;
}

SharedFeatureIdIndexedSets& ListOfFeaturesSettingsReference::GetSets() const {
    if (!m_sets) {
        m_sets.emplace(GetListedFeatures());
    }
    return *m_sets;
}

// Once set 0 is read, the copy takes the same sets, so that it does not make a sequence of its own.
std::optional<SharedFeatureIdIndexedSets> ListOfFeaturesSettingsReference::ShareSets() const {
    if (!m_listedFeatures) {
        return std::nullopt;
    }
    return GetSets();
}

bool ListOfFeaturesSettingsReference::RemoveFeatureIdFromList(const FeatureId& feature) {
    const ListOfValues& list = GetListOfValuesRef();
    const auto item = std::find_if(list.begin(), list.end(), [&](const Attribute& candidate) {
        const FeatureId* listed = GetItemOption<FeatureId>(candidate);
        return listed != nullptr && *listed == feature;
    });
    if (item == list.end()) {
        return false;
    }
    // Only the settings that own the list get here, and they are not constant.
    const_cast<ListOfValues&>(list).DeleteAttribute(&*item);
    m_listedFeatures.reset();
    m_sets.reset();
    return true;
}

}  // namespace orvane
