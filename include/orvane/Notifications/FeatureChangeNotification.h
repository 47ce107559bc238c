#pragma once

#include <memory>
#include <utility>

#include "orvane/Notifications/FeatureChangeObserverSubject.h"
#include "orvane/ObserverManager/Notification.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/Pooled.h"

namespace orvane {

/// Says that a setting has changed. That of a capability names the feature's setting, as its subject does.
class ORVANE_API FeatureChangeNotification : public Notification, public Pooled<FeatureChangeNotification> {
public:
    FeatureChangeNotification(const SettingsInstanceId& instance, SettingIdentifier setting,
                              const FeatureChangeId& change)
        : m_subject(instance, std::move(setting), change) {}

    const SettingsInstanceId& GetSettingsInstanceId() const noexcept { return m_subject.GetSettingsInstanceId(); }
    const SettingIdentifier& GetSettingIdWithContext() const noexcept { return m_subject.GetSettingIdWithContext(); }
    const FeatureChangeId& GetFeatureChangeId() const noexcept { return m_subject.GetFeatureChangeId(); }

    const FeatureChangeObserverSubject& GetObserverSubject() const override { return m_subject; }
    std::unique_ptr<INotification> Clone() const override;

private:
    FeatureChangeObserverSubject m_subject;
};

}  // namespace orvane
