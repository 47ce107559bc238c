// The host of docs/writing-a-host.md: the example printer with a source of the driver's own that adds to what the
// printer offers.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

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

std::string Offered(const OptionFeatureRef& option) {
    const std::unique_ptr<const OptionCapability> options = option.GetOptionCapabilities();
    std::string offered;
    for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
        offered += (offered.empty() ? "" : " ") +
                   options->GetOptionWithState(static_cast<std::uint32_t>(i)).GetValueId().GetAsSemtraString().ToUtf8();
    }
    return offered;
}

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

}  // namespace
}  // namespace orvane
