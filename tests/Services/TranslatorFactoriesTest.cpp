/*
 * Checks the translators that a host hands out for its settings, defaults, presets, capabilities
 * and named XML documents. Each factory call gives a new object, and the tests tell which settings
 * instance, filter and policies it was bound to by exporting from it or asking for its filter. Two
 * fixtures serve the tests: a complete example printer, and a bare host whose integrator can be
 * separated from its other managers. One test goes without a fixture, because it needs a
 * translator made while the data sources are being read.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Capabilities/BareHostFixture.h"
#include "Testing/HostFixture.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/PublicDocSettingsAttributeFilter.h"
#include "orvane/Settings/Settings.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/GenericXmlTranslator.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

using Xml = AttributeTranslatorForXml;
// The same kind of export serves all tests, so results can be compared with each other directly.
constexpr auto kExport = IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER;

std::string Export(const JotifTranslator& ticket) {
    CPString text;
    ticket.ExportToString(kExport, text, false, Xml::E_RAW_XML_OUTPUT, false);
    return std::string(text.View());
}

class TranslatorFactories : public HostFixture {};

TEST_F(TranslatorFactories, TheDefaultsFactoriesWorkOnTheActiveDefaults) {
    // Makes the current settings differ from the defaults. Otherwise the last check, that the two
    // exports are unequal, could fail although each translator reads its own instance.
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(7);
    Host().NotifyObservers();
    const AttributeBytesRawList defaults =
        Host().GetAttributeBytesListTranslatorForDefaults(FPE_ALL_FEATURES)->ExportSettings(kExport);
    EXPECT_EQ(Host()
                  .GetAttributeBytesListTranslatorForDefaultSettings(FPE_ALL_FEATURES, DEFAULT_SETTINGS_ACTIVE)
                  ->ExportSettings(kExport),
              defaults);
    EXPECT_FALSE(Host()
                     .GetAttributeBytesListTranslator(FPE_ALL_FEATURES, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE)
                     ->ExportSettings(kExport) == defaults);
}

TEST_F(TranslatorFactories, OnlyTheJobTicketAndTheNamedRootsLeaveContextFeaturesOut) {
    const SettingIdentifier context(FEAT_CLIENT_DEFAULT_ATTRIBUTES_COL_CONTEXT);
    EXPECT_FALSE(
        Host().GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)->GetAttributeFilter().PassesContextFilter(context));
    EXPECT_FALSE(Host().GetOrvaneDeviceSettingsTranslator()->GetAttributeFilter().PassesContextFilter(context));
    // The group of features is the same as for the job ticket above, yet this filter lets the
    // context feature pass. The factory decides about context features, not the group.
    EXPECT_TRUE(Host()
                    .GetAttributeBytesListTranslatorForDefaults(FPE_JOTIF_PRINT_FEATURES)
                    ->GetAttributeFilter()
                    .PassesContextFilter(context));
}

TEST_F(TranslatorFactories, TheNamedRootDocumentsHaveTheirRootsAndPolicies) {
    // Each row owns its translator. Only the settings store writes out the specified state, and
    // only the device settings always write the syntax; the rows would not pass if two factories
    // were mixed up.
    const struct {
        std::unique_ptr<GenericXmlTranslator> translator;
        const char* root;
        Xml::SpecifiedStateEncodingPolicyEnum specified;
        Xml::SyntaxEncodingPolicyEnum syntax;
    } cases[] = {
        {Host().GetOrvaneDeviceSettingsTranslator(), "OrvaneDeviceSettings", Xml::E_SPECIFIED_STATE_NOT_ENCODED,
         Xml::E_SYNTAX_ALWAYS_ENCODED},
        {Host().GetAnnotationDefinitionTranslator(), "AnnotationDefinition", Xml::E_SPECIFIED_STATE_NOT_ENCODED,
         Xml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC},
        {Host().GetDefaultSavedSettingsStoreTranslator(), "DefaultSavedSettingsStore", Xml::E_SPECIFIED_STATE_ENCODED,
         Xml::E_SYNTAX_ENCODED_ONLY_WHEN_POLYMORPHIC},
    };
    // Taken by reference, because the rows hold unique pointers and cannot be copied.
    for (const auto& entry : cases) {
        EXPECT_EQ(entry.translator->GetRootElementName().ToUtf8(), entry.root);
        EXPECT_EQ(entry.translator->GetSpecifiedStateEncodingPolicy(), entry.specified) << entry.root;
        EXPECT_EQ(entry.translator->GetSyntaxEncodingPolicy(), entry.syntax) << entry.root;
        CPString text;
        entry.translator->ExportToString(kExport, text, false, Xml::E_RAW_XML_OUTPUT, false);
        const std::string document(text.View());
        // The leading line break requires the root element to start a line of its own, after
        // whatever comes first in the document.
        EXPECT_NE(document.find("\n<" + std::string(entry.root) + " semtra-version=\"2.07\""), std::string::npos)
            << document;
        // Nothing may follow the closing tag, not even a line break.
        EXPECT_TRUE(document.ends_with("</" + std::string(entry.root) + ">")) << document;
    }
}

TEST_F(TranslatorFactories, TheCapabilitiesDocumentIsWrittenFromTheHostsCapabilities) {
    const auto capabilities = [&] {
        return Host().CreateTolvicTranslator(
            TolvicTranslator::ETOLVIC_DRIVER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
            TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES);
    };
    const std::unique_ptr<TolvicTranslator> first = capabilities();
    // The first translator is still alive here, so a second one cannot have been given the same
    // address.
    EXPECT_NE(first, capabilities());
    CPString text;
    first->ExportToString(kExport, text, false, Xml::E_RAW_XML_OUTPUT, false);
    const std::string document(text.View());
    EXPECT_NE(document.find("<tolvic semtra-version=\"2.07\""), std::string::npos) << document;
    EXPECT_NE(document.find("<copies"), std::string::npos) << document;
}

/// The capabilities document takes the policies and the instance of the manager that the host answers as its
/// integrator, even where the host's other managers are apart from it.
class CapabilitiesDocumentFactory : public BareHostFixture {};

TEST_F(CapabilitiesDocumentFactory, TheDocumentIsWrittenFromTheHostsIntegrator) {
    // Copies are made known to the separate integrator only. The check below confirms that the
    // host's usual capabilities manager has not heard of them, so a copies element in the document
    // can come from nowhere but the integrator.
    Host().SeparateIntegrator().AddIntegerRangeCapability(FEAT_COPIES, 1, 999);
    ASSERT_FALSE(Capabilities().IsSupported(SettingIdentifier(FEAT_COPIES)));

    const std::unique_ptr<TolvicTranslator> document = Host().CreateTolvicTranslator(
        TolvicTranslator::ETOLVIC_PRINTER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
        TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES);
    CPString text;
    document->ExportToString(kExport, text, false, Xml::E_RAW_XML_OUTPUT, false);
    const std::string written(text.View());
    EXPECT_NE(written.find("<copies"), std::string::npos) << written;
}

/// Keeps a job ticket's translator made while the sources describe the printer, before the host has started.
class EarlyTicketSource final : public DataSource {
public:
    EarlyTicketSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"EarlyTicketSource"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // The integrator passed to a source is the host itself. Casting to a reference throws if
        // that does not hold, so no empty ticket can be stored unnoticed.
        ticket = dynamic_cast<example::OfficePrinterHost&>(integrator).GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES);
    }

    std::unique_ptr<JotifTranslator> ticket;

private:
    /// After the printer's own source.
    static constexpr std::uint32_t kPriority = 600;
};

TEST(TranslatorsMadeWhileTheHostStarts, AJobTicketMadeEarlyWritesTheSpecialPagesAsOneMadeLater) {
    // Declared before the host, which is given its address, and therefore destroyed after it.
    EarlyTicketSource early;
    example::OfficePrinterHost host({&early});
    SpecialPagesServices& pages = host.GetSpecialPagesServices();
    SelectedSpecialPageItems none;
    // The ranges are given out of page order, 5-6 before 2, so the order in the ticket shows that
    // they were sorted. The empty selection means that a new exception is added and none edited.
    pages.AddExceptions({PageRange(5, 6), PageRange(2, 2)}, pages.InitializeAnExceptionCollectionForAddOrEdit(none));
    host.NotifyObservers();

    const std::string text = Export(*early.ticket);
    // One item per page range, in page order: 2, then 5-6.
    const std::size_t two = text.find("<lower-bound syntax=\"integer\">2</lower-bound>");
    ASSERT_NE(two, std::string::npos) << text;
    EXPECT_LT(two, text.find("<lower-bound syntax=\"integer\">5</lower-bound>")) << text;
    // The early translator has to see the exceptions too, although they were added long after it
    // was made.
    EXPECT_EQ(text, Export(*host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)));
}

TEST_F(TranslatorFactories, EachCallGivesANewTranslator) {
    // Both results live until the end of the statement, so different addresses prove that there
    // are two objects.
    EXPECT_NE(Host().GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES), Host().GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES));
    EXPECT_NE(Host().GetSavedSettingsStoreTranslator(), Host().GetSavedSettingsStoreTranslator());
}

/// A preset is made in the temporary instance and applied to the current settings.
TEST_F(TranslatorFactories, APresetTravelsFromTheTemporaryInstanceToTheCurrentSettings) {
    Host().GetTemporaryPresetSettings().SetIntegerValue(FEAT_COPIES, 4);
    const std::vector<SettingIdentifier> preset{SettingIdentifier(FEAT_COPIES)};
    const AttributeBytesRawList list =
        Host().GetPresetsDataTranslatorForTemporaryPresetSettings(preset)->ExportSettings(kExport);
    // Importing an empty list would leave nothing to check, so the test ends here in that case.
    ASSERT_FALSE(list.IsEmpty());

    // The import uses another translator, which has the same preset paths but writes to the
    // current settings. Only the byte list connects the two instances.
    Host().GetPresetsDataTranslator(preset)->ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                                                            AttributeTranslator::E_ACTION_REPLACE);
    Host().NotifyObservers();
    std::int32_t copies = 0;
    // The state comes back as the result and the number through the argument. Both matter: a value
    // of 4 that did not count as specified would not be an applied preset.
    EXPECT_EQ(Current().GetIntegerValue(FEAT_COPIES, copies), Settings::SSET_SPECIFIED);
    EXPECT_EQ(copies, 4);
}

TEST_F(TranslatorFactories, ThePublicDocumentSettingsEndWithTheAnnotationsOfTheUserInterfacesMode) {
    // The general features come first and the annotation paths after them. Lists are compared item
    // by item, so the order is part of what is expected.
    const auto expected = [](tagFeatureEnum annotations) {
        std::vector<SettingIdentifier> features = PublicDocSettingsAttributeFilter::GetParticipatingFeatures();
        for (SettingIdentifier& feature :
             PublicDocSettingsAttributeFilter::GetAnnotationParticipatingFeatures(annotations)) {
            features.push_back(std::move(feature));
        }
        return features;
    };
    // If the two lists were equal, the checks below could not show which annotation collection was
    // chosen.
    ASSERT_NE(expected(FEAT_ANNOTATION_COL), expected(FEAT_ANNOTATION_FAX_COL));
    // A caller that only reads may hold the facade as const.
    const DataModelFeatureServices& facade = Host();
    EXPECT_EQ(facade.GetJobOrvanePublicDocSettingsParticipatingFeaturesForExport(), expected(FEAT_ANNOTATION_COL));

    // The facade is asked again without a notification round in between, so the answer has to
    // follow the current settings at the time of the call.
    Current().SetOptionValue(FEAT_APPLICATION_UI_MODE, ValueId(VAL_APPLICATION_MODE_FAX));
    EXPECT_EQ(facade.GetJobOrvanePublicDocSettingsParticipatingFeaturesForExport(), expected(FEAT_ANNOTATION_FAX_COL));

    // The value is still the fax mode, but set with false as the last argument it no longer
    // counts, and the list ends with the ordinary annotations again.
    Current().SetOptionValue(FEAT_APPLICATION_UI_MODE, ValueId(VAL_APPLICATION_MODE_FAX), false);
    EXPECT_EQ(facade.GetJobOrvanePublicDocSettingsParticipatingFeaturesForExport(), expected(FEAT_ANNOTATION_COL));
}

}  // namespace
}  // namespace orvane
