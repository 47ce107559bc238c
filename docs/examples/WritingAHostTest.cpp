// The host of docs/writing-a-host.md: the example printer with a source of the driver's own that adds to what the
// printer offers.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "OfferedOptions.h"
#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeCapability.h"
#include "orvane/Platform/CPString.h"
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

}  // namespace
}  // namespace orvane
