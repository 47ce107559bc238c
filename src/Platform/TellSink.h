#pragma once

#include "orvane/Platform/Diagnostics.h"

namespace orvane {

/// Calls the sink. A diagnostic that cannot be delivered is dropped: it must not disturb the work that it describes.
template <typename Call>
void TellSink(const Call& call) noexcept {
    try {
        call(GetDiagnosticsSink());
    } catch (...) {
    }
}

}  // namespace orvane
