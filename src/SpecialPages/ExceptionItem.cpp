/*
 * Ties one collection of exception settings to the pages it covers, held as a merged range list
 * beside the copy in the settings store. An item is either read from stored ranges or made by
 * copying another collection's settings to a new entry and writing the given pages there. Later
 * edits change the list first, write it back, then set a processing status that the exception list
 * uses to pick which items lose pages or are deleted. Pages are unsigned here and signed in the
 * store, so ranges are converted both ways.
 */
#include "orvane/SpecialPages/ExceptionItem.h"

#include <limits>
#include <memory>
#include <typeinfo>

#include "orvane/SpecialPages/ExceptionSummaryItem.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Support/Failure.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

/// The store keeps signed ranges, which it orders; a last page beyond this would come back before the first.
constexpr std::uint32_t kLargestStorablePage = std::numeric_limits<std::int32_t>::max();

RangeOfInteger ToStoredRange(const PageRange& range) {
    // Only a range that starts within the limit is cut: 5 to 4294967295 is stored as 5 to
    // 2147483647. A range wholly beyond it turns negative at both ends, stays in order and reads
    // back unchanged.
    const std::uint32_t to = range.GetFrom() <= kLargestStorablePage && range.GetTo() > kLargestStorablePage
                                 ? kLargestStorablePage
                                 : range.GetTo();
    return RangeOfInteger(static_cast<std::int32_t>(range.GetFrom()), static_cast<std::int32_t>(to));
}

PageRange FromStoredRange(const RangeOfInteger& range) {
    return PageRange(static_cast<std::uint32_t>(range.GetLowerBound()),
                     static_cast<std::uint32_t>(range.GetUpperBound()));
}

/// Reports a wrong path at `here`, the constructor that checks it.
const SettingIdentifier& CheckedExceptionPath(const SettingIdentifier& path,
                                              SourceLocation here = SourceLocation::Current()) {
    if (path.GetLeafFeatureEnum() != FEAT_PAGE_EXCEPTION) {
        Raise<CPExceptionInappropriateAttributeId>(
            FailureText("Expecting a leaf FeatureId of '%s', but received '%s'. Cannot construct the ExceptionItem.",
                        here),
            ExceptionItem::GetRootFeatureIdRef().GetDumpDisplayString(true),
            path.GetDumpDisplayString(true, false, true));
    }
    return path;
}

}  // namespace

// The path is checked among the base's arguments, so a wrong leaf throws before any part of the
// item is built.
ExceptionItem::ExceptionItem(Settings& settings, const SettingIdentifier& path)
    : SpecialPageItem(settings, CheckedExceptionPath(path), DeriveIndexInSettingsFromFeatureIdWithContext(path)) {
    ReinitializeFromSettings();
}

ExceptionItem::ExceptionItem(Settings& settings, std::uint32_t index)
    : SpecialPageItem(settings, SettingIdentifier(FEAT_PAGE_EXCEPTION, index), index) {
    ReinitializeFromSettings();
}

ExceptionItem::ExceptionItem(const SettingIdentifier& source, Settings& settings, const std::vector<PageRange>& pages,
                             const Settings::ExcludedSettings& exclusions,
                             const std::function<void(ExceptionItem&)>& follow)
    : SpecialPageItem(settings, SettingIdentifier()), m_pages(pages) {
    // The child count serves as the index of the new entry: with three exceptions present, the new
    // one takes index 3.
    const std::uint32_t count = GetSettings().GetNumberOfChildren(GetRootFeatureIdWithContextRef());
    SetFeatureIdWithContext(SettingIdentifier(FEAT_PAGE_EXCEPTION, count));
    // The caller sees the item before any setting is copied, so it can follow the path while
    // observers react to the copy. Construction can still fail after this, and the caller must
    // then drop its pointer.
    follow(*this);
    GetSettings().CopyFilteredListOfAttributes(source, GetFeatureIdWithContext(), exclusions);
    // Observers of the copy may have moved or deleted the entry; pages are written only if it is
    // still there.
    if (Relocate()) {
        StorePageRanges();
    }
}

ExceptionItem::Shared ExceptionItem::CreateCopyButWithDifferentRanges(const SettingIdentifier& source,
                                                                      Settings& settings,
                                                                      const std::vector<PageRange>& pages,
                                                                      const Settings::ExcludedSettings& exclusions) {
    return Shared(new ExceptionItem(source, settings, pages, exclusions, [](ExceptionItem&) {}));
}

const SettingIdentifier& ExceptionItem::GetRootFeatureIdWithContextRef() {
    return SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_PAGE_EXCEPTION);
}

const FeatureId& ExceptionItem::GetRootFeatureIdRef() {
    return FeatureId::GetConstantFeatureId(FEAT_PAGE_EXCEPTION);
}

const FeatureId* ExceptionItem::GetLocationFeatureIdPtrRef() {
    return &GetPageRangeFeatureIdRef();
}

const FeatureId& ExceptionItem::GetPageRangeFeatureIdRef() {
    return FeatureId::GetConstantFeatureId(FEAT_EXCEPTION_PAGE_RANGE);
}

const SettingIdentifier& ExceptionItem::GetLocationFeatureRelativeIdWithContextRef() {
    return SettingIdentifier::GetConstantFeatureIdWithContext(FEAT_EXCEPTION_PAGE_RANGE);
}

SettingIdentifier ExceptionItem::GetPageRangePath() const {
    return SettingIdentifier(GetFeatureIdWithContext(), FEAT_EXCEPTION_PAGE_RANGE);
}

// Adds to m_pages without clearing it, so a second call would merge the stored pages into the
// present ones. An entry without page ranges throws, which the exception list catches to leave
// that entry out.
void ExceptionItem::ReinitializeFromSettings() {
    std::vector<RangeOfInteger> stored;
    const SettingIdentifier path = GetPageRangePath();
    if (GetSettings().GetListOfRangeValues(path, stored) != Settings::SSET_SPECIFIED) {
        Raise<CPExceptionFeatureNotFound>(
            "The specified page range feature, '%s', can't be found. Cannot construct the ExceptionItem.",
            path.GetDumpDisplayString(true, false, true));
    }
    for (const RangeOfInteger& range : stored) {
        // Adding one by one sorts and joins whatever order the store holds: 5-7, 1-2, 3-4 becomes
        // 1-7.
        m_pages.AddPageRange(FromStoredRange(range));
    }
    SetProcessingStatus(PS_UNCHANGED);
}

void ExceptionItem::GetPageRangesAsRangeOfInteger(std::vector<RangeOfInteger>& ranges) const {
    // The walk moves the cursor inside m_pages even though this method is const, so it must not
    // run within another walk of the same list. Results are appended to what the caller passes.
    for (m_pages.ResetIterator(); m_pages.HasMorePageRanges();) {
        ranges.push_back(ToStoredRange(m_pages.GetNextPageRange()));
    }
}

void ExceptionItem::StorePageRanges() {
    StorePages(GetSettings(), GetFeatureIdWithContext(), m_pages);
}

// Needs no item, so that pages can be written to a freshly copied entry before an ExceptionItem is
// built on it; that constructor throws when the entry has no ranges.
void ExceptionItem::StorePages(Settings& settings, const SettingIdentifier& item,
                               const ExceptionItemPageRangeList& pages) {
    std::vector<RangeOfInteger> ranges;
    for (pages.ResetIterator(); pages.HasMorePageRanges();) {
        ranges.push_back(ToStoredRange(pages.GetNextPageRange()));
    }
    ListOfValues::Values values;
    Settings::PopulateUniquePtrVectorWithAttributes(ranges, values);
    settings.SetOrMergeListOfValuesHelper(SettingIdentifier(item, FEAT_EXCEPTION_PAGE_RANGE), values, false);
}

void ExceptionItem::UpdatePageRangesInSettings() {
    if (!Relocate()) {
        return;
    }
    // The old ranges go first, so that pages dropped from m_pages do not linger in the store.
    GetSettings().DeleteAllValues(GetPageRangePath());
    // The deletion can itself set off observers, so the item's place is looked up again before
    // writing.
    if (Relocate()) {
        StorePageRanges();
    }
}

void ExceptionItem::AddPageRanges(const std::vector<PageRange>& ranges) {
    m_pages.AddPageRanges(ranges);
    UpdatePageRangesInSettings();
    // The status also shields the item: when pages are given to one exception, only unchanged
    // items have those pages taken away.
    SetProcessingStatus(PS_MODIFIED);
}

// Returns false, with settings and status untouched, when none of the pages were in this item.
bool ExceptionItem::RemovePages(const std::vector<PageRange>& ranges) {
    if (!m_pages.RemovePages(ranges)) {
        return false;
    }
    UpdatePageRangesInSettings();
    // Losing the last page only marks the item; its entry stays in the settings until the
    // exception list closes the edit.
    SetProcessingStatus(m_pages.GetCount() != 0 ? PS_MODIFIED : PS_TO_BE_DELETED);
    return true;
}

// Unlike construction, missing ranges are no error here and give an empty result. Ranges come back
// in stored order, unmerged.
void ExceptionItem::GetPagesFromSettingsItem(const Settings& settings, std::uint32_t index,
                                             std::vector<PageRange>& pages) {
    pages.clear();
    std::vector<RangeOfInteger> stored;
    if (settings.GetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, index, FEAT_EXCEPTION_PAGE_RANGE),
                                      stored) == Settings::SSET_SPECIFIED) {
        for (const RangeOfInteger& range : stored) {
            pages.push_back(FromStoredRange(range));
        }
    }
}

bool ExceptionItem::AreSettingsTheSameExceptFor(const SettingIdentifier& other,
                                                const Settings::ExcludedSettings& exclusions) const {
    Settings::ExcludedSettings ignored;
    ignored.reserve(exclusions.size() + 1);
    for (const auto& excluded : exclusions) {
        // The cast is to a reference, so an exclusion that is not a FeatureId throws
        // std::bad_cast.
        ignored.emplace_back(std::make_unique<FeatureId>(dynamic_cast<const FeatureId&>(excluded->GetAttributeId())));
    }
    // Pages are left out of the comparison even when the caller does not ask, so exceptions that
    // differ only in their pages count as the same and can be merged.
    ignored.emplace_back(std::make_unique<FeatureId>(GetPageRangeFeatureIdRef()));
    return GetSettings().AreEqualValuesExcept(GetFeatureIdWithContext(), other, ignored);
}

void ExceptionItem::AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const {
    for (m_pages.ResetIterator(); m_pages.HasMorePageRanges();) {
        // Each range gets its own row, so pages 1-3 and 7-9 give two rows that refer to this one
        // item.
        list.AddSummaryItem(std::make_unique<ExceptionSummaryItem>(*this, m_pages.GetNextPageRange()));
    }
}

void ExceptionItem::GetFeaturesToObserveRef(std::vector<SettingIdentifier>& paths) {
    paths.clear();
    paths.emplace_back(FEAT_PAGE_EXCEPTION, FEAT_ANY, FEAT_EXCEPTION_PAGE_RANGE);
}

CXString ExceptionItem::GetDumpDisplayString(bool verbose) const {
    return InternalOrvaneCP::formatToCXString("ExceptionItem - Page Range(s) %s for %s",
                                              m_pages.GetDumpDisplayString(false),
                                              SpecialPageItem::GetDumpDisplayString(verbose));
}

}  // namespace orvane
