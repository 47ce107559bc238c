#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "orvane/Attributes/RangeOfInteger.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/ExceptionItemPageRangeList.h"
#include "orvane/SpecialPages/SpecialPageItem.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ExceptionList;
class SpecialPagesSummaryItemList;

/// One exception: item i of (182), a collection of the job settings that differ on its pages, with the pages in its
/// member (172), a list of integer ranges.
///
/// The item loads the pages when it is built, merging ranges that overlap or touch, and writes them back as a whole,
/// ascending, after every change. Page numbers are unsigned; the store keeps signed ranges, so a last page beyond the
/// largest signed number is written as that number.
class ORVANE_API ExceptionItem : public SpecialPageItem {
public:
    using Shared = OrvSharedPtr<ExceptionItem, SharedPtrCompare<ExceptionItem>>;

    /// Raises `CPExceptionInappropriateAttributeId` unless the path ends in (182), and `CPExceptionFeatureNotFound`
    /// unless the item's pages are specified.
    ExceptionItem(Settings& settings, const SettingIdentifier& path);
    ExceptionItem(Settings& settings, std::uint32_t index);
    /// The copy's read cursor stands at the end of its pages.
    ExceptionItem(const ExceptionItem& other) = default;

    /// A new exception after every item of (182): the collection at `source` without the excluded features, with the
    /// pages given in place of any it held.
    static Shared CreateCopyButWithDifferentRanges(const SettingIdentifier& source, Settings& settings,
                                                   const std::vector<PageRange>& pages,
                                                   const Settings::ExcludedSettings& exclusions);

    CXString GetDumpDisplayString(bool verbose) const override;
    void Dump(bool /*verbose*/) const override {}
    const SettingIdentifier& GetRootFeatureIdWithContext() const override { return GetRootFeatureIdWithContextRef(); }
    const FeatureId& GetRootFeatureId() const override { return GetRootFeatureIdRef(); }
    const FeatureId* GetLocationFeatureIdPtr() const override { return GetLocationFeatureIdPtrRef(); }
    const SettingIdentifier& GetLocationFeatureRelativeIdWithContext() const override {
        return GetLocationFeatureRelativeIdWithContextRef();
    }

    static const SettingIdentifier& GetRootFeatureIdWithContextRef();
    static const FeatureId& GetRootFeatureIdRef();
    static const FeatureId* GetLocationFeatureIdPtrRef();
    static const SettingIdentifier& GetLocationFeatureRelativeIdWithContextRef();

    std::uint32_t GetNumberOfRanges() const noexcept { return m_pages.GetCount(); }
    const ExceptionItemPageRangeList& GetPageRanges() const noexcept { return m_pages; }

    /// Merges, writes the pages and marks the item modified, even when no page was new.
    void AddPageRanges(const std::vector<PageRange>& ranges);
    /// When a page was removed: writes the pages and marks the item modified, or to be deleted when none is left. The
    /// item stays in the settings; deleting it is the list's task.
    bool RemovePages(const std::vector<PageRange>& ranges);

    /// The stored ranges of item `index` of (182), neither merged nor sorted; none when they are not specified.
    static void GetPagesFromSettingsItem(const Settings& settings, std::uint32_t index, std::vector<PageRange>& pages);

    /// True when the collection at `other` holds the same settings apart from the pages and the features given.
    bool AreSettingsTheSameExceptFor(const SettingIdentifier& other,
                                     const Settings::ExcludedSettings& exclusions) const;

    /// One row for each page range.
    void AddSummaryItemsToSummaryItemList(SpecialPagesSummaryItemList& list) const;

    /// The paths that the exception list watches: (182, any, 172).
    static void GetFeaturesToObserveRef(std::vector<SettingIdentifier>& paths);

protected:
    void ReinitializeFromSettings() override;
    /// Appends one integer range for each page range.
    void GetPageRangesAsRangeOfInteger(std::vector<RangeOfInteger>& ranges) const;
    /// Replaces the stored pages by the item's.
    void UpdatePageRangesInSettings();
    static const FeatureId& GetPageRangeFeatureIdRef();

private:
    friend class ExceptionList;

    /// A new exception; see `CreateCopyButWithDifferentRanges`.
    /// `follow` is given the item once it has its path, before anything is written.
    ExceptionItem(const SettingIdentifier& source, Settings& settings, const std::vector<PageRange>& pages,
                  const Settings::ExcludedSettings& exclusions, const std::function<void(ExceptionItem&)>& follow);

    SettingIdentifier GetPageRangePath() const;
    /// Stores the pages at the page-range path, replacing what is there.
    void StorePageRanges();
    static void StorePages(Settings& settings, const SettingIdentifier& item, const ExceptionItemPageRangeList& pages);

    ExceptionItemPageRangeList m_pages;
};

}  // namespace orvane
