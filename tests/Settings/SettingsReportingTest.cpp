/*
 * Checks which change reports follow when the flag of a collection changes, when a change is
 * rolled back, and when reports are deferred or suppressed. The fixture fills one parent
 * collection, flushes, and only then attaches an immediate observer, so a test hears just what it
 * causes itself. Some tests also install a notifier that names supported features, which changes
 * what is reported and when. The order of the reports is part of what is checked, as is the split
 * between those heard at once and those that wait for Flush.
 */
#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Settings/ISupportedFeatureNotifier.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr tagFeatureEnum kParent = FEAT_BOOKLET_MAKING;

/// A printer that supports the collation, and nothing else, in every parent.
class CollationEverywhere : public ISupportedFeatureNotifier {
public:
    // Adds one collation path below the parent it is asked about and records the question, so
    // tests can see both the resulting reports and which parents were consulted.
    void IdentifyParticipatingSupportedFeaturesInThisParent(const SettingIdentifier& parent, bool, const FindList& list,
                                                            const AttributeFilter&, SetOfSettingIds& result,
                                                            bool& isListOfValues) override {
        asked.push_back(RecordingObserver::Describe(parent));
        // Only ever raises the flag, so a true set by the caller survives.
        isListOfValues |= list()->GetAttributeValueType() == AVTE_LISTOFVALUES;
        result.InsertSetting({parent, FEAT_COLLATION});
    }
    void PrepareForTranslatorImport(SettingsContext&, const AttributeFilter&) override {}
    void CleanUpFollowingTranslatorImport(SettingsContext&, const AttributeFilter&) override {}

    std::vector<std::string> asked;
};

class SettingsReporting : public SettingsFixture {
protected:
    // The parent gets a specified scalar, an unspecified one and a nested collection, so that
    // tests can tell the effect on each. Flushing before the observer is attached keeps these
    // writes out of what it hears.
    SettingsReporting() {
        m_settings.SetIntegerValue({kParent, FEAT_COPIES}, 2);
        m_settings.SetIsSpecified({kParent, FEAT_JOB_NAME}, false);
        m_settings.SetIntegerValue({kParent, FEAT_FRONT_COVER, FEAT_COPIES}, 1);
        Flush();
        ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }

    // Returns a copy, so later changes to m_settings do not reach it. The parent must exist and
    // hold a collection, since the results are dereferenced unchecked.
    ListOfAttributes CopyParent() const {
        return *m_settings.GetAttributes().FindAttribute(kParent)->GetValue()->As<ListOfAttributes>();
    }

    RecordingObserver m_observer;
    CollationEverywhere m_supported;
};

TEST_F(SettingsReporting, TheSpecifiedDescendantsFollowTheFlagOfTheirParent) {
    m_settings.SetIsSpecified(kParent, false);
    // The members keep their own flags; only the parent gains a tilde. They are reported
    // nonetheless, because what counts for a reader includes the parents. The job name was
    // unspecified before and after, so it is not reported.
    EXPECT_EQ(Show(m_settings, kParent), "~{copies=2, ~job-name=, cover-front={copies=1}}");
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_BOOKLET_MAKING/FEAT_COPIES VALUE_CHANGED",
                                                    "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER VALUE_CHANGED",
                                                    "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER/FEAT_COPIES VALUE_CHANGED",
                                                    "FEAT_BOOKLET_MAKING VALUE_CHANGED"));

    m_settings.SetIsSpecified(kParent, true);
    // On the way back, collections are also announced as specified parents, the inner one before
    // the outer one, and the parent's own change comes last.
    EXPECT_THAT(m_observer.TakeHeard(),
                ElementsAre("FEAT_BOOKLET_MAKING/FEAT_COPIES VALUE_CHANGED",
                            "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER VALUE_CHANGED",
                            "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER/FEAT_COPIES VALUE_CHANGED",
                            "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER PARENT_SPECIFIED_OR_CREATED",
                            "FEAT_BOOKLET_MAKING PARENT_SPECIFIED_OR_CREATED", "FEAT_BOOKLET_MAKING VALUE_CHANGED"));
}

TEST_F(SettingsReporting, InsideAnUnspecifiedParentAFlagChangesNoChildren) {
    m_settings.SetIsSpecified(kParent, false);
    m_observer.TakeHeard();

    // The copies in the cover already count as unspecified through the outer parent, so the
    // cover's own flag is the one thing that changes.
    m_settings.SetIsSpecified({kParent, FEAT_FRONT_COVER}, false);
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER VALUE_CHANGED"));
}

TEST_F(SettingsReporting, WithSupportedFeaturesTheParentComesFirstAndTheyAreDeferred) {
    m_settings.SetIsSpecified(kParent, false);
    // From here on the members to report come from the notifier and no longer from the stored
    // values, which is why collation appears below and copies does not.
    m_settings.GetSettingsContext().SetSupportedFeatureNotificationManagerForSettings(m_supported);
    m_observer.TakeHeard();

    m_settings.SetIsSpecified(kParent, true);
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_BOOKLET_MAKING PARENT_SPECIFIED_OR_CREATED",
                                                    "FEAT_SETTINGS_SEND_DEFERRED_NOTIFICATIONS VALUE_CHANGED",
                                                    "FEAT_BOOKLET_MAKING VALUE_CHANGED"));
    // The members were held back and arrive now, for the parent itself and for the cover nested in
    // it.
    Flush();
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_BOOKLET_MAKING/FEAT_COLLATION VALUE_CHANGED",
                                                "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER/FEAT_COLLATION VALUE_CHANGED",
                                                "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER PARENT_SPECIFIED_OR_CREATED"));
}

TEST_F(SettingsReporting, TheSupportedFeaturesOfAListCoverItsItemsAndEverythingInThem) {
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_FRONT_COVER, FEAT_COPIES}, 1);
    m_settings.SetIntegerValue({FEAT_BOOKLET_MAKING, FEAT_FRONT_COVER, FEAT_COPIES}, 1);
    m_settings.GetSettingsContext().SetSupportedFeatureNotificationManagerForSettings(m_supported);

    m_settings.SetIsSpecified(FEAT_PAGE_EXCEPTION, false);
    // Taking the flag away does not consult the notifier; giving it back does.
    EXPECT_THAT(m_supported.asked, IsEmpty());
    m_settings.SetIsSpecified(FEAT_PAGE_EXCEPTION, true);
    // One question for the list covers item 0 and the cover inside it.
    EXPECT_THAT(m_supported.asked, ElementsAre("FEAT_PAGE_EXCEPTION"));

    // Below a collection that is no list of values, every collection is asked for itself.
    m_supported.asked.clear();
    m_settings.SetIsSpecified(FEAT_BOOKLET_MAKING, false);
    m_settings.SetIsSpecified(FEAT_BOOKLET_MAKING, true);
    EXPECT_THAT(m_supported.asked, ElementsAre("FEAT_BOOKLET_MAKING", "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER"));
}

TEST_F(SettingsReporting, ARollbackIsReportedWithoutDeferral) {
    m_settings.GetSettingsContext().SetSupportedFeatureNotificationManagerForSettings(m_supported);
    // Copies is a scalar, and the back cover below does not exist, so neither call reports
    // anything. The third names a stored collection and is the source of both reports, heard
    // without a Flush.
    m_settings.SendRollbackNotificationsForParentListLogicalSpecifiedStateChange({kParent, FEAT_COPIES});
    m_settings.SendRollbackNotificationsForParentListLogicalSpecifiedStateChange(FEAT_BACK_COVER);
    m_settings.SendRollbackNotificationsForParentListLogicalSpecifiedStateChange({kParent, FEAT_FRONT_COVER});
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER/FEAT_COLLATION VALUE_CHANGED",
                                                "FEAT_BOOKLET_MAKING/FEAT_FRONT_COVER PARENT_SPECIFIED_OR_CREATED"));
}

TEST_F(SettingsReporting, ARollbackThatUnspecifiesAParentAffectsItsMembersDownToManagedParents) {
    // Taken while the parent is still specified; the last call below depends on that.
    const ListOfAttributes before = CopyParent();
    SetOfSettingIds changed;
    m_settings.CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(kParent, before, changed);
    EXPECT_TRUE(changed.IsEmpty());

    m_settings.SetIsSpecified(kParent, false);
    // This copy is taken after the flag went, so before and after are both unspecified and nothing
    // is lost.
    m_settings.CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(kParent, CopyParent(), changed);
    EXPECT_TRUE(changed.IsEmpty());

    // Now the flag went from specified to unspecified. The cover is listed but not the copies
    // inside it, since the walk stops at a managed parent, and the job name was unspecified
    // already.
    m_settings.CalculateNotificationsForChildAttributesNoLongerSpecifiedAfterRollback(kParent, before, changed);
    EXPECT_THAT(changed,
                ElementsAre(SettingIdentifier(kParent, FEAT_COPIES), SettingIdentifier(kParent, FEAT_FRONT_COVER)));
}

TEST_F(SettingsReporting, ADeferredReportWaitsForTheFlushAndASuppressedOneIsLost) {
    m_settings.DisableNotifications();
    // Reports made while notifications are disabled are dropped, not stored: neither this one nor
    // the flag change below turns up after enabling or after the Flush.
    m_settings.ReportSettingChangeDeferred(FEAT_JOB_NAME);
    m_settings.SetIsSpecified(kParent, false);
    m_settings.EnableNotifications();

    m_settings.ReportSettingChangeDeferred(FEAT_COPIES);
    // At this point just the notice about deferred reports is heard; the copies change itself
    // waits for the Flush.
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_SETTINGS_SEND_DEFERRED_NOTIFICATIONS VALUE_CHANGED"));
    Flush();
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(SettingsReporting, AllSettingsAreReportedAsTheWildcard) {
    Settings capabilities(MakeContext({.instance = SETTINGS_CAPABILITIES}));
    // The same observer is attached to a second instance, whose reports carry a suffix, so the two
    // wildcards can be told apart.
    ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, SETTINGS_CAPABILITIES);

    m_settings.ReportAllSettingsChanged();
    capabilities.ReportAllSettingsChanged();
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_ANY VALUE_CHANGED", "FEAT_ANY VALUE_CHANGED in CAPABILITIES"));
}

}  // namespace
}  // namespace orvane
