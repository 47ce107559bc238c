#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "orvane/Identifiers/SharedFeatureIdSet.h"
#include "orvane/Notifications/IStatusFeatureManager.h"
#include "orvane/Platform/Export.h"
#include "orvane/Settings/Settings.h"
#include "orvane/Settings/StatusFeatureNotifier.h"

namespace orvane {

class DefaultSettings;

/// Answers for the capabilities of the status features, which follow from their values: such a feature is supported
/// exactly while it is specified, and its options and its range are the values that it holds.
///
/// It consults the active defaults until the host declares the current settings ready, and those from then on. A change
/// of a status value there is also reported as a change of the supported features.
class ORVANE_API StatusFeatureManager final : public IStatusFeatureManager {
public:
    /// `notifications` are those of the current settings. No instance may be written after the manager is gone.
    StatusFeatureManager(const FeaturePolicies& policies, IListOfFeaturesNotifier& listNotifier,
                         SettingsNotificationManager& notifications, DefaultSettings& defaults, Settings& current);
    StatusFeatureManager(const StatusFeatureManager&) = delete;
    StatusFeatureManager& operator=(const StatusFeatureManager&) = delete;

    /// There is no way back.
    void SetOkToCheckCurrentSettingsForFeatures();
    /// True for the instance that is being consulted.
    bool StatusFeaturesAreSupportedIfSpecifiedInTheseSettings(SettingsEnum instance, DefaultSettingsEnum which) const;

    /// The flags have no effect.
    bool IsSupported(const SettingIdentifier& path, bool = true, bool = true) const {
        return GetConsultedSettings().IsSpecified(path);
    }
    bool IsSupported(const SettingIdentifier& parent, const FeatureId& feature, bool = true, bool = true) const {
        return IsSupported(SettingIdentifier(parent, feature));
    }
    /// Replaces the set's contents.
    void GetSupportedFeatures(const SettingIdentifier& context, SharedFeatureIdSet& features) const {
        GetConsultedSettings().GetSpecifiedStatusFeaturesInContext(context, features);
    }

    // These two take in the setting's values in all items of the lists on its path.

    /// The distinct values in ascending order, in a list that the reference owns.
    ListOfValuesSettingsReference GetOptions(const SettingIdentifier& path, bool* found = nullptr) const;
    /// Spans integers and ranges, and for texts, options and bytes their lengths from zero. False, with the bounds left
    /// as they were, when there is no value.
    bool GetIntegerRange(const SettingIdentifier& path, std::int32_t& lower, std::int32_t& upper) const;

    void ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(const SettingsInstanceId& instance,
                                                                  const SetOfSettingIds& changed) override;
    void ReportCapabilitiesChangesForAnyStatusFeatureValueChanges(const SettingsInstanceId& instance,
                                                                  const SettingIdentifier& changed) override;

    void Dump() const {}

private:
    const Settings& GetConsultedSettings() const;
    void AttachToDefaults(IStatusFeatureManager* manager);
    /// `isSentByCaller` names the value changes that the caller sends when the report returns.
    void ReportChanges(StatusFeatureNotifier::FeaturesByParent& changes,
                       const std::function<bool(const SettingIdentifier&)>& isSentByCaller);

    const FeaturePolicies& m_policies;
    IListOfFeaturesNotifier& m_listNotifier;
    SettingsNotificationManager& m_notifications;
    DefaultSettings& m_defaults;
    Settings& m_current;
    bool m_consultsCurrent = false;
    /// The changes being reported, outermost first. What it hears of them while they are is its own report of them
    /// coming back; a change of another status value is reported in its turn.
    std::vector<const StatusFeatureNotifier::FeaturesByParent*> m_reporting;
};

}  // namespace orvane
