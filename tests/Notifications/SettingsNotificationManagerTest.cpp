/*
 * Follows setting changes from the report to the observers through suppression, deferral, release
 * and revocation. A direct report is staged in the observer manager and heard at the next flush,
 * or at once by immediate observers. A deferred one waits in the settings manager; when the
 * outermost deferral ends, a marker change is staged, and the manager, itself an observer of that
 * marker, releases what it holds on receiving it. Much of the expected order follows from that
 * detour, and the later tests check that it survives copying, a switch of observer manager and
 * exceptions.
 */
#include "orvane/Notifications/SettingsNotificationManager.h"

#include <stdexcept>

#include "Notifications/NotificationManagerFixture.h"
#include "Testing/CapturedDiagnostics.h"
#include "orvane/Notifications/DisableSettingsNotifications.h"
#include "orvane/Notifications/IStatusFeatureManager.h"
#include "orvane/Notifications/SettingsNotificationRevoker.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* kCopiesChanged = "FEAT_COPIES VALUE_CHANGED";
constexpr const char* kSidesChanged = "FEAT_SIDES_IMAGED VALUE_CHANGED";

// Its implicit copy constructor and assignment are public and use those of the base, which lets
// the tests copy and assign managers.
class CopyableManager : public SettingsNotificationManager {
public:
    using SettingsNotificationManager::SettingsNotificationManager;
};

// Writes into the same log as the recording observers, so a test can see the order between a
// status call and a delivery. The log is held by reference and must outlive this object.
class LoggingStatusFeatures : public IStatusFeatureManager {
public:
    explicit LoggingStatusFeatures(RecordingObserver::Lines& log) : m_log(log) {}

    void ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(const SettingsInstanceId&,
                                                                  const SetOfSettingIds& changed) override {
        m_log.push_back("status: a set of " + std::to_string(changed.GetSize()));
    }
    void ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(const SettingsInstanceId&,
                                                                  const SettingIdentifier& changed) override {
        m_log.push_back("status: " + RecordingObserver::Describe(changed));
    }

private:
    RecordingObserver::Lines& m_log;
};

using UnobservedSettings = NotificationManagerFixture;

class SettingsNotifications : public NotificationManagerFixture {
protected:
    SettingsNotifications() { Observe(m_observer, {FEAT_COPIES, FEAT_SIDES_IMAGED}); }

    // The deferral ends on return, which stages the marker; the change itself goes out at the next
    // flush. Inside an outer deferral or a suppression the same call releases nothing.
    static void ReportDeferred(SettingsNotificationManager& manager, const SettingIdentifier& setting) {
        const SettingsNotificationsDeferrer deferral(manager);
        manager.ReportSettingChange(setting, FEAT_CHANGE_VALUE_CHANGED);
    }

    // At immediate priority the observer hears the marker as soon as a deferral ends, without a
    // flush, so tests can count markers or throw from that point.
    void ObserveMarkerAtOnce(IObserver& observer) {
        Observe(observer, {FEAT_SETTINGS_SEND_DEFERRED_NOTIFICATIONS}, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
};

TEST_F(UnobservedSettings, DropTheirReportsUntilADeferralMakesTheManagerAnObserver) {
    EXPECT_FALSE(m_manager.AreNotificationsEnabled());
    EXPECT_FALSE(m_manager.HelperOnly_AreNotificationsExplicitlyDisabled());
    Report(FEAT_COPIES);
    {
        // From here the manager observes its own marker, so the second report is kept although
        // nobody watches that setting yet. The first was dropped for good, and registering an
        // observer later does not bring it back.
        const SettingsNotificationsDeferrer deferral(m_manager);
        Report(FEAT_SIDES_IMAGED);
    }
    Observe(m_observer, {FEAT_COPIES, FEAT_SIDES_IMAGED});
    EXPECT_THAT(Flush(), ElementsAre(kSidesChanged));
}

TEST_F(SettingsNotifications, AParentListWithoutAnItemIsReportedWithItemZero) {
    const SettingIdentifier media(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL);
    Observe(m_observer, {{FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}});

    // Without an index the parent list means item 0, and the report is stored in that form. Single
    // and set reports must agree on this, or an observer of item 0 would miss one of them.
    Report(media);
    const SetOfSettingIds set = SetOf({media, FEAT_COPIES});
    m_manager.ReportSettingsChanged(set, FEAT_CHANGE_STATE_CHANGED);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COL VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COL STATE_CHANGED",
                                              "FEAT_COPIES STATE_CHANGED"));

    ReportDeferred(m_manager, media);
    EXPECT_TRUE(m_manager.DeferredNotificationExists(media, FEAT_CHANGE_VALUE_CHANGED));
    EXPECT_TRUE(
        m_manager.DeferredNotificationExists({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}, FEAT_CHANGE_VALUE_CHANGED));
    // The lookup accepts either spelling of the setting but takes the kind literally: ANY does not
    // find the deferred VALUE_CHANGED.
    EXPECT_FALSE(m_manager.DeferredNotificationExists(media, FEAT_CHANGE_ANY));
}

TEST_F(SettingsNotifications, SuppressionNestsAndDropsEvenWhatWouldBeDeferred) {
    // An enable without a matching disable must count for nothing. Were it banked, the outer guard
    // would merely cancel it and the changes of FEAT_COPIES would get through.
    m_manager.EnableNotifications();
    {
        const DisableSettingsNotifications outer(m_manager);
        { const DisableSettingsNotifications inner(m_manager); }
        Report(FEAT_COPIES);
        m_manager.ReportSettingsChanged(SetOf({FEAT_COPIES}), FEAT_CHANGE_VALUE_CHANGED);
        // Suppression acts when the change is reported, not when it is released. Otherwise this
        // one would surface in the flush below, after the silence has ended.
        ReportDeferred(m_manager, FEAT_COPIES);
    }
    Report(FEAT_SIDES_IMAGED);
    EXPECT_THAT(Flush(), ElementsAre(kSidesChanged));
}

TEST_F(SettingsNotifications, TheOutermostDeferralIsReleasedAfterTheEarlierObserversOfTheSameFlush) {
    RecordingObserver::Lines log;
    RecordingObserver immediate("immediate", log), early("early", log), late("late", log);
    Observe(immediate, {FEAT_COPIES}, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Observe(early, {FEAT_COPIES, FEAT_SIDES_IMAGED, FEAT_MS_ORIENTATION}, OBSERVER_PRIORITY_DELAYED);
    Observe(late, {FEAT_COPIES, FEAT_MS_ORIENTATION}, OBSERVER_PRIORITY_FEATURE_READ_ONLY);
    // Ending a deferral that was never begun must not unbalance the count, or the one opened next
    // would not hold.
    m_manager.EndDeferredNotifications();
    {
        const SettingsNotificationsDeferrer deferral(m_manager);
        Report(FEAT_COPIES);
        // The inner deferral ends here without releasing anything, and the repeated change of
        // FEAT_COPIES is later heard once.
        ReportDeferred(m_manager, FEAT_COPIES);
        m_manager.ReportSettingsChanged(SetOf({FEAT_SIDES_IMAGED}), FEAT_CHANGE_STATE_CHANGED);
        Flush();
    }
    Report(FEAT_MS_ORIENTATION);
    EXPECT_THAT(log, IsEmpty());

    Flush();
    // The manager's turn at the marker falls between early and late. So early first hears the
    // directly staged orientation, then the release reaches immediate at once and early a second
    // time. The turn of late comes after that, and it gets both changes in one delivery.
    EXPECT_THAT(log, ElementsAre("early: FEAT_MS_ORIENTATION VALUE_CHANGED", "immediate: FEAT_COPIES VALUE_CHANGED",
                                 "early: FEAT_COPIES VALUE_CHANGED, FEAT_SIDES_IMAGED STATE_CHANGED",
                                 "late: FEAT_COPIES VALUE_CHANGED, FEAT_MS_ORIENTATION VALUE_CHANGED"));
}

TEST_F(SettingsNotifications, ADeferralThatCollectsNothingSendsNoMarker) {
    RecordingObserver marker;
    ObserveMarkerAtOnce(marker);
    { const SettingsNotificationsDeferrer deferral(m_manager); }
    EXPECT_EQ(marker.CountDeliveries(), 0);
    ReportDeferred(m_manager, FEAT_COPIES);
    EXPECT_EQ(marker.CountDeliveries(), 1);
}

// A change that is both deferred and reported directly is heard once, whether the direct report is
// a single setting or a set.
TEST_F(SettingsNotifications, ADirectReportOvertakesItsDeferredTwin) {
    ReportDeferred(m_manager, FEAT_COPIES);
    ReportDeferred(m_manager, FEAT_SIDES_IMAGED);
    Report(FEAT_COPIES);
    m_manager.ReportSettingsChanged(SetOf({FEAT_SIDES_IMAGED}), FEAT_CHANGE_VALUE_CHANGED);
    EXPECT_THAT(Flush(), UnorderedElementsAre(kCopiesChanged, kSidesChanged));
}

TEST_F(SettingsNotifications, AMarkerThatMeetsANewDeferralLeavesTheReleaseToIt) {
    ReportDeferred(m_manager, FEAT_COPIES);
    {
        const SettingsNotificationsDeferrer deferral(m_manager);
        // The marker of the first deferral arrives while the second is open, so the manager
        // releases nothing. The second collects nothing itself, but its end must still send a
        // marker, because FEAT_COPIES is waiting.
        EXPECT_THAT(Flush(), IsEmpty());
    }
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged));
}

TEST_F(SettingsNotifications, AnObserverMayDeferOrSwitchManagersDuringARelease) {
    RecordingObserver immediate;
    Observe(immediate, {FEAT_COPIES}, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);

    // The reaction opens and ends a deferral in the middle of a release. Its change must neither
    // disturb the one being released nor wait for another flush. It cannot loop, as this observer
    // does not watch FEAT_SIDES_IMAGED.
    immediate.SetReaction([&] { ReportDeferred(m_manager, FEAT_SIDES_IMAGED); });
    ReportDeferred(m_manager, FEAT_COPIES);
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged, kSidesChanged));

    // Setting the manager already in use during a release must not lose the change on its way out.
    immediate.SetReaction([&] { m_manager.SetObserverManagerToUse(m_changes); });
    ReportDeferred(m_manager, FEAT_COPIES);
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged));
}

TEST_F(SettingsNotifications, WithADebuggerImmediateObserversAlsoHearADeferredChangeAtOnce) {
    RecordingObserver debugger;
    Observe(debugger, {FEAT_COPIES}, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    // With a debugger registered, a deferred change goes to immediate observers straight away and
    // is still held for the others, which hear it after the release.
    m_manager.FeatureChangeDebuggerIsRegistered();
    {
        const SettingsNotificationsDeferrer deferral(m_manager);
        Report(FEAT_COPIES);
        EXPECT_THAT(debugger.Heard(), ElementsAre(kCopiesChanged));
        EXPECT_THAT(Flush(), IsEmpty());
    }
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged));
}

TEST_F(SettingsNotifications, StatusFeaturesHearOfValueChangesJustBeforeTheyAreSent) {
    RecordingObserver::Lines log;
    RecordingObserver immediate("immediate", log);
    Observe(immediate, {FEAT_COPIES}, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    LoggingStatusFeatures status(log);
    m_manager.SetStatusFeatureManagerForSettings(&status);

    Report(FEAT_COPIES);
    m_manager.ReportSettingChange(FEAT_SIDES_IMAGED, FEAT_CHANGE_STATE_CHANGED);
    m_manager.ReportSettingsChanged(SetOf({}), FEAT_CHANGE_VALUE_CHANGED);
    ReportDeferred(m_manager, FEAT_SIDES_IMAGED);
    // Of the four reports, only the first reaches the status features: a state change and an empty
    // set do not concern them, and the deferred value change is passed on at its release, as a
    // set.
    EXPECT_THAT(log, ElementsAre("status: FEAT_COPIES", "immediate: FEAT_COPIES VALUE_CHANGED"));

    log.clear();
    Flush();
    EXPECT_THAT(log, ElementsAre("status: a set of 1"));
}

TEST_F(SettingsNotifications, RevokingTakesBackTheCoveredKindsBothStagedAndDeferred) {
    SettingsNotificationManager defaults(SETTINGS_DEFAULT, m_changes, m_events);
    const auto reportEverything = [&] {
        m_manager.ReportSettingsChanged(SetOf({FEAT_COPIES, FEAT_SIDES_IMAGED}), FEAT_CHANGE_STATE_CHANGED);
        ReportDeferred(m_manager, FEAT_COPIES);
    };

    reportEverything();
    defaults.ReportSettingChange(FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED);
    // ANY takes back both the staged state change and the deferred value change of FEAT_COPIES.
    // The default settings stage into the same observer manager, and their equal change must stay.
    m_manager.RevokeNotificationsForSettings(SetOf({FEAT_COPIES}), FEAT_CHANGE_ANY);
    EXPECT_THAT(Flush(),
                UnorderedElementsAre("FEAT_SIDES_IMAGED STATE_CHANGED", "FEAT_COPIES VALUE_CHANGED in DEFAULT"));

    reportEverything();
    // The kind limits the revocation: both staged state changes go, while the deferred value
    // change remains and is released by the flush.
    m_manager.RevokeNotificationsForSettings(SetOf({FEAT_COPIES, FEAT_SIDES_IMAGED}), FEAT_CHANGE_STATE_CHANGED);
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged));

    reportEverything();
    SetOf({FEAT_COPIES, FEAT_SIDES_IMAGED}).ForEach(SettingsNotificationRevoker(m_manager, FEAT_CHANGE_ANY));
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged)) << "a revoker leaves what is deferred";
}

// The original is silenced and has an open deferral holding FEAT_SIDES_IMAGED. Had the copy taken
// over either state, its own change would not be heard; had it taken over the held change, that
// would be heard too.
TEST_F(SettingsNotifications, ACopyStartsAfreshAndReleasesItsOwnDeferrals) {
    CopyableManager original(SETTINGS_CURRENT, m_changes, m_events);
    const SettingsNotificationsDeferrer deferral(original);
    original.ReportSettingChange(FEAT_SIDES_IMAGED, FEAT_CHANGE_VALUE_CHANGED);
    // This must follow the report above, which would otherwise be dropped instead of held.
    const DisableSettingsNotifications silence(original);

    CopyableManager copy = original;
    ReportDeferred(copy, FEAT_COPIES);
    EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged));
}

// After an assignment the target must observe the marker of its new instance in its new observer
// manager. The three targets start out observing no marker, that of another instance, and that of
// another manager. If the source's or the target's old registration were taken as still good, the
// marker would reach nobody and the flush would be empty.
TEST_F(SettingsNotifications, AnAssignedManagerReleasesItsDeferralsWhateverItWasBefore) {
    FeatureChangeObserverManager otherChanges(L"other");
    CopyableManager source(SETTINGS_CURRENT, m_changes, m_events);
    { const SettingsNotificationsDeferrer deferral(source); }

    CopyableManager neverDeferred(SETTINGS_CURRENT, m_changes, m_events);
    CopyableManager ofAnotherInstance(SETTINGS_TEMP, m_changes, m_events);
    CopyableManager ofAnotherManager(SETTINGS_CURRENT, otherChanges, m_events);
    { const SettingsNotificationsDeferrer first(ofAnotherInstance), second(ofAnotherManager); }

    for (CopyableManager* target : {&neverDeferred, &ofAnotherInstance, &ofAnotherManager}) {
        *target = source;
        ReportDeferred(*target, FEAT_COPIES);
        EXPECT_THAT(Flush(), ElementsAre(kCopiesChanged));
    }
}

TEST_F(SettingsNotifications, ANewObserverManagerGetsOnlyTheRestOfAnOpenDeferral) {
    FeatureChangeObserverManager otherChanges(L"other");
    otherChanges.RegisterObserver(m_observer, SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_DELAYED);
    otherChanges.RegisterObserver(m_observer, SETTINGS_CURRENT, FEAT_SIDES_IMAGED, FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_DELAYED);
    {
        const SettingsNotificationsDeferrer deferral(m_manager);
        Report(FEAT_COPIES);
        // The switch discards what was deferred so far, so FEAT_COPIES is heard through neither
        // manager. The deferral itself stays open and sends the rest to the new one.
        m_manager.SetObserverManagerToUse(otherChanges);
        Report(FEAT_SIDES_IMAGED);
    }
    EXPECT_THAT(Flush(), IsEmpty());
    otherChanges.NotifyObservers();
    EXPECT_THAT(m_observer.Heard(), ElementsAre(kSidesChanged));
}

TEST_F(SettingsNotifications, AFailureAtTheEndOfADeferralIsRaisedByAStopAndReportedByTheDestructor) {
    const CapturedDiagnostics diagnostics;
    RecordingObserver marker;
    ObserveMarkerAtOnce(marker);
    marker.SetReaction([] { throw std::runtime_error("out of toner"); });
    {
        SettingsNotificationsDeferrer deferral(m_manager);
        Report(FEAT_COPIES);
        // The exception goes to the caller here, and the deferral still counts as stopped, so its
        // destructor does not report the failure a second time.
        EXPECT_THROW(deferral.StopDeferringNotifications(), std::runtime_error);
    }
    EXPECT_THAT(diagnostics.Reports(), IsEmpty());

    // This time the destructor ends the deferral. An exception leaving it would terminate the
    // program, so it is turned into a diagnostic, and the deferral is closed all the same.
    ReportDeferred(m_manager, FEAT_SIDES_IMAGED);
    EXPECT_THAT(diagnostics.Reports(), ElementsAre(HasSubstr("out of toner")));
    EXPECT_FALSE(m_manager.AreNotificationsBeingDeferred());

    // Neither failure lost its change: once the marker's observer is quiet, an empty deferral and
    // a flush deliver both.
    marker.SetReaction([] {});
    { const SettingsNotificationsDeferrer deferral(m_manager); }
    EXPECT_THAT(Flush(), UnorderedElementsAre(kCopiesChanged, kSidesChanged));
}

}  // namespace
}  // namespace orvane
