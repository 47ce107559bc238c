/// The built-in list of tracked feature paths.
#pragma once

#include <span>
#include <string_view>

namespace orvane {

/// The rows in order, strongest first: each is one to four feature keywords, outermost first, joined by "/". A few
/// name features that only a host defines; they count once the host has defined them.
std::span<const std::wstring_view> GetBuiltInTrackedFeaturePaths() noexcept;

}  // namespace orvane
