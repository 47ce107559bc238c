#pragma once

#include "orvane/Identifiers/SettingIdWithContextOperator.h"
#include "orvane/Notifications/FeatureChangeId.h"
#include "orvane/Notifications/SettingsNotificationManager.h"

namespace orvane {

/// Takes back the staged notifications of each visited setting, in one instance. Deferred ones are left alone.
class SettingsNotificationRevoker final : public SettingIdWithContextOperator {
public:
    /// A wildcard change takes back every kind that it covers.
    SettingsNotificationRevoker(SettingsNotificationManager& manager, const FeatureChangeId& change)
        : m_manager(manager), m_change(change) {}

    using SettingIdWithContextOperator::operator();
    void operator()(const SettingIdentifier& setting) const override {
        m_manager.RevokeNotificationHelper(setting, m_change);
    }

private:
    SettingsNotificationManager& m_manager;
    FeatureChangeId m_change;
};

}  // namespace orvane
