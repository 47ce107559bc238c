/*
 * Checks the data behind the list of special pages: the flags that say whether a job has
 * exceptions or inserts, the printer's defaults and ranges for inserts, and the handling of
 * imported exceptions. The tests change the job through the services or directly in the settings,
 * then read the flags, the number of exceptions held, or the text summary of the rows. The import
 * tests bring the same kind of data in through a binary list and a job ticket, which treat
 * duplicates differently.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

using PresenceFlags = SpecialPagesFixture;
using ImportedSpecialPages = SpecialPagesFixture;

TEST_F(PresenceFlags, TheExceptionFlagFollowsTheExceptions) {
    // Starts as true, so the false below must come from the settings: a job without exceptions
    // holds the flag as specified and false.
    bool present = true;
    EXPECT_EQ(Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present), Settings::SSET_SPECIFIED);
    EXPECT_FALSE(present);

    AddException("2-3", kBlue);
    Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present);
    EXPECT_TRUE(present);

    // The only exception is row 0, so deleting that row leaves none and the flag falls.
    SelectedSpecialPageItems row = Select({0});
    Services().DeleteItems(row);
    Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present);
    EXPECT_FALSE(present);
}

TEST_F(PresenceFlags, AChangeInsideAnExceptionLeavesTheFlagAlone) {
    AddException("2", kBlue);
    // The flag now contradicts the job, which still has one exception. If the color change below
    // made the flag be worked out again, it would turn true.
    Current().SetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, false);
    SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), kYellow);
    Host().NotifyObservers();
    bool present = true;
    Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present);
    EXPECT_FALSE(present);
}

TEST_F(PresenceFlags, ThePrintersInsertsTakeTheirLocationDefaultsAndRaiseTheInsertFlags) {
    // The printer's defaults for an insert's location are kept in a context collection beside the
    // inserts, not in an insert.
    const SettingIdentifier defaults(FEAT_PAGE_INSERT_CONTEXT, FEAT_PAGE_INSERTS_PAGES_CONTEXT);
    std::int32_t afterPage = 0;
    EXPECT_EQ(Defaults()
                  .GetSettings(DEFAULT_SETTINGS_ACTIVE)
                  .GetIntegerValue(SettingIdentifier(defaults, FEAT_PAGE_INSERTS_AFTER), afterPage),
              Settings::SSET_SPECIFIED);
    EXPECT_EQ(afterPage, 1);

    // The printer gives the after page no range of its own, so the order among the inserts after a page takes the
    // widest one.
    const SettingIdentifier locations(FEAT_PAGE_INSERT, FEAT_PAGE_INSERTS_PAGES_COL);
    std::int32_t lowest = -1;
    std::int32_t highest = -1;
    EXPECT_FALSE(
        Capabilities().GetIntegerRange(SettingIdentifier(locations, FEAT_PAGE_INSERTS_AFTER), lowest, highest));
    ASSERT_TRUE(
        Capabilities().GetIntegerRange(SettingIdentifier(locations, FEAT_PAGE_INSERTS_AFTER_INDEX), lowest, highest));
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 9999999);

    const SettingIdentifier host = PrepareInsert(kBlue, 2);
    // The prepared insert takes its values from those defaults, but the collection of defaults
    // must not be copied into the job with them.
    for (const SettingIdentifier& member : Current().GetSettingIdWithContextChildren(host)) {
        EXPECT_NE(member.GetLeafFeatureEnum(), FEAT_PAGE_INSERTS_PAGES_CONTEXT) << "A job holds no defaults.";
    }
    // One prepared insert becomes one insert for each page in the list. Page 0 lies before the
    // first page, so this call raises both flags checked below.
    Services().AddInserts({0, 5}, host);
    EXPECT_EQ(Summary(), "after 0 blue, after 5 blue");
    for (const tagFeatureEnum flag : {FEAT_ONE_OR_MORE_INSERTS, FEAT_INSERT_BEFORE_FIRST_PAGE}) {
        bool present = false;
        EXPECT_EQ(Current().GetBooleanValue(flag, present), Settings::SSET_SPECIFIED);
        EXPECT_TRUE(present) << flag;
    }
}

TEST_F(PresenceFlags, TheSpecialPagesOfAJobPassTheChecksOfThePrinter) {
    // The printer takes no job ticket, so the first check of the defaults deletes the ticket's unspecified default.
    EXPECT_FALSE(
        Host().ExecuteCapabilitiesValidationOnDefaults(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    SetColor(FEAT_FRONT_COVER, kBlue);
    AddInsert({3}, kBlue);
    AddException("2-4", kYellow);
    const std::string pages = Summary();
    EXPECT_EQ(pages, "front cover, 2-4 yellow, after 3 blue");

    // A new exception takes the printer's pages as its default, which any services can read while it is edited.
    const SettingIdentifier host = PrepareException(kBlue);
    // New services read the settings as they stand, so their summary includes the exception still
    // being edited, with pages 1-9999.
    const std::unique_ptr<SpecialPagesServices> fresh = Host().CreateSpecialPagesServices(SETTINGS_CURRENT);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Summary(*fresh), "front cover, 1-9999 blue, 2-4 yellow, after 3 blue");
    // Takes the unfinished exception out of the job again. Otherwise it would still be there when
    // the summary is compared at the end.
    Services().RemoveExceptionCollectionforAddOrEditDueToCancelOrError(host);

    EXPECT_TRUE(Host().ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    // The first check has already deleted what the printer does not take, so this one finds
    // nothing to change and succeeds.
    EXPECT_TRUE(
        Host().ExecuteCapabilitiesValidationOnDefaults(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    // The rows are read again from the settings, so an equal summary shows that the checks left
    // the special pages as they were.
    Services().ReinitializeFromSettings();
    EXPECT_EQ(Summary(), pages);
}

TEST_F(ImportedSpecialPages, DuplicateExceptionsAreMergedWhenAJobTicketBringsThemAndKeptWhenABinaryListDoes) {
    // Two exceptions on the same paper, as another writer may leave them.
    for (const auto& [index, pages] : {std::pair{0U, RangeOfInteger(2, 2)}, std::pair{1U, RangeOfInteger(5, 5)}}) {
        // The exceptions are written straight into the settings by index, which leaves two entries
        // with equal paper, one for page 2 and one for page 5.
        SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, index), kBlue);
        Current().SetListOfRangeValues(SettingIdentifier(FEAT_PAGE_EXCEPTION, index, FEAT_EXCEPTION_PAGE_RANGE),
                                       {pages});
    }
    // Each translator takes over a filter of its own, made from the policies of the host whose
    // settings it reads or writes.
    const auto allFeatures = [](DataModelFeatureServices& host) {
        return std::make_unique<AllFeaturesAttributeFilter>(host.GetFeaturePolicies(), IOECONTEXT_INCLUSIVE,
                                                            IOEFE_INCLUSIVE, false);
    };
    const AttributeBytesRawList list =
        AttributeBytesListTranslator(allFeatures(Host()), Current())
            .ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING);

    // A binary list records its own kind of data, which is not one that needs bringing up to date.
    example::OfficePrinterHost second;
    AttributeBytesListTranslator(allFeatures(second), second.GetCurrentSettings())
        .ImportSettings(list, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                        AttributeTranslator::E_ACTION_REPLACE);
    second.NotifyObservers();
    // Both entries survive the notification, so the binary import has not merged them.
    EXPECT_EQ(second.GetCurrentSettings().GetNumberOfChildren(FEAT_PAGE_EXCEPTION), 2U);

    CPString ticket;
    Host()
        .GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, ticket, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
    // A host of its own for the ticket keeps the result of the binary import out of this count.
    example::OfficePrinterHost third;
    third.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(ticket, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    third.NotifyObservers();
    EXPECT_EQ(third.GetCurrentSettings().GetNumberOfChildren(FEAT_PAGE_EXCEPTION), 1U);
}

// The reader keeps a lower bound below zero as it comes, which as a page lies past the upper bound.
TEST_F(ImportedSpecialPages, ATicketsDuplicateExceptionWhosePagesEndBeforeTheyBeginIsLeftWithoutARow) {
    // The start of one exception on blue paper, left open inside its page range. Each use below
    // adds the two bounds and closes the elements.
    const std::string blue =
        R"(<value syntax="collection"><media-col syntax="collection"><media-color syntax="keyword">blue</media-color>)"
        R"(</media-col><pages syntax="1setOf"><value syntax="rangeOfInteger">)";
    // The ticket holds two blue exceptions, one for pages 2 to 2 and one whose bounds are -3 and
    // 4.
    const std::string ticket =
        R"(<?xml version="1.0" encoding="UTF-8"?><jotif version="1.0" semtra-version="2.07" xml:lang="en-US">)"
        R"(<job-template-attributes><page-overrides syntax="1setOf">)" +
        blue + R"(<lower-bound syntax="integer">2</lower-bound><upper-bound syntax="integer">2</upper-bound>)" +
        R"(</value></pages></value>)" + blue +
        R"(<lower-bound syntax="integer">-3</lower-bound><upper-bound syntax="integer">4</upper-bound>)" +
        R"(</value></pages></value></page-overrides></job-template-attributes></jotif>)";
    Host()
        .GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    Host().NotifyObservers();
    // Only the first exception gets a row. The second stays in the settings, neither merged into
    // the first nor deleted, so the count remains 2.
    EXPECT_EQ(Summary(), "2 blue");
    EXPECT_EQ(Current().GetNumberOfChildren(FEAT_PAGE_EXCEPTION), 2U);
}

}  // namespace
}  // namespace orvane
