/// Who hears of an import besides the observers of its values, and what becomes of one that fails.

#include <stdexcept>
#include <string>
#include <vector>

#include "Settings/ImportFixture.h"
#include "Testing/CapturedDiagnostics.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Settings/Filters/FormatAttributeFilters.h"
#include "orvane/Settings/Filters/PresetsAttributeFilter.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"
#include "orvane/Settings/TranslatorUpgradeServices.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Joins the unique names in the order of the set, with one space between them. An empty set gives
// "{}".
std::string ShowFeatures(const SharedFeatureIdSet& features) {
    std::string text;
    for (const auto& feature : features) {
        text += (text.empty() ? "" : " ") + feature->GetUniqueName().ToUtf8();
    }
    return "{" + text + "}";
}

/// Writes down "+{gained} -{lost}", and says that each feature gained has become supported.
struct ListOfFeaturesLog : IListOfFeaturesNotifier {
    void PrepareForListOfFeaturesChanges() override {}
    // This overload stays silent, so a line in the log shows that the one with the change set was
    // called.
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet&, const SharedFeatureIdSet&,
                                     bool) override {}
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet& added,
                                     const SharedFeatureIdSet& removed, Changes& changes, bool) override {
        // A line is written even if both sets are empty, so the number of lines is also the number
        // of calls.
        lines.push_back("+" + ShowFeatures(added) + " -" + ShowFeatures(removed));
        for (const auto& feature : added) {
            // What is inserted here goes back to the caller, which is expected to report it as a
            // change of the feature itself.
            changes[FEAT_CHANGE_SUPPORTED_CHANGED].InsertSetting(*feature);
        }
    }

    std::vector<std::string> lines;
};

// The destination here is m_capabilities, whose context carries the log as its notifier. The tests
// compare what that notifier was told with what the feature list cache returns.
class ImportingListsOfFeatures : public ImportFixture {
protected:
    // Reads through the cache and not from the stored list, so a cache that an import left stale
    // would show up.
    static std::string ShowCached(const Settings& settings, const SettingIdentifier& path) {
        return ShowFeatures(settings.GetFeatureListCache().GetFeatureIdSet(settings, path));
    }

    const SettingIdentifier m_supported{FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES};
    ListOfFeaturesLog m_log;
    // Declared after m_log, whose address its context receives, so the log is still alive when
    // these settings are destroyed.
    Settings m_capabilities{MakeContext({.instance = SETTINGS_CAPABILITIES,
                                         .listOfFeaturesNotifier = &m_log,
                                         .allowParentsToBeUnspecifiedOnImport = false})};
};

// Replacing {copies} by {job-name} gains one feature and loses one. Adding and merging gain
// job-name and lose nothing, so the cache then holds both.
TEST_F(ImportingListsOfFeatures, TheNotifierLearnsWhatCameAndWentAndTheCacheFollows) {
    const struct {
        Action action;
        const char* told;
        const char* cached;
    } cases[] = {
        {kReplace, "+{job-name} -{copies}", "{job-name}"},
        {kAdd, "+{job-name} -{}", "{copies job-name}"},
        {kMerge, "+{job-name} -{}", "{copies job-name}"},
    };
    m_source.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_JOB_NAME)});
    for (const auto& [action, told, cached] : cases) {
        // Brings the destination back to {copies} for each case. Setting a list directly leaves no
        // line in the log, so the single line expected below comes from the import.
        m_capabilities.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_COPIES)});
        Import(m_capabilities, AllFeatures(), action);

        // Exchanging empties the log for the next case.
        EXPECT_THAT(std::exchange(m_log.lines, {}), ElementsAre(told));
        EXPECT_EQ(ShowCached(m_capabilities, m_supported), cached);
    }
}

TEST_F(ImportingListsOfFeatures, WhatTheNotifierConcludesIsReported) {
    m_source.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_JOB_NAME)});
    // Registered for this one kind of change, so the VALUE_CHANGED of the list itself is not
    // heard. What arrives stems from the change set that the log filled.
    m_changes.RegisterObserver(m_observer, SETTINGS_CAPABILITIES, FEAT_ANY, FEAT_CHANGE_SUPPORTED_CHANGED,
                               OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Import(m_capabilities, AllFeatures());

    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_JOB_NAME SUPPORTED_CHANGED in CAPABILITIES"));
}

// The list sits in a media collection in the front cover. Replacing takes media-weight-metric away
// and brings media-order-count, and both must arrive in a single line, not as a loss followed by a
// gain.
TEST_F(ImportingListsOfFeatures, AListInsideAResetCollectionLosesItsFeatures) {
    const SettingIdentifier ofMedia(FEAT_FRONT_COVER, FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES);
    m_capabilities.SetListOfFeatureValues(ofMedia, {FeatureId(FEAT_MEDIA_WEIGHT)});
    m_source.SetListOfFeatureValues(ofMedia, {FeatureId(FEAT_MEDIA_ORDER_COUNT)});
    Import(m_capabilities, AllFeatures());

    EXPECT_THAT(m_log.lines, ElementsAre("+{media-order-count} -{media-weight-metric}"));
    EXPECT_EQ(ShowCached(m_capabilities, ofMedia), "{media-order-count}");
}

TEST_F(ImportingListsOfFeatures, TheCacheFollowsWithoutANotifierAndForAStartList) {
    m_source.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_JOB_NAME)});
    m_settings.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_COPIES)});
    // The default arguments replace, hence job-name alone remains. This destination does not
    // report to m_log.
    Import();
    EXPECT_EQ(ShowCached(m_settings, m_supported), "{job-name}");

    // Valid only while the list is the first attribute of its instance, as here, where nothing
    // else was set in either one.
    const auto listOf = [](Settings& settings) -> ListValue& {
        return settings.GetAttributes().GetAttributeByIndex(0).GetValue()->GetListValue();
    };
    m_capabilities.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_COPIES)});
    // Starts at the list and not at the root, so the importer is given the path of the list along
    // with the list itself. Without that path it could not tell which cached entry is affected.
    SettingsImporter(AllFeatures(), m_capabilities, m_supported, false, listOf(m_capabilities))
        .ImportSettings(listOf(m_source), kInternal, kAdd, true);
    EXPECT_EQ(ShowCached(m_capabilities, m_supported), "{copies job-name}");
}

// The filter is applied to the single items of a list: printer-current-time is dropped while
// copies from the same list is kept.
TEST_F(ImportingListsOfFeatures, AFeatureThatTheFilterRejectsIsLeftOut) {
    m_source.SetListOfFeatureValues(m_supported,
                                    std::vector{FeatureId(FEAT_COPIES), FeatureId(FEAT_PRINTER_CURRENT_TIME)});
    Import(m_capabilities,
           std::make_unique<DeviceCapabilitiesAttributeFilter>(m_policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE));

    EXPECT_EQ(Show(m_capabilities, m_supported), "[copies]");
}

TEST_F(ImportingListsOfFeatures, AFailureHalfwayLeavesTheCacheAndTheNotifierUpToDate) {
    struct FailingFilter : CustomAttributeFilter {
        using CustomAttributeFilter::CustomAttributeFilter;
        // A clone has to remain a FailingFilter, or an import working on a clone would not fail.
        std::unique_ptr<AttributeFilter> Clone() const override { return std::make_unique<FailingFilter>(*this); }
        bool IsIncludedForImport(const SettingIdentifier& setting) const override {
            // Lets the item at index 0 through and throws at any other index, so the import breaks
            // off with one item taken over.
            return setting.GetLeafListOfValuesItemIdIndex() == 0 ? true : throw std::runtime_error("second item");
        }
    };
    m_capabilities.SetListOfFeatureValues(m_supported, {FeatureId(FEAT_MEDIA_COL)});
    m_source.SetListOfFeatureValues(m_supported, std::vector{FeatureId(FEAT_COPIES), FeatureId(FEAT_JOB_NAME)});

    EXPECT_THROW(Import(m_capabilities,
                        std::make_unique<FailingFilter>(m_policies, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE,
                                                        DriverVersionAttributes::E_DRIVER_DATA_UNKNOWN_SOURCE,
                                                        AttributeFilter::E_ALLOW_ANY_UNSPECIFIED),
                        kAdd),
                 std::runtime_error);

    // Copies had been added before the failure, so it is reported and cached next to the old
    // media-col. Job-name, the second item, appears in neither.
    EXPECT_THAT(m_log.lines, ElementsAre("+{copies} -{}"));
    EXPECT_EQ(ShowCached(m_capabilities, m_supported), "{copies media-col}");
}

/// Writes down what it is asked, and says that every enabled parent supports copies.
struct SupportedFeatureLog : ISupportedFeatureNotifier {
    // Writes the parent's path, with "~" in front if it is disabled. The list is fetched through
    // the callable only to tell whether it is a list of values, which is one of the two answers.
    // The other is the set of settings, which gains copies below an enabled parent and stays as it
    // is below a disabled one.
    void IdentifyParticipatingSupportedFeaturesInThisParent(const SettingIdentifier& parent, bool isEnabled,
                                                            const FindList& list, const AttributeFilter&,
                                                            SetOfSettingIds& result, bool& isListOfValues) override {
        lines.push_back((isEnabled ? "" : "~") + RecordingObserver::Describe(parent));
        isListOfValues = list()->As<ListOfValues>() != nullptr;
        if (isEnabled) {
            result.InsertSetting({parent, FEAT_COPIES});
        }
    }
    void PrepareForTranslatorImport(SettingsContext&, const AttributeFilter&) override { lines.push_back("prepare"); }
    void CleanUpFollowingTranslatorImport(SettingsContext&, const AttributeFilter&) override {
        lines.push_back("clean up");
    }

    std::vector<std::string> lines;
};

// Attaches the log to the context of m_settings and gives the source a job name. A test can then
// see from the observer whether the job name, the notifier's copies, or both were reported.
class ImportingWithSupportedFeatures : public ImportFixture {
protected:
    ImportingWithSupportedFeatures() {
        m_settings.GetSettingsContext().SetSupportedFeatureNotificationManagerForSettings(m_log);
        m_source.SetStringValue(FEAT_JOB_NAME, L"memo");
        Listen();
    }

    SupportedFeatureLog m_log;
};

// The item FEAT_PAGE_EXCEPTION[0] is not asked about, but the collection inside it is. An
// unspecified proof print is passed as disabled, and so is the media collection in it, although
// only the outer one had its flag cleared. "prepare" comes before the first question and "clean
// up" after the last.
TEST_F(ImportingWithSupportedFeatures, TheNotifierIsAskedAboutEveryListButTheItems) {
    m_source.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 90);
    m_source.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 90);
    m_source.SetIsSpecified(FEAT_PROOF_PRINT, false);
    Import();

    EXPECT_THAT(m_log.lines,
                ElementsAre("prepare", "FEAT_JOB", "FEAT_PAGE_EXCEPTION", "FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COL",
                            "~FEAT_PROOF_PRINT", "~FEAT_PROOF_PRINT/FEAT_MEDIA_COL", "clean up"));
}

// Job-name is among the admitted leaves, yet it is not heard, because the job around it is
// refused. The copies named by the notifier is reported regardless.
TEST_F(ImportingWithSupportedFeatures, ItsAnswerIsReportedEvenWhenTheFilterRefusesTheJob) {
    Import(m_settings, Only({FEAT_JOB_NAME}));

    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

// The action is still the default kReplace, so the different outcome comes from the filter.
// Preparing and cleaning up take place, but no parent is asked in between, and therefore no change
// of copies is heard.
TEST_F(ImportingWithSupportedFeatures, AnImportOfAllFeaturesThatOnlyMergesDoesWithoutIt) {
    Import(m_settings, std::make_unique<PresetsAttributeFilter>(m_policies, IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE));

    EXPECT_THAT(m_log.lines, ElementsAre("prepare", "clean up"));
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_JOB_NAME VALUE_CHANGED"));
}

class ImportingForUpgrade : public ImportFixture {
protected:
    // Built on m_events, the registry at which a test also registers for events. Declared before
    // m_upgraded, whose context points to it, and so destroyed after it.
    TranslatorUpgradeServices m_upgrades{m_events};
    Settings m_upgraded{MakeContext({.upgradeServices = &m_upgrades})};
};

TEST_F(ImportingForUpgrade, OnlyDataFromOutsideReachesTheUpgradeObservers) {
    m_source.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_COPIES}, 1);
    // An unspecified value is used to show that it reaches the upgrade observers too.
    m_source.SetIsSpecified({FEAT_PROOF_PRINT, FEAT_COPIES}, false);
    // The same observer is registered here and for the events, so one record shows the order of
    // both.
    m_upgrades.RegisterUpgradeObserver(m_observer, SETTINGS_CURRENT, FEAT_ANY,
                                       OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    m_events.RegisterObserver(m_observer, EventId(EVENT_ANY), OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    SettingsImporter importer(AllFeatures(), m_upgraded);

    // With internal data the features stay unmentioned and the completion event is all that is
    // heard.
    importer.ImportSettings(m_source, kInternal, kReplace, false);
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE"));

    // The same importer runs again, now with external data. Each imported setting is named first,
    // the parent before its member, then the data is announced as ready for upgrade, and
    // completion comes last.
    importer.ImportSettings(m_source, kExternal, kReplace, false);
    EXPECT_THAT(
        m_observer.Heard(),
        ElementsAre("FEAT_PROOF_PRINT FEATURE_IMPORTED", "FEAT_PROOF_PRINT/FEAT_COPIES FEATURE_IMPORTED",
                    "EVENT_EXTERNAL_DATA_IMPORTED_AND_READY_FOR_UPGRADE", "EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE"));
}

/// The source's list holds text, which the destination's list of integers refuses.
class AFailingImport : public ImportingForUpgrade {
protected:
    // Gives the destination one value that the source lacks and one list that cannot be filled,
    // and the source one value that can be copied. Listening starts last, so the observer hears
    // the import alone.
    AFailingImport() {
        m_upgraded.SetStringValue(FEAT_JOB_NAME, L"memo");
        m_upgraded.SetValue(FEAT_PAGES_PER_SUBSET_SEMTRA, Integers({1}));
        m_source.SetIntegerValue(FEAT_COPIES, 3);
        ListOfValues texts;
        texts.AddAttributeValue(StringValue(L"two"));
        // Added to the attributes directly, and not through a setter of Settings that looks at the
        // syntax of the list.
        m_source.GetAttributes().AddAttribute(FeatureId(FEAT_PAGES_PER_SUBSET_SEMTRA), texts.Clone());
        Listen();
    }
};

// Nothing is rolled back: job-name keeps its text but is unspecified, the list has been emptied
// and not filled again, and copies has arrived. All three changes are reported despite the
// exception, as is the completion of the import.
TEST_F(AFailingImport, ReportsWhatItHadChanged) {
    m_events.RegisterObserver(m_observer, EventId(EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE),
                              OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);

    EXPECT_THROW(Import(m_upgraded, AllFeatures()), CPExceptionAttributeValueTypeMismatch);

    EXPECT_EQ(Show(m_upgraded), "{~job-name=memo, pages-per-subset=[], copies=3}");
    EXPECT_THAT(m_observer.Heard(),
                UnorderedElementsAre("FEAT_JOB_NAME VALUE_CHANGED", "FEAT_PAGES_PER_SUBSET_SEMTRA VALUE_CHANGED",
                                     "FEAT_COPIES VALUE_CHANGED", "EVENT_UPGRADED_IMPORT_OPERATION_COMPLETE"));
}

TEST_F(AFailingImport, RaisesItsOwnFailureAndNotThatOfAnObserver) {
    // Has to exist before the import, as it collects what is reported during it.
    const CapturedDiagnostics diagnostics;
    m_observer.SetReaction([] { throw std::runtime_error("observer"); });

    // The observer throws while the import is already failing. The caller still gets the type
    // mismatch, and the observer's exception goes to the diagnostics, in exactly one report
    // although three values changed.
    EXPECT_THROW(Import(m_upgraded, AllFeatures()), CPExceptionAttributeValueTypeMismatch);
    EXPECT_THAT(diagnostics.Reports(), ElementsAre(testing::HasSubstr("observer")));
}

}  // namespace
}  // namespace orvane
