#pragma once

#include <cstdint>

#include "orvane/ObserverManager/INotification.h"
#include "orvane/ObserverManager/ObserverRef.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The base of everything that receives notifications.
///
/// An observer need not unregister: destroying it, even inside its own delivery, makes its registrations inert.
/// Registrations belong to the object, so a copy is a new observer without any, and assignment changes none.
class ORVANE_API IObserver {
public:
    virtual ~IObserver();

    /// The observer's creation number: unique in the process, and greater for a younger observer.
    std::uint64_t GetObserverId() const noexcept { return m_id; }
    /// The registration of this observer at a priority; asking twice gives equal registrations.
    ObserverRef GetObserverRef(std::uint32_t priority);

    /// `priority` is that of the registration through which the notification arrives.
    virtual void ProcessNotification(const INotification& notification, std::uint32_t priority) = 0;

    /// The name of the observer's concrete class.
    virtual CXString GetObserverClassNameHeirarchy() const;
    /// The class name; verbose adds the creation number.
    virtual CXString GetDumpDisplayString(bool verbose) const;
    virtual void Dump(bool /*verbose*/) const {}

protected:
    IObserver() noexcept;
    IObserver(const IObserver&) noexcept : IObserver() {}
    IObserver& operator=(const IObserver&) noexcept { return *this; }

private:
    std::uint64_t m_id;
    /// The cell through which the registrations reach this observer, made with the first of them.
    OrvSharedPtr<IObserver*> m_self;
};

}  // namespace orvane
