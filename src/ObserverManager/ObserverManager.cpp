/*
 * Sends a notification to the observers registered for matching subjects. The registry stores the
 * registrations and finds the matches, and DeliverNotification, which a derived class can replace,
 * decides how each observer is served. Each running send is listed in m_sendsInProgress, so code
 * called during a delivery can withdraw or replace it.
 */
#include "orvane/ObserverManager/ObserverManager.h"

#include <utility>

#include "ObserverManager/AbsorbForeignExceptions.h"
#include "ObserverManager/ObserverRegistry.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/Support/ScopeExit.h"

namespace orvane {

ObserverManager::ObserverManager(const CXString& name, bool hashedLookup)
    : m_name(name), m_registry(std::make_unique<ObserverRegistry>(hashedLookup)) {}

ObserverManager::~ObserverManager() = default;

void ObserverManager::RegisterObserver(const ObserverRef& registration, const IObserverSubject& subject) {
    Count(registration, m_registry->Register(registration, subject));
}

void ObserverManager::RegisterObserverKeepingSubject(const ObserverRef& registration,
                                                     std::unique_ptr<IObserverSubject> subject) {
    Count(registration, m_registry->Register(registration, std::move(subject)));
}

void ObserverManager::Count(const ObserverRef& registration, bool isNew) noexcept {
    // A repeated registration is not new to the registry and must not be counted twice.
    if (isNew && HearsAtOnce(registration)) {
        ++m_registrationsHearingAtOnce;
    }
}

void ObserverManager::UnregisterObserver(const ObserverRef& registration, const IObserverSubject& subject) {
    Forget(registration, m_registry->Unregister(registration, subject));
}

void ObserverManager::Forget(const ObserverRef& registration, bool wasRegistered) noexcept {
    // The test against zero keeps the count from wrapping below it.
    if (wasRegistered && HearsAtOnce(registration) && m_registrationsHearingAtOnce != 0) {
        --m_registrationsHearingAtOnce;
    }
}

bool ObserverManager::HearsAtOnce(const ObserverRef& /*registration*/) const noexcept {
    return true;
}

bool ObserverManager::HasObservers() const noexcept {
    return !m_registry->IsEmpty();
}

void ObserverManager::SendNotification(const Notification& notification, const IObserverSubject& subject,
                                       bool immediateOnly) {
    // This record lives on the stack and the list holds only its address, so it must be taken off
    // before the function returns or throws.
    SendInProgress send{notification, false, nullptr};
    OrvSharedPtr<Notification> copy;
    try {
        m_sendsInProgress.push_back(&send);
        // Nested sends add and remove their own records in between, so the last one is this send's
        // again.
        const ScopeExit done([this] { m_sendsInProgress.pop_back(); });
        m_registry->ForEachMatch(subject, [&](ObservedSubject& observed) {
            if (!copy && !send.isWithdrawn) {
                // The clone is made at the first match and shared by the later ones; without a
                // match none is made.
                copy = notification.CloneShared();
            }
            // Withdrawal is checked before each delivery, so it spares the observers not yet
            // reached but does not undo earlier deliveries.
            for (auto registration = observed.GetFirst(); registration && !send.isWithdrawn;
                 registration = observed.GetNext(*registration)) {
                const auto deliver = [&] { DeliverNotification(*registration, copy, immediateOnly); };
                // An observer that is gone or threw a foreign exception loses its registration. A
                // standard exception ends the whole send, leaving later observers unserved.
                if (!registration->DoesObserverExist() || !AbsorbForeignExceptions(deliver)) {
                    Forget(*registration, m_registry->Unregister(*registration, observed));
                }
            }
        });
    } catch (...) {
        NoteIncompleteSend();
        throw;
    }
    // The replacement goes out as a send of its own after this one has left the list, and so also
    // reaches observers that already heard the old notification.
    if (send.replacement) {
        SendNotification(*send.replacement, immediateOnly);
    }
}

void ObserverManager::ReviseSendsInProgress(const Reviser& revise) {
    for (SendInProgress* send : m_sendsInProgress) {
        // A send already withdrawn is passed over, so the first withdrawal and its replacement
        // stand.
        if (!send->isWithdrawn && revise(send->notification, send->replacement)) {
            send->isWithdrawn = true;
        }
    }
}

void ObserverManager::CompleteSendThatReachesNobody() {
    m_registry->Purge();
}

void ObserverManager::ProcessNotification(const INotification& notification, std::uint32_t /*priority*/) {
    // What arrives from elsewhere is passed on to this manager's observers one single notification
    // at a time.
    ForEachNotification(notification, [this](const Notification& single) { SendNotification(single); });
}

void ObserverManager::DeliverNotification(const ObserverRef& registration,
                                          const OrvSharedPtr<Notification>& notification, bool /*immediateOnly*/) {
    registration.Deliver(*notification);
}

}  // namespace orvane
