/*
 * Registers observers for feature changes and sends, revokes and replaces the notifications about
 * them. A registration with wildcards in the instance or the kind of change is split into exact
 * subjects where possible, and unregistering repeats that split. Alongside, the manager marks
 * which combinations of instance and kind have been registered, per leaf feature or for every
 * feature. A send consults these marks first and builds a notification only if somebody may hear
 * it, so registrations have to be marked on every path.
 */
#include "orvane/Notifications/FeatureChangeObserverManager.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

namespace orvane {
namespace {

/// Visits the exact subjects of this setting and instance whose kind of change `wanted` covers.
template <typename Visitor>
void FanOutChanges(const SettingsInstanceId& instance, const SettingIdentifier& setting, const FeatureChangeId& wanted,
                   Visitor& visit) {
    if (!wanted.IsWildcard()) {
        visit(FeatureChangeObserverSubject(instance, setting, wanted));
        return;
    }
    for (std::int32_t number = FEAT_CHANGE_ANY; number < FEAT_CHANGE_NO_MORE_FEAT_CHANGES; ++number) {
        const FeatureChangeId change = static_cast<FeatureChangeEnum>(number);
        // The wildcard kinds are skipped, since only exact subjects are wanted. The comparison is
        // one-sided: `wanted` may be a wildcard that covers this kind, but not the reverse.
        if (!change.IsWildcard() && change.IsEqualWithWildcardsOnlyOnRight(wanted)) {
            visit(FeatureChangeObserverSubject(instance, setting, change));
        }
    }
}

/// Visits the subjects under which a registration is kept. They are exact wherever that can be had, for an exact
/// subject costs the sends of other subjects nothing.
template <typename Visitor>
void FanOut(const FeatureChangeObserverSubject& subject, Visitor visit) {
    // A wildcard in the path cannot be listed out, so such a subject is kept whole, as is one
    // without wildcards. Otherwise the instances and kinds are few enough to enumerate: a wildcard
    // instance with an exact kind gives one subject per instance, and with a wildcard kind one per
    // instance and matching kind.
    const SettingIdentifier& setting = subject.GetSettingIdWithContext();
    if (!subject.HasWildcards() || setting.ContainsWildcards()) {
        visit(subject);
    } else if (!subject.GetSettingsInstanceId().IsWildcard()) {
        FanOutChanges(subject.GetSettingsInstanceId(), setting, subject.GetFeatureChangeId(), visit);
    } else {
        for (std::int32_t instance = SETTINGS_CURRENT; instance <= SETTINGS_TEMP; ++instance) {
            FanOutChanges(static_cast<SettingsEnum>(instance), setting, subject.GetFeatureChangeId(), visit);
        }
    }
}

template <typename Result>
Result Apply(const FeatureChangeObserverManager::FunctionOfChange<Result>& function, const Notification& notification) {
    // The cast is valid only for feature changes, so a caller has to make sure of the subject's
    // type first, as `AsPredicate` does.
    const auto& subject = static_cast<const FeatureChangeObserverSubject&>(notification.GetObserverSubject());
    return function(subject.GetSettingsInstanceId(), subject.GetSettingIdWithContext(), subject.GetFeatureChangeId());
}

/// The predicate accepts nothing but feature changes.
NotificationPredicate AsPredicate(const FeatureChangeObserverManager::FunctionOfChange<bool>& matches) {
    // Holds `matches` by reference, so the predicate must not outlive the caller's function. The
    // type test has to stay in front of `Apply`, which casts without checking.
    return [&matches](const Notification& staged) {
        return staged.GetObserverSubject().GetIObserverSubjectType() == IObserverSubject::IOSET_FEATURECHANGE &&
               Apply(matches, staged);
    };
}

}  // namespace

FeatureChangeObserverManager::FeatureChangeObserverManager(const CXString& name)
    : ObserverManagerWithNotificationBundling(name, /*hashedLookup=*/true) {}

void FeatureChangeObserverManager::RegisterObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                    SettingIdentifier setting, const FeatureChangeId& change,
                                                    std::uint32_t priority) {
    const ObserverRef registration = observer.GetObserverRef(priority);
    // `setting` is moved from here on, so the code below reads it from `registered`.
    auto registered = std::make_unique<FeatureChangeObserverSubject>(instance, std::move(setting), change);
    // The subjects of the fan-out cover together what this one covers.
    MarkCovered(*registered);
    // An exact subject needs no fan-out and is handed over as it is.
    if (!registered->HasWildcards()) {
        RegisterObserverKeepingSubject(registration, std::move(registered));
        return;
    }
    // Calls the base class directly, because this class's own overload would mark each subject
    // again.
    FanOut(*registered,
           [&](const IObserverSubject& subject) { ObserverManager::RegisterObserver(registration, subject); });
}

// Takes subjects of any kind. Marking them here keeps the sends from being dropped for observers
// registered this way.
void FeatureChangeObserverManager::RegisterObserver(const ObserverRef& registration, const IObserverSubject& subject) {
    MarkCovered(subject);
    ObserverManager::RegisterObserver(registration, subject);
}

void FeatureChangeObserverManager::UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance,
                                                      SettingIdentifier setting, const FeatureChangeId& change,
                                                      std::uint32_t priority) {
    const ObserverRef registration = observer.GetObserverRef(priority);
    // Uses the same fan-out as registering, so it names the same subjects; the two must change
    // together. No marks are taken back here, and a leftover mark merely lets a send go on to the
    // normal lookup.
    FanOut({instance, std::move(setting), change},
           [&](const IObserverSubject& subject) { UnregisterObserver(registration, subject); });
}

void FeatureChangeObserverManager::AddNotification(const SettingsInstanceId& instance, SettingIdentifier setting,
                                                   const FeatureChangeId& change, bool immediateOnly) {
    // The test comes before the move, since it still reads `setting`, and it saves building a
    // notification that nobody hears.
    if (!DropIfUnheard(instance, setting, change)) {
        SendNotification(FeatureChangeNotification(instance, std::move(setting), change), immediateOnly);
    }
}

void FeatureChangeObserverManager::AddNotification(const SettingsInstanceId& instance, const SetOfSettingIds& settings,
                                                   const FeatureChangeId& change, bool immediateOnly) {
    // Each setting is tested and sent by itself, so one that nobody hears does not hold back the
    // others.
    for (const SettingIdentifier& setting : settings) {
        if (!DropIfUnheard(instance, setting, change)) {
            SendNotification(FeatureChangeNotification(instance, setting, change), immediateOnly);
        }
    }
}

bool FeatureChangeObserverManager::DropIfUnheard(const SettingsInstanceId& instance, const SettingIdentifier& setting,
                                                 const FeatureChangeId& change) {
    // Tests the kind that `GetChangeKept` returns for this setting rather than the argument
    // itself.
    if (MayBeHeard(instance, FeatureChangeObserverSubject::GetChangeKept(setting, change),
                   setting.GetLeafFeatureEnum())) {
        return false;
    }
    // A dropped send still has to be completed, although no notification passes through the base
    // class.
    CompleteSendThatReachesNobody();
    return true;
}

void FeatureChangeObserverManager::RevokeNotification(const SettingsInstanceId& instance,
                                                      const SettingIdentifier& setting, const FeatureChangeId& change) {
    RevokeNotification(FeatureChangeNotification(instance, setting, change));
}

void FeatureChangeObserverManager::RevokeMatchingNotifications(const FunctionOfChange<bool>& matches) {
    RevokeMatchingNotifications(AsPredicate(matches));
}

void FeatureChangeObserverManager::ReplaceNotification(const SettingsInstanceId& instance,
                                                       const SettingIdentifier& setting, const FeatureChangeId& change,
                                                       const SettingsInstanceId& newInstance,
                                                       const SettingIdentifier& newSetting,
                                                       const FeatureChangeId& newChange) {
    ReplaceNotification(FeatureChangeNotification(instance, setting, change),
                        FeatureChangeNotification(newInstance, newSetting, newChange));
}

// The three makers each receive the old notification's instance, setting and change, and together
// yield its replacement. None of them sees what another has made.
void FeatureChangeObserverManager::ReplaceMatchingNotifications(
    const FunctionOfChange<bool>& matches, const FunctionOfChange<SettingsInstanceId>& makeInstance,
    const FunctionOfChange<SettingIdentifier>& makeSetting, const FunctionOfChange<FeatureChangeId>& makeChange) {
    ReplaceMatchingNotifications(AsPredicate(matches), [&](const Notification& old) {
        SettingIdentifier setting = Apply(makeSetting, old);
        const FeatureChangeId change = Apply(makeChange, old);
        return std::make_unique<FeatureChangeNotification>(Apply(makeInstance, old), std::move(setting), change);
    });
}

// A cheap test that may say yes needlessly but says no only when no mark fits. The marks record
// instance, kind and leaf feature, not the rest of the path, so a yes still leaves the real
// matching to the send.
bool FeatureChangeObserverManager::MayBeHeard(const SettingsInstanceId& instance, const FeatureChangeId& change,
                                              tagFeatureEnum leaf) const {
    const std::optional<std::size_t> place = PlaceOf(instance.GetSettingsEnum(), change.GetFeatureChangeEnum());
    // Without a place, as for a wildcard kind or an instance out of range, the marks cannot
    // answer, so the send goes ahead.
    if (!place || m_coveredForEveryFeature.test(*place)) {
        return true;
    }
    const auto found = m_coveredByFeature.find(leaf);
    return found != m_coveredByFeature.end() && found->second.test(*place);
}

// Gives the bit of an exact instance and kind, or none if either is out of range or the kind is a
// wildcard.
std::optional<std::size_t> FeatureChangeObserverManager::PlaceOf(std::int32_t instance, std::int32_t change) {
    if (instance < SETTINGS_CURRENT || instance > SETTINGS_TEMP || change < FEAT_CHANGE_STATE_CHANGED ||
        change >= FEAT_CHANGE_NO_MORE_FEAT_CHANGES || FeatureChangeId(FeatureChangeEnum{change}).IsWildcard()) {
        return std::nullopt;
    }
    // The bits lie in one block per instance, with `kKindsOfChange` bits each. The second instance
    // and the third kind give 1 * kKindsOfChange + 2.
    return static_cast<std::size_t>(instance - SETTINGS_CURRENT) * kKindsOfChange +
           static_cast<std::size_t>(change - FEAT_CHANGE_STATE_CHANGED);
}

/// A sent subject reaches a registered one only where its instance and kind of change match the registered ones, the
/// registered side's wildcards included, and where its leaf feature is the registered one's, unless the registered
/// path ends in `FEAT_ANY`.
void FeatureChangeObserverManager::MarkCovered(const IObserverSubject& subject) {
    if (subject.GetIObserverSubjectType() != IObserverSubject::IOSET_FEATURECHANGE) {
        // The marks cannot describe a subject of another kind, so from now on no send with a place
        // is dropped.
        m_coveredForEveryFeature.set();
        return;
    }
    const auto& registered = static_cast<const FeatureChangeObserverSubject&>(subject);
    // The first registration for a feature creates its entry with no marks set. A subject that
    // covers more than its primary feature goes into the marks for every feature instead.
    Marks& marks = registered.CoversOnlyItsPrimaryEnum() ? m_coveredByFeature[registered.GetPrimaryEnum()]
                                                         : m_coveredForEveryFeature;
    // Adds to the marks of earlier registrations, which must stay set.
    marks |= CoveredMarks(registered.GetSettingsInstanceId(), registered.GetFeatureChangeId());
}

FeatureChangeObserverManager::Marks FeatureChangeObserverManager::CoveredMarks(const SettingsInstanceId& instance,
                                                                               const FeatureChangeId& change) {
    Marks marks;
    // An exact pair is a single bit; the loops below are for the rest, such as wildcards.
    if (const auto exact = PlaceOf(instance.GetSettingsEnum(), change.GetFeatureChangeEnum())) {
        return marks.set(*exact);
    }
    // The covered kinds form a pattern for one instance, which is worked out once and then
    // repeated for each instance covered.
    Marks kinds;
    for (std::int32_t kind = FEAT_CHANGE_STATE_CHANGED; kind < FEAT_CHANGE_NO_MORE_FEAT_CHANGES; ++kind) {
        const FeatureChangeId concrete = FeatureChangeEnum{kind};
        kinds[static_cast<std::size_t>(kind - FEAT_CHANGE_STATE_CHANGED)] =
            !concrete.IsWildcard() && concrete.IsEqualWithWildcardsOnlyOnRight(change);
    }
    for (std::int32_t each = SETTINGS_CURRENT; each <= SETTINGS_TEMP; ++each) {
        if (SettingsInstanceId(SettingsEnum{each}).IsEqualWithWildcardsOnlyOnRight(instance)) {
            // Shifts the pattern into the block of this instance. If kinds 0 and 2 are covered,
            // the second instance gets the bits kKindsOfChange and kKindsOfChange + 2, the same
            // places `PlaceOf` gives.
            marks |= kinds << (static_cast<std::size_t>(each - SETTINGS_CURRENT) * kKindsOfChange);
        }
    }
    return marks;
}

}  // namespace orvane
