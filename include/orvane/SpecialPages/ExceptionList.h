#pragma once

#include <cstdint>
#include <vector>

#include "orvane/SpecialPages/ExceptionItem.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SpecialPageItemList.h"

namespace orvane {

class ExceptionSummaryItem;
class SelectedSpecialPageItems;
class SpecialPagesSummaryItemList;

/// The exceptions of one settings instance, in settings order, without the host collection of an edit in progress.
///
/// A page belongs to at most one exception: what an operation gives to one exception it takes from the others, and an
/// exception left without pages is deleted. Pages given with the settings of an existing exception join it. Each edit
/// changes the items, writes the outcome and rebuilds the list from the settings, so rows taken before are stale.
class ORVANE_API ExceptionList final : public SpecialPageItemList {
public:
    /// Registers itself; the list is empty until `ReinitializeFromSettings`.
    ExceptionList(FeatureServices& services, Settings& settings);

    std::uint64_t GetSize() const override { return m_items.size(); }
    const SettingIdentifier& GetRootFeatureIdWithContext() const override { return GetRootFeatureIdWithContextRef(); }
    ExcludedFeatures GetFeaturesToIgnoreWhenComparing() const override {
        return GetExceptionFeaturesToIgnoreWhenComparing();
    }
    void Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height) override;

    static const SettingIdentifier& GetRootFeatureIdWithContextRef() {
        return ExceptionItem::GetRootFeatureIdWithContextRef();
    }
    /// The pages, (172).
    static ExcludedFeatures GetExceptionFeaturesToIgnoreWhenComparing();

    const std::vector<ExceptionItem::Shared>& GetItems() const noexcept { return m_items; }
    /// The number of exception rows.
    std::uint32_t GetTotalPageRanges() const;

    /// Gives the pages to the first exception whose settings equal the host collection's, or to a new copy of the host
    /// collection, takes them from every other exception, and deletes the host collection.
    void AddExceptions(const std::vector<PageRange>& ranges, const SettingIdentifier& host);
    /// One selected row: its pages leave its exception, and the ranges go as `AddExceptions` gives them. Several rows:
    /// each keeps its own pages and takes the host collection's specified settings. No row: only the host collection
    /// goes.
    void EditAndCreateExceptions(SelectedSpecialPageItems& selection, const std::vector<PageRange>& ranges,
                                 const SettingIdentifier& host);
    /// Removes each row's range from its exception; true when a page went. The host designation stays.
    bool DeleteItems(const std::vector<const ExceptionSummaryItem*>& rows);
    /// Empties (182), the host collection included; the list is left empty.
    void DeleteAllItems();

    void AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const;
    /// Features that the host collection does not hand on to exceptions and that do not count when it is compared with
    /// one. Kept for the list's life, duplicates too.
    void AddFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features);

protected:
    const FeatureId& GetRootFeatureId() const override { return ExceptionItem::GetRootFeatureIdRef(); }
    const FeatureId* GetLocationFeatureIdPtr() const override { return ExceptionItem::GetLocationFeatureIdPtrRef(); }
    const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const override {
        return ExceptionItem::GetLocationFeatureRelativeIdWithContextRef();
    }
    void GetFeaturesToObserve(std::vector<SettingIdentifier>& paths) const override {
        ExceptionItem::GetFeaturesToObserveRef(paths);
    }
    /// An exception without specified pages is left out.
    void CreateAndAddSpecialPageItemFromSettings(std::uint32_t index) override;
    /// The pages are written back by `StoreMergedPages`.
    void AddLocationFeaturesForItemInSettingsToThisSpecialPageItem(std::uint32_t index,
                                                                   std::uint32_t position) override;
    void StoreMergedPages() override;
    void RemoveAllListItems() override { m_items.clear(); }

private:
    class Edit;

    /// The pages go to the first exception with the host's settings or to a new copy of the host, and leave the others.
    void GivePages(Edit& edit, const std::vector<PageRange>& ranges);
    /// Gives the pages to the first exception with the host's settings; false when there is none.
    bool GiveToTheSame(Edit& edit, const std::vector<PageRange>& ranges);
    /// Deletes the emptied exceptions and the host collection, ends the designation and rebuilds.
    void CloseEdit(Edit& edit);
    /// The exception that takes a selected row's pages with the host's settings, in a second pass of an edit.
    void EditOneOfSeveralRows(Edit& edit, const ExceptionSummaryItem& row);
    ExceptionItem& ItemOf(const ExceptionSummaryItem& row);

    std::vector<ExceptionItem::Shared> m_items;
    Settings::ExcludedSettings m_excludedFromUICopy;
};

}  // namespace orvane
