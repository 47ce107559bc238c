#pragma once

#include <functional>
#include <set>

#include "orvane/ObserverManager/Notification.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"
#include "orvane/Support/PoolAllocator.h"

namespace orvane {

/// Distinct notifications in their own order.
using SetOfNotifications = std::set<OrvSharedPtr<Notification>, std::less<>, PoolAllocator<OrvSharedPtr<Notification>>>;

/// Reads a bundle, which must outlive it: call `GetNext` while there are `MoreNotifications`.
class ORVANE_API NotificationBundleIterator {
public:
    explicit NotificationBundleIterator(const SetOfNotifications& notifications) noexcept
        : m_position(notifications.begin()), m_end(notifications.end()) {}

    bool MoreNotifications() const noexcept { return m_position != m_end; }
    /// Raises `CPExceptionIteratorOutOfBounds` after the last notification.
    const Notification& GetNext();

    void Dump() const {}

private:
    SetOfNotifications::const_iterator m_position;
    SetOfNotifications::const_iterator m_end;
};

}  // namespace orvane
