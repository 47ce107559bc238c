#include "orvane/SpecialPages/SpecialPagesServices.h"

#include <exception>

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

bool NamesAListItem(const SettingIdentifier& path) noexcept {
    return !path.IsFeatJob() && path.IsLeafAListOfValuesItemId();
}

bool IsInsertRow(const SpecialPageSummaryItem& row) {
    return row.GetSamePageOrderEnum() == SpecialPageSummaryItem::OE_INSERT;
}

bool IsSelectionOfInserts(const SelectedSpecialPageItems& selection) {
    return selection.AreAnySelected() && selection.AreItemsOfOneType() && IsInsertRow(selection.GetFirstSelectedItem());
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
    const SettingIdentifier& root = list.GetRootFeatureIdWithContext();
    const SettingIdentifier host(root.GetLeafFeatureEnum(), m_settings->GetNumberOfChildren(root));
    list.DesignateCollectionInSettingsAsHostForUserEdits(host.GetLeafListOfValuesItemIdIndex());
    if (!selection.AreAnySelected()) {
        // On the services' own settings, so that the host collection of other settings is the one filled.
        ListOfFeaturesRef(m_components, host).RestoreToDefaultValue();
    } else {
        fill(host);
    }
    m_settings->SetIsSpecified(host, true, true);
    frame.Close();
    return host;
}

SettingIdentifier SpecialPagesServices::InitializeAnExceptionCollectionForAddOrEdit(
    SelectedSpecialPageItems& selection) {
    return InitializeHostCollection(GetOrCreateExceptions(), selection, [&](const SettingIdentifier& host) {
        selection.ResetIndex();
        m_settings->CopyValue(
            *m_settings, selection.GetNextSelectedItem().GetSpecialPageItem().GetFeatureIdWithContext(), host, true);
        while (selection.HasMoreSelectedItems()) {
            m_settings->IntersectSettings(
                selection.GetNextSelectedItem().GetSpecialPageItem().GetFeatureIdWithContext(), host);
        }
    });
}

SettingIdentifier SpecialPagesServices::InitializeAnInsertCollectionForAddOrEdit(SelectedSpecialPageItems& selection) {
    return InitializeHostCollection(GetOrCreateInserts(), selection, [&](const SettingIdentifier& host) {
        selection.ResetIndex();
        const SpecialPageSummaryItem& first = selection.GetNextSelectedItem();
        Settings::ExcludedSettings locations;
        locations.emplace_back(std::make_unique<FeatureId>(FEAT_PAGE_INSERTS_PAGES_COL));
        m_settings->CopyFilteredListOfAttributes(first.GetSpecialPageItem().GetFeatureIdWithContext(), host, locations);
        if (InsertSummaryItem::IsAnInstanceOf(first)) {
            m_settings->SetIntegerValue(
                SettingIdentifier(host, FEAT_PAGE_INSERTS_COUNT),
                static_cast<std::int32_t>(static_cast<const InsertSummaryItem&>(first).GetQuantity()));
        }
        while (selection.HasMoreSelectedItems()) {
            m_settings->IntersectSettings(
                selection.GetNextSelectedItem().GetSpecialPageItem().GetFeatureIdWithContext(), host);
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
    if (NamesAListItem(host)) {
        m_settings->DeleteValue(host);
    }
    exceptions.NoCollectionInSettingsIsHostForUserEdits();
    frame.Close();
}

void SpecialPagesServices::RemoveInsertCollectionforAddOrEditDueToCancelOrError(const SettingIdentifier& host) {
    InsertList& inserts = GetOrCreateInserts();
    Frame frame(*this);
    if (NamesAListItem(host)) {
        m_settings->DeleteValue(host);
    }
    inserts.NoCollectionInSettingsIsHostForUserEdits();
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
    static_cast<void>(exceptions.DeleteItems(exceptionRows));
    static_cast<void>(inserts.DeleteItems(insertRows));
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
