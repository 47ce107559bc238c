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

/// The same with their states, a greyed one in brackets and one that the dialog explains marked "!":
/// "collated (uncollated)!".
inline std::string OfferedWithStates(const OptionFeatureRef& option) {
    const std::unique_ptr<const OptionCapability> options = option.GetOptionCapabilities();
    std::string shown;
    for (std::int32_t i = 0; i < options->GetNumberOfValues(); ++i) {
        const OptionWithState& offered = options->GetOptionWithState(static_cast<std::uint32_t>(i));
        const std::string name = offered.GetValueId().GetAsSemtraString().ToUtf8();
        const InterpretedState& state = offered.GetInterpretedState();
        shown += (shown.empty() ? "" : " ") + (state.IsDisabled() ? "(" + name + ")" : name);
        shown += state.GetInfoBtnMsg().IsEmpty() ? "" : "!";
    }
    return shown;
}

}  // namespace orvane
