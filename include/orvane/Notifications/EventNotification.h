#pragma once

#include <memory>

#include "orvane/Notifications/EventId.h"
#include "orvane/Notifications/EventObserverSubject.h"
#include "orvane/ObserverManager/Notification.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class SettingIdentifier;

/// Says that an event has happened.
///
/// What the parameter points at is said where each event is declared (`EventEnum.def`). It is not owned, takes no part
/// in comparisons, and stays as it is when the notification is assigned to.
class ORVANE_API EventNotification : public Notification {
public:
    explicit EventNotification(const EventId& event, void* parameter = nullptr) noexcept
        : m_subject(event), m_parameter(parameter) {}
    EventNotification(const EventNotification&) = default;
    EventNotification& operator=(const EventNotification& other) noexcept {
        m_subject = other.m_subject;
        return *this;
    }

    const EventId& GetEventId() const noexcept { return m_subject.GetEventId(); }
    void* GetParam() const noexcept { return m_parameter; }

    const EventObserverSubject& GetObserverSubject() const override { return m_subject; }
    bool IsEqual(const INotification& other) const override;
    /// By event, then by setting, where one without a setting comes first.
    bool LessThan(const INotification& other) const override;
    std::unique_ptr<INotification> Clone() const override;

private:
    /// The setting that the event is about, or null.
    virtual const SettingIdentifier* TryToGetSetting() const noexcept { return nullptr; }

    EventObserverSubject m_subject;
    void* m_parameter;
};

}  // namespace orvane
