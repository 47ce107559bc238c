#include "orvane/SpecialPages/ExceptionList.h"

#include <memory>
#include <utility>
#include <vector>

#include "SpecialPages/FollowedPaths.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Notifications/SettingsNotificationManager.h"
#include "orvane/SpecialPages/ExceptionSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

bool NamesAListItem(const SettingIdentifier& path) noexcept {
    return !path.IsFeatJob() && path.IsLeafAListOfValuesItemId();
}

}  // namespace

/// An edit of the exceptions, whose items the list takes as the edit makes them.
class ExceptionList::Edit : public EditedItems<ExceptionItem::Shared> {
public:
    Edit(ExceptionList& list, const SettingIdentifier& host) : Edit(list) { FollowHost(host); }
    /// An edit without a host collection.
    explicit Edit(ExceptionList& list)
        : EditedItems(list.m_items, list.GetSettings().GetSettingsContext()), m_list(list) {}

    /// True for an item of the edit that is still there and is not the host collection: an observer's edit that ends
    /// the host's designation lets the list read the host as one of its exceptions.
    bool IsAnotherException(ExceptionItem& item) const {
        return item.Relocate() && (IsHostGone() || item.GetFeatureIdWithContext() != Host());
    }

    /// The items that the edit has emptied and that are still there, where they stand, without pages: an observer may
    /// have given one pages since.
    std::vector<ListOfValuesItemId> Emptied() const {
        std::vector<ListOfValuesItemId> emptied;
        std::vector<PageRange> pages;
        for (const ExceptionItem::Shared& item : Items()) {
            if (item->GetProcessingStatus() != SpecialPageItem::PS_TO_BE_DELETED || !item->Relocate()) {
                continue;
            }
            ExceptionItem::GetPagesFromSettingsItem(m_list.GetSettings(), item->GetIndexInSettings(), pages);
            if (pages.empty()) {
                emptied.emplace_back(item->GetIndexInSettings());
            }
        }
        return emptied;
    }

    /// An item made by the edit, kept here before it is followed.
    void Add(const ExceptionItem::Shared& item, bool follow) {
        Keep(item, false);
        m_list.m_items.push_back(item);
        if (follow) {
            Followed().Follow(*item);
        }
    }

private:
    ExceptionList& m_list;
};

ExceptionList::ExceptionList(FeatureServices& services, Settings& settings) : SpecialPageItemList(services, settings) {
    RegisterForChangeNotifications();
}

ExceptionList::ExcludedFeatures ExceptionList::GetExceptionFeaturesToIgnoreWhenComparing() {
    ExcludedFeatures features;
    features.emplace_back(std::make_unique<FeatureId>(*ExceptionItem::GetLocationFeatureIdPtrRef()));
    return features;
}

void ExceptionList::Obsolete_EnsurePaperSizeIsSpecified(const Dimension& width, const Dimension& height) {
    for (const ExceptionItem::Shared& item : m_items) {
        static_cast<void>(item->Obsolete_EnsurePaperSizeIsSpecified(width, height));
    }
}

std::uint32_t ExceptionList::GetTotalPageRanges() const {
    std::uint32_t total = 0;
    for (const ExceptionItem::Shared& item : m_items) {
        total += item->GetNumberOfRanges();
    }
    return total;
}

void ExceptionList::CreateAndAddSpecialPageItemFromSettings(std::uint32_t index) {
    try {
        m_items.emplace_back(new ExceptionItem(GetSettings(), index));
    } catch (const CPExceptionFeatureNotFound&) {
        // An exception without pages has no row and cannot be selected: it is left out.
    } catch (const CPExceptionFromGreaterThanToRange&) {
        // So is one whose stored pages end before they begin, as a document from outside may give them.
    }
}

void ExceptionList::AddLocationFeaturesForItemInSettingsToThisSpecialPageItem(std::uint32_t index,
                                                                              std::uint32_t position) {
    if (position >= m_items.size()) {
        Raise<CPExceptionIndexOutOfBounds>(
            "The destination index is invalid in AddLocationFeaturesForItemInSettingsToThisSpecialPageItem()");
    }
    ExceptionItem& item = *m_items[position];
    std::vector<PageRange> pages;
    ExceptionItem::GetPagesFromSettingsItem(GetSettings(), index, pages);
    for (const PageRange& range : pages) {
        item.m_pages.AddPageRange(range);
    }
    item.SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
}

void ExceptionList::StoreMergedPages() {
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_MODIFIED) {
            item->UpdatePageRangesInSettings();
        }
    }
}

void ExceptionList::AddExceptions(const std::vector<PageRange>& ranges, const SettingIdentifier& host) {
    Edit edit(*this, host);
    GivePages(edit, ranges);
    CloseEdit(edit);
}

void ExceptionList::GivePages(Edit& edit, const std::vector<PageRange>& ranges) {
    if (ranges.empty()) {
        return;  // No pages: nothing to create, revive or take from the others.
    }
    if (!edit.IsHostGone() && !GiveToTheSame(edit, ranges)) {
        const ExceptionItem* unlisted = nullptr;
        // A new item that fails on its way into the list is gone before the paths it follows are let go.
        const ScopeExit forget([&] { edit.Followed().Forget(unlisted); });
        ExceptionItem::Shared created(
            new ExceptionItem(edit.Host(), GetSettings(), ranges, m_excludedFromUICopy, [&](ExceptionItem& item) {
                unlisted = &item;
                edit.Followed().Follow(item);
            }));
        created->SetProcessingStatus(SpecialPageItem::PS_NEW);
        edit.Add(created, false);
        unlisted = nullptr;
    }
    for (const ExceptionItem::Shared& item : edit.Items()) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_UNCHANGED && item->Relocate()) {
            static_cast<void>(item->RemovePages(ranges));
        }
    }
}

bool ExceptionList::GiveToTheSame(Edit& edit, const std::vector<PageRange>& ranges) {
    for (const ExceptionItem::Shared& item : edit.Items()) {
        if (edit.IsAnotherException(*item) && item->AreSettingsTheSameExceptFor(edit.Host(), m_excludedFromUICopy)) {
            item->AddPageRanges(ranges);
            return true;
        }
    }
    return false;
}

void ExceptionList::EditAndCreateExceptions(SelectedSpecialPageItems& selection, const std::vector<PageRange>& ranges,
                                            const SettingIdentifier& host) {
    Edit edit(*this, host);
    const bool severalRows = selection.GetNumberSelected() > 1;
    for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
        const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
        if (!ExceptionSummaryItem::IsAnInstanceOf(row)) {
            continue;
        }
        const auto& exceptionRow = static_cast<const ExceptionSummaryItem&>(row);
        // With several rows each keeps its own pages, so only the row's range leaves its exception.
        std::vector<PageRange> removed = severalRows ? std::vector<PageRange>{} : ranges;
        removed.push_back(exceptionRow.GetPageRange());
        static_cast<void>(ItemOf(exceptionRow).RemovePages(removed));
    }
    if (selection.GetNumberSelected() == 1) {
        GivePages(edit, ranges);
    } else if (severalRows) {
        for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
            const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
            if (ExceptionSummaryItem::IsAnInstanceOf(row)) {
                EditOneOfSeveralRows(edit, static_cast<const ExceptionSummaryItem&>(row));
            }
        }
    }
    CloseEdit(edit);
}

void ExceptionList::EditOneOfSeveralRows(Edit& edit, const ExceptionSummaryItem& row) {
    Settings& settings = GetSettings();
    const SetOfSettingIds* copied =
        edit.CopyWithHostSettings(ItemOf(row), settings, GetRootFeatureIdWithContext(),
                                  GetExceptionFeaturesToIgnoreWhenComparing(), m_excludedFromUICopy);
    if (copied == nullptr || copied->IsEmpty()) {
        return;  // Observers have deleted the row's exception, and its pages with it, or the copy.
    }
    const SetOfSettingIds& copy = *copied;
    for (const ExceptionItem::Shared& item : edit.Items()) {
        if (edit.IsAnotherException(*item) && item->AreSettingsTheSameExceptFor(FollowedPaths::Now(copy), {})) {
            item->m_pages.AddPageRange(row.GetPageRange());
            item->UpdatePageRangesInSettings();
            item->SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
            if (!copy.IsEmpty()) {
                settings.DeleteValue(FollowedPaths::Now(copy));
            }
            return;
        }
    }
    ExceptionItem::StorePages(settings, FollowedPaths::Now(copy),
                              ExceptionItemPageRangeList(std::vector<PageRange>{row.GetPageRange()}));
    if (copy.IsEmpty()) {
        return;
    }
    ExceptionItem::Shared created(new ExceptionItem(settings, FollowedPaths::Now(copy)));
    created->SetProcessingStatus(SpecialPageItem::PS_NEW);
    edit.Add(created, true);
}

ExceptionItem& ExceptionList::ItemOf(const ExceptionSummaryItem& row) {
    // A row refers to an item of this list, which the list may change.
    return const_cast<ExceptionItem&>(row.GetExceptionItem());
}

void ExceptionList::CloseEdit(Edit& edit) {
    // An item that observers have taken away is no longer the list's to delete.
    std::vector<ListOfValuesItemId> deleted = edit.Emptied();
    if (!edit.IsHostGone() && NamesAListItem(edit.Host())) {
        deleted.emplace_back(edit.Host().GetLeafListOfValuesItemIdIndex());
    }
    if (!deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    }
    NoCollectionInSettingsIsHostForUserEdits();
    ReinitializeFromSettings();
}

bool ExceptionList::DeleteItems(const std::vector<const ExceptionSummaryItem*>& rows) {
    Edit edit(*this);
    bool removed = false;
    for (const ExceptionSummaryItem* row : rows) {
        ExceptionItem& item = ItemOf(*row);
        if (!item.m_pages.RemovePageRange(row->GetPageRange())) {
            continue;
        }
        item.UpdatePageRangesInSettings();
        removed = true;
        item.SetProcessingStatus(item.GetNumberOfRanges() != 0 ? SpecialPageItem::PS_MODIFIED
                                                               : SpecialPageItem::PS_TO_BE_DELETED);
    }
    if (const std::vector<ListOfValuesItemId> deleted = edit.Emptied(); !deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    }
    ReinitializeFromSettings();
    return removed;
}

void ExceptionList::DeleteAllItems() {
    RemoveAllListItems();
    GetSettings().DeleteAllValues(GetRootFeatureIdWithContext());
}

void ExceptionList::AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const {
    for (const ExceptionItem::Shared& item : m_items) {
        item->AddSummaryItemsToSummaryItemList(list);
    }
}

void ExceptionList::AddFeaturesToExcludeFromUICopy(const Settings::ExcludedSettings& features) {
    m_excludedFromUICopy.insert(m_excludedFromUICopy.end(), features.begin(), features.end());
}

}  // namespace orvane
