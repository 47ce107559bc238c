// What the library stores, a job ticket and a binary list carry whole to another data model: a list holds no more items
// than a path names, and a setting stands no deeper than a ticket is read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/HostFixture.h"
#include "Testing/OfficeJob.h"
#include "Testing/SettingsFixture.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeFeatureRef.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {
namespace {

using testing::Property;
using testing::Throws;
using testing_office_job::Ticket;

constexpr std::uint32_t kMostItems = ListOfValues::kMaxItems;

/// The ranges 1-1, 2-2 and so on.
std::vector<RangeOfInteger> Ranges(std::uint32_t count, std::int32_t first = 1) {
    std::vector<RangeOfInteger> ranges;
    for (std::uint32_t each = 0; each < count; ++each) {
        const auto bound = first + static_cast<std::int32_t>(each);
        ranges.emplace_back(bound, bound);
    }
    return ranges;
}

/// "3 ranges, 1-1 to 3-3", or "missing".
std::string Summary(const Settings& settings, const SettingIdentifier& list) {
    std::vector<RangeOfInteger> ranges;
    if (settings.GetListOfRangeValues(list, ranges) == Settings::SSET_NONEXISTENT) {
        return "missing";
    }
    const auto show = [](const RangeOfInteger& range) {
        return std::to_string(range.GetLowerBound()) + "-" + std::to_string(range.GetUpperBound());
    };
    return std::to_string(ranges.size()) + " ranges" +
           (ranges.empty() ? "" : ", " + show(ranges.front()) + " to " + show(ranges.back()));
}

/// A data model of the same printer that reads the ticket.
constexpr auto ReadBack = testing_tickets::PrinterThatRead;

template <typename Exception>
auto ThrowsSaying(const std::string& message) {
    return Throws<Exception>(Property(&Exception::what, testing::StrEq(message)));
}

class WrittenReadsBack : public HostFixture {
protected:
    const SettingIdentifier m_pageRanges{FEAT_PAGE_RANGE};
    const SettingIdentifier m_weightRanges{SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT),
                                           CAPTYPE_LIST_OF_RANGES};
};

/// Every writer refuses the item that a path could not name, before it changes anything: the list it would have
/// written stays as it was, and a list that was not there is not made.
TEST_F(WrittenReadsBack, AListTakesNoItemBeyondTheLastThatAPathNamesWhoeverWritesIt) {
    // As a handle says it of an item that its path cannot name.
    const std::string pageRangesRefused =
        "Item 32768 of Feat=FEAT_PAGE_RANGE cannot be named: a path names items up to 32767.";
    const std::string weightsRefused =
        "Item 32768 of Cap=media-weight-metric-supported & CAPTYPE_LIST_OF_RANGES Context: Feat=FEAT_MEDIA_COL cannot "
        "be named: a path names items up to 32767.";
    struct Case {
        const char* writer;
        std::uint32_t stored;
        std::function<void()> write;
        const SettingIdentifier& list;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"the ranges given anew", 3, [this] { Current().SetListOfRangeValues(m_pageRanges, Ranges(kMostItems + 1)); },
         m_pageRanges, pageRangesRefused},
        {"the ranges given anew where there were none", 0,
         [this] { Current().SetListOfRangeValues(m_pageRanges, Ranges(40000)); }, m_pageRanges, pageRangesRefused},
        {"new ranges merged into the list", 3,
         [this] { Current().MergeListOfRangeValues(m_pageRanges, Ranges(kMostItems - 2, 4)); }, m_pageRanges,
         pageRangesRefused},
        {"new ranges merged where there were none", 0,
         [this] { Current().MergeListOfRangeValues(m_pageRanges, Ranges(40000)); }, m_pageRanges, pageRangesRefused},
        {"one range written past the last item", kMostItems,
         [this] { Current().SetRangeValues(SettingIdentifier(FEAT_PAGE_RANGE, kMostItems), 1, 1); }, m_pageRanges,
         "Item 32768 of a list cannot be named: a path names items up to 32767."},
        {"the media weights a printer supports", 3,
         [this] {
             Capabilities().AddListOfRangesCapability(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT),
                                                      Ranges(40000), false);
         },
         m_weightRanges, weightsRefused},
        {"media weights merged into those supported", 3,
         [this] {
             Capabilities().AddListOfRangesCapability(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT),
                                                      Ranges(kMostItems, 4), true);
         },
         m_weightRanges, weightsRefused},
    };
    for (const Case& each : cases) {
        const bool isCapability = &each.list == &m_weightRanges;
        Settings& settings = isCapability ? Capabilities().GetCapabilitiesSettingsRef() : Current();
        if (each.stored > 0) {
            settings.SetListOfRangeValues(each.list, Ranges(each.stored));
        } else {
            settings.TakeOutSetting(each.list);
        }
        const std::string before = Summary(settings, each.list);

        EXPECT_THAT([&] { each.write(); }, ThrowsSaying<CPExceptionIndexOutOfBounds>(each.message)) << each.writer;
        EXPECT_EQ(Summary(settings, each.list), before) << each.writer;
    }
}

/// A list of features names each feature once, so only features defined at run time can make it too long; they are
/// defined on a thread of their own, whose dictionaries end with it.
TEST(WrittenFeatureLists, AListOfFeaturesTakesNoMoreFeaturesThanAPathNames) {
    OnFreshThread([] {
        example::OfficePrinterHost printer;
        CapabilitiesManager& capabilities = printer.GetCapabilitiesManager();
        const SettingIdentifier job;
        std::vector<FeatureId> features;
        for (std::uint32_t each = 0; features.size() <= kMostItems; ++each) {
            features.push_back(FeatureId::CreateNewFeature(CXString(L"defined-" + std::to_wstring(each)), {}));
        }
        const SettingIdentifier supported(job, CAPTYPE_SUPPORTED_FEATURES);
        const auto held = [&] {
            Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
            return capabilities.GetCapabilitiesSettingsRef().GetListOfFeatureValues(supported, state).GetSize();
        };
        const auto before = held();

        const std::string refused =
            "Item 32768 of Cap=job-creation-attributes-supported & CAPTYPE_SUPPORTED_FEATURES cannot be named: a path "
            "names items up to 32767.";
        for (const bool merge : {false, true}) {
            EXPECT_THAT([&] { capabilities.AddListOfFeaturesSupportedCapability(job, features, merge); },
                        ThrowsSaying<CPExceptionIndexOutOfBounds>(refused))
                << merge;
        }
        EXPECT_EQ(held(), before);

        features.resize(kMostItems - before);
        EXPECT_TRUE(capabilities.AddListOfFeaturesSupportedCapability(job, features, /*merge=*/true));
        EXPECT_EQ(held(), kMostItems);
    });
}

/// A list value that a host builds refuses the item too, so that no writer can be handed one too long.
TEST_F(WrittenReadsBack, AListValueTakesNoItemBeyondTheLastThatAPathNames) {
    ListOfValues list;
    for (const RangeOfInteger& range : Ranges(kMostItems)) {
        list.AddAttributeValue(std::make_unique<RangeOfIntegerValue>(range.GetLowerBound(), range.GetUpperBound()));
    }
    EXPECT_THAT([&] { list.AddAttributeValue(std::make_unique<RangeOfIntegerValue>(0, 0)); },
                ThrowsSaying<CPExceptionIndexOutOfBounds>(
                    "Item 32768 of a list cannot be named: a path names items up to 32767."));
    ListOfValues::Values more;
    more.push_back(std::make_unique<RangeOfIntegerValue>(0, 0));
    EXPECT_THROW(list.AddUniquePtrAttributeValues(more), CPExceptionIndexOutOfBounds);
    EXPECT_EQ(list.GetSize(), kMostItems);

    Current().SetValue(m_pageRanges, list);
    EXPECT_EQ(Summary(Current(), m_pageRanges), "32768 ranges, 1-1 to 32768-32768");
}

/// A merge counts what the list lacks, so a list as long as a path names still takes what it holds already.
TEST_F(WrittenReadsBack, AMergeCountsOnlyTheValuesThatTheListLacks) {
    Current().SetListOfRangeValues(m_pageRanges, {});
    std::vector<RangeOfInteger> twice = Ranges(3);
    for (std::uint32_t round = 0; round < kMostItems; ++round) {
        twice.push_back(twice[round % 3]);
    }
    EXPECT_TRUE(Current().MergeListOfRangeValues(m_pageRanges, twice));
    EXPECT_EQ(Summary(Current(), m_pageRanges), "3 ranges, 1-1 to 3-3");

    Current().SetListOfRangeValues(m_pageRanges, Ranges(kMostItems));
    std::vector<RangeOfInteger> held = Ranges(kMostItems);
    for (const RangeOfInteger& again : Ranges(40000 - kMostItems)) {
        held.push_back(again);
    }
    EXPECT_FALSE(Current().MergeListOfRangeValues(m_pageRanges, held));
    EXPECT_EQ(Summary(Current(), m_pageRanges), "32768 ranges, 1-1 to 32768-32768");
}

/// The longest list travels whole in a ticket and in a binary list.
TEST_F(WrittenReadsBack, TheLongestListReadsBackWholeFromATicketAndFromABinaryList) {
    Current().SetListOfRangeValues(m_pageRanges, Ranges(kMostItems));
    Host().NotifyObservers();

    EXPECT_EQ(Summary(ReadBack(Ticket(Host()))->GetCurrentSettings(), m_pageRanges),
              "32768 ranges, 1-1 to 32768-32768");

    const auto allFeatures = [](example::OfficePrinterHost& host) {
        return host.CreateAttributeFilter(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE);
    };
    const AttributeBytesRawList list =
        AttributeBytesListTranslator(allFeatures(Host()), Current())
            .ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING);
    example::OfficePrinterHost other;
    AttributeBytesListTranslator(allFeatures(other), other.GetCurrentSettings())
        .ImportSettings(AttributeBytesRawList::FromBytes(list.ToBytes()),
                        AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION, AttributeTranslator::E_ACTION_REPLACE);
    EXPECT_EQ(Summary(other.GetCurrentSettings(), m_pageRanges), "32768 ranges, 1-1 to 32768-32768");
}

// Nesting.

/// The media collection nested in itself `levels` times, as a dialog reaches it through handles.
ListOfFeaturesRef NestedMedia(FeatureServices& services, std::size_t levels) {
    std::optional<ListOfFeaturesRef> media(services.GetListOfFeatures(FEAT_MEDIA_COL));
    for (std::size_t level = 1; level < levels; ++level) {
        const ListOfFeaturesRef inner = media->GetListOfFeatures(FEAT_MEDIA_COL);
        media.emplace(inner);
    }
    return *media;
}

SettingIdentifier NestedMediaPath(std::size_t levels, tagFeatureEnum leaf) {
    SettingIdentifier path;
    for (std::size_t level = 0; level < levels; ++level) {
        path.PushFeature(FEAT_MEDIA_COL);
    }
    path.PushFeature(leaf);
    return path;
}

std::string Colour(const Settings& settings, std::size_t levels) {
    ValueId colour;
    return settings.GetOptionValue(NestedMediaPath(levels, FEAT_MEDIA_COLOR), colour) == Settings::SSET_SPECIFIED
               ? colour.GetAsSemtraString().ToUtf8()
               : "none";
}

/// A ticket wraps every setting in its root and a group: the deepest setting that the library takes is one that a
/// ticket of it still reads, and the write one level deeper is refused before it changes anything.
TEST_F(WrittenReadsBack, TheDeepestSettingThatIsTakenReadsBackFromATicketAndOneLevelDeeperIsRefused) {
    struct Case {
        const char* setting;
        /// Within as many media collections, the setting is as deep as a ticket is read.
        std::size_t deepest;
        std::function<void(FeatureServices&, Settings&, std::size_t)> write;
        std::function<std::string(const Settings&, std::size_t)> read;
        /// The refusal names the setting alone, however deep its path.
        std::string refused;
    };
    const std::string colourRefused =
        "Feat=FEAT_MEDIA_COLOR cannot be written 255 levels deep: a document reads settings nested up to 254 deep.";
    const std::string rangeRefused =
        "Feat=FEAT_PAGE_RANGE cannot be written 255 levels deep: a document reads settings nested up to 254 deep.";
    const auto range = [](const Settings& settings, std::size_t levels) {
        return Summary(settings, NestedMediaPath(levels, FEAT_PAGE_RANGE));
    };
    const std::vector<Case> cases = {
        {"a colour through its handle", Settings::kMaxDepth - 1,
         [](FeatureServices& dialog, Settings&, std::size_t levels) {
             NestedMedia(dialog, levels).GetOptionFeature(FEAT_MEDIA_COLOR).SetValue(VAL_MEDIA_COLOR_BLUE);
         },
         Colour, colourRefused},
        {"a colour through the store", Settings::kMaxDepth - 1,
         [](FeatureServices&, Settings& settings, std::size_t levels) {
             settings.SetOptionValue(NestedMediaPath(levels, FEAT_MEDIA_COLOR), VAL_MEDIA_COLOR_BLUE);
         },
         Colour, colourRefused},
        // A list and its item are two levels, and the bounds of a range one more.
        {"a page range through its list's handle", Settings::kMaxDepth - 3,
         [](FeatureServices& dialog, Settings&, std::size_t levels) {
             NestedMedia(dialog, levels).GetListOfValues(FEAT_PAGE_RANGE).CreateRangeFeature().SetValue(1, 1);
         },
         range, rangeRefused},
        {"page ranges given anew", Settings::kMaxDepth - 3,
         [](FeatureServices&, Settings& settings, std::size_t levels) {
             settings.SetListOfRangeValues(NestedMediaPath(levels, FEAT_PAGE_RANGE), Ranges(1));
         },
         range, rangeRefused},
    };
    for (const Case& each : cases) {
        example::OfficePrinterHost dialog;
        Settings& current = dialog.GetCurrentSettings();
        const std::string before = Ticket(dialog);

        EXPECT_THAT([&] { each.write(dialog, current, each.deepest + 1); },
                    ThrowsSaying<CPExceptionInvalidArgument>(each.refused))
            << each.setting;
        dialog.NotifyObservers();
        EXPECT_EQ(Ticket(dialog), before) << each.setting;

        each.write(dialog, current, each.deepest);
        dialog.NotifyObservers();
        const std::string expected = each.read(current, each.deepest);
        EXPECT_THAT(expected, testing::AnyOf("blue", "1 ranges, 1-1 to 1-1")) << each.setting;
        EXPECT_EQ(each.read(ReadBack(Ticket(dialog))->GetCurrentSettings(), each.deepest), expected) << each.setting;
    }
}

/// A binary list may nest deeper than a ticket: what it holds deeper is passed over, and the rest is read.
TEST_F(WrittenReadsBack, ABinaryListBringsNoSettingDeeperThanATicketIsRead) {
    const AttributeBytes colour{AttributeBytesFeatureId{FEAT_MEDIA_COLOR},
                                AttributeBytesOptionValue{AttributeBytesValueId{VAL_MEDIA_COLOR_BLUE}}, true};
    // Each level holds a colour and, but for the last, the next media collection.
    AttributeBytesRawList media;
    for (std::size_t level = Settings::kMaxDepth; level > 0; --level) {
        AttributeBytesRawList members;
        members.Append(colour);
        if (!media.IsEmpty()) {
            members.Append({AttributeBytesFeatureId{FEAT_MEDIA_COL},
                            AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, std::move(media)},
                            true});
        }
        media = std::move(members);
    }
    AttributeBytesRawList list;
    list.Append({AttributeBytesFeatureId{FEAT_COPIES}, AttributeBytesIntegerValue{3}, true});
    list.Append({AttributeBytesFeatureId{FEAT_MEDIA_COL},
                 AttributeBytesListValue{AttributeBytesListValue::Kind::kCollection, std::move(media)}, true});

    AttributeBytesListTranslator(Host().CreateAttributeFilter(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE),
                                 Current())
        .ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                        AttributeTranslator::E_ACTION_REPLACE);
    Host().NotifyObservers();

    EXPECT_EQ(Show(Current(), FEAT_COPIES), "3");
    EXPECT_EQ(Colour(Current(), Settings::kMaxDepth - 1), "blue");
    EXPECT_EQ(Colour(Current(), Settings::kMaxDepth), "none");
    EXPECT_EQ(Colour(ReadBack(Ticket(Host()))->GetCurrentSettings(), Settings::kMaxDepth - 1), "blue");
}

}  // namespace
}  // namespace orvane
