/*
 * Compares notifications by handing the question to their subjects; one helper serves all four
 * relations and takes the subject's method as a member pointer.
 */
#include "orvane/ObserverManager/Notification.h"

#include "orvane/ObserverManager/ObserverPriorityEnum.h"

namespace orvane {
namespace {

using SubjectRelation = bool (IObserverSubject::*)(const IObserverSubject&) const;

bool AreSubjectsRelated(const Notification& left, const INotification& right, SubjectRelation relation) {
    const Notification* single = right.AsSingleNotification();
    // A right side that is not a single notification gives false in every relation, so false from
    // LessThan in such a case does not mean equal or greater.
    return single != nullptr && (left.GetObserverSubject().*relation)(single->GetObserverSubject());
}

}  // namespace

OrvSharedPtr<Notification> Notification::CloneShared() const {
    // The cast is unchecked and relies on Clone of a Notification producing a Notification;
    // release hands its ownership to the shared pointer.
    return OrvSharedPtr<Notification>(static_cast<Notification*>(Clone().release()));
}

bool Notification::IsEqual(const INotification& other) const {
    return AreSubjectsRelated(*this, other, &IObserverSubject::IsEqual);
}

bool Notification::LessThan(const INotification& other) const {
    return AreSubjectsRelated(*this, other, &IObserverSubject::LessThan);
}

bool Notification::IsEqualWithWildcards(const INotification& other) const {
    return AreSubjectsRelated(*this, other, &IObserverSubject::IsEqualWithWildcards);
}

bool Notification::IsEqualWithWildcardsOnlyOnRight(const INotification& other) const {
    return AreSubjectsRelated(*this, other, &IObserverSubject::IsEqualWithWildcardsOnlyOnRight);
}

CXString Notification::GetDebugDisplayStringForPriority(std::uint32_t priority) const {
    return GetPriorityDebugDisplayString(priority);
}

}  // namespace orvane
