#pragma once

#include "orvane/Identifiers/SetOfSettingIds.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

/// Reports a value change of each setting, unless the instance's notifications are off or nobody observes anything.
void ReportIfObserved(Settings& settings, const SetOfSettingIds& changed);

}  // namespace orvane
