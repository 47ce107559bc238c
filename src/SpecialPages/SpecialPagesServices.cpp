#include "orvane/SpecialPages/SpecialPagesServices.h"

#include <exception>
#include <utility>
#include <vector>

#include "SpecialPages/FollowedPaths.h"
#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/SpecialPages/CoverSummaryItem.h"
#include "orvane/SpecialPages/Covers.h"
#include "orvane/SpecialPages/ExceptionList.h"
#include "orvane/SpecialPages/ExceptionSummaryItem.h"
#include "orvane/SpecialPages/InsertList.h"
#include "orvane/SpecialPages/InsertSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"

namespace orvane {
namespace {

/// A selected row, and where the collection of its page stands.
struct SelectedCollection {
    const SpecialPageSummaryItem* row;
    const SetOfSettingIds* path;
};

bool NamesAListItem(const SettingIdentifier& path) noexcept {
    return !path.IsFeatJob() && path.IsLeafAListOfValuesItemId();
}

bool IsInsertRow(const SpecialPageSummaryItem& row) {
    return row.GetSamePageOrderEnum() == SpecialPageSummaryItem::OE_INSERT;
}

bool IsSelectionOfInserts(const SelectedSpecialPageItems& selection) {
    return selection.AreAnySelected() && selection.AreItemsOfOneType() && IsInsertRow(selection.GetFirstSelectedItem());
}

/// Deletes the host collection and ends its designation. Items that observers added behind it while it was being
/// filled move up, and the list reads them again where they now stand, as it does after observers' edits of the list
/// while it did not observe.
template <typename List>
void RemoveHostCollection(Settings& settings, List& list, const SettingIdentifier& host) {
    const SettingIdentifier& root = list.GetRootFeatureIdWithContext();
    const std::uint32_t items = settings.GetNumberOfChildren(root);
    const bool isLast = !NamesAListItem(host) || host.GetLeafListOfValuesItemIdIndex() + 1 >= items;
    if (NamesAListItem(host)) {
        settings.DeleteValue(host);
    }
    list.NoCollectionInSettingsIsHostForUserEdits();
    // Observers that heard of the deletion may have edited the list while it did not observe.
    if (!isLast || settings.GetNumberOfChildren(root) + (NamesAListItem(host) ? 1 : 0) != items) {
        list.ReinitializeFromSettings();
    }
}

}  // namespace

/// The lists and the covers stop observing while an operation writes, and observe again however it ends; only an
/// operation that completes delivers what it staged.
class SpecialPagesServices::Frame {
public:
    explicit Frame(SpecialPagesServices& services) : m_services(services) {
        m_services.UnregisterForChangeNotifications();
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() {
        if (m_open) {
            try {
                m_services.RegisterForChangeNotifications();
            } catch (...) {  // NOLINT(bugprone-empty-catch): the failure that ended the operation propagates.
            }
        }
    }

    void Close() {
        m_open = false;
        m_services.RegisterForChangeNotifications();
        m_services.NotifySpecialPagesChanges();
    }

private:
    SpecialPagesServices& m_services;
    bool m_open = true;
};

SpecialPagesServices::SpecialPagesServices(const FeatureRefComponents& components)
    : m_components(components), m_settings(&components.GetSettings()) {
    static_cast<void>(GetOrCreateExceptions());
    static_cast<void>(GetOrCreateInserts());
    static_cast<void>(GetOrCreateCovers());
}

SpecialPagesServices::SpecialPagesServices(const FeatureRefComponents& components, Settings& settings)
    : m_components(components, settings), m_settings(&settings) {}

SpecialPagesServices::~SpecialPagesServices() {
    m_covers.reset();
    m_inserts.reset();
    m_exceptions.reset();
}

FeatureServices& SpecialPagesServices::GetFeatureServices() const {
    return m_components.GetDataModelFeatureServices();
}

ExceptionList& SpecialPagesServices::GetOrCreateExceptions() const {
    if (m_exceptions == nullptr) {
        m_exceptions = std::make_unique<ExceptionList>(GetFeatureServices(), *m_settings);
        m_exceptions->ReinitializeFromSettings();
    }
    return *m_exceptions;
}

InsertList& SpecialPagesServices::GetOrCreateInserts() const {
    if (m_inserts == nullptr) {
        m_inserts = std::make_unique<InsertList>(GetFeatureServices(), *m_settings);
        m_inserts->ReinitializeFromSettings();
    }
    return *m_inserts;
}

Covers& SpecialPagesServices::GetOrCreateCovers() const {
    if (m_covers == nullptr) {
        m_covers = std::make_unique<Covers>(m_components.GetCapabilitiesManager(), GetFeatureServices(), *m_settings);
    }
    return *m_covers;
}

ListOfFeaturesRef SpecialPagesServices::GetSpecialPageFeatureRef(const SpecialPageItem& item) const {
    return ListOfFeaturesRef(m_components, item.GetFeatureIdWithContext());
}

ListOfFeaturesRef SpecialPagesServices::GetSpecialPageFeatureRef(const SpecialPageSummaryItem& row) const {
    return GetSpecialPageFeatureRef(row.GetSpecialPageItem());
}

void SpecialPagesServices::RegisterForChangeNotifications() {
    if (m_exceptions != nullptr) {
        m_exceptions->RegisterForChangeNotifications();
    }
    if (m_inserts != nullptr) {
        m_inserts->RegisterForChangeNotifications();
    }
    if (m_covers != nullptr) {
        m_covers->RegisterForChangeNotifications();
    }
}

void SpecialPagesServices::UnregisterForChangeNotifications() {
    if (m_exceptions != nullptr) {
        m_exceptions->UnregisterForChangeNotifications();
    }
    if (m_inserts != nullptr) {
        m_inserts->UnregisterForChangeNotifications();
    }
    if (m_covers != nullptr) {
        m_covers->UnregisterForChangeNotifications();
    }
}

void SpecialPagesServices::NotifySpecialPagesChanges() {
    m_components.GetDataModelFeatureServices().NotifyObservers();
}

template <typename List, typename Fill>
SettingIdentifier SpecialPagesServices::InitializeHostCollection(List& list, SelectedSpecialPageItems& selection,
                                                                 Fill fill) {
    Frame frame(*this);
    // Taken before anything is written, and followed with the host collection: observers that hear of the writes at
    // once may edit the list, and rebuild it, which frees the items that the rows name.
    FollowedPaths followed(m_settings->GetSettingsContext());
    std::vector<SelectedCollection> collections;
    for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        collections.push_back({&row, &followed.Follow(row.GetSpecialPageItem().GetFeatureIdWithContext())});
    }
    const SettingIdentifier& root = list.GetRootFeatureIdWithContext();
    const SetOfSettingIds& host =
        followed.Follow(SettingIdentifier(root.GetLeafFeatureEnum(), m_settings->GetNumberOfChildren(root)));
    list.DesignateCollectionInSettingsAsHostForUserEdits(FollowedPaths::Now(host).GetLeafListOfValuesItemIdIndex());
    if (collections.empty()) {
        // On the services' own settings, so that the host collection of other settings is the one filled.
        ListOfFeaturesRef(m_components, FollowedPaths::Now(host)).RestoreToDefaultValue();
    } else {
        // The first collection still there is copied, and of the others the host keeps only what they share.
        bool copied = false;
        for (const auto& [row, path] : collections) {
            if (path->IsEmpty() || host.IsEmpty()) {
                continue;  // Observers have taken the row's page, or the host collection, away.
            }
            if (!std::exchange(copied, true)) {
                fill(host, *row, FollowedPaths::Now(*path));
            } else {
                m_settings->IntersectSettings(FollowedPaths::Now(*path), FollowedPaths::Now(host));
            }
        }
    }
    if (!host.IsEmpty()) {
        m_settings->SetIsSpecified(FollowedPaths::Now(host), true, true);
    }
    // Observers' edits of the list while it did not observe leave it to be read again, and a rebuild that they ran
    // while the host collection stood elsewhere may have read the host as an item of the list.
    std::uint32_t items = FollowedPaths::Now(host).GetLeafListOfValuesItemIdIndex() + 1;
    const auto readAgainIfEdited = [&] {
        const std::uint32_t index = FollowedPaths::Now(host).GetLeafListOfValuesItemIdIndex();
        if (host.IsEmpty()) {
            list.NoCollectionInSettingsIsHostForUserEdits();
        } else if (index == list.GetHostIndex() && m_settings->GetNumberOfChildren(root) == items) {
            return;
        } else {
            list.DesignateCollectionInSettingsAsHostForUserEdits(index);
        }
        list.ReinitializeFromSettings();
        items = m_settings->GetNumberOfChildren(root);
    };
    readAgainIfEdited();
    frame.Close();
    readAgainIfEdited();
    // The job itself once observers have taken the host collection away.
    return FollowedPaths::Now(host);
}

SettingIdentifier SpecialPagesServices::InitializeAnExceptionCollectionForAddOrEdit(
    SelectedSpecialPageItems& selection) {
    return InitializeHostCollection(
        GetOrCreateExceptions(), selection,
        [&](const SetOfSettingIds& host, const SpecialPageSummaryItem& /*row*/, const SettingIdentifier& first) {
            m_settings->CopyValue(*m_settings, first, FollowedPaths::Now(host), true);
        });
}

SettingIdentifier SpecialPagesServices::InitializeAnInsertCollectionForAddOrEdit(SelectedSpecialPageItems& selection) {
    return InitializeHostCollection(
        GetOrCreateInserts(), selection,
        [&](const SetOfSettingIds& host, const SpecialPageSummaryItem& row, const SettingIdentifier& first) {
            Settings::ExcludedSettings locations;
            locations.emplace_back(std::make_unique<FeatureId>(FEAT_PAGE_INSERTS_PAGES_COL));
            m_settings->CopyFilteredListOfAttributes(first, FollowedPaths::Now(host), locations);
            if (InsertSummaryItem::IsAnInstanceOf(row) && !host.IsEmpty()) {
                m_settings->SetIntegerValue(
                    SettingIdentifier(FollowedPaths::Now(host), FEAT_PAGE_INSERTS_COUNT),
                    static_cast<std::int32_t>(static_cast<const InsertSummaryItem&>(row).GetQuantity()));
            }
        });
}

void SpecialPagesServices::AddExceptions(const std::vector<PageRange>& ranges, const SettingIdentifier& host) {
    ExceptionList& exceptions = GetOrCreateExceptions();
    Frame frame(*this);
    exceptions.AddExceptions(ranges, host);
    frame.Close();
}

void SpecialPagesServices::EditAndCreateExceptions(SelectedSpecialPageItems& selection,
                                                   const std::vector<PageRange>& ranges,
                                                   const SettingIdentifier& host) {
    ExceptionList& exceptions = GetOrCreateExceptions();
    Frame frame(*this);
    exceptions.EditAndCreateExceptions(selection, ranges, host);
    frame.Close();
}

void SpecialPagesServices::AddInserts(const Pages& pages, const SettingIdentifier& host) {
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    inserts.AddInserts(pages, host);
    frame.Close();
}

void SpecialPagesServices::EditAndCreateInserts(SelectedSpecialPageItems& selection, const Pages& pages,
                                                const SettingIdentifier& host) {
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    inserts.EditAndCreateInserts(selection, pages, host);
    frame.Close();
}

void SpecialPagesServices::RemoveExceptionCollectionforAddOrEditDueToCancelOrError(const SettingIdentifier& host) {
    ExceptionList& exceptions = GetOrCreateExceptions();
    Frame frame(*this);
    RemoveHostCollection(*m_settings, exceptions, host);
    frame.Close();
}

void SpecialPagesServices::RemoveInsertCollectionforAddOrEditDueToCancelOrError(const SettingIdentifier& host) {
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    RemoveHostCollection(*m_settings, inserts, host);
    frame.Close();
}

void SpecialPagesServices::AddExceptionFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features) {
    GetOrCreateExceptions().AddFeaturesToExcludeFromUICopy(features);
}

void SpecialPagesServices::AddInsertFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features) {
    GetOrCreateInserts().AddFeaturesToExcludeFromUICopy(features);
}

void SpecialPagesServices::DeleteItems(SelectedSpecialPageItems& selection) {
    ExceptionList& exceptions = GetOrCreateExceptions();
    InsertList& inserts = GetOrCreateInserts();
    Covers& covers = GetOrCreateCovers();
    std::vector<const ExceptionSummaryItem*> exceptionRows;
    SelectedSpecialPageItems insertRows;
    std::vector<const CoverSummaryItem*> coverRows;
    for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        if (ExceptionSummaryItem::IsAnInstanceOf(row)) {
            exceptionRows.push_back(&static_cast<const ExceptionSummaryItem&>(row));
        } else if (IsInsertRow(row)) {
            insertRows.AddSelectedItem(row);
        } else if (CoverSummaryItem::IsAnInstanceOf(row)) {
            coverRows.push_back(&static_cast<const CoverSummaryItem&>(row));
        }
    }
    Frame frame(*this);
    if (exceptionRows.empty() || !insertRows.AreAnySelected()) {
        static_cast<void>(exceptions.DeleteItems(exceptionRows));
        static_cast<void>(inserts.DeleteItems(insertRows));
    } else {
        // Observers that hear of the exceptions' writes at once may rebuild the inserts, whose rows were taken before.
        inserts.KeepItemsWhile([&] {
            static_cast<void>(exceptions.DeleteItems(exceptionRows));
            static_cast<void>(inserts.DeleteItems(insertRows));
        });
    }
    for (const CoverSummaryItem* row : coverRows) {
        covers.DeleteItem(row->GetCoverItem());
    }
    frame.Close();
}

void SpecialPagesServices::DeleteAllItems() {
    ExceptionList& exceptions = GetOrCreateExceptions();
    InsertList& inserts = GetOrCreateInserts();
    Covers& covers = GetOrCreateCovers();
    Frame frame(*this);
    exceptions.DeleteAllItems();
    inserts.DeleteAllItems();
    covers.DeleteAllItems();
    frame.Close();
}

void SpecialPagesServices::DeleteCover(const CoverItem& cover) {
    Frame frame(*this);
    GetOrCreateCovers().DeleteItem(cover);
    frame.Close();
}

void SpecialPagesServices::CopyMediaSettings(const SettingIdentifier& from, const SettingIdentifier& to) {
    Frame frame(*this);
    GetOrCreateCovers().CopyMediaSettings(from, to);
    frame.Close();
}

void SpecialPagesServices::MoveInsert(const SpecialPageSummaryItem& row, std::int32_t amount) {
    if (!IsInsertRow(row)) {
        return;
    }
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    inserts.MoveInsert(row, amount);
    frame.Close();
}

void SpecialPagesServices::PromoteInserts(SelectedSpecialPageItems& selection) {
    if (!IsSelectionOfInserts(selection)) {
        return;
    }
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    inserts.PromoteInserts(selection);
    frame.Close();
}

void SpecialPagesServices::DemoteInserts(SelectedSpecialPageItems& selection) {
    if (!IsSelectionOfInserts(selection)) {
        return;
    }
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    inserts.DemoteInserts(selection);
    frame.Close();
}

bool SpecialPagesServices::IsSelectedInsertMovableByThisAmount(const SpecialPageSummaryItem& row,
                                                               std::int32_t amount) const {
    return IsInsertRow(row) && GetOrCreateInserts().IsSelectedInsertMovableByThisAmount(row, amount);
}

bool SpecialPagesServices::AreSelectedInsertsPromotable(const SelectedSpecialPageItems& selection) const {
    return IsSelectionOfInserts(selection) && GetOrCreateInserts().AreSelectedInsertsPromotable(selection);
}

bool SpecialPagesServices::AreSelectedInsertsDemotable(const SelectedSpecialPageItems& selection) const {
    return IsSelectionOfInserts(selection) && GetOrCreateInserts().AreSelectedInsertsDemotable(selection);
}

void SpecialPagesServices::ReinitializeFromSettings() {
    Frame frame(*this);
    if (m_exceptions != nullptr) {
        m_exceptions->ReinitializeFromSettings();
    }
    if (m_inserts != nullptr) {
        m_inserts->ReinitializeFromSettings();
    }
    frame.Close();
}

void SpecialPagesServices::ProcessUndo() {
    m_components.GetDataModelFeatureServices().UndoLastTransaction();
    GetOrCreateInserts().ReinitializeFromSettings();
    GetOrCreateExceptions().ReinitializeFromSettings();
}

void SpecialPagesServices::UpgradeExceptionsInSettingsAndDoNotNotify() {
    UnregisterForChangeNotifications();
    m_exceptions.reset();
    {
        ExceptionList upgrade(GetFeatureServices(), *m_settings);
        upgrade.UnregisterForChangeNotifications();
        upgrade.UpgradeListDataInSettings();
    }
    RegisterForChangeNotifications();
}

void SpecialPagesServices::UpgradeInsertsInSettingsAndDoNotNotify() {
    UnregisterForChangeNotifications();
    m_inserts.reset();
    {
        InsertList upgrade(GetFeatureServices(), *m_settings);
        upgrade.UnregisterForChangeNotifications();
        upgrade.UpgradeListDataInSettings();
    }
    RegisterForChangeNotifications();
}

std::unique_ptr<const SpecialPagesServices> SpecialPagesServices::PopulateSummaryList(
    const SpecialPagesServices& services, const Settings& settings, SpecialPageSummaryItem::OrderEnum order,
    SpecialPagesSummaryItemList& list) {
    // The services only read these settings.
    auto populated =
        std::make_unique<const SpecialPagesServices>(services.m_components, const_cast<Settings&>(settings));
    if (order == SpecialPageSummaryItem::OE_EXCEPTION) {
        list.PopulateFromSpecialPages(*populated, false, true, false);
    } else if (order == SpecialPageSummaryItem::OE_INSERT) {
        list.PopulateFromSpecialPages(*populated, false, false, true);
    }
    return populated;
}

}  // namespace orvane
