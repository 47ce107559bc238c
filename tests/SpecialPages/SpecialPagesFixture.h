/// The special pages of the example host's current settings, edited as a dialog edits them, and read back as one line
/// of text: "front cover, 1-3 blue, after 4 yellow, 6-10 blue".

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Testing/HostFixture.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/SpecialPages/CoverSummaryItem.h"
#include "orvane/SpecialPages/ExceptionList.h"
#include "orvane/SpecialPages/ExceptionSummaryItem.h"
#include "orvane/SpecialPages/InsertList.h"
#include "orvane/SpecialPages/InsertSummaryItem.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"

namespace orvane {

constexpr tagValueEnum kWhite = VAL_MEDIA_COLOR_WHITE;
constexpr tagValueEnum kYellow = VAL_MEDIA_COLOR_YELLOW;
constexpr tagValueEnum kBlue = VAL_MEDIA_COLOR_BLUE;

/// "1-3,5" as page ranges.
inline std::vector<PageRange> Ranges(const std::string& text) {
    std::vector<PageRange> ranges;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, end - start);
        const std::size_t dash = part.find('-');
        const auto from = static_cast<std::uint32_t>(std::stoul(part.substr(0, dash)));
        const auto to =
            dash == std::string::npos ? from : static_cast<std::uint32_t>(std::stoul(part.substr(dash + 1)));
        ranges.emplace_back(from, to);
        start = end + 1;
    }
    return ranges;
}

inline std::string Text(const CXString& text) {
    return text.ToUtf8();
}

class SpecialPagesFixture : public HostFixture {
protected:
    SpecialPagesServices& Services() { return Host().GetSpecialPagesServices(); }

    static SettingIdentifier ColorOf(const SettingIdentifier& page) {
        return SettingIdentifier(page, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    }

    /// Sets the colour of a host collection through a handle, as a dialog does.
    void SetColor(const SettingIdentifier& page, tagValueEnum color) {
        Host()
            .GetListOfFeatures(page)
            .GetListOfFeatures(FEAT_MEDIA_COL)
            .GetOptionFeature(FEAT_MEDIA_COLOR)
            .SetValue(color);
    }

    SettingIdentifier PrepareException(tagValueEnum color) {
        SelectedSpecialPageItems none;
        const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(none);
        SetColor(host, color);
        return host;
    }

    void AddException(const std::string& pages, tagValueEnum color) {
        Services().AddExceptions(Ranges(pages), PrepareException(color));
    }

    SettingIdentifier PrepareInsert(tagValueEnum color, std::int32_t sheets = 1) {
        SelectedSpecialPageItems none;
        const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(none);
        SetColor(host, color);
        Current().SetIntegerValue(SettingIdentifier(host, FEAT_PAGE_INSERTS_COUNT), sheets);
        return host;
    }

    void AddInsert(const std::vector<std::uint32_t>& pages, tagValueEnum color) {
        Services().AddInserts(pages, PrepareInsert(color));
    }

    std::string ColorName(const SettingIdentifier& page) { return ColorName(page, Current()); }

    static std::string ColorName(const SettingIdentifier& page, const Settings& settings) {
        ValueId color;
        if (settings.GetOptionValue(ColorOf(page), color) != Settings::SSET_SPECIFIED) {
            return "plain";
        }
        switch (color.GetValueEnum()) {
            case kWhite: return "white";
            case kYellow: return "yellow";
            case kBlue: return "blue";
            default: return "other";
        }
    }

    /// The dialog's rows: covers, each exception's ranges and each insert's locations, in page order.
    std::string Summary() { return Summary(Services()); }

    std::string Summary(const SpecialPagesServices& services) {
        SpecialPagesSummaryItemList list;
        list.PopulateFromSpecialPages(services, true, true, true);
        std::string text;
        for (list.ResetIndex(); list.HasMoreItems();) {
            const SpecialPageSummaryItem& row = list.GetNextItem();
            text += text.empty() ? "" : ", ";
            const SettingIdentifier& page = row.GetSpecialPageItem().GetFeatureIdWithContext();
            if (CoverSummaryItem::IsAnInstanceOf(row)) {
                text +=
                    row.GetSamePageOrderEnum() == SpecialPageSummaryItem::OE_FRONT_COVER ? "front cover" : "back cover";
            } else if (InsertSummaryItem::IsAnInstanceOf(row)) {
                const auto& insert = static_cast<const InsertSummaryItem&>(row);
                text +=
                    "after " + std::to_string(insert.GetAfterPage()) + " " + ColorName(page, services.GetSettings());
            } else {
                text += Text(row.GetPagesControlString()) + " " + ColorName(page, services.GetSettings());
            }
        }
        return text;
    }

    /// The ranges stored for exception `index`, as the store holds them.
    std::string StoredPages(std::uint32_t index) {
        std::vector<RangeOfInteger> ranges;
        Current().GetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, index, FEAT_EXCEPTION_PAGE_RANGE),
                                       ranges);
        std::string text;
        for (const RangeOfInteger& range : ranges) {
            text += (text.empty() ? "" : ",") + std::to_string(range.GetLowerBound()) + "-" +
                    std::to_string(range.GetUpperBound());
        }
        return text;
    }

    std::uint32_t ItemsOf(tagFeatureEnum list) { return Current().GetNumberOfChildren(list); }

    /// Selects the summary rows whose position in `Summary()` is given.
    SelectedSpecialPageItems Select(const std::vector<std::size_t>& positions) {
        m_selectionSource = std::make_unique<SpecialPagesSummaryItemList>();
        m_selectionSource->PopulateFromSpecialPages(Services(), true, true, true);
        SelectedSpecialPageItems selection;
        for (const std::size_t position : positions) {
            selection.AddSelectedItem(*m_selectionSource->GetItemList().at(position));
        }
        return selection;
    }

private:
    std::unique_ptr<SpecialPagesSummaryItemList> m_selectionSource;
};

}  // namespace orvane
