#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// How deeply a transaction is open, and what is to become of it when it closes.
struct ORVANE_API TransactionStatus {
    bool IsOpen() const noexcept { return openCount > 0; }

    CXString GetDumpDisplayString() const;
    void Dump() const {}

    std::uint32_t openCount = 0;
    /// Cleared by the first close that does not keep, however deeply that is nested.
    bool keep = true;
    /// Set by a close that a failure brought about, however deeply that is nested.
    bool endedByFailure = false;
};

}  // namespace orvane
