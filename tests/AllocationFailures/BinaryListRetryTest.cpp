#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "Testing/Tickets.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

using Host = example::OfficePrinterHost;

const SettingIdentifier kSizeName(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);

/// A menu card that the user set up, offered beside A4.
class MenuCardSource final : public DataSource {
public:
    MenuCardSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"MenuCardSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        dynamic_cast<Host&>(integrator)
            .GetPageSizes()
            .AddCustomSize(L"Menu", Millimetres(kWidth), Millimetres(kLength));
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        const SettingIdentifier media(FEAT_MEDIA_COL);
        capabilities.AddListOfFeaturesSupportedCapability(media, {FEAT_MEDIA_SIZE_OPTION}, /*merge=*/true);
        capabilities.AddOptionsCapability(kSizeName, {VAL_MEDIA_SIZE_OPTIONS_A4_210X297}, /*merge=*/false);
        capabilities.AddFeatureSupportingUserDefinedValuesCapability(media, FEAT_MEDIA_SIZE_OPTION, /*merge=*/true);
        capabilities.AddUserDefinedOptionInAllContexts(kSizeName, Menu());
    }

    static ValueId Menu() {
        return ValueId(FeatureId(FEAT_MEDIA_SIZE_OPTION), PageSizeDictionary::CreateCustomSizeValueString(L"Menu"));
    }

private:
    static Dimension Millimetres(double count) { return Dimension(count, Dimension::kMillimetres); }

    /// After the printer's own source, which describes the media.
    static constexpr std::uint32_t kPriority = 600;
    static constexpr double kWidth = 150;
    static constexpr double kLength = 300;
};

std::unique_ptr<AttributeBytesListTranslator> SavedSettings(Host& host) {
    return host.GetAttributeBytesListTranslator(FPE_SAVED_SETTINGS_FEATURES, IOECONTEXT_EXCLUSIVE, IOEFE_INCLUSIVE);
}

/// The saved settings of a job on the user's menu card, whose size travels by its name.
AttributeBytesRawList JobOnTheMenuCard() {
    MenuCardSource menuCard;
    Host host({&menuCard});
    host.GetOptionFeature(kSizeName).SetValue(MenuCardSource::Menu());
    host.NotifyObservers();
    return SavedSettings(host)->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER);
}

void Import(Host& host, const AttributeBytesRawList& saved, AttributeTranslator::ImportListOfValuesActionEnum action) {
    SavedSettings(host)->ImportSettings(saved, AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, action);
    host.NotifyObservers();
}

using testing_tickets::Ticket;

// A failed import keeps what it read until then, and reading the list again must give the ticket that an import
// without a failure gives, whatever the action: the media collection that the first try made is reset as one the host
// had.
TEST(BinaryListRetry, AnImportTriedAgainAfterAFailedAllocationGivesTheTicketOfOneThatNeverFailed) {
    const AttributeBytesRawList saved = JobOnTheMenuCard();
    for (const auto action : {AttributeTranslator::E_ACTION_REPLACE, AttributeTranslator::E_ACTION_ADD,
                              AttributeTranslator::E_ACTION_MERGE}) {
        SCOPED_TRACE(AttributeTranslator::GetDebugDisplayString(action).ToUtf8());
        const std::string ticket = [&] {
            Host host;
            Import(host, saved, action);
            return Ticket(host);
        }();
        for (const char* part :
             {"custom_size[Menu]", "<media-weight-metric syntax=\"integer\">80</media-weight-metric>"}) {
            ASSERT_NE(ticket.find(part), std::string::npos) << part << " in " << ticket;
        }
        FailEachAllocation([&](std::uint64_t allocation) {
            Host host;
            bool hasFailed = false;
            {
                const FailingAllocation failing(allocation);
                const std::string got = Caught([&] { Import(host, saved, action); });
                EXPECT_TRUE(got.empty() || got == "std::bad_alloc") << got;
                hasFailed = failing.HasFailed();
            }
            EXPECT_EQ(Caught([&] { Import(host, saved, action); }), "");
            EXPECT_EQ(ResultOf([&] { return Ticket(host); }), ticket);
            return hasFailed;
        });
    }
}

}  // namespace
}  // namespace orvane
