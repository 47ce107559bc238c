#include "orvane/Settings/FeaturePolicies.h"

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "Testing/PlainFeaturePolicies.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

const PlainFeaturePolicies kPolicies;
const PlainFeaturePolicies kDocumentPolicies(DM_MODE_DOCUMENT);
const PlainFeaturePolicies kDevicePolicies(DM_MODE_DEVICE);

tagFeatureEnum Define(const FeatureProperties& properties) {
    static int count = 0;
    return FeatureId::CreateNewFeature(formatToCXString("policy-%d", ++count), properties).GetFeatureEnum();
}

/// A letter for each answer: "yn" is yes, then no.
std::string Answers(std::initializer_list<bool> answers) {
    std::string letters;
    for (const bool answer : answers) {
        letters += answer ? 'y' : 'n';
    }
    return letters;
}

/// The answers of a query for a new feature with each value of one property, from `first` to `last`.
template <typename Enum, typename Query, typename... Arguments>
std::string AnswersFor(Enum FeatureProperties::*property, Enum first, Enum last, Query query, Arguments... arguments) {
    std::string letters;
    for (int value = first; value <= last; ++value) {
        FeatureProperties properties;
        properties.*property = static_cast<Enum>(value);
        letters += Answers({(kPolicies.*query)(Define(properties), arguments...)});
    }
    return letters;
}

template <typename Query>
std::string AnswersInEachMode(Query query, const SettingIdentifier& setting) {
    return Answers({(kPolicies.*query)(setting, DM_MODE_DOCUMENT), (kPolicies.*query)(setting, DM_MODE_DEVICE),
                    (kPolicies.*query)(setting, DM_MODE_DOC_AND_DEVICE)});
}

TEST(FeaturePoliciesThread, EachValueOfAPropertyGivesItsAnswer) {
    OnFreshThread([] {
        const auto jobTicket = [](auto query) {
            return AnswersFor(&FeatureProperties::jotif, E_JOTIF_NO_PARTICIPATION, E_JOTIF_PRINT_EXPORT_AND_IMPORT,
                              query);
        };
        EXPECT_EQ(jobTicket(&FeaturePolicies::IsPrintedInJotif), "nynnyyny");
        EXPECT_EQ(jobTicket(&FeaturePolicies::IsSavedInJotif), "nnynynyy");
        EXPECT_EQ(jobTicket(&FeaturePolicies::IsLoadedFromJotif), "nnnynyyy");

        const auto devmode = [](auto query) {
            return AnswersFor(&FeatureProperties::devmode, E_DEVMODE_SAVE_AND_LOAD, E_DEVMODE_LOAD_ONLY, query);
        };
        EXPECT_EQ(devmode(&FeaturePolicies::IsSavedInDevMode), "ynyn");
        EXPECT_EQ(devmode(&FeaturePolicies::IsLoadedFromDevMode), "ynny");

        const auto saved = [](auto query) {
            return AnswersFor(&FeatureProperties::savedSettings, E_SAVED_SETTINGS_SAVE_AND_LOAD,
                              E_SAVED_SETTINGS_LOAD_ONLY, query, DM_MODE_DOCUMENT);
        };
        EXPECT_EQ(saved(&FeaturePolicies::IsSavedInSavedSettings), "ynyn");
        EXPECT_EQ(saved(&FeaturePolicies::IsLoadedFromSavedSettings), "ynny");

        const auto defaults = [](auto query) {
            return AnswersFor(&FeatureProperties::defaultSettings, E_DEFAULT_SETTINGS_SAVE_AND_LOAD,
                              E_DEFAULT_SETTINGS_LOAD_ONLY, query, DM_MODE_DOCUMENT);
        };
        EXPECT_EQ(defaults(&FeaturePolicies::IsSavedInDefaultSettings), "ynyn");
        EXPECT_EQ(defaults(&FeaturePolicies::IsLoadedFromDefaultSettings), "ynny");

        const auto validation = [](auto query) {
            return AnswersFor(&FeatureProperties::validation, E_CAPABILITIES_NOT_VALIDATED,
                              E_CAPABILITIES_ALL_BUT_VALUE_VALIDATED, query);
        };
        EXPECT_EQ(validation(&FeaturePolicies::IsAllValidationDenied), "nyyy");
        EXPECT_EQ(validation(&FeaturePolicies::IsSupportForFeatureValidated), "nyny");
        EXPECT_EQ(validation(&FeaturePolicies::AreValuesForFeatureValidated), "nyyn");
    });
}

TEST(FeaturePolicies, AContextFeatureIsNoContextParent) {
    const auto kinds = [](tagFeatureEnum feature) {
        return Answers({kPolicies.IsContextParent(feature), kPolicies.IsManagedParent(feature)});
    };
    EXPECT_EQ(kinds(FEAT_MEDIA_COL), "yy");
    EXPECT_EQ(kinds(FEAT_PAGE_EXCEPTION), "yn");
    EXPECT_EQ(kinds(FEAT_HOST_ADDRESS_CONTEXT), "nn");
}

TEST(FeaturePolicies, AFeatureOfBothModesTakesTheModeOfItsImmediateParent) {
    constexpr tagFeatureEnum kBoth = FEAT_HOST_ADDRESS_TYPE;
    const auto documentOrDevice = [](const SettingIdentifier& setting) {
        return Answers({kPolicies.IsDocumentOnly(setting), kPolicies.IsDeviceOnly(setting)});
    };
    EXPECT_EQ(documentOrDevice(kBoth), "nn");
    EXPECT_EQ(documentOrDevice({FEAT_MEDIA_COL, kBoth}), "yn");
    EXPECT_EQ(documentOrDevice({FEAT_DEV_INSTALLABLE_OPTIONS_ACTUAL_COL, kBoth}), "ny");
    EXPECT_EQ(documentOrDevice({FEAT_MEDIA_COL, FEAT_HOST_ADDRESS_COL, kBoth}), "nn");
    EXPECT_EQ(documentOrDevice({FEAT_DEV_INSTALLABLE_OPTIONS_ACTUAL_COL, FEAT_COPIES}), "yn");

    EXPECT_TRUE(kDevicePolicies.AreConstraintsInvolvingFeatureAllowed(kBoth));
    EXPECT_FALSE(kDevicePolicies.AreConstraintsInvolvingFeatureAllowed(FEAT_COPIES));
    EXPECT_TRUE(kDocumentPolicies.AreConstraintsInvolvingFeatureAllowed(FEAT_DEV_ACCT_ACCOUNT_ID));
}

TEST(FeaturePolicies, ImmutabilityDependsOnTheModeAndEndsBelowAStatusFeature) {
    const auto inEachMode = [](const SettingIdentifier& setting) {
        return Answers({kDocumentPolicies.IsImmutable(setting), kDevicePolicies.IsImmutable(setting),
                        kPolicies.IsImmutable(setting)});
    };
    EXPECT_EQ(inEachMode(FEAT_COPIES), "nnn");
    EXPECT_EQ(inEachMode(FEAT_DRIVER_PDL), "yyy");
    EXPECT_EQ(inEachMode(FEAT_DEV_ACCT_ACCOUNT_ID), "ynn");
    EXPECT_EQ(inEachMode(FEAT_HOST_ADDRESS_CONTEXT), "nyn");
    EXPECT_EQ(inEachMode({FEAT_CONTEXT_COL, FEAT_MEDIA_COL, FEAT_DRIVER_PDL}), "nnn");
}

TEST(FeaturePolicies, StatusTestsPassOverWildcards) {
    EXPECT_TRUE(kPolicies.IsStatusFeatureIdWithContext(FEAT_PRINTER_URI));
    EXPECT_FALSE(kPolicies.IsStatusFeatureIdWithContext({FEAT_CBRS, FEAT_ANY}));
    EXPECT_TRUE(kPolicies.IsLeafOrAnyParentAStatusFeature({FEAT_CBRS, FEAT_ANY, FEAT_COPIES}));
    EXPECT_FALSE(kPolicies.IsLeafOrAnyParentAStatusFeature({FEAT_ANY, FEAT_COPIES}));
    EXPECT_FALSE(kPolicies.IsLeafOrAnyParentAStatusFeature(FEAT_ANY));
}

TEST(FeaturePoliciesThread, OnlyWhatTheUserSetsIsTransactable) {
    OnFreshThread([] {
        EXPECT_TRUE(kPolicies.IsTransactable(FEAT_JOB));
        EXPECT_TRUE(kPolicies.IsTransactable(FEAT_COPIES));
        EXPECT_FALSE(kPolicies.IsTransactable({FEAT_COPIES, CAPTYPE_INT_RANGE}));
        EXPECT_FALSE(kPolicies.IsTransactable(FEAT_PRINTER_URI));
        EXPECT_FALSE(kPolicies.IsTransactable(Define({.stateOnly = E_IS_STATE_ONLY})));
        EXPECT_FALSE(kPolicies.IsTransactable(Define({.codeDriven = E_IS_CODE_DRIVEN})));
    });
}

TEST(FeaturePoliciesThread, AFeatureOfAnotherThreadIsUnknown) {
    tagFeatureEnum feature = FEAT_ANY;
    OnFreshThread([&] { feature = Define({}); });
    EXPECT_THROW(kPolicies.IsSavedInDevMode(feature), CPExceptionUnknownKeyRequest);
}

TEST(FeaturePoliciesThread, DriverDefaultsOfOneModeLeaveOutFeaturesOfBothModes) {
    OnFreshThread([] {
        const tagFeatureEnum both =
            Define({.mode = DM_MODE_DOC_AND_DEVICE, .savedSettings = E_SAVED_SETTINGS_SAVE_AND_LOAD});
        for (const auto query :
             {&FeaturePolicies::IsSavedInSavedSettings, &FeaturePolicies::IsLoadedFromSavedSettings,
              &FeaturePolicies::IsSavedInDefaultSettings, &FeaturePolicies::IsLoadedFromDefaultSettings}) {
            EXPECT_EQ(AnswersInEachMode(query, both), "yyy");
            EXPECT_EQ(AnswersInEachMode(query, FEAT_COPIES), "yny");
        }
        EXPECT_EQ(AnswersInEachMode(&FeaturePolicies::IsAffectedByDriverDefaults, both), "nny");
        EXPECT_EQ(AnswersInEachMode(&FeaturePolicies::IsAffectedByDriverDefaults, FEAT_COPIES), "yny");
        EXPECT_EQ(AnswersInEachMode(&FeaturePolicies::IsAffectedByDriverDefaults, FEAT_MEDIA_TYPE), "nnn");
    });
}

TEST(FeaturePolicies, ProvenanceIsSavedWhateverItsPropertiesSayButNotLoaded) {
    EXPECT_EQ(AnswersInEachMode(&FeaturePolicies::IsSavedInSavedSettings, FEAT_HOST_ADDRESS_CONTEXT), "yyy");
    EXPECT_EQ(AnswersInEachMode(&FeaturePolicies::IsLoadedFromSavedSettings, FEAT_HOST_ADDRESS_CONTEXT), "nnn");
    EXPECT_EQ(AnswersInEachMode(&FeaturePolicies::IsSavedInDefaultSettings, FEAT_CREATOR_NAME_PDL), "yyy");
}

TEST(FeaturePolicies, DeviceCapabilitiesHoldWhatTheDeviceOffersButNoStatus) {
    const auto savedAndLoaded = [](const SettingIdentifier& setting) {
        return Answers(
            {kPolicies.IsSavedInDeviceCapabilties(setting), kPolicies.IsLoadedFromDeviceCapabilties(setting)});
    };
    EXPECT_EQ(savedAndLoaded({FEAT_COPIES, CAPTYPE_INT_RANGE}), "yy");
    EXPECT_EQ(savedAndLoaded(FEAT_PRINT_JOTIF), "yy");
    EXPECT_EQ(savedAndLoaded({FEAT_PRINT_JOTIF, CAPTYPE_SUPPORTED_FEATURES}), "ny");
    EXPECT_EQ(savedAndLoaded(FEAT_DRIVER_PDL), "nn");
    EXPECT_EQ(savedAndLoaded(FEAT_PRINTER_URI), "nn");
    EXPECT_TRUE(kPolicies.IsSavedInDeviceDefaults(FEAT_PRINTER_URI));
}

TEST(FeaturePoliciesThread, TheXmlFormHoldsLessThanTheDeviceSettings) {
    OnFreshThread([] {
        const auto binaryThenXml = [](const SettingIdentifier& setting) {
            return Answers({kPolicies.IsSavedInDeviceSettings(setting), kPolicies.IsLoadedFromDeviceSettings(setting),
                            kPolicies.IsSavedInDeviceSettingsXml(setting),
                            kPolicies.IsLoadedFromDeviceSettingsXml(setting)});
        };
        const FeatureId privateFeature = FeatureId::CreateNewFeature(
            L"private-device-feature", {.mode = DM_MODE_DEVICE}, {}, FeatureId::GenerateUniqueFeatureEnum(true));

        EXPECT_EQ(binaryThenXml(FEAT_DEV_ACCT_ACCOUNT_ID), "yyyy");
        EXPECT_EQ(binaryThenXml(FEAT_COPIES), "nnnn");
        EXPECT_EQ(binaryThenXml(privateFeature), "nnnn");
        EXPECT_EQ(binaryThenXml(FEAT_DRIVER_PDL), "ynyn");
        EXPECT_EQ(binaryThenXml(FEAT_MY_JOBS_OPATTR), "nnnn");
        EXPECT_EQ(binaryThenXml({FEAT_DEV_ACCT_ACCOUNT_ID, FEAT_MY_JOBS_OPATTR}), "yynn");
        EXPECT_EQ(binaryThenXml(FEAT_UNIVERSAL_DRIVER_MODELS), "yynn");
        EXPECT_EQ(binaryThenXml({FEAT_DEV_INSTALLABLE_OPTIONS_ACTUAL_COL, FEAT_DEV_ACCT_ACCOUNT_ID}), "yynn");
    });
}

TEST(FeaturePolicies, RestrictionsAreTheirListTheirLinkAndTheirProvenance) {
    EXPECT_TRUE(kPolicies.IsSavedInCbrs({FEAT_CBRS, 2, FEAT_COPIES}));
    EXPECT_TRUE(kPolicies.IsSavedInCbrs(FEAT_WEB_LINK_USER_RESTRICTIONS));
    EXPECT_FALSE(kPolicies.IsSavedInCbrs({FEAT_MEDIA_COL, FEAT_WEB_LINK_USER_RESTRICTIONS}));
    EXPECT_TRUE(kPolicies.IsSavedInCbrs(FEAT_PRINTER_URI));
    EXPECT_FALSE(kPolicies.IsSavedInCbrs({FEAT_PRINTER_URI, CAPTYPE_SUPPORTED_VALUES}));
    EXPECT_FALSE(kPolicies.IsSavedInCbrs(FEAT_DRIVER_PDL));
}

TEST(FeaturePoliciesThread, AStockFeatureCanOweItsPlaceToAnyAncestor) {
    OnFreshThread([] {
        const auto userAndPrinter = [](const SettingIdentifier& setting) {
            return Answers({kPolicies.IsParticipatingInStockList(setting, E_STOCK_LIST_USER_ONLY),
                            kPolicies.IsParticipatingInStockList(setting, E_STOCK_LIST_PRINTER_ONLY)});
        };
        const tagFeatureEnum any = Define({.stockList = E_STOCK_LIST_ANY});
        const tagFeatureEnum user = Define({.stockList = E_STOCK_LIST_USER_ONLY});
        const tagFeatureEnum printer = Define({.stockList = E_STOCK_LIST_PRINTER_ONLY});

        EXPECT_EQ(userAndPrinter(FEAT_JOB), "yy");
        EXPECT_EQ(userAndPrinter({any, FEAT_COPIES}), "nn");
        EXPECT_EQ(userAndPrinter({any, printer}), "ny");
        EXPECT_EQ(userAndPrinter({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}), "nn");
        EXPECT_EQ(userAndPrinter({any, FEAT_MEDIA_TYPE}), "yy");
        EXPECT_EQ(userAndPrinter({user, FEAT_BACK_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}), "yn");
        EXPECT_EQ(userAndPrinter({FEAT_STOCK_LIBRARY, 0, FEAT_MEDIA_TYPE}), "ny");
        EXPECT_EQ(userAndPrinter({user, FEAT_STOCK_LIBRARY}), "yy");
    });
}

}  // namespace
}  // namespace orvane
