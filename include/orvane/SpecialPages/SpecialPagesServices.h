#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvane/FeatureRef/FeatureRefComponents.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SpecialPageSummaryItem.h"

namespace orvane {

class CoverItem;
class Covers;
class ExceptionList;
class InsertList;
class SelectedSpecialPageItems;
class SpecialPageItem;
class SpecialPagesSummaryItemList;

/// The one object through which a dialog reads and edits the special pages of a settings instance: it owns that
/// instance's exception list, insert list and covers.
///
/// Every operation that changes the settings runs in one frame: the lists and the covers stop observing, the change is
/// made, they observe again and the staged notifications are delivered. A failure inside the frame propagates, the
/// three observe again all the same, and nothing is delivered. Flushing and undoing go to the facade of the
/// components. Handles and the defaults of a new host collection address the services' own settings.
///
/// A user's add or edit is prepared in a host collection, a new item behind the last of (182) or (183) that the list
/// leaves out until the add, edit or cancel removes it.
class ORVANE_API SpecialPagesServices {
public:
    using Pages = std::vector<std::uint32_t>;

    /// On the components' settings; makes the two lists and the covers at once.
    explicit SpecialPagesServices(const FeatureRefComponents& components);
    /// On other settings; makes nothing yet.
    SpecialPagesServices(const FeatureRefComponents& components, Settings& settings);
    SpecialPagesServices(const SpecialPagesServices&) = delete;
    SpecialPagesServices& operator=(const SpecialPagesServices&) = delete;
    ~SpecialPagesServices();

    Settings& GetSettings() const noexcept { return *m_settings; }

    /// Each is made, and filled from the settings, on first use.
    const ExceptionList& GetExceptions() const { return GetOrCreateExceptions(); }
    const InsertList& GetInserts() const { return GetOrCreateInserts(); }
    const Covers& GetCovers() const { return GetOrCreateCovers(); }

    /// A handle on the item's collection in the services' settings.
    ListOfFeaturesRef GetSpecialPageFeatureRef(const SpecialPageItem& item) const;
    ListOfFeaturesRef GetSpecialPageFeatureRef(const SpecialPageSummaryItem& row) const;

    // Adding and editing.

    /// The path of a new host collection: the defaults for an empty selection, else what the selected rows' items have
    /// in common.
    SettingIdentifier InitializeAnExceptionCollectionForAddOrEdit(SelectedSpecialPageItems& selection);
    SettingIdentifier InitializeAnInsertCollectionForAddOrEdit(SelectedSpecialPageItems& selection);
    void AddExceptions(const std::vector<PageRange>& ranges, const SettingIdentifier& host);
    void EditAndCreateExceptions(SelectedSpecialPageItems& selection, const std::vector<PageRange>& ranges,
                                 const SettingIdentifier& host);
    void AddInserts(const Pages& pages, const SettingIdentifier& host);
    void EditAndCreateInserts(SelectedSpecialPageItems& selection, const Pages& pages, const SettingIdentifier& host);
    /// Deletes the host collection and ends its designation.
    void RemoveExceptionCollectionforAddOrEditDueToCancelOrError(const SettingIdentifier& host);
    void RemoveInsertCollectionforAddOrEditDueToCancelOrError(const SettingIdentifier& host);
    void AddExceptionFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features);
    void AddInsertFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features);

    // Deleting.

    /// Exceptions first, then inserts, then covers.
    void DeleteItems(SelectedSpecialPageItems& selection);
    void DeleteAllItems();
    void DeleteCover(const CoverItem& cover);

    void CopyMediaSettings(const SettingIdentifier& from, const SettingIdentifier& to);

    // Moving inserts. Rows of other kinds, and empty or mixed selections, do nothing.

    void MoveInsert(const SpecialPageSummaryItem& row, std::int32_t amount);
    void PromoteInserts(SelectedSpecialPageItems& selection);
    void DemoteInserts(SelectedSpecialPageItems& selection);
    bool IsSelectedInsertMovableByThisAmount(const SpecialPageSummaryItem& row, std::int32_t amount) const;
    bool AreSelectedInsertsPromotable(const SelectedSpecialPageItems& selection) const;
    bool AreSelectedInsertsDemotable(const SelectedSpecialPageItems& selection) const;

    // Keeping in step with the settings.

    /// Rebuilds the lists that exist.
    void ReinitializeFromSettings();
    /// Undoes the facade's last transaction and rebuilds both lists; delivers nothing.
    void ProcessUndo();
    /// Merge the items of older data that differ only in their pages; the changes stay staged.
    void UpgradeExceptionsInSettingsAndDoNotNotify();
    void UpgradeInsertsInSettingsAndDoNotNotify();

    /// Fills the list with the exception rows (`OE_EXCEPTION`) or the insert rows (`OE_INSERT`) of the settings, and
    /// leaves it alone for any other order. The rows refer to the services returned, which the caller keeps.
    [[nodiscard]] static std::unique_ptr<const SpecialPagesServices> PopulateSummaryList(
        const SpecialPagesServices& services, const Settings& settings, SpecialPageSummaryItem::OrderEnum order,
        SpecialPagesSummaryItemList& list);

    void Dump(bool /*verbose*/) const {}
    void Obsolete_MakePrintInstructionAdjustments() {}

    /// For writing; each is made, and filled, on first use.
    ExceptionList& GetOrCreateExceptions() const;
    InsertList& GetOrCreateInserts() const;
    Covers& GetOrCreateCovers() const;

private:
    class Frame;

    void RegisterForChangeNotifications();
    void UnregisterForChangeNotifications();
    void NotifySpecialPagesChanges();
    FeatureServices& GetFeatureServices() const;
    /// Prepares a host collection behind the last item of the list feature.
    template <typename List, typename Fill>
    SettingIdentifier InitializeHostCollection(List& list, SelectedSpecialPageItems& selection, Fill fill);

    FeatureRefComponents m_components;
    Settings* m_settings;
    mutable std::unique_ptr<ExceptionList> m_exceptions;
    mutable std::unique_ptr<InsertList> m_inserts;
    mutable std::unique_ptr<Covers> m_covers;
};

}  // namespace orvane
