#pragma once

#include <map>

#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class Settings;

/// The contents of lists of features as sets, by path, so that asking for one feature does not walk a list.
///
/// Nothing is ever evicted, and the cache does not watch the lists: who changes one keeps its entry in step. A set that
/// was handed out stays shared with its entry, and shows updates and removals until the entry is invalidated.
class ORVANE_API SettingsFeatureListCache {
    using Entries = std::map<SettingIdentifier, SharedFeatureIdSet>;

public:
    SettingsFeatureListCache() = default;
    /// A copy would share the sets, and so follow the lists of another instance.
    SettingsFeatureListCache(const SettingsFeatureListCache&) = delete;
    SettingsFeatureListCache& operator=(const SettingsFeatureListCache&) = delete;

    /// The entries in the order of their paths.
    Entries::const_iterator begin() const noexcept { return m_entries.begin(); }
    Entries::const_iterator end() const noexcept { return m_entries.end(); }
    bool IsEmpty() const noexcept { return m_entries.empty(); }
    bool Contains(const SettingIdentifier& path) const { return m_entries.contains(path); }

    /// A new empty set when the path has no entry; none is made.
    SharedFeatureIdSet Find(const SettingIdentifier& path) const;
    /// A missing entry is made from the list or, when that is null, from whatever the settings hold at the path.
    SharedFeatureIdSet GetFeatureIdSet(const Settings& settings, const SettingIdentifier& path,
                                       const ListValue* list = nullptr);

    /// These start a missing entry empty. `Update` adds the features, and does not keep the set that it is given.
    SharedFeatureIdSet Update(const SettingIdentifier& path, const SharedFeatureIdSet& features);
    void RemoveFeature(const SettingIdentifier& path, const FeatureId& feature);

    void Invalidate(const SettingIdentifier& path) { m_entries.erase(path); }
    void Clear() noexcept { m_entries.clear(); }

private:
    Entries m_entries;
};

}  // namespace orvane
