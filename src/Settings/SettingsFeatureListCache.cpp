#include "orvane/Settings/SettingsFeatureListCache.h"

#include "Settings/ListItems.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

SharedFeatureIdSet SettingsFeatureListCache::Find(const SettingIdentifier& path) const {
    const auto entry = m_entries.find(path);
    return entry != m_entries.end() ? entry->second : SharedFeatureIdSet();
}

SharedFeatureIdSet SettingsFeatureListCache::GetFeatureIdSet(const Settings& settings, const SettingIdentifier& path,
                                                             const ListValue* list) {
    if (const auto entry = m_entries.find(path); entry != m_entries.end()) {
        return entry->second;
    }
    if (list == nullptr && path.IsLeafListOfValuesParentSetting()) {
        bool containerUnspecified = false;
        list = Settings::GetListOfValuesParentPtr(settings.GetAttributes(), path, AVTE_OPTION, containerUnspecified);
    }
    return m_entries.emplace(path, CollectFeatures(list)).first->second;
}

SharedFeatureIdSet SettingsFeatureListCache::Update(const SettingIdentifier& path, const SharedFeatureIdSet& features) {
    // An entry that took in only some of the features would answer for the list as if it held no more.
    try {
        SharedFeatureIdSet& cached = m_entries[path];
        cached.InsertFeatureIds(features);
        return cached;
    } catch (...) {
        m_entries.erase(path);
        throw;
    }
}

void SettingsFeatureListCache::RemoveFeature(const SettingIdentifier& path, const FeatureId& feature) {
    m_entries[path].RemoveFeatureId(feature);
}

}  // namespace orvane
