/*
 * Turns a `std::type_info` into a readable class name by demangling it where the ABI offers that,
 * then stripping leading keywords and the namespace.
 */
#include "Platform/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#endif

namespace orvane {
namespace {

std::string Demangle(const char* name) {
#if __has_include(<cxxabi.h>)
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                          std::free);
    // Null means that the name could not be demangled; the raw name is used then.
    if (readable != nullptr) {
        return readable.get();
    }
#endif
    return name;
}

}  // namespace

std::string GetTypeName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    // The order matters: "class orvane::Foo" loses "class " first, and only then starts with
    // "orvane::".
    for (const std::string_view prefix : {"class ", "struct ", "orvane::"}) {
        if (name.starts_with(prefix)) {
            name.erase(0, prefix.size());
        }
    }
    return name;
}

}  // namespace orvane
