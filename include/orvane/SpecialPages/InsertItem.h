#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/InsertPageMappingItem.h"
#include "orvane/SpecialPages/SpecialPageItem.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class InsertList;
class InsertPageMapper;
class SelectedSpecialPageItems;
class SpecialPagesSummaryItemList;

/// One insert: item i of (183), a collection of the insert's own settings with its locations in the list of
/// collections (183, i, 637), each an after page (173), a number of sheets (174) and an order among all inserts after
/// that page (639).
///
/// The item keeps one page entry per location and registers it with the page mapper of its list. An insert of the
/// older form, with one after page and count directly in the collection, is converted into the pages collection when
/// it is read; the older values stay. A location member that is missing reads as after page 1, one sheet, last.
class ORVANE_API InsertItem : public SpecialPageItem {
public:
    using Shared = OrvSharedPtr<InsertItem, SharedPtrCompare<InsertItem>>;
    using Pages = std::vector<std::uint32_t>;

    /// Raises `CPExceptionInappropriateAttributeId` unless the path ends in (183), and `CPExceptionFeatureNotFound`
    /// for an insert without a location.
    InsertItem(Settings& settings, const SettingIdentifier& path, InsertPageMapper& mapper);
    InsertItem(Settings& settings, std::uint32_t index, InsertPageMapper& mapper);
    /// Shares the page entries.
    InsertItem(const InsertItem& other) = default;

    /// A new insert after every item of (183): the collection at `source` without the excluded features, placed after
    /// the pages given, or where the selected insert rows are.
    static Shared CreateCopyButWithDifferentPages(const SettingIdentifier& source, Settings& settings,
                                                  const Pages& pages, std::uint32_t quantity, InsertPageMapper& mapper,
                                                  const Settings::ExcludedSettings& exclusions);
    static Shared CreateCopyButWithDifferentPages(const SettingIdentifier& source, Settings& settings,
                                                  const SelectedSpecialPageItems* selection, std::uint32_t quantity,
                                                  InsertPageMapper& mapper,
                                                  const Settings::ExcludedSettings& exclusions);

    CXString GetDumpDisplayString(bool verbose) const override;
    void Dump(bool /*verbose*/) const override {}
    const SettingIdentifier& GetRootFeatureIdWithContext() const override { return GetRootFeatureIdWithContextRef(); }
    const FeatureId& GetRootFeatureId() const override { return GetRootFeatureIdRef(); }
    const FeatureId* GetLocationFeatureIdPtr() const override { return GetLocationFeatureIdPtrRef(); }
    const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const override {
        return GetLocationFeatureRelativeIdWithContextRef();
    }

    static const SettingIdentifier& GetRootFeatureIdWithContextRef();
    static const FeatureId& GetRootFeatureIdRef();
    static const FeatureId* GetLocationFeatureIdPtrRef();
    static const FeatureId& GetAfterPageFeatureIdRef();
    static const SettingIdentifier& GetLocationFeatureRelativeIdWithContextRef();

    std::uint32_t GetPageCount() const noexcept { return static_cast<std::uint32_t>(m_entries.size()); }
    const std::list<SharedPageEntry>& GetPageEntries() const noexcept { return m_entries; }

    /// One location per page, each last after its page, written at once. The status stays.
    void AddPages(const Pages& pages, std::uint32_t quantity);
    /// One location per selected insert row, in front of that row's entry. The status stays.
    void AddPages(const SelectedSpecialPageItems* selection, std::uint32_t quantity);
    /// Takes over the locations of item `index` of (183), each last after its page.
    void AddLocationFeaturesForItemInSettings(std::uint32_t index);
    /// Stores the entry's order; the item becomes modified. While the item's locations are being rewritten, an entry
    /// not yet written again has its order stored when it is.
    void UpdatePageIndex(const SharedPageEntry& entry);
    /// Removes one location from the mapper and the item; the settings are written by `UpdatePagesInSettings`.
    void DeletePageEntry(const SharedPageEntry& entry, bool keepOrders);
    void MoveInsert(const SharedPageEntry& entry, std::int32_t steps);
    /// The mapper that holds the item's entries: its list's, until a rebuild while a step is under way hands them to a
    /// mapper of that step's own.
    InsertPageMapper& GetPageMapper() const noexcept { return *m_mapper; }
    void PromoteInsert(const SharedPageEntry& entry);
    void DemoteInsert(const SharedPageEntry& entry);
    /// Rewrites the locations of a modified item; false for any other.
    bool UpdatePagesInSettings();

    void AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const;
    /// True when the collection at `other` holds the same settings apart from the locations and the features given.
    bool AreSettingsTheSameExceptFor(const SettingIdentifier& other,
                                     const Settings::ExcludedSettings& exclusions) const;

    /// The paths that the insert list watches: (183, any, 173).
    static void GetFeaturesToObserveRef(std::vector<SettingIdentifier>& paths);

protected:
    void ReinitializeFromSettings() override;

private:
    friend class InsertList;

    /// An item after every item of (183), with nothing written yet: the list follows it before it writes the copy.
    InsertItem(Settings& settings, InsertPageMapper& mapper);
    /// Copies the collection at `source`, without the excluded features, into the item's place.
    void CopySettingsFrom(const SettingIdentifier& source, const Settings::ExcludedSettings& exclusions);

    SettingIdentifier GetPagesCollectionPath() const;
    /// Writes the entries given that are still the item's, each as a new entry of the pages collection.
    void AddPageDataToSettings(const std::vector<SharedPageEntry>& entries);
    void AddPageDataToSettings(const SharedPageEntry& entry);
    /// Writes the entry's location where the item stands, member by member, while it is still there.
    void WriteOwnLocation(const SharedPageEntry& entry);
    /// Registers a new entry with the mapper and the item, and writes it as a new entry of the pages collection.
    void AddEntry(std::uint32_t afterPage, std::uint32_t quantity, std::int32_t order);

    InsertPageMapper* m_mapper;
    std::list<SharedPageEntry> m_entries;
    /// Counts the rewrites of all the locations: a write that an observer's rewrite overtakes stops.
    std::uint32_t m_rewrites = 0;
};

}  // namespace orvane
