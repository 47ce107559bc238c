#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "orvane/SpecialPages/InsertItem.h"
#include "orvane/SpecialPages/InsertPageMapper.h"
#include "orvane/SpecialPages/SpecialPageItemList.h"

namespace orvane {

class SelectedSpecialPageItems;
class SpecialPageSummaryItem;
class SpecialPagesSummaryItemList;

/// The inserts of one settings instance, with the page mapper that orders the inserts after each page.
///
/// Adds, edits and deletions change the items and the mapper, write the outcome and rebuild the list, so rows taken
/// before are stale; promotions and demotions rebuild too. `MoveInsert` writes the new orders and does not rebuild, so
/// rows stay valid. A step that the matching check refuses does nothing.
///
/// The list keeps one page mapper for its life. An observer that hears of a step's writes at once may call the list
/// again: the outer step goes on with the items it began with and with their page entries, writes each item where it
/// stands now and not once it is gone, and deletes only the inserts that it emptied and that are still there. A
/// rebuild that ends the observer's call fills the list's mapper anew, and the entries that the outer step still
/// works on move to a mapper of that step's own. A move that an observer's edit meets rebuilds the list after all.
class ORVANE_API InsertList final : public SpecialPageItemList {
public:
    using Pages = InsertItem::Pages;

    /// Registers itself; the list is empty until `ReinitializeFromSettings`.
    InsertList(FeatureServices& services, Settings& settings);

    std::uint64_t GetSize() const override { return m_items.size(); }
    const SettingIdentifier& GetRootFeatureIdWithContext() const override { return GetRootFeatureIdWithContextRef(); }
    ExcludedFeatures GetFeaturesToIgnoreWhenComparing() const override {
        return GetInsertFeaturesToIgnoreWhenComparing();
    }
    void Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height) override;

    static const SettingIdentifier& GetRootFeatureIdWithContextRef() {
        return InsertItem::GetRootFeatureIdWithContextRef();
    }
    /// (173), (174) and (637).
    static ExcludedFeatures GetInsertFeaturesToIgnoreWhenComparing();

    const std::vector<InsertItem::Shared>& GetItems() const noexcept { return m_items; }
    const InsertPageMapper& GetPageMapper() const noexcept { return m_mapper; }

    /// Places an insert with the host collection's settings after each page; adds nothing when no page is given. The
    /// host collection is deleted either way.
    void AddInserts(const Pages& pages, const SettingIdentifier& host);
    /// One selected row moves to the pages given, keeping its place when it stays after its page. Several rows each
    /// keep their place and take the host collection's specified settings.
    void EditAndCreateInserts(SelectedSpecialPageItems& selection, const Pages& pages, const SettingIdentifier& host);

    bool AreSelectedInsertsPromotable(const SelectedSpecialPageItems& selection) const;
    bool AreSelectedInsertsDemotable(const SelectedSpecialPageItems& selection) const;
    bool IsSelectedInsertMovableByThisAmount(const SpecialPageSummaryItem& row, std::int32_t amount) const;
    void PromoteInserts(SelectedSpecialPageItems& selection);
    void DemoteInserts(SelectedSpecialPageItems& selection);
    void MoveInsert(const SpecialPageSummaryItem& row, std::int32_t amount);

    /// Deletes the selected locations, and the inserts left without one; true when a location was selected.
    bool DeleteItems(SelectedSpecialPageItems& selection);
    /// Runs `step` while the list keeps its items and their page entries alive, each followed to where it stands:
    /// observers that hear of what `step` writes at once may rebuild the list, and rows taken before, which `step` may
    /// then hand to the list, still name them.
    void KeepItemsWhile(const std::function<void()>& step);
    void DeleteAllItems();

    void AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const;
    void AddFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features);

    /// The number of locations, not of sheets.
    std::uint32_t GetTotalInserts() const;
    /// True when some location goes after page 0.
    bool ArePagesInsertedBeforePageOne() const { return m_mapper.HasInsertsAfterPage(0); }

protected:
    const FeatureId& GetRootFeatureId() const override { return InsertItem::GetRootFeatureIdRef(); }
    const FeatureId* GetLocationFeatureIdPtr() const override { return InsertItem::GetLocationFeatureIdPtrRef(); }
    const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const override {
        return InsertItem::GetLocationFeatureRelativeIdWithContextRef();
    }
    void GetFeaturesToObserve(std::vector<SettingIdentifier>& paths) const override {
        InsertItem::GetFeaturesToObserveRef(paths);
    }
    void CreateAndAddSpecialPageItemFromSettings(std::uint32_t index) override;
    void AddLocationFeaturesForItemInSettingsToThisSpecialPageItem(std::uint32_t index,
                                                                   std::uint32_t position) override;
    /// The items and the mapper's entries go together. While a step is in progress the items and their entries stay
    /// with it, in a mapper of their own, and the list's mapper is left empty for the items read next.
    void RemoveAllListItems() override;

    /// The selected rows' page entries, ascending by order; equal orders keep the selection's order.
    void GenerateSortedMappingItemList(const SelectedSpecialPageItems& selection,
                                       std::vector<SharedPageEntry>& entries) const;

private:
    class Edit;

    /// The pages, or the selected rows' places, go to the first insert with the host's settings or to a new copy of
    /// the host.
    void PlaceInserts(Edit& edit, const Pages& pages, const SelectedSpecialPageItems* selection);
    /// The insert that takes a selected row's place with the host's settings, when several rows are edited.
    void EditOneOfSeveralRows(Edit& edit, const SpecialPageSummaryItem& row);
    /// Writes the modified inserts, deletes the emptied ones and the host collection, ends the designation and
    /// rebuilds.
    void FinishEdit(Edit& edit);
    std::uint32_t GetNumberOfSheets(const SettingIdentifier& host) const;

    InsertPageMapper m_mapper;
    std::vector<InsertItem::Shared> m_items;
    /// What rebuilds took out of the list while steps were in progress, oldest first: the items, which rows and page
    /// entries of those steps still name, and the mapper of each generation of items. They go when the outermost step
    /// ends.
    std::vector<InsertItem::Shared> m_retired;
    std::vector<std::unique_ptr<InsertPageMapper>> m_retiredMappers;
    /// The edits open, and among them the steps that change the list.
    std::uint32_t m_openEdits = 0;
    std::uint32_t m_openSteps = 0;
    Settings::ExcludedSettings m_excludedFromUICopy;
};

}  // namespace orvane
