// The host of docs/writing-a-host.md: the example printer with a source of the driver's own that adds to what the
// printer offers.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "OfferedOptions.h"
#include "OfficePrinterHost.h"
#include "ShownValue.h"
#include "TicketText.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeCapability.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

// [snippet further-source]
/// A stacker that the printer may have installed: one more bin, where jobs go unless the user says otherwise.
class StackerSource final : public DataSource {
public:
    StackerSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"StackerSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        capabilities.AddOptionsCapability(FEAT_OUTPUT_DESTINATION, {VAL_OUTPUT_BIN_STACKER}, /*merge=*/true);
        const ListOfFeaturesRef job = integrator.GetDefaultSettingsFeatures();
        job.GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_STACKER);
    }

private:
    /// After the printer's own source, whose bins it adds to.
    static constexpr std::uint32_t kPriority = 600;
};
// [end snippet further-source]

// [snippet printer-answer]
/// What the printer answered when the driver asked it what it supports, read as the sources describe the printer: the
/// capabilities document's translator is the host's, so the source reaches it through the facade it is handed.
class PrinterAnswerSource final : public DataSource {
public:
    explicit PrinterAnswerSource(std::string answer) : DataSource(kPriority), m_answer(std::move(answer)) {}

    CXString GetDataSourceDebugDisplay() const override { return L"PrinterAnswerSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        auto& host = dynamic_cast<example::OfficePrinterHost&>(integrator);
        host.CreateTolvicTranslator(TolvicTranslator::ETOLVIC_PRINTER, /*requestedAttributes=*/{},
                                    ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
                                    TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES,
                                    FPE_DEVDEFAULTS_FEATURES)
            ->ImportFromString(CPString(m_answer), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_MERGE);
    }

private:
    /// After the printer's own source, whose capabilities the answer corrects.
    static constexpr std::uint32_t kPriority = 600;
    std::string m_answer;
};
// [end snippet printer-answer]

std::string Value(const OptionFeatureRef& option) {
    ValueId value;
    option.GetValue(value);
    return value.GetAsSemtraString().ToUtf8();
}

TEST(WritingAHost, AFurtherSourceAddsToWhatThePrinterOffersAndChangesWhatANewJobStartsWith) {
    // [snippet start-with-further-source]
    StackerSource stacker;
    example::OfficePrinterHost host({&stacker});
    // [end snippet start-with-further-source]
    const OptionFeatureRef bin = host.GetOptionFeature(FEAT_OUTPUT_DESTINATION);
    EXPECT_EQ(Offered(bin), "automatic top finisher-tray stacker");
    EXPECT_EQ(Value(bin), "stacker");

    example::OfficePrinterHost plain;
    EXPECT_EQ(Offered(plain.GetOptionFeature(FEAT_OUTPUT_DESTINATION)), "automatic top finisher-tray");
    EXPECT_EQ(Value(plain.GetOptionFeature(FEAT_OUTPUT_DESTINATION)), "automatic");
}

TEST(WritingAHost, APrintersAnswerReadWhileTheSourcesDescribeItNarrowsWhatTheJobOffers) {
    PrinterAnswerSource answer(
        "<tolvic><capabilities-attributes><copies-supported syntax=\"rangeOfInteger\">"
        "<lower-bound syntax=\"integer\">1</lower-bound><upper-bound syntax=\"integer\">9</upper-bound>"
        "</copies-supported></capabilities-attributes></tolvic>");
    example::OfficePrinterHost host({&answer});
    std::int32_t fewest = 0;
    std::int32_t most = 0;
    host.GetIntegerFeature(FEAT_COPIES).GetRangeCapabilities()->GetRangeValues(fewest, most);
    EXPECT_EQ(fewest, 1);
    EXPECT_EQ(most, 9);
    EXPECT_EQ(Offered(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION)), "automatic top finisher-tray")
        << "what the answer does not name stays as the sources described it";
    EXPECT_EQ(&host.GetSpecialPagesServices().GetSettings(), &host.GetCurrentSettings());
}

/// A job ticket that the user saved once, which says how many sides and nothing else.
constexpr const char* kSavedTicket =
    R"(<?xml version="1.0" encoding="UTF-8"?><jotif version="1.0" semtra-version="2.07">)"
    R"(<job-template-attributes><sides syntax="keyword">one-sided</sides></job-template-attributes></jotif>)";

TEST(WritingAHost, ADialogShowsWhatTheJobLeavesToThePrinterAndNotAValueThatIsNotSpecified) {
    example::OfficePrinterHost host;
    host.GetIntegerFeature(FEAT_COPIES).SetValue(141);
    // [snippet open-saved-ticket]
    host.ProcessEvent(EventNotification(EVENT_PRE_IMPORT_JOTIF));
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(kSavedTicket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    host.ProcessEvent(EventNotification(EVENT_POST_IMPORT_JOTIF));
    host.NotifyObservers();
    // [end snippet open-saved-ticket]

    // [snippet read-unspecified]
    const IntegerFeatureRef copies = host.GetIntegerFeature(FEAT_COPIES);
    std::int32_t stored = 0;
    const bool specified = copies.GetValue(stored);  // false, and stored is still 141
    // [end snippet read-unspecified]
    EXPECT_FALSE(specified);
    EXPECT_EQ(stored, 141) << "the ticket unspecifies what it leaves out; it stays stored";
    EXPECT_EQ(Ticket(host).find("copies"), std::string::npos) << "the job carries no copies";

    EXPECT_EQ(example::ShownValue(copies), "1 (default)");
    EXPECT_EQ(example::ShownValue(host.GetOptionFeature(FEAT_SIDES_IMAGED)), "one-sided");
    EXPECT_EQ(example::ShownValue(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION)), "automatic (default)");
    // The defaults say nothing of the colour of a cover.
    EXPECT_EQ(example::ShownValue(
                  host.GetOptionFeature(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR))),
              example::kPrintersDefault);

    host.GetIntegerFeature(FEAT_COPIES).SetValue(3);
    EXPECT_EQ(example::ShownValue(copies), "3");
}

TEST(WritingAHost, ARuleLiftedFromASettingThatHadNoValueLeavesItToThePrinter) {
    example::OfficePrinterHost host;
    OptionFeatureRef mediaType = host.GetOptionFeature(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE));
    const OptionFeatureRef bin = host.GetOptionFeature(FEAT_OUTPUT_DESTINATION);
    mediaType.SetValue(VAL_MEDIA_TYPE_ENVELOPE);
    EXPECT_EQ(example::ShownValue(bin), "top");
    mediaType.SetValue(VAL_MEDIA_TYPE_STATIONERY);
    EXPECT_FALSE(bin.IsSpecified());
    EXPECT_EQ(example::ShownValue(bin), "automatic (default)");
}

}  // namespace
}  // namespace orvane
