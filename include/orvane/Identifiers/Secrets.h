/// Which values must stay out of logs and dumps.
///
/// Documents and binary lists carry these values unchanged, because printers need them.

#pragma once

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// What a diagnostic text shows in place of a secret value, whatever that value's length.
inline constexpr const wchar_t* kSecretMask = L"********";

/// True for passwords, passcodes, community names and charge numbers.
ORVANE_API bool IsSecretFeature(tagFeatureEnum feature) noexcept;

}  // namespace orvane
