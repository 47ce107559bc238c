#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/IObserverSubject.h"
#include "orvane/ObserverManager/Notification.h"
#include "orvane/ObserverManager/ObserverRef.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

class ObserverRegistry;

/// Knows who observes what, and hands each notification to the observers of its subject.
///
/// A send reaches the observers of the exact subject first, then those of each wildcard subject that covers it; within
/// one subject they are served in the order of their registrations. An observer hears it once for each such subject.
///
/// During a delivery observers may register, unregister, send and destroy observers, themselves too; only the manager
/// must outlive it. A standard exception from an observer ends the send and reaches the sender. An observer that throws
/// anything else loses the registration through which it was reached, and the send goes on.
///
/// A manager is an observer itself: registered with another, it sends on what it hears. Use it on one thread at a time.
class ORVANE_API ObserverManager : public IObserver {
public:
    /// Without `hashedLookup` a send tests every exact subject, which suits subjects that have no useful hash.
    ObserverManager(const CXString& name, bool hashedLookup);
    ObserverManager(const ObserverManager&) = delete;
    ObserverManager& operator=(const ObserverManager&) = delete;
    ~ObserverManager() override;

    const CXString& GetName() const noexcept { return m_name; }

    /// Registering twice is as registering once. A manager that keeps account of what its registrations cover learns
    /// of each here, whichever of its classes the caller registers through.
    virtual void RegisterObserver(const ObserverRef& registration, const IObserverSubject& subject);
    /// Takes effect at once, for a send in progress too. Does nothing for a registration that the subject lacks.
    void UnregisterObserver(const ObserverRef& registration, const IObserverSubject& subject);
    /// Registrations that were ended during a send count until the outermost send is complete, and those of a destroyed
    /// observer until a send has met them.
    bool HasObservers() const noexcept;

    /// The subject is normally the notification's own. The observers share one copy of the notification.
    void SendNotification(const Notification& notification, const IObserverSubject& subject, bool immediateOnly);
    void SendNotification(const Notification& notification, bool immediateOnly = false) {
        SendNotification(notification, notification.GetObserverSubject(), immediateOnly);
    }

    void ProcessNotification(const INotification& notification, std::uint32_t priority) override;

    /// Says, for a notification, whether what has just changed makes it untrue, and may make the one that is true now.
    using Reviser = std::function<bool(const Notification& notification, std::unique_ptr<Notification>& replacement)>;
    /// For an observer that has just made the notifications of sends in progress untrue: the observers who have yet to
    /// hear one of those do not, and its replacement, if any, is sent once the send has stopped.
    void ReviseSendsInProgress(const Reviser& revise);

    /// True while an observer of this manager may be at work: during a send, or while what was staged is delivered.
    /// Whatever changes then may come from an observer.
    bool IsDelivering() const noexcept { return !m_sendsInProgress.empty() || m_bundleDeliveries != 0; }
    /// False only when no registration hears at once. The registration of an observer that has gone without
    /// unregistering may still count, so the answer errs towards true.
    bool MayHaveObserversThatHearAtOnce() const noexcept { return m_registrationsHearingAtOnce != 0; }

    /// The sends so far that may have missed observers of their subject: each that an exception ended, and each that a
    /// registration could not take in. An observer that keeps what it has heard, and finds the count grown since it
    /// last looked, cannot rely on having heard of every change.
    std::uint64_t GetIncompleteSends() const noexcept { return m_incompleteSends; }

protected:
    /// Serves one registration. Here that means delivering at once, whatever the priority and the flag.
    virtual void DeliverNotification(const ObserverRef& registration, const OrvSharedPtr<Notification>& notification,
                                     bool immediateOnly);

    /// Does what a send that reaches no observer does, for a manager that drops such a send before building it: the
    /// registrations that an interrupted send ended are erased now.
    void CompleteSendThatReachesNobody();

    /// Registers as the base class's `RegisterObserver` does, keeping this very subject when it is new rather than a
    /// copy; an override that keeps account of what its registrations cover does so itself before it calls this.
    void RegisterObserverKeepingSubject(const ObserverRef& registration, std::unique_ptr<IObserverSubject> subject);

    /// Whether a registration hears at once: here every one does.
    virtual bool HearsAtOnce(const ObserverRef& registration) const noexcept;
    /// Brackets the delivery of what was staged, for `IsDelivering`.
    void BeginBundleDelivery() noexcept { ++m_bundleDeliveries; }
    void EndBundleDelivery() noexcept { --m_bundleDeliveries; }

    void AssertUseByOnlyOneThread() const {}
    /// For a manager that goes on with a send after one registration could not take it in, and for a report that
    /// failed on its way to this manager's observers.
    void NoteIncompleteSend() noexcept { ++m_incompleteSends; }

private:
    struct SendInProgress {
        const Notification& notification;
        bool isWithdrawn = false;
        std::unique_ptr<Notification> replacement;
    };

    void Count(const ObserverRef& registration, bool isNew) noexcept;
    void Forget(const ObserverRef& registration, bool wasRegistered) noexcept;

    CXString m_name;
    std::unique_ptr<ObserverRegistry> m_registry;
    std::uint64_t m_incompleteSends = 0;
    std::uint64_t m_registrationsHearingAtOnce = 0;
    std::uint32_t m_bundleDeliveries = 0;
    /// The innermost last.
    std::vector<SendInProgress*> m_sendsInProgress;
};

}  // namespace orvane
