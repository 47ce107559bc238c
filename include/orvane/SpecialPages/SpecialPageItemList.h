#pragma once

#include <cstdint>
#include <vector>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/Platform/Dimension.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

class FeatureServices;

/// The items of one list of collections of a settings instance, (182) or (183), mirrored for the dialog.
///
/// The list rebuilds itself from the settings whenever its list feature changes as a whole: it observes value changes
/// of exactly that path, at `OBSERVER_PRIORITY_PRIVILEGED`, except on the instance prepared for export. A change inside
/// one item does not rebuild it, so rows stay valid while the user edits a collection. While a user's add or edit is
/// prepared in a host collection, an item of the list feature itself, that item is left out.
///
/// Registrations are not counted: callers pair `RegisterForChangeNotifications` with
/// `UnregisterForChangeNotifications`. Destroying the list makes its registrations inert.
class ORVANE_API SpecialPageItemList : public IObserver {
public:
    using ExcludedFeatures = Settings::ExcludedSettings;

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;
    void Dump(bool /*verbose*/) const override {}

    virtual std::uint64_t GetSize() const = 0;
    virtual const SettingIdentifier& GetRootFeatureIdWithContext() const = 0;
    /// The features whose values do not make two items different: where they go.
    virtual ExcludedFeatures GetFeaturesToIgnoreWhenComparing() const = 0;
    /// `SpecialPageItem::Obsolete_EnsurePaperSizeIsSpecified` on every item.
    virtual void Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height) = 0;

    void RegisterForChangeNotifications();
    void UnregisterForChangeNotifications();
    bool IsRegistered() const noexcept { return m_registered; }

    /// Empties the list and reads every item of the list feature again, but the host collection.
    void ReinitializeFromSettings();
    /// Merges every group of items that differ only in where they go into the first item of the group that loads.
    /// Writes through the ordinary setters and delivers nothing; the list is empty afterwards.
    void UpgradeListDataInSettings();

    /// Leaves item `index` of the list feature out of the list from the next rebuild on.
    void DesignateCollectionInSettingsAsHostForUserEdits(std::uint32_t index) noexcept {
        m_hostDesignated = true;
        m_hostIndex = index;
    }
    void NoCollectionInSettingsIsHostForUserEdits() noexcept {
        m_hostDesignated = false;
        m_hostIndex = 0;
    }
    bool IsHostDesignated() const noexcept { return m_hostDesignated; }
    std::uint32_t GetHostIndex() const noexcept { return m_hostIndex; }

    const Settings& GetSettings() const noexcept { return *m_settings; }

protected:
    /// Not registered; the subclass registers once its own members exist.
    SpecialPageItemList(FeatureServices& services, Settings& settings) noexcept;

    Settings& GetSettings() noexcept { return *m_settings; }
    FeatureServices& GetFeatureServices() noexcept { return *m_services; }

    virtual const FeatureId& GetRootFeatureId() const = 0;
    virtual const FeatureId* GetLocationFeatureIdPtr() const = 0;
    virtual const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const = 0;
    virtual void GetFeaturesToObserve(std::vector<SettingIdentifier>& paths) const = 0;
    /// Reads item `index` of the list feature and appends an item for it, unless the subclass skips it.
    virtual void CreateAndAddSpecialPageItemFromSettings(std::uint32_t index) = 0;
    /// Gives the list's item at `position` the pages of settings item `index`; it is written back at once, or by
    /// `StoreMergedPages`. Raises `CPExceptionIndexOutOfBounds` for a position that is not one of the list's, and
    /// `CPExceptionFromGreaterThanToRange`, having changed nothing, when the stored pages end before they begin.
    virtual void AddLocationFeaturesForItemInSettingsToThisSpecialPageItem(std::uint32_t index,
                                                                           std::uint32_t position) = 0;
    /// Writes back the items that took the pages of others since the list was emptied, each once: an upgrade that
    /// merges many duplicates rewrites each keeper's pages once, not once per duplicate.
    virtual void StoreMergedPages() {}
    /// Empties the list; the settings stay as they are.
    virtual void RemoveAllListItems() = 0;

    /// For each settings item, -1 when it is the first of its group of duplicates, else the first one's index.
    void IdentifyDuplicateItems(std::vector<std::int32_t>& duplicates) const;

    /// Item `index` of the list feature.
    SettingIdentifier GetItemPath(std::uint32_t index) const;
    /// The items of the list feature, 0 unless it is present and specified.
    std::uint32_t GetNumberOfItemsInSettings() const;

private:
    FeatureServices* m_services;
    Settings* m_settings;
    SettingsInstanceId m_instance;
    bool m_registered = false;
    bool m_hostDesignated = false;
    std::uint32_t m_hostIndex = 0;
};

}  // namespace orvane
