#pragma once

#include <string>
#include <string_view>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"
#include "orvane/Support/Failure.h"

namespace orvane::xml_constraints {

/// A fault in one relationship of a constraint document: the import reports it and skips that relationship.
template <typename... Arguments>
[[noreturn]] void Fail(const char* text, const Arguments&... arguments) {
    Raise<CPExceptionXMLConstraintFileParseFailed>({FailureCategory::kXmlConstraints, text}, arguments...);
}

inline bool IsNamed(const XmlCompactNode& node, std::string_view name) {
    return node.GetName() == name;
}

inline constexpr std::string_view kLayoutCharacters = " \t\r\n";

/// White space alone between two tags, which a document writes for legibility and which means nothing.
inline bool IsLayout(const XmlCompactNode& node) {
    return node.GetKind() == XmlCompactNode::Kind::kText &&
           node.GetValue().find_first_not_of(kLayoutCharacters) == std::string_view::npos;
}

/// The value of an attribute that the element must have, or the fault with that text. It lives as long as the
/// tree.
inline std::string_view RequiredAttributeValue(const XmlCompactNode& node, std::string_view name, const char* failure) {
    const auto value = node.GetAttribute(name);
    if (!value) {
        Fail(failure);
    }
    return *value;
}

inline CXString RequiredAttribute(const XmlCompactNode& node, std::string_view name, const char* failure) {
    return CXString(RequiredAttributeValue(node, name, failure));
}

/// A text of the document in the wide form in which the dictionaries find names, written into room that is kept from
/// one look-up to the next, so that a look-up allocates nothing.
std::wstring_view Widened(std::string_view utf8, std::wstring& room);

class FoundNames;

/// The entry of the feature that an "attribute" element names, and its name as written, which lives as long as the
/// tree.
const FeatureDictionaryEntry& ReadFeatureName(const XmlCompactNode& attribute, std::string_view& name,
                                              FoundNames& names);

}  // namespace orvane::xml_constraints
