// What the guides' examples read back from a dialog's list of options.

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {

/// The options that a feature offers, as the dialog lists them: "automatic top finisher-tray".
inline std::string Offered(const OptionFeatureRef& option) {
    const std::unique_ptr<const OptionCapability> options = option.GetOptionCapabilities();
    std::string offered;
    for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
        offered += (offered.empty() ? "" : " ") +
                   options->GetOptionWithState(static_cast<std::uint32_t>(i)).GetValueId().GetAsSemtraString().ToUtf8();
    }
    return offered;
}

}  // namespace orvane
