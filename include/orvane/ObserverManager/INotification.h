#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

class Notification;
class ObserverRef;

/// What an observer receives: one notification or a bundle of them.
///
/// It is valid only during the delivery; an observer that wants to keep it takes a `Clone`.
class ORVANE_API INotification {
public:
    virtual ~INotification();

    /// Null for a bundle. It answers what a dynamic cast would, at a fraction of the cost.
    virtual const Notification* AsSingleNotification() const noexcept { return nullptr; }

    virtual std::uint32_t GetNumberOfNotifications() const = 0;
    virtual bool HasWildcards() const = 0;
    virtual bool IsEqual(const INotification& other) const = 0;
    virtual bool LessThan(const INotification& other) const = 0;
    virtual std::unique_ptr<INotification> Clone() const = 0;

    /// Called just before each delivery to an observer that still exists.
    virtual void AboutToBeDeliveredTo(const ObserverRef& /*registration*/, std::uint32_t /*priority*/) const {}

    virtual CXString GetDebugDisplayStringForPriority(std::uint32_t priority) const = 0;
    virtual void Dump(bool /*verbose*/, std::uint64_t /*flags*/) const {}

    bool operator==(const INotification& other) const { return IsEqual(other); }
    bool operator<(const INotification& other) const { return LessThan(other); }

protected:
    INotification() = default;
    INotification(const INotification&) = default;
    INotification& operator=(const INotification&) = default;
};

}  // namespace orvane
