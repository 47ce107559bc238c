// The validation of docs/writing-a-host.md, "What validation repairs and what it leaves", and what a new job's
// finishings hold, on the example printer.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/BytesFeatureRef.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Platform/ByteBuffer.h"

namespace orvane {
namespace {

/// The printer's limits: 999 copies, a job name of at most 255 characters, a passcode of at most 8 bytes.
constexpr std::int32_t kTooManyCopies = 1000;
constexpr std::size_t kLongJobName = 300;
constexpr std::size_t kLongPasscode = 12;

/// What the job holds of the settings that the test breaks.
std::string Job(example::OfficePrinterHost& host) {
    std::int32_t copies = 0;
    host.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    ValueId bin;
    host.GetOptionFeature(FEAT_OUTPUT_DESTINATION).GetValue(bin);
    CXString name;
    host.GetStringFeature(FEAT_JOB_NAME).GetValue(name);
    ByteBuffer passcode;
    host.GetBytesFeature(FEAT_ACCT_USER_ID_PASSCODE).GetValue(passcode);
    return std::to_string(copies) + " copies, bin " + bin.GetAsSemtraString().ToUtf8() + ", a name of " +
           std::to_string(name.ToUtf8().size()) + " characters, a passcode of " + std::to_string(passcode.size()) +
           " bytes";
}

TEST(Validation, ItRepairsNumbersAndOptionsButLeavesATextOfAnyLength) {
    example::OfficePrinterHost host;
    host.GetIntegerFeature(FEAT_COPIES).SetValue(kTooManyCopies);
    host.GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_STACKER);  // a bin the printer lacks
    host.GetStringFeature(FEAT_JOB_NAME).SetValue(CXString(std::string(kLongJobName, 'n')));
    host.GetBytesFeature(FEAT_ACCT_USER_ID_PASSCODE).SetValue(ByteBuffer(std::string(kLongPasscode, '7')));
    ASSERT_EQ(Job(host), "1000 copies, bin stacker, a name of 300 characters, a passcode of 12 bytes");

    // [snippet validate]
    const bool valid =
        host.ExecuteCapabilitiesValidationOnCurrentSettings(FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
    host.NotifyObservers();
    // [end snippet validate]
    // The copies take their default, the bin the default bin; the name and the passcode stay as they were.
    EXPECT_EQ(Job(host), "1 copies, bin automatic, a name of 300 characters, a passcode of 12 bytes");
    EXPECT_TRUE(valid);  // a replaced value does not count against the settings
}

/// Whether the job name fits the length that the printer takes, as the host checks it before it sends the job.
bool JobNameFits(example::OfficePrinterHost& host) {
    // [snippet length-check]
    CXString name;
    host.GetStringFeature(FEAT_JOB_NAME).GetValue(name);
    std::int32_t shortest = 0;
    std::int32_t longest = 0;
    const bool limited =
        host.GetCapabilitiesManager().GetIntegerRange(SettingIdentifier(FEAT_JOB_NAME), shortest, longest);
    const auto length = static_cast<std::int64_t>(name.ToUtf8().size());  // in UTF-8, as the ticket carries it
    const bool fits = !limited || (length >= shortest && length <= longest);
    // [end snippet length-check]
    return fits;
}

TEST(Validation, AHostHoldsATextToItsLengthItself) {
    example::OfficePrinterHost host;
    host.GetStringFeature(FEAT_JOB_NAME).SetValue(CXString(std::string(kLongJobName, 'n')));
    EXPECT_FALSE(JobNameFits(host));
    host.GetStringFeature(FEAT_JOB_NAME).SetValue(L"Quarterly report");
    EXPECT_TRUE(JobNameFits(host));
}

/// The items of a list of finishings, and whether the list holds a value of the job: "3, specified".
std::string Finishings(const ListOfValuesRef& list) {
    std::string shown;
    for (std::uint32_t item = 0; item < list.GetNumItems(); ++item) {
        ValueId finishing;
        list.GetOptionFeature(item).GetValue(finishing);
        shown += (shown.empty() ? "" : " ") + finishing.GetAsSemtraString().ToUtf8();
    }
    return (shown.empty() ? "no items" : shown) + (list.IsSpecified() ? ", specified" : ", unspecified");
}

TEST(Validation, ANewJobsFinishingsHoldNoValueThoughTheDefaultsNameOne) {
    example::OfficePrinterHost host;
    // The copies are not the job's own yet, and read as the default.
    std::int32_t copies = 0;
    host.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(host.GetIntegerFeature(FEAT_COPIES).IsSpecified());
    // The sides, which the printer requires, are.
    ValueId sides;
    host.GetOptionFeature(FEAT_SIDES_IMAGED).GetValue(sides);
    EXPECT_EQ(sides, ValueId(VAL_SIDES_ONE_SIDED));
    EXPECT_TRUE(host.GetOptionFeature(FEAT_SIDES_IMAGED).IsSpecified());
    // The finishings read as no items at all.
    EXPECT_EQ(Finishings(host.GetDefaultSettingsFeatures().GetListOfValues(FEAT_FINISHINGS)), "3, specified");
    EXPECT_EQ(Finishings(host.GetListOfValues(FEAT_FINISHINGS)), "no items, unspecified");

    // [snippet new-job-finishings]
    host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_NONE);
    // [end snippet new-job-finishings]
    EXPECT_EQ(Finishings(host.GetListOfValues(FEAT_FINISHINGS)), "3, specified");
}

}  // namespace
}  // namespace orvane
