#pragma once

#include <cstdint>

#include "orvane/ObserverManager/INotification.h"
#include "orvane/ObserverManager/IObserverSubject.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// One report about one subject.
///
/// Notifications compare as their subjects do, unless a derived class knows better. None matches or precedes a bundle.
class ORVANE_API Notification : public INotification {
public:
    virtual const IObserverSubject& GetObserverSubject() const = 0;

    /// A copy for several receivers to share.
    OrvSharedPtr<Notification> CloneShared() const;

    const Notification* AsSingleNotification() const noexcept final { return this; }
    std::uint32_t GetNumberOfNotifications() const override { return 1; }
    bool HasWildcards() const override { return GetObserverSubject().HasWildcards(); }

    bool IsEqual(const INotification& other) const override;
    bool LessThan(const INotification& other) const override;
    virtual bool IsEqualWithWildcards(const INotification& other) const;
    virtual bool IsEqualWithWildcardsOnlyOnRight(const INotification& other) const;
    /// True when revoking or replacing `other` takes this staged notification away.
    virtual bool IsEqualWithLimitedWildcardsOnlyOnTheRight(const Notification& other) const {
        return IsEqualWithWildcardsOnlyOnRight(other);
    }

    /// A hook for hosts; the managers never call it.
    virtual void ProcessMatchingRegisteredObserverSubject(const IObserverSubject& /*registered*/) {}

    CXString GetDebugDisplayStringForPriority(std::uint32_t priority) const override;

protected:
    Notification() = default;
    Notification(const Notification&) = default;
    Notification& operator=(const Notification&) = default;
};

}  // namespace orvane
