/*
 * Keeps one insert of the settings together with its entries, each an after page, a quantity and
 * an order. An item either reads its entries from an existing insert or starts without any at the
 * next free index. A new entry goes to the mapper first, then into `m_entries`, then to the
 * settings. Deleting an entry changes memory and the processing status, and
 * `UpdatePagesInSettings` later rewrites the whole collection. Because observers may edit the list
 * during a write, the writing methods find the item's place again and watch `m_rewrites` to see
 * whether a newer rewrite has replaced their work.
 */
#include "orvane/SpecialPages/InsertItem.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/SpecialPages/InsertPageMapper.h"
#include "orvane/SpecialPages/InsertSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

/// What a location member that is missing reads as: one sheet after page 1, last among the inserts there.
constexpr std::int32_t kDefaultAfterPage = 1;
constexpr std::int32_t kDefaultQuantity = 1;

/// The settings index of an entry whose location a rewrite has deleted and not yet written again.
constexpr std::uint32_t kNotWrittenYet = std::numeric_limits<std::uint32_t>::max();

constexpr const char* kNoLocation =
    "The specified page feature, '%s', can't be found. Can't find the root level after-page and count features as a "
    "backup, either. Cannot construct the InsertItem.";

/// Reports a wrong path at `here`, the constructor that checks it.
const SettingIdentifier& CheckedInsertPath(const SettingIdentifier& path,
                                           SourceLocation here = SourceLocation::Current()) {
    // The constructor calls this among the arguments for its base, so a wrong path raises before
    // the item exists and before the mapper hears of it. The reference returned is the caller's
    // own path.
    if (path.GetLeafFeatureEnum() != FEAT_PAGE_INSERT) {
        Raise<CPExceptionInappropriateAttributeId>(
            FailureText("Expecting a leaf FeatureId of '%s', but received '%s'. Cannot construct the InsertItem.",
                        here),
            InsertItem::GetRootFeatureIdRef().GetDumpDisplayString(true), path.GetDumpDisplayString(true, false, true));
    }
    return path;
}

SettingIdentifier InsertPath(std::uint32_t index) {
    return SettingIdentifier(FEAT_PAGE_INSERT, index);
}

SettingIdentifier PagesCollection(const SettingIdentifier& insert) {
    return SettingIdentifier(insert, FEAT_PAGE_INSERTS_PAGES_COL);
}

SettingIdentifier LocationMember(const SettingIdentifier& insert, std::uint32_t location, tagFeatureEnum member) {
    return SettingIdentifier(SettingIdentifier(insert, FEAT_PAGE_INSERTS_PAGES_COL, location), member);
}

struct Location {
    std::int32_t afterPage = kDefaultAfterPage;
    std::int32_t quantity = kDefaultQuantity;
    std::int32_t order = InsertPageMappingItem::kUnassignedOrder;
};

// The read results are dropped because the defaults of `Location` cover a missing member: a
// location that holds just an after page of 5 reads as page 5, quantity 1 and `kUnassignedOrder`.
Location ReadLocation(const Settings& settings, const SettingIdentifier& insert, std::uint32_t location) {
    Location read;
    static_cast<void>(
        settings.GetIntegerValue(LocationMember(insert, location, FEAT_PAGE_INSERTS_AFTER), read.afterPage));
    static_cast<void>(
        settings.GetIntegerValue(LocationMember(insert, location, FEAT_PAGE_INSERTS_COUNT), read.quantity));
    static_cast<void>(
        settings.GetIntegerValue(LocationMember(insert, location, FEAT_PAGE_INSERTS_AFTER_INDEX), read.order));
    return read;
}

void WriteLocation(Settings& settings, const SettingIdentifier& insert, std::uint32_t location, std::uint32_t afterPage,
                   std::uint32_t quantity, std::int32_t order) {
    settings.SetIntegerValue(LocationMember(insert, location, FEAT_PAGE_INSERTS_AFTER),
                             static_cast<std::int32_t>(afterPage));
    settings.SetIntegerValue(LocationMember(insert, location, FEAT_PAGE_INSERTS_COUNT),
                             static_cast<std::int32_t>(quantity));
    settings.SetIntegerValue(LocationMember(insert, location, FEAT_PAGE_INSERTS_AFTER_INDEX), order);
}

/// The older form: one after page and count directly in the insert. Raises when either is not specified.
Location ReadOlderForm(const Settings& settings, const SettingIdentifier& insert) {
    // The order is not part of this form and stays `kUnassignedOrder`, which leaves the choice to
    // the mapper. The defaults do not help here: an unspecified after page raises before the count
    // is even read.
    Location read;
    if (settings.GetIntegerValue(SettingIdentifier(insert, FEAT_PAGE_INSERTS_AFTER), read.afterPage) !=
            Settings::SSET_SPECIFIED ||
        settings.GetIntegerValue(SettingIdentifier(insert, FEAT_PAGE_INSERTS_COUNT), read.quantity) !=
            Settings::SSET_SPECIFIED) {
        Raise<CPExceptionFeatureNotFound>(kNoLocation, PagesCollection(insert).GetDumpDisplayString(true, false, true));
    }
    return read;
}

}  // namespace

// The mapper is kept by address and not owned, so it has to outlive the item's use of it. The
// entries are registered with it before the constructor returns.
InsertItem::InsertItem(Settings& settings, const SettingIdentifier& path, InsertPageMapper& mapper)
    : SpecialPageItem(settings, CheckedInsertPath(path), DeriveIndexInSettingsFromFeatureIdWithContext(path)),
      m_mapper(&mapper) {
    ReinitializeFromSettings();
}

InsertItem::InsertItem(Settings& settings, std::uint32_t index, InsertPageMapper& mapper)
    : SpecialPageItem(settings, InsertPath(index), index), m_mapper(&mapper) {
    ReinitializeFromSettings();
}

// Takes the index behind the last insert: with inserts 0 to 2 in the settings, the new item stands
// at 3. Nothing is written yet, so a second item made before this one writes would get the same
// index.
InsertItem::InsertItem(Settings& settings, InsertPageMapper& mapper)
    : SpecialPageItem(settings, SettingIdentifier()), m_mapper(&mapper) {
    SetFeatureIdWithContext(InsertPath(GetSettings().GetNumberOfChildren(GetRootFeatureIdWithContextRef())));
}

void InsertItem::CopySettingsFrom(const SettingIdentifier& source, const Settings::ExcludedSettings& exclusions) {
    GetSettings().CopyFilteredListOfAttributes(source, GetFeatureIdWithContext(), exclusions);
}

// The settings are copied before the pages are added, and `AddPages` appends behind the locations
// already in the collection. The exclusions therefore decide whether locations of the source
// precede the new ones; any that are copied get no entry in `m_entries`.
InsertItem::Shared InsertItem::CreateCopyButWithDifferentPages(const SettingIdentifier& source, Settings& settings,
                                                               const Pages& pages, std::uint32_t quantity,
                                                               InsertPageMapper& mapper,
                                                               const Settings::ExcludedSettings& exclusions) {
    Shared created(new InsertItem(settings, mapper));
    created->CopySettingsFrom(source, exclusions);
    created->AddPages(pages, quantity);
    return created;
}

InsertItem::Shared InsertItem::CreateCopyButWithDifferentPages(const SettingIdentifier& source, Settings& settings,
                                                               const SelectedSpecialPageItems* selection,
                                                               std::uint32_t quantity, InsertPageMapper& mapper,
                                                               const Settings::ExcludedSettings& exclusions) {
    Shared created(new InsertItem(settings, mapper));
    created->CopySettingsFrom(source, exclusions);
    created->AddPages(selection, quantity);
    return created;
}

const SettingIdentifier& InsertItem::GetRootFeatureIdWithContextRef() {
    return SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_PAGE_INSERT);
}

const FeatureId& InsertItem::GetRootFeatureIdRef() {
    return FeatureId::GetConstantFeatureId(FEAT_PAGE_INSERT);
}

const FeatureId* InsertItem::GetLocationFeatureIdPtrRef() {
    return &GetAfterPageFeatureIdRef();
}

const FeatureId& InsertItem::GetAfterPageFeatureIdRef() {
    return FeatureId::GetConstantFeatureId(FEAT_PAGE_INSERTS_AFTER);
}

const SettingIdentifier& InsertItem::GetLocationFeatureRelativeIdWithContextRef() {
    return SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_PAGE_INSERTS_AFTER);
}

// Built anew on each call from the item's present path, so a call after `Relocate` gives the
// collection where it stands then.
SettingIdentifier InsertItem::GetPagesCollectionPath() const {
    return PagesCollection(GetFeatureIdWithContext());
}

// Appends to `m_entries` without clearing it, which suits the constructors, where it is still
// empty. A collection that is specified takes precedence over members of the older form.
void InsertItem::ReinitializeFromSettings() {
    const SettingIdentifier& insert = GetFeatureIdWithContext();
    const SettingIdentifier pages = GetPagesCollectionPath();
    if (GetSettings().IsSpecified(pages)) {
        const std::uint32_t count = GetSettings().GetNumberOfChildren(pages);
        for (std::uint32_t location = 0; location < count; ++location) {
            const Location read = ReadLocation(GetSettings(), insert, location);
            SharedPageEntry entry(new InsertPageMappingItem(*this, static_cast<std::uint32_t>(read.afterPage),
                                                            static_cast<std::uint32_t>(read.quantity), location,
                                                            read.order));
            static_cast<void>(m_mapper->AddInsert(entry));
            m_entries.push_back(std::move(entry));
        }
    } else {
        // Brings the older form into the collection: an after page of 4 and a count of 2 directly
        // in the insert become location 0 with page 4, quantity 2 and the order the mapper
        // returned. The older members are left in place, and later reads go to the collection.
        const Location read = ReadOlderForm(GetSettings(), insert);
        SharedPageEntry entry(new InsertPageMappingItem(*this, static_cast<std::uint32_t>(read.afterPage),
                                                        static_cast<std::uint32_t>(read.quantity), 0,
                                                        InsertPageMappingItem::kUnassignedOrder));
        const std::int32_t order = m_mapper->AddInsert(entry);
        m_entries.push_back(entry);
        WriteLocation(GetSettings(), insert, 0, entry->GetAfterPage(), entry->GetQuantity(), order);
    }
    // Comes last, so that a `PS_MODIFIED` set by `UpdatePageIndex` while the entries were being
    // added does not remain and cause a rewrite of what was just read.
    SetProcessingStatus(PS_UNCHANGED);
}

void InsertItem::WriteOwnLocation(const SharedPageEntry& entry) {
    // Each write may let observers move or delete the item, or store another order for the entry: every member is read
    // from the entry as it is written, so that the observer's value stays.
    using Member = std::int32_t (*)(const InsertPageMappingItem&);
    // Each member is paired with a function instead of a value, which puts off the reading until
    // its turn to be written. The lambdas capture nothing and so convert to plain function
    // pointers.
    static constexpr std::pair<tagFeatureEnum, Member> kMembers[] = {
        {FEAT_PAGE_INSERTS_AFTER,
         [](const InsertPageMappingItem& at) { return static_cast<std::int32_t>(at.GetAfterPage()); }},
        {FEAT_PAGE_INSERTS_COUNT,
         [](const InsertPageMappingItem& at) { return static_cast<std::int32_t>(at.GetQuantity()); }},
        {FEAT_PAGE_INSERTS_AFTER_INDEX, [](const InsertPageMappingItem& at) { return at.GetOrder(); }}};
    // `UpdatePagesInSettings` raises this count. If it is 4 here and an observer's rewrite during
    // the after page's write makes it 5, the count and order are not written from here, since the
    // entry's location has been written by that rewrite.
    const std::uint32_t rewrites = m_rewrites;
    for (const auto& [member, value] : kMembers) {
        if (m_rewrites != rewrites || !Relocate()) {
            return;  // Gone, or an observer's edit has written all the item's locations anew.
        }
        GetSettings().SetIntegerValue(LocationMember(GetFeatureIdWithContext(), entry->GetSettingsIndex(), member),
                                      value(*entry));
    }
}

void InsertItem::AddPageDataToSettings(const SharedPageEntry& entry) {
    if (!Relocate()) {
        return;
    }
    // The number of children is the first free index: with locations 0 and 1 present, the entry
    // gets 2. It must be set before the write, which builds its paths from it, and after
    // `Relocate`, which settles whose children are counted.
    entry->SetSettingsIndex(GetSettings().GetNumberOfChildren(GetPagesCollectionPath()));
    WriteOwnLocation(entry);
}

void InsertItem::AddPageDataToSettings(const std::vector<SharedPageEntry>& entries) {
    // An observer that hears of a write may call the list again: an entry that it adds meanwhile it writes itself, and
    // one that it takes away is written no more.
    const std::uint32_t rewrites = m_rewrites;
    for (const SharedPageEntry& entry : entries) {
        if (m_rewrites != rewrites) {
            return;  // An observer's edit has written all the item's locations anew.
        }
        // Looks for this very entry and not for an equal one, so an entry that was taken away is
        // skipped even if another with the same values remains.
        if (std::ranges::find(m_entries, entry) != m_entries.end()) {
            AddPageDataToSettings(entry);
        }
    }
}

// The mapper comes first because the order is written from the entry, and an entry passed with
// `kUnassignedOrder` needs one by then. It must be in `m_entries` before the write, so that a
// rewrite started by an observer includes it. The index 0 is provisional and is replaced by the
// end of the collection when the entry is written.
void InsertItem::AddEntry(std::uint32_t afterPage, std::uint32_t quantity, std::int32_t order) {
    SharedPageEntry entry(new InsertPageMappingItem(*this, afterPage, quantity, 0, order));
    static_cast<void>(m_mapper->AddInsert(entry));
    m_entries.push_back(entry);
    AddPageDataToSettings(entry);
}

// Pages 3 and 7 with a quantity of 2 give two entries, each of two sheets, whose orders the mapper
// assigns.
void InsertItem::AddPages(const Pages& pages, std::uint32_t quantity) {
    for (const std::uint32_t page : pages) {
        AddEntry(page, quantity, InsertPageMappingItem::kUnassignedOrder);
    }
}

// Null adds nothing, and rows of other kinds are passed over. A selected row lends its after page
// and order but not its quantity: a row with page 6, quantity 3 and order 1, added with a quantity
// of 5, is entered as page 6, quantity 5 and order 1.
void InsertItem::AddPages(const SelectedSpecialPageItems* selection, std::uint32_t quantity) {
    if (selection == nullptr) {
        return;
    }
    for (selection->ResetIndex(); selection->HasMoreSelectedItems();) {
        const SpecialPageSummaryItem& row = selection->GetNextSelectedItem();
        if (InsertSummaryItem::IsAnInstanceOf(row)) {
            const SharedPageEntry selected = static_cast<const InsertSummaryItem&>(row).GetMappingItem();
            AddEntry(selected->GetAfterPage(), quantity, selected->GetOrder());
        }
    }
}

// Takes over the locations of the insert at `index`, appending them to this item's own. That
// insert stays in the settings; its removal is not done here. Its orders are not kept, since they
// ranked its entries before they joined these, and the mapper assigns new ones.
void InsertItem::AddLocationFeaturesForItemInSettings(std::uint32_t index) {
    const SettingIdentifier duplicate = InsertPath(index);
    const SettingIdentifier duplicatePages = PagesCollection(duplicate);
    // An insert in the older form is first given a collection of its own with one location, so
    // that the loop below can treat both forms alike.
    if (!GetSettings().IsSpecified(duplicatePages)) {
        const Location read = ReadOlderForm(GetSettings(), duplicate);
        WriteLocation(GetSettings(), duplicate, 0, static_cast<std::uint32_t>(read.afterPage),
                      static_cast<std::uint32_t>(read.quantity), 0);
    }
    const std::uint32_t count = GetSettings().GetNumberOfChildren(duplicatePages);
    // Read once, before the loop, because the collection grows with each write. With 2 locations
    // here and 3 in the other insert, the new ones land at 2, 3 and 4; counting again in each
    // round would leave gaps.
    const std::uint32_t first = GetSettings().GetNumberOfChildren(GetPagesCollectionPath());
    for (std::uint32_t location = 0; location < count; ++location) {
        const Location read = ReadLocation(GetSettings(), duplicate, location);
        SharedPageEntry entry(new InsertPageMappingItem(*this, static_cast<std::uint32_t>(read.afterPage),
                                                        static_cast<std::uint32_t>(read.quantity), first + location,
                                                        InsertPageMappingItem::kUnassignedOrder));
        const std::int32_t order = m_mapper->AddInsert(entry);
        m_entries.push_back(entry);
        WriteLocation(GetSettings(), GetFeatureIdWithContext(), first + location, entry->GetAfterPage(),
                      entry->GetQuantity(), order);
    }
    SetProcessingStatus(PS_UNCHANGED);
}

void InsertItem::UpdatePageIndex(const SharedPageEntry& entry) {
    // Set even when the order cannot be stored at once, so that a later `UpdatePagesInSettings`
    // still writes it.
    SetProcessingStatus(PS_MODIFIED);
    // The marker is tested first, which also keeps it from being used as an index in the path
    // below.
    if (entry->GetSettingsIndex() == kNotWrittenYet || !Relocate()) {
        return;  // A rewrite of the locations that is under way stores the order when it writes the entry.
    }
    GetSettings().SetIntegerValue(
        LocationMember(GetFeatureIdWithContext(), entry->GetSettingsIndex(), FEAT_PAGE_INSERTS_AFTER_INDEX),
        entry->GetOrder());
}

// The settings are not touched: the location stays there, and the remaining entries keep their
// indexes, until `UpdatePagesInSettings` rewrites the collection. Without entries left the item
// becomes `PS_TO_BE_DELETED`, which that method passes over, so removing the insert falls to the
// caller.
void InsertItem::DeletePageEntry(const SharedPageEntry& entry, bool keepOrders) {
    m_mapper->DeleteInsert(entry, keepOrders);
    // The very entry is preferred, so that of two equal ones the right one goes. The search by
    // value serves a caller that holds an equal entry of its own, and at most one is erased.
    auto found = std::ranges::find(m_entries, entry);
    if (found == m_entries.end()) {
        found = std::ranges::find_if(m_entries, [&](const SharedPageEntry& own) { return *own == *entry; });
    }
    if (found != m_entries.end()) {
        m_entries.erase(found);
    }
    SetProcessingStatus(m_entries.empty() ? PS_TO_BE_DELETED : PS_MODIFIED);
}

// The order among inserts is the mapper's to change. This method and the two below neither mark
// the item nor write; `UpdatePageIndex` is what stores a changed order.
void InsertItem::MoveInsert(const SharedPageEntry& entry, std::int32_t steps) {
    m_mapper->MoveInsert(entry, steps);
}

void InsertItem::PromoteInsert(const SharedPageEntry& entry) {
    m_mapper->PromoteInsert(entry);
}

void InsertItem::DemoteInsert(const SharedPageEntry& entry) {
    m_mapper->DemoteInsert(entry);
}

// Deletes and rewrites the whole collection, which closes the gaps left by deleted entries:
// entries at indexes 0 and 2 end at 0 and 1. True means that a rewrite was begun here, even if an
// observer's edit finished it. The status is not reset, so another call rewrites again unless it
// is changed in between.
bool InsertItem::UpdatePagesInSettings() {
    if (GetProcessingStatus() != PS_MODIFIED || !Relocate()) {
        return false;
    }
    // A copy, because observers may add or delete entries in `m_entries` while the loops run.
    const std::vector<SharedPageEntry> entries(m_entries.begin(), m_entries.end());
    // Raised before the first change to the settings, so that any write of this item's locations
    // still under way further up the call stack stops when control returns to it.
    const std::uint32_t rewrite = ++m_rewrites;
    for (const SharedPageEntry& entry : entries) {
        entry->SetSettingsIndex(kNotWrittenYet);
    }
    GetSettings().DeleteAllValues(GetPagesCollectionPath());
    // A different count means that an observer of the deletion ran a rewrite of its own. Writing
    // here as well would append each location a second time.
    if (m_rewrites == rewrite) {
        AddPageDataToSettings(entries);
    }
    return true;
}

// Gives one row for each entry, so an insert after pages 3 and 7 appears as two rows. The rows
// share the entries, which is how a selection leads back to them.
void InsertItem::AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const {
    for (const SharedPageEntry& entry : m_entries) {
        list.AddSummaryItem(std::make_unique<InsertSummaryItem>(entry));
    }
}

// Leaves out where and how many sheets are inserted, in both forms, so an insert after page 2 and
// one after page 9 count as the same if their other settings agree.
bool InsertItem::AreSettingsTheSameExceptFor(const SettingIdentifier& other,
                                             const Settings::ExcludedSettings& exclusions) const {
    Settings::ExcludedSettings ignored;
    for (const auto& excluded : exclusions) {
        // The ids are copied because `ignored` owns its elements. The cast to a reference throws
        // `std::bad_cast` for an id that is not a `FeatureId`, so the exclusions must hold no
        // other kind.
        ignored.emplace_back(std::make_unique<FeatureId>(dynamic_cast<const FeatureId&>(excluded->GetAttributeId())));
    }
    for (const tagFeatureEnum location :
         {FEAT_PAGE_INSERTS_AFTER, FEAT_PAGE_INSERTS_COUNT, FEAT_PAGE_INSERTS_PAGES_COL}) {
        ignored.emplace_back(std::make_unique<FeatureId>(location));
    }
    return GetSettings().AreEqualValuesExcept(GetFeatureIdWithContext(), other, ignored);
}

void InsertItem::GetFeaturesToObserveRef(std::vector<SettingIdentifier>& paths) {
    // Whatever the caller's vector held is dropped, and it comes back with exactly one path.
    paths.clear();
    paths.emplace_back(FEAT_PAGE_INSERT, FEAT_ANY, FEAT_PAGE_INSERTS_AFTER);
}

// `verbose` affects the item's own line; the entries, one to a line behind a tab, are given in
// their short form either way.
CXString InsertItem::GetDumpDisplayString(bool verbose) const {
    std::wstring text(InternalOrvaneCP::formatToCXString("InsertItem page data for %s:\n",
                                                         SpecialPageItem::GetDumpDisplayString(verbose))
                          .View());
    for (const SharedPageEntry& entry : m_entries) {
        text += InternalOrvaneCP::formatToCXString("\t%s\n", entry->GetDumpDisplayString(false)).View();
    }
    return CXString(text);
}

}  // namespace orvane
