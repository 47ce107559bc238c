// The page sizes of docs/writing-a-host.md: a printer's own sizes join the host's dictionary and the media offer them.

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OfferedOptions.h"
#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/Dimension.h"

namespace orvane {
namespace {

Dimension Millimetres(double count) {
    return Dimension(count, Dimension::kMillimetres);
}

// [snippet own-page-sizes]
/// A banner sheet that this printer feeds, and a menu card that its users set up: both join the host's page sizes, and
/// the media offer them beside A4.
class OwnPageSizesSource final : public DataSource {
public:
    OwnPageSizesSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"OwnPageSizesSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        PageSizeDictionary& sizes = dynamic_cast<example::OfficePrinterHost&>(integrator).GetPageSizes();
        const PageSizeDictionaryEntry& banner =
            sizes.AddNewEntry(Millimetres(kBannerWidth), Millimetres(kBannerLength), PAGE_SIZE_TYPE_ORV_STD, L"Banner",
                              /*mediaSizeName=*/L"", VAL_UNSPECIFIED);
        sizes.AddCustomSize(L"Menu", Millimetres(kMenuWidth), Millimetres(kMenuLength));

        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        const ValueId menu =
            capabilities.GetValueId(FEAT_MEDIA_SIZE_OPTION, PageSizeDictionary::CreateCustomSizeValueString(L"Menu"));
        const SettingIdentifier media(FEAT_MEDIA_COL);
        const SettingIdentifier sizeName(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);
        capabilities.AddListOfFeaturesSupportedCapability(media, {FEAT_MEDIA_SIZE_OPTION}, /*merge=*/true);
        capabilities.AddOptionsCapability(sizeName, {VAL_MEDIA_SIZE_OPTIONS_A4_210X297}, /*merge=*/false);
        capabilities.AddFeatureSupportingUserDefinedValuesCapability(media, FEAT_MEDIA_SIZE_OPTION, /*merge=*/true);
        capabilities.AddUserDefinedOptionInAllContexts(sizeName, banner.GetValueId());
        capabilities.AddUserDefinedOptionInAllContexts(sizeName, menu);
    }

private:
    /// After the printer's own source, which describes the media.
    static constexpr std::uint32_t kPriority = 600;
    static constexpr double kBannerWidth = 330;
    static constexpr double kBannerLength = 1200;
    static constexpr double kMenuWidth = 150;
    static constexpr double kMenuLength = 300;
};
// [end snippet own-page-sizes]

TEST(PageSizes, APrintersOwnSizesJoinTheDictionaryAndTheMediaOfferThem) {
    OwnPageSizesSource ownSizes;
    example::OfficePrinterHost host({&ownSizes});
    EXPECT_EQ(Offered(host.GetOptionFeature({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION})),
              "iso-a4 Banner custom_size[Menu]");

    const std::vector<const PageSizeDictionaryEntry*> banners =
        host.GetPageSizes().GetPageSizeEntryRefs(Millimetres(1200), Millimetres(330));
    ASSERT_EQ(banners.size(), 1U);
    EXPECT_EQ(banners[0]->GetValueId().GetAsSemtraString(), L"Banner");
    EXPECT_TRUE(host.GetPageSizes().AnyExist(PAGE_SIZE_TYPE_ORV_CUSTOM));
}

}  // namespace
}  // namespace orvane
