/*
 * Checks how changes of features travel from AddNotification through a queue to the observers that
 * NotifyObservers calls. A registration names a settings instance, a setting path and a kind of
 * change, and each of the three can be a wildcard. Most tests go through the fixture: Observe
 * registers, Send queues and Flush delivers and returns the lines heard. Observers with immediate
 * priority are told while the change is being added, without a flush. Some tests count deliveries
 * or compare them with a plain scan, since the manager may take shortcuts that must not alter the
 * result.
 */
#include "orvane/Notifications/FeatureChangeObserverManager.h"

#include <deque>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/RecordingObserver.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr FeatureChangeEnum kValue = FEAT_CHANGE_VALUE_CHANGED;

// ColorOfPage(7) is the path that observers log as FEAT_PAGE_EXCEPTION[7]/FEAT_MEDIA_COLOR.
SettingIdentifier ColorOfPage(int item) {
    return {FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COLOR};
}

// The framework makes a new fixture for each test, so registrations and queued changes do not
// carry over.
class FeatureChanges : public testing::Test {
protected:
    void Observe(const SettingsInstanceId& instance, const SettingIdentifier& setting, const FeatureChangeId& change) {
        manager.RegisterObserver(observer, instance, setting, change, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    }
    void Send(const SettingIdentifier& setting, FeatureChangeEnum change = kValue,
              SettingsEnum instance = SETTINGS_CURRENT) {
        manager.AddNotification(instance, setting, change, /*immediateOnly=*/false);
    }
    // The lines are taken out of the observer, so the next flush returns only what was heard
    // since.
    RecordingObserver::Lines Flush() {
        manager.NotifyObservers();
        return observer.TakeHeard();
    }

    // Members are destroyed in reverse order, so the observer goes before the manager it is
    // registered with. The tests with local observers keep the same order.
    FeatureChangeObserverManager manager{"Changes"};
    RecordingObserver observer;
};

TEST_F(FeatureChanges, AreReadFromABundleInTheOrderOfAHashThatIsTheSameEverywhere) {
    // The hashes are literals because the order of delivery below depends on them; a change in the
    // hash would reorder what observers hear.
    EXPECT_EQ(FeatureChangeObserverSubject(SETTINGS_CURRENT, FEAT_COPIES, kValue).GetHashValue(), 1656863177u);
    EXPECT_EQ(
        FeatureChangeObserverSubject(SETTINGS_CAPABILITIES, FEAT_COPIES, FEAT_CHANGE_SUPPORTED_CHANGED).GetHashValue(),
        645263818u);

    SetOfSettingIds settings;
    // FEAT_COPIES is inserted first and heard last, so neither insertion nor the order of this
    // list decides.
    for (const tagFeatureEnum feature : {FEAT_COPIES, FEAT_MEDIA_COLOR, FEAT_MEDIA_TYPE, FEAT_PAGE_EXCEPTION}) {
        settings.InsertSetting(feature);
    }
    Observe(SETTINGS_CURRENT, FEAT_ANY, kValue);
    manager.AddNotification(SETTINGS_CURRENT, settings, kValue, /*immediateOnly=*/false);
    EXPECT_THAT(Flush(), ElementsAre("FEAT_MEDIA_COLOR VALUE_CHANGED", "FEAT_MEDIA_TYPE VALUE_CHANGED",
                                     "FEAT_PAGE_EXCEPTION VALUE_CHANGED", "FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(FeatureChanges, OfACapabilityAreThoseOfItsFeature) {
    // A changed value of some job capabilities is reported as a kind of its own, such as
    // SUPPORTED_FEATURES_CHANGED. Another kind passes unchanged, as the imported feature shows,
    // and so does a changed value of FEAT_COPIES. The last row also shows a lone colour reported
    // under its full path.
    const struct {
        SettingIdentifier capability;
        FeatureChangeEnum reported;
        const char* heard;
    } cases[] = {
        {{FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES}, kValue, "FEAT_JOB SUPPORTED_FEATURES_CHANGED"},
        {{FEAT_JOB, CAPTYPE_REQUIRED_FEATURES}, kValue, "FEAT_JOB REQUIRED_FEATURES_CHANGED"},
        {{FEAT_JOB, CAPTYPE_USER_DEFINABLE}, kValue, "FEAT_JOB USER_DEFINABLE_FEATURES_CHANGED"},
        {{FEAT_JOB, CAPTYPE_USER_DEFINABLE}, FEAT_CHANGE_FEATURE_IMPORTED, "FEAT_JOB FEATURE_IMPORTED"},
        {{FEAT_COPIES, CAPTYPE_INT_RANGE}, kValue, "FEAT_COPIES VALUE_CHANGED"},
        {{FEAT_MEDIA_COLOR, CAPTYPE_SUPPORTED_VALUES},
         FEAT_CHANGE_SUPPORTED_CHANGED,
         "FEAT_MEDIA_COL/FEAT_MEDIA_COLOR SUPPORTED_CHANGED"},
    };
    for (const auto& [capability, reported, heard] : cases) {
        // Registrations pile up over the cases, so hearing exactly one line also shows that those
        // of earlier cases do not match.
        Observe(SETTINGS_CURRENT, capability, reported);
        Send(capability, reported);
        EXPECT_THAT(Flush(), ElementsAre(heard));
    }
}

TEST_F(FeatureChanges, AWildcardInstanceOrKindStandsForARegistrationForEach) {
    const auto sendAll = [&] {
        // The loops include the wildcards and the end marker. Sending those reaches nobody, which
        // is why the counts below are products of the 9 concrete instances and 12 concrete kinds.
        for (int instance = SETTINGS_ANY; instance <= SETTINGS_TEMP; ++instance) {
            for (int change = FEAT_CHANGE_ANY; change <= FEAT_CHANGE_NO_MORE_FEAT_CHANGES; ++change) {
                Send(FEAT_COPIES, FeatureChangeEnum{change}, SettingsEnum{instance});
            }
        }
        return Flush();
    };
    const auto unregister = [&](SettingsEnum instance, FeatureChangeEnum change) {
        manager.UnregisterObserver(observer, instance, FEAT_COPIES, change, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    };
    Observe(SETTINGS_ANY, FEAT_COPIES, FEAT_CHANGE_ANY);
    EXPECT_THAT(sendAll(), SizeIs(9 * 12));
    // This takes 11 of the 12 kinds from one instance: 108 - 11 = 97 remain.
    unregister(SETTINGS_TEMP, FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED);
    EXPECT_THAT(sendAll(), SizeIs(9 * 12 - 11));
    // The value change goes from the other 8 instances, which keep 11 kinds each. The temporary
    // instance had lost it already and keeps its single kind: 8 * 11 + 1 = 89.
    unregister(SETTINGS_ANY, kValue);
    EXPECT_THAT(sendAll(), SizeIs(8 * 11 + 1));
    // Removing with wildcards must cope with parts that are already gone and leave nothing behind.
    unregister(SETTINGS_ANY, FEAT_CHANGE_ANY);
    EXPECT_FALSE(manager.HasObservers());

    // The same registration works again on the emptied manager, this time removed with the very
    // wildcard it was made with.
    Observe(SETTINGS_ANY, FEAT_COPIES, kValue);
    EXPECT_THAT(sendAll(), SizeIs(9));
    unregister(SETTINGS_ANY, kValue);
    EXPECT_FALSE(manager.HasObservers());
}

TEST(FeatureChangesThatNobodyObservedYet, ReachALaterRegistrationAsAnyOther) {
    // Every concrete instance and kind of change of two settings: 9 instances and 12 kinds each.
    const auto sendAll = [](FeatureChangeObserverManager& manager, RecordingObserver& observer) {
        for (const SettingIdentifier& setting : {SettingIdentifier(FEAT_COPIES), ColorOfPage(3)}) {
            for (int instance = SETTINGS_CURRENT; instance <= SETTINGS_TEMP; ++instance) {
                for (int change = FEAT_CHANGE_STATE_CHANGED; change < FEAT_CHANGE_NO_MORE_FEAT_CHANGES; ++change) {
                    // This wildcard lies in the middle of the range of kinds and has to be skipped
                    // to leave 12 concrete ones.
                    if (change != FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED) {
                        manager.AddNotification(SettingsEnum{instance}, setting, FeatureChangeEnum{change},
                                                /*immediateOnly=*/false);
                    }
                }
            }
        }
        manager.NotifyObservers();
        return observer.TakeHeard();
    };
    // By the three parts, or with one subject: through this manager, or through what every manager offers.
    enum class Registering { kByParts, kBySubject, kBySubjectAsAnyManager };
    using enum Registering;
    // The last column is settings times instances times kinds. With FEAT_ANY both settings match,
    // so one instance and all kinds but one give 2 * 11. The wildcarded page path matches only the
    // second setting and gives 9.
    const struct {
        SettingsEnum instance;
        SettingIdentifier setting;
        FeatureChangeEnum change;
        Registering registering;
        std::size_t heard;
    } cases[] = {
        {SETTINGS_DEFAULT, FEAT_COPIES, FEAT_CHANGE_STATE_CHANGED, kByParts, 1},
        {SETTINGS_ANY, FEAT_COPIES, kValue, kByParts, 9},
        {SETTINGS_CAPABILITIES, FEAT_COPIES, FEAT_CHANGE_ANY, kByParts, 12},
        {SETTINGS_TEMP, FEAT_ANY, FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED, kByParts, 2 * 11},
        {SETTINGS_ANY, FEAT_ANY, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED, kByParts, 2 * 9},
        {SETTINGS_ANY, ColorOfPage(0).GetCopyWithWildcardedListOfValueItemIds(), kValue, kByParts, 9},
        {SETTINGS_ANY, FEAT_COPIES, FEAT_CHANGE_ANY, kBySubject, 9 * 12},
        {SETTINGS_PRESETS, ColorOfPage(3), FEAT_CHANGE_REQUIRED_CHANGED, kBySubject, 1},
        {SETTINGS_ANY, FEAT_ANY, kValue, kBySubjectAsAnyManager, 2 * 9},
        {SETTINGS_PRESETS, ColorOfPage(3), FEAT_CHANGE_REQUIRED_CHANGED, kBySubjectAsAnyManager, 1},
    };
    for (const auto& [instance, setting, change, registering, heard] : cases) {
        FeatureChangeObserverManager manager("Changes");
        RecordingObserver observer;
        // The first round meets no observers. Whatever the manager concludes from that must not
        // hide the later registration, and nothing from this round may be kept for it: the exact
        // count in the second round would be too high.
        EXPECT_THAT(sendAll(manager, observer), SizeIs(0));
        const ObserverRef registration = observer.GetObserverRef(OBSERVER_PRIORITY_FEATURE_DEFAULT);
        const FeatureChangeObserverSubject subject(instance, setting, change);
        if (registering == kBySubject) {
            manager.RegisterObserver(registration, subject);
        } else if (registering == kBySubjectAsAnyManager) {
            // The cast makes the name lookup start in the base class, whose function is otherwise
            // hidden by those of the same name in the derived class.
            static_cast<ObserverManager&>(manager).RegisterObserver(registration, subject);
        } else {
            manager.RegisterObserver(observer, instance, setting, change, OBSERVER_PRIORITY_FEATURE_DEFAULT);
        }
        EXPECT_THAT(sendAll(manager, observer), SizeIs(heard))
            << RecordingObserver::Describe(setting) << " in "
            << SettingsInstanceId::GetDebugDisplayString(instance).ToUtf8();
    }
}

TEST_F(FeatureChanges, ThatNobodyHasObservedStillEndWhatAnInterruptedSendLeftDeserted) {
    constexpr std::uint32_t kImmediate = OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION;
    manager.RegisterObserver(observer, SETTINGS_CURRENT, FEAT_COPIES, kValue, kImmediate);
    // The observer removes its own registration in the middle of a delivery and then throws, so
    // the manager has no chance to finish that delivery in the usual way.
    observer.SetReaction([&] {
        manager.UnregisterObserver(observer, SETTINGS_CURRENT, FEAT_COPIES, kValue, kImmediate);
        throw std::runtime_error("jam");
    });
    EXPECT_THROW(Send(FEAT_COPIES), std::runtime_error);
    // The entry is still there although its only observer has left. The next send must clear it
    // away even though it concerns a setting nobody observes and has nobody to tell.
    EXPECT_TRUE(manager.HasObservers());
    Send(FEAT_SIDES_IMAGED);
    EXPECT_FALSE(manager.HasObservers());
}

TEST_F(FeatureChanges, AWildcardPathCoversEveryItemButOnlyTheInstancesAndKindsAskedFor) {
    Observe(SETTINGS_ANY, ColorOfPage(0).GetCopyWithWildcardedListOfValueItemIds(), kValue);
    Observe(SETTINGS_DEFAULT, FEAT_ANY, FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED);
    // Of the five changes two are heard. This one matches the page path for any item and instance.
    // The next has the wrong kind for that path and the wrong instance for the other registration,
    // and the colour without a page is a different path. The last two differ only in kind, and the
    // one for a parent is excluded.
    Send(ColorOfPage(7), kValue, SETTINGS_TEMP);
    Send(ColorOfPage(7), FEAT_CHANGE_STATE_CHANGED);
    Send(FEAT_MEDIA_COLOR);
    Send(FEAT_COPIES, FEAT_CHANGE_STATE_CHANGED, SETTINGS_DEFAULT);
    Send(FEAT_COPIES, FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED, SETTINGS_DEFAULT);
    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[7]/FEAT_MEDIA_COLOR VALUE_CHANGED in TEMP",
                                              "FEAT_COPIES STATE_CHANGED in DEFAULT"));
}

TEST_F(FeatureChanges, ReachTheWildcardsThatAPlainScanWouldFindInTheSameOrder) {
    constexpr unsigned kSeed = 1;
    // The standard fixes the output of std::mt19937 but not that of the distributions, so plain
    // remainders are used below to get the same subjects with each library.
    std::mt19937 random(kSeed);
    // Kinds of every sort, wildcards too, on paths that may end in FEAT_ANY.
    constexpr FeatureChangeEnum kSentKinds[] = {kValue, FEAT_CHANGE_STATE_CHANGED,
                                                FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED};
    constexpr FeatureChangeEnum kObservedKinds[] = {kValue, FEAT_CHANGE_STATE_CHANGED,
                                                    FEAT_CHANGE_PARENT_SPECIFIED_OR_CREATED, FEAT_CHANGE_ANY,
                                                    FEAT_CHANGE_ANY_BUT_PARENT_SPECIFIED_OR_CREATED};
    const auto randomSubject = [&](SettingsEnum instance, const auto& kinds) {
        constexpr tagFeatureEnum kFeatures[] = {FEAT_ANY, FEAT_JOB, FEAT_COPIES, FEAT_MEDIA_COLOR, FEAT_PAGE_EXCEPTION};
        SettingIdentifier path;
        // Paths have 0 to 3 elements, and about a quarter of the elements carry item 0. Few
        // features and a single index make matches between random paths frequent.
        for (auto length = random() % 4; length > 0; --length) {
            const tagFeatureEnum feature = kFeatures[random() % std::size(kFeatures)];
            path.PushElement({feature, random() % 4 == 0 ? std::int16_t{0} : SettingPathElement::kNoItem});
        }
        return FeatureChangeObserverSubject(instance, path, kinds[random() % std::size(kinds)]);
    };
    const auto describe = [](const auto& subject) {
        return RecordingObserver::Describe(subject.GetSettingIdWithContext());
    };

    // The set serves as the reference: its order is the order in which the manager is expected to
    // tell the observers.
    std::set<FeatureChangeObserverSubject> wildcards;
    // A deque leaves its elements in place when it grows at the end, so earlier observers stay
    // where the manager knows them.
    std::deque<RecordingObserver> observers;
    RecordingObserver::Lines reached;
    while (wildcards.size() < 150) {
        // A subject drawn twice is skipped, which gives 150 different registrations with one
        // observer each.
        if (const auto subject = randomSubject(SETTINGS_ANY, kObservedKinds); wildcards.insert(subject).second) {
            // The name is captured by value because subject is gone after this step, while the
            // list of names is shared by reference.
            observers.emplace_back().SetReaction([&, name = describe(subject)] { reached.push_back(name); });
            manager.RegisterObserver(observers.back().GetObserverRef(0), subject);
        }
    }
    for (int round = 0; round < 300; ++round) {
        const FeatureChangeObserverSubject sent = randomSubject(SETTINGS_CURRENT, kSentKinds);
        RecordingObserver::Lines expected;
        for (const auto& wildcard : wildcards) {
            // A wildcard counts only on the registered side. A sent path that itself holds
            // FEAT_ANY is not matched with everything.
            if (sent.IsEqualWithWildcardsOnlyOnRight(wildcard)) {
                expected.push_back(describe(wildcard));
            }
        }
        Send(sent.GetSettingIdWithContext(), sent.GetFeatureChangeId().GetFeatureChangeEnum());
        // The names are there without a flush, as these observers are told during Send. Taking
        // them out leaves an empty list for the next round, and the assertion ends the test at the
        // first difference.
        ASSERT_EQ(std::exchange(reached, {}), expected) << describe(sent) << " with seed " << kSeed;
    }
}

TEST_F(FeatureChanges, AreNotTriedAgainstWildcardPathsThatEndInAnotherFeature) {
    // Counts how often the manager compares this subject with a registered one. The counter is
    // mutable because the comparison is a const function.
    struct CountingSubject : FeatureChangeObserverSubject {
        using FeatureChangeObserverSubject::FeatureChangeObserverSubject;
        bool IsEqualWithWildcardsOnlyOnRight(const IObserverSubject& other) const override {
            ++tries;
            return FeatureChangeObserverSubject::IsEqualWithWildcardsOnlyOnRight(other);
        }
        mutable int tries = 0;
    };
    // The 500 registrations differ only in the last feature, and FEAT_MEDIA_COLOR must be among
    // them for the one delivery expected below. That one matches although the path sent has no
    // feature in the place of FEAT_ANY.
    for (int feature = FEAT_COPIES; feature < FEAT_COPIES + 500; ++feature) {
        Observe(SETTINGS_ANY, {FEAT_PAGE_EXCEPTION, FEAT_ANY, tagFeatureEnum{feature}}, FEAT_CHANGE_ANY);
    }
    const CountingSubject subject(SETTINGS_CURRENT, ColorOfPage(3), kValue);
    // The subject is passed along with the notification so that the comparisons go through the
    // counting override. One try out of 500 means that candidates were chosen by their last
    // feature.
    manager.AddNotification(FeatureChangeNotification(SETTINGS_CURRENT, ColorOfPage(3), kValue), subject, false);
    EXPECT_THAT(Flush(), SizeIs(1));
    EXPECT_EQ(subject.tries, 1);
}

TEST_F(FeatureChanges, AreRevokedByWildcardsAndByPredicate) {
    Observe(SETTINGS_ANY, FEAT_ANY, FEAT_CHANGE_ANY);
    Send(FEAT_COPIES);
    Send(FEAT_COPIES, FEAT_CHANGE_STATE_CHANGED);
    Send(FEAT_COPIES, kValue, SETTINGS_DEFAULT);
    Send(ColorOfPage(0));
    Send(ColorOfPage(1));
    // The wildcard kind takes away both changes of FEAT_COPIES in the current settings but not the
    // one in the default settings. The predicate then removes page 1 and leaves two of the five.
    manager.RevokeNotification(SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_ANY);
    manager.RevokeMatchingNotifications([](auto&, auto& setting, auto&) { return setting == ColorOfPage(1); });
    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED in DEFAULT",
                                              "FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COLOR VALUE_CHANGED"));
}

TEST_F(FeatureChanges, MayTradePlacesWhenReplaced) {
    RecordingObserver latecomer;
    Observe(SETTINGS_ANY, FEAT_ANY, FEAT_CHANGE_ANY);
    Send(ColorOfPage(0));
    Send(FEAT_COPIES);
    // The latecomer registers between two sends, so only the change of page 1 is waiting for it.
    manager.RegisterObserver(latecomer, SETTINGS_ANY, FEAT_ANY, FEAT_CHANGE_ANY, OBSERVER_PRIORITY_DELAYED);
    Send(ColorOfPage(1));

    // Pages 0 and 1 trade places. The new paths have to be worked out from the old ones as a
    // whole: changing 0 to 1 first would make it meet the waiting change of page 1.
    manager.ReplaceMatchingNotifications(
        [](auto&, auto& setting, auto&) { return setting.ContainsListOfValuesItemId(); },
        [](auto& instance, auto&, auto&) { return instance; },
        [](auto&, auto& setting, auto&) { return ColorOfPage(setting == ColorOfPage(0) ? 1 : 0); },
        [](auto&, auto&, auto& change) { return change; });
    // The wildcard instance finds the waiting change in the current settings, and all three of its
    // parts are replaced.
    manager.ReplaceNotification(SETTINGS_ANY, FEAT_COPIES, kValue, SETTINGS_TEMP, FEAT_MEDIA_TYPE,
                                FEAT_CHANGE_STATE_CHANGED);

    EXPECT_THAT(Flush(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COLOR VALUE_CHANGED",
                                              "FEAT_PAGE_EXCEPTION[1]/FEAT_MEDIA_COLOR VALUE_CHANGED",
                                              "FEAT_MEDIA_TYPE STATE_CHANGED in TEMP"));
    // A replaced change keeps the observers it was waiting for. The latecomer's page 1 has become
    // page 0, and the new page 1 comes from a change sent before it registered.
    EXPECT_THAT(latecomer.Heard(), ElementsAre("FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COLOR VALUE_CHANGED"));
}

}  // namespace
}  // namespace orvane
