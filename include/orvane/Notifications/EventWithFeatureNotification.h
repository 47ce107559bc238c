#pragma once

#include <memory>
#include <utility>

#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Notifications/EventNotification.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// An event that is about one setting. It reaches all observers of the event, whatever the setting.
class ORVANE_API EventWithFeatureNotification : public EventNotification {
public:
    EventWithFeatureNotification(const EventId& event, SettingIdentifier setting, void* parameter = nullptr) noexcept
        : EventNotification(event, parameter), m_setting(std::move(setting)) {}

    const SettingIdentifier& GetFeatureIdWithContext() const noexcept { return m_setting; }
    tagFeatureEnum GetFeatureEnum() const noexcept { return m_setting.GetLeafFeatureEnum(); }

    std::unique_ptr<INotification> Clone() const override;

private:
    const SettingIdentifier* TryToGetSetting() const noexcept override { return &m_setting; }

    SettingIdentifier m_setting;
};

}  // namespace orvane
