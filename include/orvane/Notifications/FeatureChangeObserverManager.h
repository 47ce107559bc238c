#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/Notifications/SettingsInstanceId.h"
#include "orvane/ObserverManager/ObserverManagerWithNotificationBundling.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The manager through which the changes of all settings instances reach their observers.
///
///     manager.RegisterObserver(observer, SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED,
///                              OBSERVER_PRIORITY_FEATURE_DEFAULT);
///     manager.AddNotification(SETTINGS_CURRENT, FEAT_COPIES, FEAT_CHANGE_VALUE_CHANGED, /*immediateOnly=*/false);
///     manager.NotifyObservers();
///
/// A send costs one hash look-up, and a test of the wildcard paths that end in its leaf feature or in `FEAT_ANY`.
/// Before that, a send that no registration has ever covered, by its instance, kind of change and leaf feature, is
/// dropped after one look-up: it would reach nobody, so nothing is built for it.
class ORVANE_API FeatureChangeObserverManager : public ObserverManagerWithNotificationBundling {
public:
    /// A function of the three parts of a staged notification.
    template <typename Result>
    using FunctionOfChange =
        std::function<Result(const SettingsInstanceId&, const SettingIdentifier&, const FeatureChangeId&)>;

    using ObserverManagerWithNotificationBundling::AddNotification;
    using ObserverManagerWithNotificationBundling::ReplaceMatchingNotifications;
    using ObserverManagerWithNotificationBundling::ReplaceNotification;
    using ObserverManagerWithNotificationBundling::RevokeMatchingNotifications;
    using ObserverManagerWithNotificationBundling::RevokeNotification;
    using ObserverManagerWithNotificationBundling::UnregisterObserver;

    explicit FeatureChangeObserverManager(const CXString& name);

    /// For a path without wildcards, a wildcard instance or kind of change stands for a registration for each that it
    /// covers, and those can be unregistered one by one. A path with wildcards makes a single registration.
    void RegisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                          const FeatureChangeId& change, std::uint32_t priority);
    /// Registering twice is as registering once.
    void RegisterObserver(const ObserverRef& registration, const IObserverSubject& subject) override;
    void UnregisterObserver(IObserver& observer, const SettingsInstanceId& instance, SettingIdentifier setting,
                            const FeatureChangeId& change, std::uint32_t priority);

    void AddNotification(const SettingsInstanceId& instance, SettingIdentifier setting, const FeatureChangeId& change,
                         bool immediateOnly);
    /// One notification for each setting, in the set's order. Immediate observers must leave the set alone.
    void AddNotification(const SettingsInstanceId& instance, const SetOfSettingIds& settings,
                         const FeatureChangeId& change, bool immediateOnly);

    /// Wildcards revoke all that they cover.
    void RevokeNotification(const SettingsInstanceId& instance, const SettingIdentifier& setting,
                            const FeatureChangeId& change);
    void RevokeMatchingNotifications(const FunctionOfChange<bool>& matches);

    void ReplaceNotification(const SettingsInstanceId& instance, const SettingIdentifier& setting,
                             const FeatureChangeId& change, const SettingsInstanceId& newInstance,
                             const SettingIdentifier& newSetting, const FeatureChangeId& newChange);
    /// Each replacement is built from the old notification: its setting first, then its change, then its instance.
    void ReplaceMatchingNotifications(const FunctionOfChange<bool>& matches,
                                      const FunctionOfChange<SettingsInstanceId>& makeInstance,
                                      const FunctionOfChange<SettingIdentifier>& makeSetting,
                                      const FunctionOfChange<FeatureChangeId>& makeChange);

    static CXString GetDebugDisplayStringForPriority(std::uint32_t priority) {
        return GetPriorityDebugDisplayString(priority);
    }

private:
    /// Counts a report of settings that failed on its way here as a send that may have missed observers.
    friend class SettingsNotificationManager;

    static constexpr std::size_t kInstances = SETTINGS_TEMP - SETTINGS_CURRENT + 1;
    static constexpr std::size_t kKindsOfChange = FEAT_CHANGE_NO_MORE_FEAT_CHANGES - FEAT_CHANGE_STATE_CHANGED;

    /// False only when no registration has ever covered this instance and kind of change, neither of them a wildcard,
    /// for a setting that ends in this feature.
    bool MayBeHeard(const SettingsInstanceId& instance, const FeatureChangeId& change, tagFeatureEnum leaf) const;
    /// Completes the send of a change that nobody may hear, before its notification or a copy of its path is made.
    bool DropIfUnheard(const SettingsInstanceId& instance, const SettingIdentifier& setting,
                       const FeatureChangeId& change);
    /// The place of a concrete instance and kind of change among the marks; none for a wildcard or a number beyond the
    /// enumerations.
    static std::optional<std::size_t> PlaceOf(std::int32_t instance, std::int32_t change);
    /// One mark for each instance and kind of change.
    using Marks = std::bitset<kInstances * kKindsOfChange>;

    void MarkCovered(const IObserverSubject& subject);
    /// The concrete instances and kinds of change that these, wildcards or not, cover.
    static Marks CoveredMarks(const SettingsInstanceId& instance, const FeatureChangeId& change);

    // What some registration has covered, as the registrations are found when sending: by instance and kind of change,
    // either whatever the setting ends in, or settings that end in a feature. Unregistering leaves the marks: they may
    // only claim too much.
    Marks m_coveredForEveryFeature;
    std::unordered_map<std::int32_t, Marks> m_coveredByFeature;
};

}  // namespace orvane
