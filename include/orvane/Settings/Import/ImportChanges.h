#pragma once

#include "orvane/Identifiers/SetOfSettingIds.h"

namespace orvane {

/// The settings that an import reports when it ends, by the kind of change.
struct ImportChanges {
    SetOfSettingIds valueChanged;
    /// What data from outside brought in, changed or not. For the upgrade observers.
    SetOfSettingIds featureImported;
    SetOfSettingIds parentSpecified;

    // Filled by the list-of-features notifier.
    SetOfSettingIds supportedChanged;
    SetOfSettingIds requiredChanged;
    SetOfSettingIds userDefinableChanged;
};

}  // namespace orvane
