#pragma once

#include <string_view>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Xml/XmlDomNode.h"
#include "orvane/Support/Failure.h"

namespace orvane::xml_constraints {

/// A fault in one relationship of a constraint document: the import reports it and skips that relationship.
template <typename... Arguments>
[[noreturn]] void Fail(const char* text, const Arguments&... arguments) {
    Raise<CPExceptionXMLConstraintFileParseFailed>({FailureCategory::kXmlConstraints, text}, arguments...);
}

inline bool IsNamed(const XmlDomNode& node, std::wstring_view name) {
    return node.GetName() == name;
}

inline constexpr std::wstring_view kLayoutCharacters = L" \t\r\n";

/// White space alone between two tags, which a document writes for legibility and which means nothing.
inline bool IsLayout(const XmlDomNode& node) {
    return node.GetKind() == XmlDomNode::Kind::kText &&
           node.GetValue().find_first_not_of(kLayoutCharacters) == std::wstring_view::npos;
}

/// The value of an attribute that the element must have, or the fault with that text. It lives as long as the
/// document.
inline std::wstring_view RequiredAttributeValue(const XmlDomNode& node, std::wstring_view name, const char* failure) {
    const auto value = node.GetAttribute(name);
    if (!value) {
        Fail(failure);
    }
    return *value;
}

inline CXString RequiredAttribute(const XmlDomNode& node, std::wstring_view name, const char* failure) {
    return CXString(RequiredAttributeValue(node, name, failure));
}

/// The feature that an "attribute" element names, and its name as written, which lives as long as the document.
FeatureId ReadFeatureName(const XmlDomNode& attribute, std::wstring_view& name);

}  // namespace orvane::xml_constraints
