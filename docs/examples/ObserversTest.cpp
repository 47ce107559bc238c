// The observers of docs/writing-a-host.md, "How long an observer stays": what registering, unregistering and
// destroying an observer mean for what it hears.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/ObserverManager/ObserverPriorityEnum.h"
#include "orvane/Settings/Settings.h"

namespace orvane {
namespace {

/// Keeps the keywords of the settings it hears of, and throws on hearing when told to.
class Heard final : public IObserver {
public:
    // Records the change before it throws, so a throwing observer still shows what reached it. The
    // tests of throwing observers count on this when they expect "copies" from the one that threw.
    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [this](const FeatureChangeNotification& change) {
            // The keyword form gives the text that the tests compare with, "copies" for
            // FEAT_COPIES.
            m_heard.push_back(change.GetSettingIdWithContext()
                                  .GetDumpDisplayString(/*verbose=*/false, /*keywordForm=*/true)
                                  .ToUtf8());
        });
        if (m_throws == Throws::kStandardException) {
            throw std::runtime_error("the dialog is gone");
        }
        if (m_throws == Throws::kAnythingElse) {
            // Throws an int, which a handler for std::exception does not catch. That difference is
            // what the last test is about.
            throw kGone;
        }
    }

    enum class Throws { kNothing, kStandardException, kAnythingElse };
    static constexpr int kGone = 1;

    // Stays in force for every later delivery until it is called again, not just for the next one.
    void ThrowOnHearing(Throws what) { m_throws = what; }

    /// What it heard since the last call, "nothing" when it heard nothing.
    std::string Take() {
        std::string heard;
        // The exchange moves the list out and leaves an empty one behind, so each call reports
        // only what is new. Two entries of "copies" come back as "copies copies", which lets a
        // test count deliveries.
        for (const std::string& setting : std::exchange(m_heard, {})) {
            heard += (heard.empty() ? "" : " ") + setting;
        }
        return heard.empty() ? "nothing" : heard;
    }

private:
    std::vector<std::string> m_heard;
    Throws m_throws = Throws::kNothing;
};

// The priority is left to the caller because it is part of what identifies a registration: the
// same observer can be registered for the same setting at two priorities.
void Listen(example::OfficePrinterHost& host, Heard& observer, std::uint32_t priority) {
    // [snippet register-copies]
    host.RegisterObserver(observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES), FEAT_CHANGE_VALUE_CHANGED,
                          priority);
    // [end snippet register-copies]
}

// Mirrors Listen argument for argument and undoes it only when given the same priority.
void StopListening(example::OfficePrinterHost& host, Heard& observer, std::uint32_t priority) {
    // [snippet unregister-copies]
    host.UnregisterObserver(observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES), FEAT_CHANGE_VALUE_CHANGED,
                            priority);
    // [end snippet unregister-copies]
}

// Sets the value through the host's feature reference, which delivers to the observers by itself
// unless notifications are postponed. The tests pass a different number each time on one host, so
// that each call is a real change.
void SetCopies(example::OfficePrinterHost& host, std::int32_t copies) {
    host.GetIntegerFeature(FEAT_COPIES).SetValue(copies);
}

TEST(Observers, AnUnregistrationNamesThePriorityOfTheRegistrationAndAtLeastItsKindOfChange) {
    example::OfficePrinterHost host;
    Heard dialog;
    Listen(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // Everything but the priority matches the registration, so nothing is removed and the change
    // to 2 copies is still heard.
    host.UnregisterObserver(dialog, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES), FEAT_CHANGE_VALUE_CHANGED,
                            OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    SetCopies(host, 2);
    EXPECT_EQ(dialog.Take(), "copies");
    StopListening(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    SetCopies(host, 3);
    EXPECT_EQ(dialog.Take(), "nothing");

    // Without a kind of change the call stands for every kind but one, and so takes the value changes too.
    Listen(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    host.UnregisterObserver(dialog, SETTINGS_CURRENT, SettingIdentifier(FEAT_COPIES),
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    SetCopies(host, 4);
    EXPECT_EQ(dialog.Take(), "nothing");
}

TEST(Observers, AnObserverNeedNotUnregisterBeforeItGoesNorOutliveTheHost) {
    example::OfficePrinterHost host;
    // Held by pointer so that the observer can be destroyed at a chosen moment while the host
    // lives on.
    auto gone = std::make_unique<Heard>();
    Listen(host, *gone, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // A second registration at another priority, so that destroying the observer has to end both.
    Listen(host, *gone, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    gone.reset();
    SetCopies(host, 2);  // reaches nobody, and harms nobody

    // Declared outside the block, so it is still there after its host has been destroyed, and what
    // it heard can be read then.
    Heard outlives;
    {
        example::OfficePrinterHost shortLived;
        Listen(shortLived, outlives, OBSERVER_PRIORITY_FEATURE_DEFAULT);
        SetCopies(shortLived, 2);
    }
    EXPECT_EQ(outlives.Take(), "copies");
}

TEST(Observers, AnObserverUnregisteredAfterAChangeStillHearsWhatWaitsForIt) {
    example::OfficePrinterHost host;
    Heard dialog;
    Listen(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    {
        // Notifications are held back for as long as this object lives, so it needs a name: a
        // temporary would end at once. Leaving the block releases the change, by which time the
        // observer has been unregistered.
        const auto holdBack = host.PostponeNotificationsForMassSet();
        SetCopies(host, 2);
        StopListening(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }
    // The change was made while the observer was registered, and that decides who hears it, not
    // the moment of delivery.
    EXPECT_EQ(dialog.Take(), "copies");
    SetCopies(host, 3);
    EXPECT_EQ(dialog.Take(), "nothing");

    // A write straight to the settings waits for the next delivery.
    Listen(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    host.GetCurrentSettings().SetIntegerValue(SettingIdentifier(FEAT_COPIES), 4);
    StopListening(host, dialog, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    host.NotifyObservers();
    EXPECT_EQ(dialog.Take(), "copies");
}

TEST(Observers, AnImmediateObserverThatThrowsEndsTheDeliveryAndTheObserversAfterItMissTheChange) {
    example::OfficePrinterHost host;
    Heard first;
    Heard second;
    Heard staged;
    // The first two share a priority and are reached in the order of their registration, so the
    // one that throws comes before the second. The third waits at a later stage.
    Listen(host, first, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Listen(host, second, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Listen(host, staged, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    first.ThrowOnHearing(Heard::Throws::kStandardException);

    // The exception comes out of the call that set the value, yet the copies stay at 2: a failed
    // delivery does not take the change back.
    EXPECT_THROW(SetCopies(host, 2), std::runtime_error);
    std::int32_t copies = 0;
    host.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    EXPECT_EQ(copies, 2);
    // Another delivery does not make up for the broken one, so the second and the staged observer
    // still have nothing.
    host.NotifyObservers();
    EXPECT_EQ(first.Take(), "copies");
    EXPECT_EQ(second.Take(), "nothing");
    EXPECT_EQ(staged.Take(), "nothing");

    // An observer of any setting is reached after those of the setting, whose staged observers then hear as before.
    example::OfficePrinterHost later;
    Heard ofAnySetting;
    ofAnySetting.ThrowOnHearing(Heard::Throws::kStandardException);
    // Registered before the staged observer and at the immediate priority, it still does not keep
    // that one from hearing, because the setting's own observers have been reached by the time it
    // throws.
    later.RegisterObserver(ofAnySetting, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_VALUE_CHANGED,
                           OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Listen(later, staged, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EXPECT_THROW(SetCopies(later, 2), std::runtime_error);
    later.NotifyObservers();
    EXPECT_EQ(staged.Take(), "copies");
}

TEST(Observers, AnObserverThatThrowsAnythingButAStandardExceptionLosesItsRegistrationAndTheOthersHear) {
    example::OfficePrinterHost host;
    Heard first;
    Heard second;
    Listen(host, first, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    Listen(host, second, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    first.ThrowOnHearing(Heard::Throws::kAnythingElse);

    // No exception leaves this call although the first observer throws, and the second is still
    // reached. The change to 3 then finds only the second registered, hence one entry against two.
    SetCopies(host, 2);
    SetCopies(host, 3);
    EXPECT_EQ(first.Take(), "copies");
    EXPECT_EQ(second.Take(), "copies copies");
}

}  // namespace
}  // namespace orvane
