/*
 * Checks element and attribute names against the character ranges of XML 1.0, one code point at a
 * time, and raises an exception for a name that breaks them.
 */
#include "Platform/Xml/XmlCharacters.h"

#include <algorithm>
#include <span>

#include "Platform/CodePoints.h"
#include "Platform/Throw.h"
#include "orvane/Platform/CXString.h"

namespace orvane {
namespace {

// Both ends belong to the range, so a single character is written as a range with equal ends.
struct CharacterRange {
    char32_t first;
    char32_t last;
};

// The productions NameStartChar and NameChar of XML 1.0, the commonest characters first.
constexpr CharacterRange kNameStartCharacters[] = {
    {U'a', U'z'},     {U'A', U'Z'},     {U'_', U'_'},     {U':', U':'},       {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D},   {0x2070, 0x218F}, {0x2C00, 0x2FEF},
    {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};
// Allowed only after the first character: "a-1" is a name, but "-a" and "1a" are not.
constexpr CharacterRange kFurtherNameCharacters[] = {
    {U'-', U'.'}, {U'0', U'9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

// A linear search that stops at the first match, which is why the order of the ranges affects
// speed but not the result.
bool IsAmong(std::span<const CharacterRange> ranges, char32_t character) {
    return std::ranges::any_of(
        ranges, [character](CharacterRange range) { return character >= range.first && character <= range.last; });
}

bool IsXmlName(std::wstring_view name) {
    // `TakeCodePoint` also removes what it reads from the front of `name`, so the loop below
    // starts at the second character. The test for emptiness must come first, as there would be
    // nothing to take.
    if (name.empty() || !IsAmong(kNameStartCharacters, TakeCodePoint(name))) {
        return false;
    }
    while (!name.empty()) {
        const char32_t character = TakeCodePoint(name);
        if (!IsAmong(kNameStartCharacters, character) && !IsAmong(kFurtherNameCharacters, character)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void RequireXmlName(std::wstring_view name) {
    if (!IsXmlName(name)) {
        // The name is converted to UTF-8 because the exception's message is a narrow string.
        Throw<CPExceptionInvalidArgument>("XML does not allow the name '" + CXString(name).ToUtf8() + "'.");
    }
}

}  // namespace orvane
