#include "orvane/SpecialPages/ExceptionList.h"

#include <memory>
#include <utility>
#include <vector>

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

/// Follows the paths of the items and of the host collection through the edits that observers make while the list
/// writes, for those who hear of its writes at once may edit the list. The items take their places from here until
/// `Release`, which must come before they go.
class FollowedPaths {
public:
    explicit FollowedPaths(SettingsNotificationManager& notifications) : m_notifications(notifications) {}
    FollowedPaths(const FollowedPaths&) = delete;
    FollowedPaths& operator=(const FollowedPaths&) = delete;
    ~FollowedPaths() {
        Release();
        for (const std::unique_ptr<SetOfSettingIds>& paths : m_paths) {
            m_notifications.StopFollowingListEdits(*paths);
        }
    }

    const SetOfSettingIds& Follow(const SettingIdentifier& path) {
        SettingIdentifier normalised = path;
        normalised.EnsureParentListOfValuesHaveItemIds();
        m_paths.push_back(std::make_unique<SetOfSettingIds>());
        m_paths.back()->InsertSetting(normalised);
        m_notifications.FollowListEdits(*m_paths.back());
        return *m_paths.back();
    }

    void Follow(SpecialPageItem& item) {
        m_items.push_back(&item);
        item.TakePlaceFrom(&Follow(item.GetFeatureIdWithContext()));
    }

    /// Where the path stands now; empty once observers have taken it away.
    static SettingIdentifier Now(const SetOfSettingIds& paths) {
        return paths.IsEmpty() ? SettingIdentifier() : *paths.begin();
    }

    /// Lets an item that never reached the list go unfollowed; the item itself may be gone already.
    void Forget(const SpecialPageItem* item) noexcept { std::erase(m_items, item); }

    void Release() noexcept {
        for (SpecialPageItem* item : std::exchange(m_items, {})) {
            item->TakePlaceFrom(nullptr);
        }
    }

private:
    SettingsNotificationManager& m_notifications;
    std::vector<std::unique_ptr<SetOfSettingIds>> m_paths;
    std::vector<SpecialPageItem*> m_items;
};

bool NamesAListItem(const SettingIdentifier& path) noexcept {
    return !path.IsFeatJob() && path.IsLeafAListOfValuesItemId();
}

/// True when the media at the path is there, specified, and inside no unspecified list.
bool IsMediaSpecified(const Settings& settings, const SettingIdentifier& collection) {
    bool containerUnspecified = false;
    const AttributeValue* media = Settings::FindSpecifiedAttributeValuePtr(
        settings.GetAttributes(), SettingIdentifier(collection, FEAT_MEDIA), containerUnspecified);
    return media != nullptr && media->IsSpecified() && !containerUnspecified;
}

}  // namespace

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
    if (ranges.empty()) {
        CloseEdit(host);  // No pages: nothing to create, revive or take from the others.
        return;
    }
    FollowedPaths followed(GetSettings().GetSettingsContext());
    for (const ExceptionItem::Shared& item : m_items) {
        followed.Follow(*item);
    }
    const SetOfSettingIds& hostPaths = followed.Follow(host);
    bool given = false;
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->AreSettingsTheSameExceptFor(host, m_excludedFromUICopy)) {
            item->AddPageRanges(ranges);
            given = true;
            break;
        }
    }
    if (!given && !hostPaths.IsEmpty()) {
        const ExceptionItem* unlisted = nullptr;
        // A new item that fails on its way into the list is gone before the paths it follows are let go.
        const ScopeExit forget([&] { followed.Forget(unlisted); });
        ExceptionItem::Shared created(new ExceptionItem(FollowedPaths::Now(hostPaths), GetSettings(), ranges,
                                                        m_excludedFromUICopy, [&](ExceptionItem& item) {
                                                            unlisted = &item;
                                                            followed.Follow(item);
                                                        }));
        created->SetProcessingStatus(SpecialPageItem::PS_NEW);
        m_items.push_back(std::move(created));
        unlisted = nullptr;
    }
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_UNCHANGED && item->Relocate()) {
            static_cast<void>(item->RemovePages(ranges));
        }
    }
    // An item that observers have taken away is no longer the list's to delete.
    for (const ExceptionItem::Shared& item : m_items) {
        if (!item->Relocate()) {
            item->SetProcessingStatus(SpecialPageItem::PS_UNCHANGED);
        }
    }
    followed.Release();
    CloseEdit(FollowedPaths::Now(hostPaths));
}

void ExceptionList::EditAndCreateExceptions(SelectedSpecialPageItems& selection, const std::vector<PageRange>& ranges,
                                            const SettingIdentifier& host) {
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
        AddExceptions(ranges, host);
        return;
    }
    if (severalRows) {
        for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
            const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
            if (ExceptionSummaryItem::IsAnInstanceOf(row)) {
                EditOneOfSeveralRows(static_cast<const ExceptionSummaryItem&>(row), host);
            }
        }
    }
    CloseEdit(host);
}

void ExceptionList::EditOneOfSeveralRows(const ExceptionSummaryItem& row, const SettingIdentifier& host) {
    Settings& settings = GetSettings();
    const SettingIdentifier& source = row.GetExceptionItem().GetFeatureIdWithContext();
    const std::uint32_t index = settings.GetNumberOfChildren(GetRootFeatureIdWithContext());
    const SettingIdentifier copy(FEAT_PAGE_EXCEPTION, index);
    settings.CopyFilteredListOfAttributes(source, copy, GetExceptionFeaturesToIgnoreWhenComparing());
    settings.ApplyFilteredListOfSpecifiedSettings(host, copy, m_excludedFromUICopy);
    if (IsMediaSpecified(settings, source) && !IsMediaSpecified(settings, host)) {
        settings.SetIsSpecified(SettingIdentifier(copy, FEAT_MEDIA), false, true);
    }
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->AreSettingsTheSameExceptFor(copy, {})) {
            item->m_pages.AddPageRange(row.GetPageRange());
            item->UpdatePageRangesInSettings();
            item->SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
            settings.DeleteValue(copy);
            return;
        }
    }
    ExceptionItem::StorePages(settings, copy, ExceptionItemPageRangeList(std::vector<PageRange>{row.GetPageRange()}));
    ExceptionItem::Shared created(new ExceptionItem(settings, index));
    created->SetProcessingStatus(SpecialPageItem::PS_NEW);
    m_items.push_back(std::move(created));
}

ExceptionItem& ExceptionList::ItemOf(const ExceptionSummaryItem& row) {
    // A row refers to an item of this list, which the list may change.
    return const_cast<ExceptionItem&>(row.GetExceptionItem());
}

void ExceptionList::CloseEdit(const SettingIdentifier& host) {
    std::vector<ListOfValuesItemId> deleted;
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_TO_BE_DELETED) {
            deleted.emplace_back(item->GetIndexInSettings());
        }
    }
    if (NamesAListItem(host)) {
        deleted.emplace_back(host.GetLeafListOfValuesItemIdIndex());
    }
    if (!deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    }
    NoCollectionInSettingsIsHostForUserEdits();
    ReinitializeFromSettings();
}

bool ExceptionList::DeleteItems(const std::vector<const ExceptionSummaryItem*>& rows) {
    bool removed = false;
    std::vector<ListOfValuesItemId> deleted;
    for (const ExceptionSummaryItem* row : rows) {
        ExceptionItem& item = ItemOf(*row);
        if (!item.m_pages.RemovePageRange(row->GetPageRange())) {
            continue;
        }
        item.UpdatePageRangesInSettings();
        removed = true;
        if (item.GetNumberOfRanges() != 0) {
            item.SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
        } else {
            item.SetProcessingStatus(SpecialPageItem::PS_TO_BE_DELETED);
            deleted.emplace_back(item.GetIndexInSettings());
        }
    }
    if (!deleted.empty()) {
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
