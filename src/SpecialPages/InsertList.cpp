#include "orvane/SpecialPages/InsertList.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "SpecialPages/FollowedPaths.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/SpecialPages/InsertSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {
namespace {

constexpr std::uint32_t kDefaultNumberOfSheets = 1;

bool NamesAListItem(const SettingIdentifier& path) noexcept {
    return !path.IsFeatJob() && path.IsLeafAListOfValuesItemId();
}

/// Rewrites the locations of the emptied inserts that an observer's step has given locations again, which still hold
/// the ones the step took away. Each rewrite may let observers refill another, so the walk goes on until none is left.
void RewriteRefilled(std::vector<InsertItem*> waiting) {
    for (bool rewrote = true; rewrote;) {
        rewrote = false;
        for (InsertItem*& item : waiting) {
            if (item != nullptr && item->GetPageCount() != 0) {
                InsertItem& refilled = *std::exchange(item, nullptr);
                refilled.SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
                static_cast<void>(refilled.UpdatePagesInSettings());
                rewrote = true;
            }
        }
    }
}

/// The list items of the emptied inserts that are still there and still empty, where they stand now.
std::vector<ListOfValuesItemId> WhereTheyStand(const std::vector<InsertItem*>& emptied) {
    std::vector<ListOfValuesItemId> indexes;
    for (InsertItem* item : emptied) {
        if (item->GetPageCount() == 0 && item->Relocate()) {
            indexes.emplace_back(item->GetIndexInSettings());
        }
    }
    return indexes;
}

SharedPageEntry EntryOf(const SpecialPageSummaryItem& row) {
    return static_cast<const InsertSummaryItem&>(row).GetMappingItem();
}

}  // namespace

/// One step of the inserts. Besides its items it keeps their page entries: the rebuild that ends an observer's call of
/// the list moves them to a mapper of their own, the step's from then on, and fills the list's mapper anew.
class InsertList::Edit : public EditedItems<InsertItem::Shared> {
public:
    enum class Kind : std::uint8_t {
        /// Adds, edits, deletions, promotions and demotions, which end in a rebuild.
        kRebuilding,
        /// A move, which keeps the list and leaves the inserts it reorders modified.
        kMove,
        /// No step of its own: it keeps the items and their entries for the steps that run inside it.
        kKeep,
    };

    Edit(InsertList& list, const SettingIdentifier& host) : Edit(list, Kind::kRebuilding) { FollowHost(host); }
    Edit(InsertList& list, Kind kind)
        : EditedItems(list.m_items, list.GetSettings().GetSettingsContext(), StatusesOf(list, kind)),
          m_list(list),
          m_generation(list.m_retiredMappers.size()) {
        if (kind == Kind::kMove) {
            for (const InsertItem::Shared& item : Items()) {
                m_indexes.push_back(item->GetIndexInSettings());
            }
        }
        ++m_list.m_openEdits;
        if (kind != Kind::kKeep) {
            ++m_list.m_openSteps;
            m_isStep = true;
        }
    }
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;
    ~Edit() { Close(); }

    /// The mapper of the edit's items: the list's until a rebuild has taken them out of the list.
    InsertPageMapper& Mapper() const noexcept {
        return IsOvertaken() ? *m_list.m_retiredMappers[m_generation] : m_list.m_mapper;
    }
    /// True once an observer's call has rebuilt the list.
    bool IsOvertaken() const noexcept { return m_generation < m_list.m_retiredMappers.size(); }
    /// True once an observer's call has rebuilt the list, or an observer has moved or deleted one of its inserts.
    bool IsListEdited() const {
        for (std::size_t index = 0; index < m_indexes.size(); ++index) {
            if (!Items()[index]->Relocate() || Items()[index]->GetIndexInSettings() != m_indexes[index]) {
                return true;
            }
        }
        return IsOvertaken();
    }

    /// The mapper keeps the entries of the edit's items that are still there: the others are no longer the edit's to
    /// number. Until a rebuild overtakes the edit, every entry of the list's mapper is one of its items'.
    void KeepOwnEntries() {
        if (!IsOvertaken()) {
            Mapper().KeepOnlyEntriesOf([](InsertItem& item) { return item.Relocate(); });
            return;
        }
        std::vector<const InsertItem*> own;
        for (const InsertItem::Shared& item : Items()) {
            own.push_back(item.get());
        }
        std::ranges::sort(own);
        Mapper().KeepOnlyEntriesOf(
            [&](InsertItem& item) { return std::ranges::binary_search(own, &item) && item.Relocate(); });
    }

    /// An item made by the edit; the list takes it too while the edit's items are still the list's.
    void Add(const InsertItem::Shared& item, bool follow) {
        Keep(item, false);
        if (!IsOvertaken()) {
            m_list.m_items.push_back(item);
        }
        if (follow) {
            Followed().Follow(*item);
        }
    }

    /// Ends the edit before the rebuild that closes it, so that the rebuild lets its items go with the list's mapper
    /// unless an edit around it still works on them. The outermost edit lets go of what rebuilds retired.
    void Close() noexcept {
        if (!std::exchange(m_open, false)) {
            return;
        }
        if (std::exchange(m_isStep, false)) {
            --m_list.m_openSteps;
        }
        if (--m_list.m_openEdits == 0) {
            m_list.m_retired.clear();
            m_list.m_retiredMappers.clear();
        }
    }

private:
    /// A step inside another marks its items with statuses of its own; the outermost one, and a move, leave them as
    /// they are, as the list does when nobody calls it again.
    static Statuses StatusesOf(const InsertList& list, Kind kind) noexcept {
        return kind == Kind::kRebuilding && list.m_openSteps != 0 ? Statuses::kOwn : Statuses::kLeft;
    }

    InsertList& m_list;
    /// How many mappers rebuilds had retired when the edit began: the edit's own mapper is retired as this one.
    const std::size_t m_generation;
    bool m_open = true;
    bool m_isStep = false;
    /// For a move, where it found its items.
    std::vector<std::uint32_t> m_indexes;
};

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
    if (m_openEdits != 0) {
        // The entries go with the items to a mapper of their own; the list keeps its mapper object.
        m_retiredMappers.push_back(std::make_unique<InsertPageMapper>(std::move(m_mapper)));
        for (const InsertItem::Shared& item : m_items) {
            item->m_mapper = m_retiredMappers.back().get();
        }
        m_retired.insert(m_retired.end(), m_items.begin(), m_items.end());
    }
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
    Edit edit(*this, host);
    // Without a page an insert would have no location, and no list could read it again.
    if (!pages.empty()) {
        PlaceInserts(edit, pages, nullptr);
    }
    if (!edit.IsHostGone() && NamesAListItem(edit.Host())) {
        GetSettings().DeleteValue(edit.Host());
    }
    NoCollectionInSettingsIsHostForUserEdits();
    edit.Close();
    ReinitializeFromSettings();
}

void InsertList::PlaceInserts(Edit& edit, const Pages& pages, const SelectedSpecialPageItems* selection) {
    if (edit.IsHostGone()) {
        return;  // Observers have deleted the host collection, and the settings to give with it.
    }
    const std::uint32_t sheets = GetNumberOfSheets(edit.Host());
    for (const InsertItem::Shared& item : edit.Items()) {
        if (item->Relocate() && item->AreSettingsTheSameExceptFor(edit.Host(), m_excludedFromUICopy)) {
            if (selection != nullptr) {
                item->AddPages(selection, sheets);
            } else {
                item->AddPages(pages, sheets);
            }
            item->SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
            return;
        }
    }
    const InsertItem* unlisted = nullptr;
    // A new item that fails on its way into the list is gone before the paths it follows are let go.
    const ScopeExit forget([&] { edit.Followed().Forget(unlisted); });
    InsertItem::Shared created(new InsertItem(GetSettings(), edit.Mapper()));
    unlisted = created.get();
    edit.Followed().Follow(*created);
    // Observers that hear of the copy may move the new item: it is followed before the copy is written.
    created->CopySettingsFrom(edit.Host(), m_excludedFromUICopy);
    created->SetProcessingStatus(SpecialPageItem::PS_NEW);
    edit.Add(created, false);
    unlisted = nullptr;
    if (selection != nullptr) {
        created->AddPages(selection, sheets);
    } else {
        created->AddPages(pages, sheets);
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
    Edit edit(*this, host);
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
            PlaceInserts(edit, pages, staysInPlace ? &selection : nullptr);
        }
    } else {
        for (selection.ResetIndex(); selection.HasMoreSelectedItems();) {
            const SpecialPageSummaryItem& row = selection.GetNextSelectedItem();
            if (InsertSummaryItem::IsAnInstanceOf(row)) {
                EditOneOfSeveralRows(edit, row);
            }
        }
    }
    FinishEdit(edit);
}

void InsertList::EditOneOfSeveralRows(Edit& edit, const SpecialPageSummaryItem& row) {
    const SharedPageEntry entry = EntryOf(row);
    Settings& settings = GetSettings();
    const SetOfSettingIds* copied =
        edit.CopyWithHostSettings(entry->GetInsertItem(), settings, GetRootFeatureIdWithContext(),
                                  GetInsertFeaturesToIgnoreWhenComparing(), m_excludedFromUICopy);
    if (copied == nullptr || copied->IsEmpty()) {
        return;  // Observers have deleted the row's insert, and its place with it, or the copy.
    }
    const SetOfSettingIds& copy = *copied;
    const std::uint32_t sheets = GetNumberOfSheets(edit.Host());
    SelectedSpecialPageItems one;
    one.AddSelectedItem(row);
    for (const InsertItem::Shared& other : edit.Items()) {
        if (other->Relocate() && other->AreSettingsTheSameExceptFor(FollowedPaths::Now(copy), {})) {
            other->AddPages(&one, sheets);
            other->SetProcessingStatus(SpecialPageItem::PS_MODIFIED);
            if (!copy.IsEmpty()) {
                settings.DeleteValue(FollowedPaths::Now(copy));
            }
            return;
        }
    }
    const std::pair<tagFeatureEnum, std::int32_t> location[] = {
        {FEAT_PAGE_INSERTS_AFTER, static_cast<std::int32_t>(entry->GetAfterPage())},
        {FEAT_PAGE_INSERTS_COUNT, static_cast<std::int32_t>(sheets)},
        {FEAT_PAGE_INSERTS_AFTER_INDEX, entry->GetOrder()}};
    for (const auto& [member, value] : location) {
        if (copy.IsEmpty()) {
            return;
        }
        const SettingIdentifier first(FollowedPaths::Now(copy), FEAT_PAGE_INSERTS_PAGES_COL, 0);
        settings.SetIntegerValue(SettingIdentifier(first, member), value);
    }
    if (copy.IsEmpty()) {
        return;
    }
    InsertItem::Shared created(new InsertItem(settings, FollowedPaths::Now(copy), edit.Mapper()));
    created->SetProcessingStatus(SpecialPageItem::PS_NEW);
    edit.Add(created, true);
}

void InsertList::FinishEdit(Edit& edit) {
    std::vector<InsertItem*> emptied;
    for (const InsertItem::Shared& item : edit.Items()) {
        if (item->GetProcessingStatus() == SpecialPageItem::PS_TO_BE_DELETED) {
            emptied.push_back(item.get());
        } else if (item->GetProcessingStatus() == SpecialPageItem::PS_MODIFIED) {
            static_cast<void>(item->UpdatePagesInSettings());
        }
    }
    NoCollectionInSettingsIsHostForUserEdits();
    // The orders are written while every item still names its own list item.
    edit.KeepOwnEntries();
    static_cast<void>(edit.Mapper().RationalizeOrderPositionsForAllEntries());
    RewriteRefilled(emptied);
    std::vector<ListOfValuesItemId> deleted = WhereTheyStand(emptied);
    if (!edit.IsHostGone() && NamesAListItem(edit.Host())) {
        deleted.emplace_back(edit.Host().GetLeafListOfValuesItemIdIndex());
    }
    if (!deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    }
    edit.Close();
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
    Edit edit(*this, Edit::Kind::kRebuilding);
    // Every selected row goes after one page; its orders become places first, so the rows are taken in list order.
    edit.Mapper().SetOrdersToPlaces(selection.GetFirstSelectedItem().GetStartingPage());
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    for (const SharedPageEntry& entry : entries) {
        entry->GetInsertItem().PromoteInsert(entry);
    }
    edit.Close();
    ReinitializeFromSettings();
}

void InsertList::DemoteInserts(SelectedSpecialPageItems& selection) {
    if (!AreSelectedInsertsDemotable(selection)) {
        return;
    }
    Edit edit(*this, Edit::Kind::kRebuilding);
    edit.Mapper().SetOrdersToPlaces(selection.GetFirstSelectedItem().GetStartingPage());
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        (*entry)->GetInsertItem().DemoteInsert(*entry);
    }
    edit.Close();
    ReinitializeFromSettings();
}

void InsertList::MoveInsert(const SpecialPageSummaryItem& row, std::int32_t amount) {
    if (!IsSelectedInsertMovableByThisAmount(row, amount)) {
        return;
    }
    Edit edit(*this, Edit::Kind::kMove);
    const SharedPageEntry entry = EntryOf(row);
    entry->GetInsertItem().MoveInsert(entry, amount);
    if (edit.IsListEdited()) {
        edit.Close();
        ReinitializeFromSettings();  // The rows taken before no longer match the list's items.
    }
}

bool InsertList::DeleteItems(SelectedSpecialPageItems& selection) {
    Edit edit(*this, Edit::Kind::kRebuilding);
    std::vector<SharedPageEntry> entries;
    GenerateSortedMappingItemList(selection, entries);
    std::vector<InsertItem*> emptied;
    // Rows taken before a rebuild that observers ran name items that the list keeps apart, and they are written apart.
    const bool mayNameRetired = !m_retired.empty();
    std::vector<InsertItem*> retired;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        InsertItem& item = (*entry)->GetInsertItem();
        if (!item.Relocate()) {
            continue;  // Observers have deleted the insert, and the row's place with it.
        }
        item.DeletePageEntry(*entry, false);
        if (mayNameRetired) {
            retired.push_back(&item);
        }
        if (item.GetPageCount() == 0) {
            emptied.push_back(&item);
        }
    }
    for (const InsertItem::Shared& item : edit.Items()) {
        static_cast<void>(item->UpdatePagesInSettings());
    }
    for (auto item = retired.begin(); item != retired.end(); ++item) {
        const bool isWritten =
            std::ranges::any_of(edit.Items(), [&](const InsertItem::Shared& own) { return own.get() == *item; }) ||
            std::find(retired.begin(), item, *item) != item;
        if (!isWritten) {
            static_cast<void>((*item)->UpdatePagesInSettings());
        }
    }
    RewriteRefilled(emptied);
    if (const std::vector<ListOfValuesItemId> deleted = WhereTheyStand(emptied); !deleted.empty()) {
        GetSettings().DeleteSpecificValues(GetRootFeatureIdWithContext(), deleted);
    } else if (!entries.empty()) {
        // Locations went without an insert: the list as a whole changed all the same.
        GetSettings().ReportSettingChange(GetRootFeatureIdWithContext());
    }
    edit.Close();
    ReinitializeFromSettings();
    return !entries.empty();
}

void InsertList::KeepItemsWhile(const std::function<void()>& step) {
    const Edit kept(*this, Edit::Kind::kKeep);
    step();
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
