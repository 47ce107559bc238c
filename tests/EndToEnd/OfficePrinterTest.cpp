/*
 * Drives a printer host from end to end through typed references to its settings. The first test
 * walks a table whose rows pair a reader and a writer for one setting with the texts expected
 * before and after the write, so one loop covers values of different types. The rows share one
 * host and leave their new values in place, so their order is part of the test. The second test
 * writes a small configuration file and checks which setting changes then reach the log.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/CapturedDiagnostics.h"
#include "Testing/HostFixture.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/FeatureRef/BooleanFeatureRef.h"
#include "orvane/FeatureRef/BytesFeatureRef.h"
#include "orvane/FeatureRef/DateTimeFeatureRef.h"
#include "orvane/FeatureRef/DimensionFeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeFeatureRef.h"
#include "orvane/FeatureRef/ResolutionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"

namespace orvane {
namespace {

/// One setting of each kind of value, as a dialog shows it and changes it.
struct Row {
    const char* name;
    std::function<std::string()> read;
    std::function<void()> write;
    // Both texts are in the form that `read` returns, not in the form that `write` passes on: the
    // range written as 2 and 5 is expected as "2-5".
    const char* before;
    const char* after;
};

// The path runs from the outer collection inwards, so the width is reached through the medium's
// size and not as a setting of the job itself.
const SettingIdentifier kMediaWidth(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X);
/// A page whose medium differs from the job's; it takes the job's until it is given its own.
const SettingIdentifier kExceptionMediaType(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
/// 2027-01-01T00:00:00Z.
constexpr std::int64_t kNewYear = 1798761600;

class OfficePrinter : public HostFixture {
protected:
    // The lambdas run after this method has returned. They capture the host behind the `dialog`
    // reference, not a local object, so the rows stay usable as long as that host lives.
    std::vector<Row> EveryKindOfValue() {
        FeatureServices& dialog = Host();
        return {
            {"integer",
             [&] {
                 // Zero matches neither "1" nor "12", so a read that leaves the variable alone
                 // fails the test.
                 std::int32_t copies = 0;
                 dialog.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
                 return std::to_string(copies);
             },
             [&] { dialog.GetIntegerFeature(FEAT_COPIES).SetValue(12); }, "1", "12"},
            {"option", [&] { return Text(dialog.GetOptionFeature(FEAT_SIDES_IMAGED)); },
             [&] { dialog.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE); },
             "one-sided", "two-sided-short-edge"},
            {"boolean",
             [&] {
                 bool value = false;
                 dialog.GetBooleanFeature(FEAT_USE_DOC_NAME_AS_JOB).GetValue(value);
                 return std::string(value ? "true" : "false");
             },
             [&] { dialog.GetBooleanFeature(FEAT_USE_DOC_NAME_AS_JOB).SetValue(false); }, "true", "false"},
            {"string",
             [&] {
                 CXString name;
                 dialog.GetStringFeature(FEAT_JOB_NAME).GetValue(name);
                 return name.ToUtf8();
             },
             [&] { dialog.GetStringFeature(FEAT_JOB_NAME).SetValue(L"Quarterly report"); }, "Untitled",
             "Quarterly report"},
            {"resolution",
             [&] {
                 Resolution resolution;
                 dialog.GetResolutionFeature(FEAT_PRINTER_RESOLUTION).GetValue(resolution);
                 return std::to_string(resolution.GetCrossFeedValue()) + "x" +
                        std::to_string(resolution.GetFeedValue());
             },
             [&] {
                 dialog.GetResolutionFeature(FEAT_PRINTER_RESOLUTION)
                     .SetValue(1200, 1200, ResolutionValue::kDotsPerInch);
             },
             "600x600", "1200x1200"},
            {"dimension in the media collection",
             [&] {
                 Dimension width;
                 dialog.GetDimensionFeature(kMediaWidth).GetValue(width);
                 // The unit is fixed here because the text carries none: "210" and "148" are
                 // millimetres.
                 return width.GetStringValue(Dimension::kMillimetres).ToUtf8();
             },
             [&] { dialog.GetDimensionFeature(kMediaWidth).SetValue(Dimension(148, Dimension::kMillimetres)); }, "210",
             "148"},
            {"list of options",
             [&] {
                 const ListOfValuesRef finishings = dialog.GetListOfValues(FEAT_FINISHINGS);
                 // The list is checked for being empty before item 0 is asked for. The staple
                 // value's own text is a number, hence the "20" expected after the write.
                 return finishings.GetNumItems() == 0 ? "none" : Text(finishings.GetOptionFeature(0));
             },
             [&] { dialog.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL); },
             "none", "20"},
            {"list of ranges",
             [&] {
                 const ListOfValuesRef pages = dialog.GetListOfValues(FEAT_PAGE_RANGE);
                 std::int32_t first = 0;
                 std::int32_t last = 0;
                 // The order of the two checks matters: `||` stops at an empty list, so item 0 is
                 // read only when there is one. A first item without a range also counts as "all".
                 if (pages.GetNumItems() == 0 || !pages.GetRangeFeature(0).GetValue(first, last)) {
                     return std::string("all");
                 }
                 return std::to_string(first) + "-" + std::to_string(last);
             },
             [&] { dialog.GetListOfValues(FEAT_PAGE_RANGE).CreateRangeFeature().SetValue(2, 5); }, "all", "2-5"},
            {"bytes",
             [&] {
                 ByteBuffer passcode;
                 // The result of GetValue decides between the two texts; the bytes 0x12 and 0xAB
                 // then read as "12AB", two hex digits to a byte.
                 return dialog.GetBytesFeature(FEAT_ACCT_USER_ID_PASSCODE).GetValue(passcode)
                            ? passcode.ConvertByteBufferToHexBinaryString().ToUtf8()
                            : std::string("none");
             },
             [&] {
                 dialog.GetBytesFeature(FEAT_ACCT_USER_ID_PASSCODE).SetValue(ByteBuffer{0x12, 0xAB});
             },
             "none", "12AB"},
            {"date and time",
             [&] {
                 UtcTime until;
                 return dialog.GetDateTimeFeature(FEAT_JOB_HOLD_UNTIL_TIME).GetValue(until)
                            ? until.GetAsIso8601String().ToUtf8()
                            : std::string("not held");
             },
             [&] {
                 // `kNewYear` is 20819 whole days of 86400 seconds, which is why the time part
                 // reads 00:00:00.
                 dialog.GetDateTimeFeature(FEAT_JOB_HOLD_UNTIL_TIME).SetValue(UtcTime::FromSecondsSinceEpoch(kNewYear));
             },
             "not held", "2027-01-01T00:00:00Z"},
            {"option in a list item, by context", [&] { return Text(dialog.GetOptionFeature(kExceptionMediaType)); },
             [&] { dialog.GetOptionFeature(kExceptionMediaType).SetValue(VAL_MEDIA_TYPE_LABELS); }, "stationery",
             "labels"},
        };
    }

    /// The value, or else the default.
    static std::string Text(const OptionFeatureRef& option) {
        ValueId value;
        option.GetValue(value);
        return value.GetAsSemtraString().ToUtf8();
    }
};

// Undo takes back the last change, and only that one.
TEST_F(OfficePrinter, EveryKindOfValueIsWrittenReadBackValidatedAndUndone) {
    const std::vector<Row> rows = EveryKindOfValue();
    for (const Row& row : rows) {
        EXPECT_EQ(row.read(), row.before) << row.name;
        row.write();
        EXPECT_EQ(row.read(), row.after) << row.name;
        // One undo must take back the whole write. For the list of options that is the created
        // item as well as its value, since the row reads "none" from an empty list.
        Host().UndoLastTransaction();
        EXPECT_EQ(row.read(), row.before) << row.name << " after undo";
        // Written a second time so that the new value stays: later rows run with the earlier ones
        // changed, and the validation below sees the new values together.
        row.write();
    }

    EXPECT_TRUE(Host().ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced));
    for (const Row& row : rows) {
        EXPECT_EQ(row.read(), row.after) << row.name << " after validation";
    }

    // This takes back the last row's second write. Nothing can be undone after it, although the
    // other rows still hold their new values.
    Host().UndoLastTransaction();
    EXPECT_FALSE(Host().CanUndo());
    EXPECT_EQ(rows.back().read(), rows.back().before);
    // The last row has just been undone and is left out; the table is never empty, so the
    // subtraction can't wrap.
    for (const Row& row : rows | std::views::take(rows.size() - 1)) {
        EXPECT_EQ(row.read(), row.after) << row.name << " after undoing the last";
    }
}

TEST_F(OfficePrinter, TheFeatureChangeDebuggerLogsTheChangesOfTheSettingsItIsToldOf) {
    const TemporaryFolder folder;
    // The directory has to come first: an ofstream doesn't create it, and would fail without a
    // word.
    std::filesystem::create_directory(folder.NativePath() / "Debug");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before debugging starts.
    std::ofstream(folder.NativePath() / "Debug" / "FeatureChangeDebuggerConfiguration.txt") << "copies\n";
    const CapturedDiagnostics diagnostics;
    Host().StartFeatureChangeDebugging(folder.Path());

    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // The sides aren't named in the configuration, so their change leaves no line; the check after
    // the copies change also expects one line in total.
    EXPECT_THAT(diagnostics.LogLines(), testing::IsEmpty());
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(2);
    EXPECT_THAT(diagnostics.LogLines(), testing::ElementsAre("FeatureChangeDebugger: Change to Feat=FEAT_COPIES. "));
}

}  // namespace
}  // namespace orvane
