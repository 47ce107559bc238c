#include "orvane/SpecialPages/InsertList.h"

#include <algorithm>
#include <memory>

#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/SpecialPages/InsertSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

constexpr std::uint32_t kDefaultNumberOfSheets = 1;

bool NamesAListItem(const SettingIdentifier& path) noexcept {
    return !path.IsFeatJob() && path.IsLeafAListOfValuesItemId();
}

bool IsMediaSpecified(const Settings& settings, const SettingIdentifier& collection) {
    bool containerUnspecified = false;
    const AttributeValue* media = Settings::FindSpecifiedAttributeValuePtr(
        settings.GetAttributes(), SettingIdentifier(collection, FEAT_MEDIA), containerUnspecified);
    return media != nullptr && media->IsSpecified() && !containerUnspecified;
}

SharedPageEntry EntryOf(const SpecialPageSummaryItem& row) {
    return static_cast<const InsertSummaryItem&>(row).GetMappingItem();
}

}  // namespace

InsertList::InsertList(FeatureServices& services, Settings& settings) : SpecialPageItemList(services, settings) {
    RegisterForChangeNotifications();
}

InsertList::ExcludedFeatures InsertList::GetInsertFeaturesToIgnoreWhenComparing() {
    ExcludedFeatures features;
    for (const tagFeatureEnum location :
         {FEAT_PAGE_INSERTS_AFTER, FEAT_PAGE_INSERTS_COUNT, FEAT_PAGE_INSERTS_PAGES_COL}) {
        features.emplace_back(std::make_unique<FeatureId>(location));
    }
    return features;
}

void InsertList::Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height) {
    for (const InsertItem::Shared& item : m_items) {
        static_cast<void>(item->Obsolete_EnsurePaperSizeIsSpecified(width, height));
    }
}

void InsertList::CreateAndAddSpecialPageItemFromSettings(std::uint32_t index) {
    try {
        m_items.emplace_back(new InsertItem(GetSettings(), index, m_mapper));
    } catch (const CPExceptionFeatureNotFound&) {
        // An insert stored without its page, as a document from outside may give it, has no row: it is left out, as
        // an exception without pages is, so that the list still follows the settings.
    }
}

void InsertList::AddLocationFeaturesForItemInSettingsToThisSpecialPageItem(std::uint32_t index,
                                                                           std::uint32_t position) {
    if (position >= m_items.size()) {
        Raise<CPExceptionIndexOutOfBounds>(
            "The destination index is invalid in AddLocationFeaturesForItemInSettingsToThisSpecialPageItem()");
    }
    m_items[position]->AddLocationFeaturesForItemInSettings(index);
}

void InsertList::RemoveAllListItems() {
    m_items.clear();
    m_mapper.DeleteAllInserts();
}

std::uint32_t InsertList::GetNumberOfSheets(const SettingIdentifier& host) const {
    bool containerUnspecified = false;
    const Attribute* count = Settings::FindSpecifiedLeafAttributePtr(
        GetSettings().GetAttributes(), SettingIdentifier(host, FEAT_PAGE_INSERTS_COUNT), containerUnspecified);
    if (count == nullptr || containerUnspecified || count->GetValue() == nullptr || !count->GetValue()->IsSpecified()) {
        return kDefaultNumberOfSheets;
    }
    const auto* sheets = dynamic_cast<const IntegerValue*>(count->GetValue());
    return sheets != nullptr ? static_cast<std::uint32_t>(sheets->GetValue()) : kDefaultNumberOfSheets;
}

void InsertList::AddInserts(const Pages& pages, const SettingIdentifier& host) {
    // Without a page an insert would have no location, and no list could read it again.
    if (!pages.empty()) {
        AddInserts(pages, host, nullptr, false);
    }
    if (NamesAListItem(host)) {
        GetSettings().DeleteValue(host);
    }
    NoCollectionInSettingsIsHostForUserEdits();
    ReinitializeFromSettings();
}

void InsertList::AddInserts(const Pages& pages, const SettingIdentifier& host,
                            const SelectedSpecialPageItems* selection, bool finish) {
    const std::uint32_t sheets = GetNumberOfSheets(host);
    bool added = false;
    for (const InsertItem::Shared& item : m_items) {
        if (item->AreSettingsTheSameExceptFor(host, m_excludedFromUICopy)) {
            if (selection != nullptr) {
                item->AddPages(selection, sheets);
            } else {
                item->AddPages(pages, sheets);
            }
            item->SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
            added = true;
            break;
        }
    }
    if (!added) {
        InsertItem::Shared created = selection != nullptr
                                         ? InsertItem::CreateCopyButWithDifferentPages(
                                               host, GetSettings(), selection, sheets, m_mapper, m_excludedFromUICopy)
                                         : InsertItem::CreateCopyButWithDifferentPages(
                                               host, GetSettings(), pages, sheets, m_mapper, m_excludedFromUICopy);
        created->SetProcessingStatus(SpecialPageItem::PS_NEW);
        m_items.push_back(std::move(created));
    }
    if (finish) {
        if (NamesAListItem(host)) {
            GetSettings().DeleteValue(host);
        }
        NoCollectionInSettingsIsHostForUserEdits();
        ReinitializeFromSettings();
    }
}

void InsertList::GenerateSortedMappingItemList(const SelectedSpecialPageItems& selection,
                                               std::vector<SharedPageEntry>& entries) const {
    for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        if (!InsertSummaryItem::IsAnInstanceOf(row)) {
            continue;
        }
        const SharedPageEntry entry = EntryOf(row);
        const auto after = std::ranges::find_if(
            entries, [&](const SharedPageEntry& other) { return other->GetOrder() > entry->GetOrder(); });
        entries.insert(after, entry);
    }
}

void InsertList::EditAndCreateInserts(SelectedSpecialPageItems& selection, const Pages& pages,
                                      const SettingIdentifier& host) {
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        (*entry)->GetInsertItem().DeletePageEntry(*entry, true);
    }
    if (selection.GetNumberSelected() == 1) {
        selection.ResetIndex();
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        const bool staysInPlace = InsertSummaryItem::IsAnInstanceOf(row) && pages.size() == 1 &&
                                  pages.front() == EntryOf(row).get()->GetAfterPage();
        if (!pages.empty() || staysInPlace) {
            AddInserts(pages, host, staysInPlace ? &selection : nullptr, false);
        }
    } else {
        for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
            const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
            if (!InsertSummaryItem::IsAnInstanceOf(row)) {
                continue;
            }
            const SharedPageEntry entry = EntryOf(row);
            const InsertItem& item = entry->GetInsertItem();
            Settings& settings = GetSettings();
            const std::uint32_t index = settings.GetNumberOfChildren(GetRootFeatureIdWithContext());
            const SettingIdentifier copy(FEAT_PAGE_INSERT, index);
            settings.CopyFilteredListOfAttributes(item.GetFeatureIdWithContext(), copy,
                                                  GetInsertFeaturesToIgnoreWhenComparing());
            settings.ApplyFilteredListOfSpecifiedSettings(host, copy, m_excludedFromUICopy);
            if (IsMediaSpecified(settings, item.GetFeatureIdWithContext()) && !IsMediaSpecified(settings, host)) {
                settings.SetIsSpecified(SettingIdentifier(copy, FEAT_MEDIA), false, true);
            }
            const std::uint32_t sheets = GetNumberOfSheets(host);
            SelectedSpecialPageItems one;
            one.AddSelectedItem(row);
            bool joined = false;
            for (const InsertItem::Shared& other : m_items) {
                if (other->AreSettingsTheSameExceptFor(copy, {})) {
                    other->AddPages(&one, sheets);
                    other->SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
                    settings.DeleteValue(copy);
                    joined = true;
                    break;
                }
            }
            if (!joined) {
                const SettingIdentifier first(copy, FEAT_PAGE_INSERTS_PAGES_COL, 0);
                settings.SetIntegerValue(SettingIdentifier(first, FEAT_PAGE_INSERTS_AFTER),
                                         static_cast<std::int32_t>(entry->GetAfterPage()));
                settings.SetIntegerValue(SettingIdentifier(first, FEAT_PAGE_INSERTS_COUNT),
                                         static_cast<std::int32_t>(sheets));
                settings.SetIntegerValue(SettingIdentifier(first, FEAT_PAGE_INSERTS_AFTER_INDEX), entry->GetOrder());
                InsertItem::Shared created(new InsertItem(settings, index, m_mapper));
                created->SetProcessingStatus(SpecialPageItem::PS_NEW);
                m_items.push_back(std::move(created));
            }
        }
    }
    FinishEdit(host);
}

void InsertList::FinishEdit(const SettingIdentifier& host) {
    std::vector<ListOfValuesItemId> deleted;
    for (const InsertItem::Shared& item : m_items) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_TO_BE_DELETED) {
            deleted.emplace_back(item->GetIndexInSettings());
        } else if (item->GetProcessingStatus() == SpecialPageItem::PS_MODIFIED) {
            static_cast<void>(item->UpdatePagesInSettings());
        }
    }
    if (NamesAListItem(host)) {
        deleted.emplace_back(host.GetLeafListOfValuesItemIdIndex());
    }
    NoCollectionInSettingsIsHostForUserEdits();
    // The orders are written while every item still names its own list item.
    static_cast<void>(m_mapper.RationalizeOrderPositionsForAllEntries());
    if (!deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    }
    ReinitializeFromSettings();
}

bool InsertList::AreSelectedInsertsPromotable(const SelectedSpecialPageItems& selection) const {
    if (!selection.AreAnySelected()) {
        return false;
    }
    selection.ResetIndex();
    const std::uint32_t page = selection.GetFirstSelectedItem().GetStartingPage();
    while (selection.HasMoreSelectedItems()) {
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        if (!InsertSummaryItem::IsAnInstanceOf(row) || row.GetStartingPage() != page ||
            m_mapper.GetPosition(EntryOf(row)) <= 0) {
            return false;
        }
    }
    return true;
}

bool InsertList::AreSelectedInsertsDemotable(const SelectedSpecialPageItems& selection) const {
    if (!selection.AreAnySelected()) {
        return false;
    }
    selection.ResetIndex();
    const std::uint32_t page = selection.GetFirstSelectedItem().GetStartingPage();
    while (selection.HasMoreSelectedItems()) {
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        if (!InsertSummaryItem::IsAnInstanceOf(row) || row.GetStartingPage() != page) {
            return false;
        }
        const std::int64_t position = m_mapper.GetPosition(EntryOf(row));
        if (position < 0 || position + 1 >= std::int64_t{m_mapper.GetTotalInsertsAfterPage(page)}) {
            return false;
        }
    }
    return true;
}

bool InsertList::IsSelectedInsertMovableByThisAmount(const SpecialPageSummaryItem& row, std::int32_t amount) const {
    if (!InsertSummaryItem::IsAnInstanceOf(row)) {
        return false;
    }
    const std::int64_t position = m_mapper.GetPosition(EntryOf(row));
    if (position < 0) {
        return false;
    }
    const std::int64_t target = position + amount;
    return target >= 0 && target < std::int64_t{m_mapper.GetTotalInsertsAfterPage(row.GetStartingPage())};
}

void InsertList::PromoteInserts(SelectedSpecialPageItems& selection) {
    if (!AreSelectedInsertsPromotable(selection)) {
        return;
    }
    // Every selected row goes after one page; its orders become places first, so the rows are taken in list order.
    m_mapper.SetOrdersToPlaces(selection.GetFirstSelectedItem().GetStartingPage());
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    for (const SharedPageEntry& entry : entries) {
        entry->GetInsertItem().PromoteInsert(entry);
    }
    ReinitializeFromSettings();
}

void InsertList::DemoteInserts(SelectedSpecialPageItems& selection) {
    if (!AreSelectedInsertsDemotable(selection)) {
        return;
    }
    m_mapper.SetOrdersToPlaces(selection.GetFirstSelectedItem().GetStartingPage());
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        (*entry)->GetInsertItem().DemoteInsert(*entry);
    }
    ReinitializeFromSettings();
}

void InsertList::MoveInsert(const SpecialPageSummaryItem& row, std::int32_t amount) {
    if (!IsSelectedInsertMovableByThisAmount(row, amount)) {
        return;
    }
    const SharedPageEntry entry = EntryOf(row);
    entry->GetInsertItem().MoveInsert(entry, amount);
}

bool InsertList::DeleteItems(SelectedSpecialPageItems& selection) {
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    std::vector<ListOfValuesItemId> deleted;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        InsertItem& item = (*entry)->GetInsertItem();
        item.DeletePageEntry(*entry, false);
        if (item.GetPageCount() == 0) {
            deleted.emplace_back(item.GetIndexInSettings());
        }
    }
    for (const InsertItem::Shared& item : m_items) {
        static_cast<void>(item->UpdatePagesInSettings());
    }
    if (!deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    } else if (!entries.empty()) {
        // Locations went without an insert: the list as a whole changed all the same.
        GetSettings().ReportSettingChange(GetRootFeatureIdWithContext());
    }
    ReinitializeFromSettings();
    return !entries.empty();
}

void InsertList::DeleteAllItems() {
    RemoveAllListItems();
    GetSettings().DeleteAllValues(GetRootFeatureIdWithContext());
    ReinitializeFromSettings();
}

void InsertList::AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const {
    for (const InsertItem::Shared& item : m_items) {
        item->AddSummaryItemsToSummaryItemList(list);
    }
}

void InsertList::AddFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features) {
    m_excludedFromUICopy.insert(m_excludedFromUICopy.end(), features.begin(), features.end());
}

std::uint32_t InsertList::GetTotalInserts() const {
    std::uint32_t total = 0;
    for (const InsertItem::Shared& item : m_items) {
        total += item->GetPageCount();
    }
    return total;
}

}  // namespace orvane
