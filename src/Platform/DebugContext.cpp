/*
 * Turns a recorded source location into short text for messages. GetFunctionName first strips the
 * library's own scopes from the signature and then cuts the qualified name out of the rest;
 * GetDisplayString adds the bare file name and the line.
 */
#include "orvane/Platform/DebugContext.h"

#include <algorithm>
#include <string_view>

namespace orvane {
namespace {

// Must run before QualifiedName, which would take the bracket in "(anonymous namespace)::" for the
// start of the parameter list.
std::string WithoutOwnNamespaces(std::string signature) {
    for (const std::string_view scope : {"orvane::", "{anonymous}::", "(anonymous namespace)::"}) {
        for (std::size_t at = signature.find(scope); at != std::string::npos; at = signature.find(scope, at)) {
            signature.erase(at, scope.size());
        }
    }
    return signature;
}

/// What stands between the result type and the parameter list of a signature.
std::string_view QualifiedName(std::string_view signature) {
    constexpr std::string_view kOperator = "operator";
    std::size_t start = 0;
    std::size_t end = 0;
    // Depth counts open template brackets, so the space inside "std::map<int, int> A::Get(int)"
    // does not move the start. The space after the closing bracket does, which leaves "A::Get".
    for (int depth = 0; end < signature.size() && (depth > 0 || signature[end] != '('); ++end) {
        if (depth == 0 && signature.substr(end).starts_with(kOperator)) {
            // An operator's sign may be a bracket itself.
            end = std::min(signature.find('(', end + kOperator.size() + 1), signature.size());
            break;
        }
        const char character = signature[end];
        depth += int{character == '<'} - int{character == '>'};
        if (depth == 0 && (character == ' ' || character == '*' || character == '&')) {
            start = end + 1;
        }
    }
    return signature.substr(start, end - start);
}

}  // namespace

std::string DebugContextReference::GetFunctionName() const {
    return std::string(QualifiedName(WithoutOwnNamespaces(m_location.function)));
}

std::string DebugContextReference::GetDisplayString() const {
    const std::string_view path = m_location.file;
    const std::size_t slash = path.find_last_of("/\\");
    const std::string file(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return GetFunctionName() + " (" + file + ":" + std::to_string(m_location.line) + ")";
}

}  // namespace orvane
