#include "orvane/SpecialPages/ExceptionList.h"

#include <memory>

#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/SpecialPages/ExceptionSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Support/Failure.h"

namespace orvane {
namespace {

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
    bool given = false;
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->AreSettingsTheSameExceptFor(host, m_excludedFromUICopy)) {
            item->AddPageRanges(ranges);
            given = true;
            break;
        }
    }
    if (!given) {
        ExceptionItem::Shared created =
            ExceptionItem::CreateCopyButWithDifferentRanges(host, GetSettings(), ranges, m_excludedFromUICopy);
        created->SetProcessingStatus(SpecialPageItem::PS_NEW);
        m_items.push_back(std::move(created));
    }
    for (const ExceptionItem::Shared& item : m_items) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_UNCHANGED) {
            static_cast<void>(item->RemovePages(ranges));
        }
    }
    CloseEdit(host);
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
