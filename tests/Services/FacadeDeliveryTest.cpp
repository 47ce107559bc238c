/*
 * Checks when the host's facade delivers changes and events, and which service objects it hands
 * back. A recording observer listens for value changes of two current settings; the tests write
 * those settings directly, ask for delivery, and compare the exact texts that were heard. Several
 * tests hold an object that postpones, defers or silences delivery for as long as it lives, so the
 * order of resets and scope ends is part of what they check. The last tests look at export and at
 * provider registration, where object addresses show which instance came back.
 */
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "Testing/HostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Translators/TranslatorExportSettingsServices.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class FacadeDelivery : public HostFixture {
protected:
    // Both features share one observer, so two changes sent together count as one delivery.
    FacadeDelivery() {
        for (const tagFeatureEnum feature : {FEAT_COPIES, FEAT_SIDES_IMAGED}) {
            Host().RegisterObserver(m_observer, SETTINGS_CURRENT, SettingIdentifier(feature), FEAT_CHANGE_VALUE_CHANGED,
                                    OBSERVER_PRIORITY_FEATURE_DEFAULT);
        }
    }

    /// Writes the current settings directly, so that only the facade decides when the change is delivered.
    void ChangeCopies(std::int32_t copies) {
        Current().SetIntegerValue(FEAT_COPIES, copies);
        // Asks for delivery at once. While a mass set or deferral is held, the change stays
        // pending instead of being heard.
        Host().NotifyObservers();
    }

    // Heard() leaves the record as it is, while TakeHeard() empties it, so tests with several
    // phases take the record between them.
    RecordingObserver m_observer;
};

TEST_F(FacadeDelivery, OnlyTheOutermostMassSetDeliversAndItDeliversOnce) {
    auto outer = Host().PostponeNotificationsForMassSet();
    auto inner = Host().PostponeNotificationsForMassSet();
    ChangeCopies(2);
    Host().GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    // The outer mass set is still held, so the end of the inner one must not let the two pending
    // changes out.
    inner.reset();
    EXPECT_THAT(m_observer.Heard(), IsEmpty());

    // Ends the postponing explicitly while the object still exists; delivery has to happen here
    // and not wait for its destruction.
    outer->StopPostponingNotifications();
    // The order of the two features within one delivery is left open.
    EXPECT_THAT(m_observer.TakeHeard(),
                UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED", "FEAT_SIDES_IMAGED VALUE_CHANGED"));
    // Two settings changed, yet the observer was called once. Taking the texts does not reset this
    // count.
    EXPECT_EQ(m_observer.CountDeliveries(), 1);

    // Stopping and then destroying ends the mass set once: the next change is delivered at once.
    outer.reset();
    ChangeCopies(3);
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(FacadeDelivery, AMassSetResetToItselfGoesOnPostponing) {
    auto massSet = Host().PostponeNotificationsForMassSet();
    ChangeCopies(2);
    // A handle that deleted its old object before storing the new pointer would end the mass set
    // here and keep a dangling pointer. Resetting to the pointer already held must change nothing.
    massSet.reset(massSet.get());
    EXPECT_THAT(m_observer.Heard(), IsEmpty());

    massSet.reset();
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(FacadeDelivery, OnlyTheCurrentSettingsCanBeDeferredOrSilenced) {
    for (const SettingsEnum other : {SETTINGS_DEFAULT, SETTINGS_CAPABILITIES, SETTINGS_ANY}) {
        // Any instance but the current one yields a null object, including the wildcard, so
        // callers must expect null from both calls.
        EXPECT_EQ(Host().DeferSettingsNotifications(other), nullptr);
        EXPECT_EQ(Host().GetDisableSettingsNotificationsAutoPtr(other), nullptr);
    }
    // The refused requests above must leave no deferral or silence behind, so this change is heard
    // normally.
    ChangeCopies(2);
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));

    {
        const auto silence = Host().GetDisableSettingsNotificationsAutoPtr(SETTINGS_CURRENT);
        ChangeCopies(3);
    }
    // The value is already 3, so this write changes nothing. Silence afterwards shows that the
    // change made while silenced was stored, and that it is not delivered late.
    ChangeCopies(3);
    EXPECT_THAT(m_observer.TakeHeard(), IsEmpty());

    {
        const auto deferral = Host().DeferSettingsNotifications(SETTINGS_CURRENT);
        ChangeCopies(4);
        EXPECT_THAT(m_observer.Heard(), IsEmpty());
    }
    // The deferral ended with its scope. Unlike a silenced change, the change to 4 was kept, and
    // this request delivers it once.
    Host().NotifyObservers();
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(FacadeDelivery, ARegistrationWithoutAKindOfChangeHearsAllButTheCreationOfParents) {
    RecordingObserver plain;
    Host().RegisterObserver(plain, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES), OBSERVER_PRIORITY_FEATURE_DEFAULT);
    ChangeCopies(2);
    // The exact match also shows that no second text, such as one for a created parent, came with
    // the value change.
    EXPECT_THAT(plain.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));

    // Names the same instance, path and priority as the registration, which is how the entry is
    // found again.
    Host().UnregisterObserver(plain, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES),
                              OBSERVER_PRIORITY_FEATURE_DEFAULT);
    ChangeCopies(3);
    EXPECT_THAT(plain.Heard(), IsEmpty());
}

TEST_F(FacadeDelivery, AnEventReachesItsOwnObserversAndThoseOfEveryEventAtOnce) {
    RecordingObserver any;
    RecordingObserver undo;
    Host().RegisterObserver(any, EVENT_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    Host().RegisterObserver(undo, EVENT_SETTINGS_UNDO_STATE_CHANGED, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // Held until the test ends, so whatever is heard below got past the postponing: events are
    // delivered at once, unlike setting changes.
    const auto massSet = Host().PostponeNotificationsForMassSet();

    Host().ProcessEvent(EventNotification(EVENT_SETTINGS_UNDO_STATE_CHANGED));
    Host().ProcessEvent(EventNotification(EVENT_SETTINGS_LIST_ITEMS_DELETED));
    // The observer of any event hears both in the order they were sent; the other hears the one
    // kind it asked for.
    EXPECT_THAT(any.Heard(), ElementsAre("EVENT_SETTINGS_UNDO_STATE_CHANGED", "EVENT_SETTINGS_LIST_ITEMS_DELETED"));
    EXPECT_THAT(undo.Heard(), ElementsAre("EVENT_SETTINGS_UNDO_STATE_CHANGED"));

    any.TakeHeard();
    undo.TakeHeard();
    Host().UnregisterObserver(any, EVENT_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    Host().ProcessEvent(EventNotification(EVENT_SETTINGS_UNDO_STATE_CHANGED));
    EXPECT_THAT(any.Heard(), IsEmpty()) << "an observer that left hears no more";
    EXPECT_THAT(undo.Heard(), ElementsAre("EVENT_SETTINGS_UNDO_STATE_CHANGED"));
}

// The host's current settings carry no export services, so no export handler prepares them.
TEST_F(FacadeDelivery, TheSettingsToExportAreTheCurrentOnes) {
    const ListOfFeaturesRef ready =
        Host().GetFeaturesThatAreReadyToExport(IExportSettingsServices::E_EXPORT_JOTIF_TO_FILE);
    // The returned handle is bound to the current instance and to the empty path, which stands for
    // the whole job.
    EXPECT_EQ(ready.GetSettingsInstanceId(), SettingsInstanceId(SETTINGS_CURRENT));
    EXPECT_EQ(ready.GetFeatureIdWithContextRef(), SettingIdentifier());
    IExportSettingsServices& services = Host().GetTranslatorExportSettingsServicesRef();
    EXPECT_EQ(&Host().GetExportSettingsServicesRef(), &services);
}

TEST_F(FacadeDelivery, ServiceProvidersAreAskedForOnlyOnceRegisteredAndTheLastOneCounts) {
    // The call is wrapped in a lambda because the matcher has to run it itself to catch the
    // exception. Nothing is registered yet, so both requests must throw, each with its own type.
    EXPECT_THAT([&] { Host().GetAnnotationServices(); },
                testing::ThrowsMessage<CPExceptionAnnotationServicesObjectNotInitialized>(testing::StartsWith(
                    "Request for an IAnnotationServices-derived object failed! The object was requested before")));
    EXPECT_THROW(Host().GetSavedSettingsServices(), CPExceptionSavedSettingsServicesObjectNotInitialized);

    IAnnotationServices first;
    IAnnotationServices second;
    ISavedSettingsServices saved;
    Host().RegisterAsAnnotationServicesProvider(first);
    Host().RegisterAsAnnotationServicesProvider(second);
    Host().RegisterAsSavedSettingsServicesProvider(saved);
    // Comparing addresses shows that the second registration replaced the first and that the host
    // returns the registered object itself.
    EXPECT_EQ(&Host().GetAnnotationServices(), &second);
    EXPECT_EQ(&Host().GetSavedSettingsServices(), &saved);
}

}  // namespace
}  // namespace orvane
