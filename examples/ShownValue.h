#pragma once

#include <string>

namespace orvane {
class IntegerFeatureRef;
class OptionFeatureRef;
}  // namespace orvane

namespace orvane::example {

/// What a dialog shows for a setting that is not specified and has no default: the job leaves it to the printer.
inline constexpr const char* kPrintersDefault = "the printer's default";

/// What a dialog shows for a setting: its value while it is specified ("141", "top"); otherwise what the job leaves to
/// the printer, the default marked as such ("1 (default)") or, without one, `kPrintersDefault`.
///
/// A setting may hold a value that is not specified: a saved ticket that leaves out the copies, read over a job of 141
/// copies, leaves them unspecified. The handle still reads 141 and says that it is not specified; no job ticket carries
/// such a value, so the printer prints its default, and this is what the dialog shows.
std::string ShownValue(const IntegerFeatureRef& setting);
std::string ShownValue(const OptionFeatureRef& setting);

}  // namespace orvane::example
