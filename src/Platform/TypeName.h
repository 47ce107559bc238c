#pragma once

#include <string>
#include <typeinfo>

namespace orvane {

/// The name of a class for diagnostics, as it is written in the source and without our own namespace.
std::string GetTypeName(const std::type_info& type);

}  // namespace orvane
