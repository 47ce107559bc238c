#pragma once

#include <optional>

#include "orvane/Platform/Export.h"

namespace orvane {

/// What the library needs to know about the system that it runs on. Safe on any thread.
class ORVANE_API OperatingSystem {
public:
    OperatingSystem() = delete;

    /// Whether paper is measured in inches. On Windows the user's regional settings decide; elsewhere it is not.
    static bool UseEnglishPaperSizes() noexcept;
    /// Gives the answer for the whole process in place of the system; `std::nullopt` hands the question back.
    static void SetUseEnglishPaperSizes(std::optional<bool> answer) noexcept;
};

}  // namespace orvane
