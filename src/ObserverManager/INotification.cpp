/*
 * Defines the notification interface's destructor out of line, with default behaviour.
 */
#include "orvane/ObserverManager/INotification.h"

namespace orvane {

INotification::~INotification() = default;

}  // namespace orvane
