/*
 * Supplies debug texts for subjects: the name of a subject kind and a one-line dump.
 */
#include "orvane/ObserverManager/IObserverSubject.h"

#include <typeinfo>

#include "Identifiers/DebugNames.h"
#include "Platform/TypeName.h"
#include "orvane/Support/Formatter.h"

namespace orvane {

IObserverSubject::~IObserverSubject() = default;

CXString IObserverSubject::GetDebugDisplayString(IObserverSubjectEnum kind) {
    return DebugName(kind, IOSET_EVENT, {L"IOSET_EVENT", L"IOSET_FEATURECHANGE"});
}

CXString IObserverSubject::GetDumpDisplayString(bool /*brief*/) const {
    // typeid of *this gives the dynamic type, so the dump names the derived class.
    return formatToCXString("IObserverSubject(%s) %s", GetTypeDebugDisplayString(), GetTypeName(typeid(*this)));
}

}  // namespace orvane
