// The features of docs/writing-a-host.md, "Which features reach the printer": what a feature takes part in, asked of
// its properties, and its keyword and those of its values, looked up without the tables.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/Capabilities/DataSource.h"
#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Capabilities/SourceDataIntegratorInterfaces.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Identifiers/ValueId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

// [snippet travels-in-ticket]
/// Whether the feature's value may go into the job ticket that the printer is sent.
bool ReachesThePrinter(const FeatureId& feature) {
    // A participation that joins printing with export, import or both counts as printing too.
    // Whatever else the enumeration holds takes the default and is reported as not sent, so a new
    // kind of participation that includes printing needs a case of its own here.
    switch (feature.GetJotifParticipationEnum()) {
        case E_JOTIF_PRINT_ONLY:
        case E_JOTIF_PRINT_AND_EXPORT_ONLY:
        case E_JOTIF_PRINT_AND_IMPORT_ONLY:
        case E_JOTIF_PRINT_EXPORT_AND_IMPORT: return true;
        default: return false;
    }
}

/// Where the feature travels: "ticket device-mode saved-settings", or "nowhere".
std::string Travels(const FeatureId& feature) {
    // An empty string means that no place has been found yet. Each later step tests for it, so
    // that a blank goes between two words but not before the first: a feature without the ticket
    // gives "device-mode saved-settings", one with the ticket alone gives "ticket".
    std::string where = ReachesThePrinter(feature) ? "ticket" : "";
    if (feature.GetDevmodeParticipationEnum() != E_DEVMODE_NO_PARTICIPATION) {
        where += where.empty() ? "device-mode" : " device-mode";
    }
    if (feature.GetSavedSettingsParticipationEnum() != E_SAVED_SETTINGS_NO_PARTICIPATION) {
        where += where.empty() ? "saved-settings" : " saved-settings";
    }
    return where.empty() ? "nowhere" : where;
}
// [end snippet travels-in-ticket]

TEST(FeatureNames, TheDialogsOwnFeaturesStayOutOfTheTicketWhileThePrintersTravelInIt) {
    // The expected texts must name the places in the order in which Travels appends them, ticket
    // first and saved settings last, because whole strings are compared.
    const struct {
        tagFeatureEnum feature;
        const char* travels;
    } cases[] = {
        {FEAT_BOOKLET, "device-mode saved-settings"},
        {FEAT_COVER_OPTIONS, "device-mode saved-settings"},
        {FEAT_BOOKLET_MAKING, "ticket device-mode saved-settings"},
        {FEAT_FRONT_COVER, "ticket device-mode saved-settings"},
        {FEAT_INPUT_TRAY, "ticket device-mode saved-settings"},
        {FEAT_FINISHINGS, "ticket"},
    };
    for (const auto& c : cases) {
        const FeatureId feature(c.feature);
        // Adds the feature's keyword to a failure message, since the same assertions run for every
        // row of the table.
        SCOPED_TRACE(feature.GetUniqueName().ToUtf8());
        EXPECT_EQ(Travels(feature), c.travels);
        // The dialog's own features are none of the print vocabulary's.
        EXPECT_EQ(feature.GetSemtraDefinedFlagEnum() == E_IS_SEMTRA_DEFINED, ReachesThePrinter(feature));
    }
}

// Walks the feature numbers themselves rather than a table, so a feature added within the range is
// checked without a change here. Offenders are gathered into one string, and a failure then lists
// all of them at once.
TEST(FeatureNames, EveryFeatureOfTheTicketIsOfThePrintVocabularyAndNoneEndsInApi) {
    std::string strays;
    // Both ends are included. The counter is a plain integer because an enumerator cannot be
    // incremented, and it is cast back for each lookup.
    for (std::int32_t number = FEAT_JOB; number <= FEAT_LAST_DYNAMIC_ENUM_VALUE; ++number) {
        const auto feature = static_cast<tagFeatureEnum>(number);
        // Not each number in the range need belong to a feature. The existence check stands first,
        // so the short circuit keeps unknown numbers from being made into a FeatureId.
        if (!FeatureId::DoesFeatureIdExist(feature) || !ReachesThePrinter(FeatureId(feature))) {
            continue;
        }
        const std::string keyword = FeatureId(feature).GetUniqueName().ToUtf8();
        // Either fault is enough to make a stray: a keyword with the ending that "booklet-api"
        // has, or a feature that is not marked as defined by the print vocabulary.
        if (keyword.ends_with("-api") || FeatureId(feature).GetSemtraDefinedFlagEnum() != E_IS_SEMTRA_DEFINED) {
            strays += " " + keyword;
        }
    }
    EXPECT_EQ(strays, "");
}

/// A printer that makes booklets: the dialog's switch and the printer's own collection.
class BookletSource final : public DataSource {
public:
    BookletSource() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"BookletSource"; }

    // Names the switch among the job's features and also gives it its two values. The test below
    // depends on both: it sets FEAT_BOOKLET to VAL_BOOKLET_ON and expects to read that value back.
    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        ICapabilitiesIntegrator& capabilities = integrator.GetCapabilitiesIntegratorRef();
        capabilities.AddListOfFeaturesSupportedCapability(FEAT_JOB, {FEAT_BOOKLET, FEAT_OUTPUT_DESTINATION},
                                                          /*merge=*/true);
        capabilities.AddOptionsCapability(FEAT_BOOKLET, {VAL_BOOKLET_OFF, VAL_BOOKLET_ON}, /*merge=*/false);
    }

private:
    static constexpr std::uint32_t kPriority = 600;
};

/// The ticket that the printer would be sent now.
std::string PrintedTicket(example::OfficePrinterHost& host) {
    CPString ticket;
    // The translator fills the string passed to it. The tests search the raw XML for the start of
    // an element, such as "<copies", so they do not depend on attributes or layout.
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, ticket, /*serializerFlag=*/false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*fEnhanceXmlLegibility=*/false);
    // Copies the text out, because the local string that holds it ends with this function.
    return std::string(ticket.View());
}

TEST(FeatureNames, ABookletChosenThroughTheDialogsSwitchIsNotInTheTicket) {
    // Declared before the host, which is given its address, so that it is destroyed after the
    // host.
    BookletSource booklets;
    example::OfficePrinterHost host({&booklets});
    // The copies are the control. Finding them in the ticket at the end shows that an export took
    // place, so the missing booklet cannot be explained by an empty text.
    host.GetIntegerFeature(FEAT_COPIES).SetValue(2);
    host.GetOptionFeature(FEAT_BOOKLET).SetValue(VAL_BOOKLET_ON);
    ValueId chosen;
    host.GetOptionFeature(FEAT_BOOKLET).GetValue(chosen);
    // Stops the test if the switch did not take the value, since its absence from the ticket would
    // then prove nothing.
    ASSERT_EQ(chosen, ValueId(VAL_BOOKLET_ON));

    const std::string ticket = PrintedTicket(host);
    // Searches for the bare word without an opening bracket, so a value or a longer keyword
    // containing "booklet" would fail the test as well.
    EXPECT_EQ(ticket.find("booklet"), std::string::npos) << ticket;
    EXPECT_NE(ticket.find("<copies"), std::string::npos) << ticket;
}

/// A printer that takes, of the job's features, only the copies in its ticket.
class CopiesOnlyTicket final : public DataSource {
public:
    CopiesOnlyTicket() noexcept : DataSource(kPriority) {}

    CXString GetDataSourceDebugDisplay() const override { return L"CopiesOnlyTicket"; }

    void IntegrateSourceData(SourceDataIntegratorInterfaces& integrator) override {
        // The list belongs to the job and holds the copies alone. The job name is not in it, and
        // that is how the test below tells a restricted ticket from an open one.
        integrator.GetCapabilitiesIntegratorRef().SetListOfFeaturesRestrictingPrintJotifCapability(FEAT_JOB,
                                                                                                   {FEAT_COPIES});
    }

private:
    static constexpr std::uint32_t kPriority = 600;
};

TEST(FeatureNames, APrinterThatNamesTheFeaturesOfItsTicketGetsNoOther) {
    CopiesOnlyTicket copiesOnly;
    // The first round, without the source, shows that the job name does reach an unrestricted
    // ticket. Only then does its absence in the second round say something about the restriction.
    for (const bool narrowed : {false, true}) {
        SCOPED_TRACE(narrowed ? "the copies only" : "every feature");
        // Each round builds a fresh host, so no setting carries over. Both branches spell out the
        // vector type because a braced list cannot be an operand of the conditional operator.
        example::OfficePrinterHost host(narrowed ? std::vector<DataSource*>{&copiesOnly} : std::vector<DataSource*>{});
        host.GetIntegerFeature(FEAT_COPIES).SetValue(2);
        host.GetStringFeature(FEAT_JOB_NAME).SetValue(L"Quarterly report");
        const std::string ticket = PrintedTicket(host);
        EXPECT_NE(ticket.find("<copies"), std::string::npos) << ticket;
        // Compares two truth values: unrestricted, the name is found and true is expected;
        // restricted, it is not found and false is expected.
        EXPECT_EQ(ticket.find("<job-name") != std::string::npos, !narrowed) << ticket;
    }
}

TEST(FeatureNames, AKeywordFindsItsFeatureAndAValueItsKeywordAndItsFeatures) {
    // [snippet look-up-names]
    const FeatureId booklet(L"booklet-api");  // a feature by its keyword
    const CXString& keyword = FeatureId(FEAT_BOOKLET).GetUniqueName();
    const ValueId inserter(VAL_MEDIA_INSERTER);
    const CXString& valueKeyword = inserter.GetValueName();
    // Every feature that takes the value, and whether one of them does.
    const FeatureIdList& owners = inserter.GetAssociatedFeatures();
    const bool ofTheTray = inserter.IsAssociatedWithThisFeature(FEAT_INPUT_TRAY);
    // The feature is part of the lookup, and the result must equal the value made from its
    // enumerator above.
    const ValueId byKeyword(FEAT_INPUT_TRAY, L"post-fuser-inserter");  // a value by its feature and keyword
    // [end snippet look-up-names]
    EXPECT_EQ(booklet.GetFeatureEnum(), FEAT_BOOKLET);
    EXPECT_EQ(keyword.ToUtf8(), "booklet-api");
    EXPECT_EQ(valueKeyword.ToUtf8(), "post-fuser-inserter");
    EXPECT_TRUE(ofTheTray);
    std::string names;
    // Each keyword is put after a blank, and one more blank closes the list. A search for " media
    // " then matches that whole keyword, even in last place, but not the beginning of "media-col".
    for (std::uint32_t i = 0; i < owners.GetNumberOfFeatures(); ++i) {
        names += " " + owners.GetFeature(i).GetUniqueName().ToUtf8();
    }
    names += " ";
    EXPECT_NE(names.find(" media "), std::string::npos) << names;
    EXPECT_NE(names.find(" input-tray "), std::string::npos) << names;
    EXPECT_EQ(byKeyword, inserter);
    // A keyword must be given in full: "booklet" without its ending finds nothing. The query
    // answers false where the constructor in the next check throws, so a caller with an uncertain
    // keyword can ask first.
    EXPECT_FALSE(FeatureId::DoesFeatureIdExist(CXString(L"booklet")));
    EXPECT_THROW(FeatureId(CXString(L"booklet")), CPExceptionUnknownKeyRequest);
    // The end of "post-fuser-inserter" is not enough to find the value either.
    EXPECT_FALSE(ValueId::DoesValueIdExist(FEAT_INPUT_TRAY, L"inserter"));
}

}  // namespace
}  // namespace orvane
