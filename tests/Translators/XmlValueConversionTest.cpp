/*
 * Checks how the text of an XML element and its syntax attribute together become a typed setting
 * value on import. The table test runs independent conversions, each on a host of its own, and
 * compares the result as text. The other tests import several times into the fixture's settings
 * and compare value identifiers, because there it matters which identifier comes out and not only
 * how it prints.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "Testing/SettingsFixture.h"
#include "Translators/XmlTestDocument.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {
namespace {

const SettingIdentifier kCopies(FEAT_COPIES);
const SettingIdentifier kContrast(FEAT_CONTRAST);
const SettingIdentifier kJobName(FEAT_JOB_NAME);
const SettingIdentifier kTrayFeed(FEAT_TRAY_FEED);
const SettingIdentifier kLineWeight(FEAT_LINE_WEIGHT_ADJUSTMENT);
const SettingIdentifier kMyJobs(FEAT_MY_JOBS_OPATTR);
const SettingIdentifier kPageRanges(FEAT_PAGE_RANGE);
const SettingIdentifier kResolution(FEAT_PRINTER_RESOLUTION);
const SettingIdentifier kHoldUntil(FEAT_JOB_HOLD_UNTIL_TIME);
const SettingIdentifier kPassword(FEAT_JOB_PASSWORD);
// A path of three features, one for each level of nesting: media-col, media-size and x-dimension
// in the XML.
const SettingIdentifier kWidth(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X);
const SettingIdentifier kOffsets(FEAT_JOB_OFFSET_SEMTRA);

// The elements stand below the root without the root itself. The expected text is what Show gives:
// "missing" where no value was stored, brackets around a list, and an x between the bounds of a
// range or the parts of a resolution.
struct Case {
    const char* what;
    std::wstring elements;
    SettingIdentifier path;
    std::string expected;
};

class XmlValueConversion : public HostFixture {
protected:
    /// Reads the elements below the root, under the policies that write every syntax and the specified mark.
    void Import(const std::wstring& elements) {
        // The document is a temporary and is gone after this statement, while the imported values
        // stay in the fixture's settings. Each call replaces the values of the one before.
        XmlTestDocument(Host(), Current(), {}).Import(L"<doc>" + elements + L"</doc>");
    }

    // Reads the fixture's settings only; the table test has other hosts and goes through Show.
    ValueId OptionAt(const SettingIdentifier& path) {
        ValueId value;
        Current().GetOptionValue(path, value);
        return value;
    }
};

TEST_F(XmlValueConversion, ASyntaxTextThatFitsTheSettingGivesAValueOfTheSettingsKind) {
    // Numbers are read in two ways. A plain integer is rounded, so 3.6 copies become 4, but a
    // range bound takes just its leading integer, so " -3.9 pages" becomes -3. In that case the
    // lower bounds are 4 and then -3.9, and the last one wins, giving [-3x9]. Failures also
    // differ: a syntax that does not fit or unreadable text leaves the setting missing, whereas
    // the boolean text "True" is stored as false.
    const std::vector<Case> cases = {
        {"an integer is normalised", L"<copies syntax=\"integer\"> 07 </copies>", kCopies, "7"},
        {"with the writer's rounding", L"<copies syntax=\"integer\">3.6</copies>", kCopies, "4"},
        {"integer text for a length",
         L"<media-col syntax=\"collection\"><media-size syntax=\"collection\">"
         L"<x-dimension syntax=\"integer\">21000</x-dimension></media-size></media-col>",
         kWidth, "21000"},
        {"integer text for an option names the normalised keyword",
         L"<line-weight-adjustment syntax=\"integer\">+01</line-weight-adjustment>", kLineWeight, "1"},
        {"keyword for a name", L"<job-name syntax=\"keyword\">report</job-name>", kJobName, "report"},
        {"text for a keyword option: the setting's own syntax wins", L"<tray-feed syntax=\"text\">manual</tray-feed>",
         kTrayFeed, "manual"},
        {"boolean for a keyword option does not fit", L"<tray-feed syntax=\"boolean\">true</tray-feed>", kTrayFeed,
         "missing"},
        {"a syntax text is case-sensitive", L"<copies syntax=\"Integer\">3</copies>", kCopies, "missing"},
        {"1setOf fits a list", L"<job-offset syntax=\"1setOf\"><value syntax=\"keyword\">none</value></job-offset>",
         kOffsets, "[none]"},
        {"1setOf fits no scalar", L"<copies syntax=\"1setOf\"><value syntax=\"integer\">2</value></copies>", kCopies,
         "missing"},
        {"a collection fits no scalar", L"<copies syntax=\"collection\"><copies syntax=\"integer\">2</copies></copies>",
         kCopies, "missing"},
        {"True is no true", L"<my-jobs syntax=\"boolean\">True</my-jobs>", kMyJobs, "false"},
        {"yes is", L"<my-jobs syntax=\"boolean\">yes</my-jobs>", kMyJobs, "true"},
        {"1 is", L"<my-jobs syntax=\"boolean\">1</my-jobs>", kMyJobs, "true"},
        {"a range's bounds in either order",
         L"<page-ranges syntax=\"1setOf\"><value syntax=\"rangeOfInteger\"><lower-bound>10</lower-bound>"
         L"<upper-bound>2</upper-bound></value></page-ranges>",
         kPageRanges, "[2x10]"},
        {"a bound counts with its last occurrence and its leading integer",
         L"<page-ranges syntax=\"1setOf\"><value syntax=\"rangeOfInteger\"><lower-bound>4</lower-bound>"
         L"<upper-bound>9</upper-bound><lower-bound> -3.9 pages</lower-bound></value></page-ranges>",
         kPageRanges, "[-3x9]"},
        {"a comment is no part of a bound",
         L"<page-ranges syntax=\"1setOf\"><value syntax=\"rangeOfInteger\"><lower-bound><!-- 1 -->5</lower-bound>"
         L"<upper-bound>6<!-- 9 --></upper-bound></value></page-ranges>",
         kPageRanges, "[5x6]"},
        {"units other than per centimetre are per inch",
         L"<printer-resolution syntax=\"resolution\"><cross-feed>300</cross-feed><feed-direction>600"
         L"</feed-direction><units>5</units></printer-resolution>",
         kResolution, "300x600x3"},
        {"per centimetre stays",
         L"<printer-resolution syntax=\"resolution\"><cross-feed>120</cross-feed><feed-direction>120"
         L"</feed-direction><units>4</units></printer-resolution>",
         kResolution, "120x120x4"},
        {"hexadecimal bytes", L"<job-password syntax=\"octetString\">41 42 4a</job-password>", kPassword, "41424A"},
        {"unreadable hexadecimal gives no value", L"<job-password syntax=\"octetString\">4x</job-password>", kPassword,
         "missing"},
        {"a moment", L"<job-hold-until-time syntax=\"dateTime\">2024-02-29T13:05:09Z</job-hold-until-time>", kHoldUntil,
         "2024-02-29T13:05:09Z"},
        {"an unreadable moment gives no value, not the present one",
         L"<job-hold-until-time syntax=\"dateTime\">next tuesday</job-hold-until-time>", kHoldUntil, "missing"},
    };
    for (const Case& test : cases) {
        // All cases share one expectation, so only this label tells which of them failed.
        SCOPED_TRACE(test.what);
        // A new host for each case keeps values apart. The first case sets copies to 7, and with
        // shared settings a later case that expects copies to be missing could find that value.
        example::OfficePrinterHost host;
        XmlTestDocument(host, host.GetCurrentSettings(), {}).Import(L"<doc>" + test.elements + L"</doc>");
        EXPECT_EQ(Show(host.GetCurrentSettings(), test.path), test.expected);
    }
}

// The same syntax leads to two kinds of value, depending on whether the normalised number is the
// name of a defined value.
TEST_F(XmlValueConversion, AnIntegerFeatureReadsItsNamedValuesAsOptionsAndEverythingElseAsIntegers) {
    // Has to come before the import, which can only find a name that is already defined. The text
    // 025 is normalised to 25 and so matches this one.
    const ValueId named = ValueId::CreateNewValue(FeatureId(FEAT_CONTRAST), CXString(L"25"));
    Import(L"<adjust-contrast syntax=\"integer\">025</adjust-contrast>");
    EXPECT_EQ(OptionAt(kContrast), named);
    Import(L"<adjust-contrast syntax=\"integer\">26</adjust-contrast>");
    // Starts at a number other than the expected 26, so a read that stores nothing fails the
    // comparison.
    std::int32_t contrast = 0;
    Current().GetIntegerValue(kContrast, contrast);
    EXPECT_EQ(contrast, 26);
}

TEST_F(XmlValueConversion, AnEmptyOptionIsTheUnspecifiedValueWithOrWithoutTheMark) {
    Import(L"<tray-feed syntax=\"keyword\" specified=\"false\"></tray-feed>");
    EXPECT_EQ(OptionAt(kTrayFeed), ValueId(VAL_UNSPECIFIED));
    // An unspecified value prints as "~", which sets it apart from "missing", where there is no
    // value at all.
    EXPECT_EQ(Show(Current(), kTrayFeed), "~");
    Import(L"<tray-feed syntax=\"keyword\"></tray-feed>");
    EXPECT_EQ(OptionAt(kTrayFeed), ValueId(VAL_UNSPECIFIED));
    // Reading empty text must not define a new value with an empty name for the feature.
    EXPECT_FALSE(ValueId::DoesValueIdExist(FeatureId(FEAT_TRAY_FEED), CXString()));
}

// Values are defined outside the settings instance, so replacing the settings' content does not
// remove them.
TEST_F(XmlValueConversion, AnUnknownKeywordDefinesAValueOnceForTheThread) {
    const CXString keyword(L"carrier-sheet-feed");
    // Guards the premise that the import itself defines the keyword. Another test that defined it
    // earlier on the same thread would stop this one here, so the keyword should stay unique to
    // it.
    ASSERT_FALSE(ValueId::DoesValueIdExist(FeatureId(FEAT_TRAY_FEED), keyword));
    Import(L"<tray-feed syntax=\"keyword\">carrier-sheet-feed</tray-feed>");
    const ValueId defined = OptionAt(kTrayFeed);
    EXPECT_EQ(defined.GetValueName(), keyword);
    // Two elements for one setting: the later one wins. Going through manual first means that the
    // keyword is looked up again after a different value.
    Import(
        L"<tray-feed syntax=\"keyword\">manual</tray-feed><tray-feed "
        L"syntax=\"keyword\">carrier-sheet-feed</tray-feed>");
    // Equal identifiers show that the second reading found the existing definition and did not
    // make another of the same name.
    EXPECT_EQ(OptionAt(kTrayFeed), defined);
}

}  // namespace
}  // namespace orvane
