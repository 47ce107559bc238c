/*
 * Implements a wide string with int positions on top of std::wstring, exchanging text with the
 * outside as UTF-8. Positions and counts are clamped rather than checked, so values out of range
 * give a shorter or empty result instead of an exception. Searches translate the library's npos to
 * kNotFound.
 */
#include "orvane/Platform/CXString.h"

#include <algorithm>
#include <ostream>

#include "Platform/CodePoints.h"
#include "orvane/Platform/CPStringUtils.h"

namespace orvane {
namespace {

constexpr std::wstring_view kWhitespace = L" \t\n\v\f\r";
constexpr std::size_t kNowhere = std::wstring::npos;

std::size_t NotNegative(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

int ToPosition(std::size_t found) {
    return found == kNowhere ? CXString::kNotFound : static_cast<int>(found);
}

// Compares whole code points because 16-bit units sort differently: U+1F600 begins with the unit
// D83D, which is below U+FF5E although the character is above it.
template <typename Fold>
int CompareCodePoints(std::wstring_view a, std::wstring_view b, Fold fold) {
    while (!a.empty() && !b.empty()) {
        const char32_t left = fold(TakeCodePoint(a));
        const char32_t right = fold(TakeCodePoint(b));
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    // One text has run out here. If only the first has, this is 0 - 1 = -1, so a prefix sorts
    // before the longer text; if both have, it is 0.
    return int{b.empty()} - int{a.empty()};
}

}  // namespace

CXString::CXString(const char* utf8) : CXString(std::string_view(utf8 != nullptr ? utf8 : "")) {}

CXString::CXString(const std::string& utf8) : CXString(std::string_view(utf8)) {}

CXString::CXString(std::string_view utf8) : m_text(CPStringUtils::widenToStdWString(utf8)) {}

std::string CXString::ToUtf8() const {
    return CPStringUtils::narrowToStdString(m_text);
}

int CXString::Compare(const CXString& other) const noexcept {
    return CompareCodePoints(m_text, other.m_text, [](char32_t character) { return character; });
}

int CXString::CompareNoCase(const CXString& other) const noexcept {
    return CompareCodePoints(m_text, other.m_text, [](char32_t character) -> char32_t {
        // Folds the ASCII letters alone, so É and é remain different and the locale has no
        // influence.
        return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
    });
}

int CXString::Find(std::wstring_view text, int start) const noexcept {
    return ToPosition(m_text.find(text, NotNegative(start)));
}

int CXString::Find(wchar_t character, int start) const noexcept {
    return ToPosition(m_text.find(character, NotNegative(start)));
}

int CXString::ReverseFind(wchar_t character) const noexcept {
    return ToPosition(m_text.rfind(character));
}

bool CXString::IsContainNumericCharsOnly() const noexcept {
    // Empty text counts as not numeric.
    return !IsEmpty() && m_text.find_first_not_of(L"0123456789") == kNowhere;
}

CXString CXString::Left(int count) const {
    return Mid(0, count);
}

CXString CXString::Right(int count) const {
    // For "hello", a count of 2 starts at 5 - 2 = 3 and gives "lo". A count of 9 starts at -4,
    // which Mid raises to 0, giving the whole text.
    return Mid(GetLength() - std::max(count, 0));
}

CXString CXString::Mid(int start) const {
    return Mid(start, GetLength());
}

CXString CXString::Mid(int start, int count) const {
    // The start is limited to the length because substr throws beyond it; a count that is too
    // large is cut by substr itself.
    return m_text.substr(std::min(NotNegative(start), m_text.size()), NotNegative(count));
}

std::vector<CXString> CXString::TokenizeUsingWhitespace() const {
    std::vector<CXString> tokens;
    for (std::size_t start = m_text.find_first_not_of(kWhitespace); start != kNowhere;) {
        const std::size_t end = m_text.find_first_of(kWhitespace, start);
        // For a token that reaches the end of the text, end is npos. The length is then huge and
        // substr cuts it, and the next search finds nothing and ends the loop.
        tokens.emplace_back(View().substr(start, end - start));
        start = m_text.find_first_not_of(kWhitespace, end);
    }
    return tokens;
}

// Replacement text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa" and returns
// 2. An empty search text would match forever, hence the early return.
int CXString::Replace(std::wstring_view from, std::wstring_view to) {
    if (from.empty()) {
        return 0;
    }
    std::wstring replaced;
    std::wstring_view rest = m_text;
    int count = 0;
    for (std::size_t found = rest.find(from); found != kNowhere; found = rest.find(from), ++count) {
        replaced.append(rest.substr(0, found)).append(to);
        rest.remove_prefix(found + from.size());
    }
    if (count != 0) {
        // The views in use may point into m_text, so it is assigned only after the last piece has
        // been copied.
        m_text = std::move(replaced.append(rest));
    }
    return count;
}

CXString& CXString::TrimLeft() {
    // Text of white space alone gives npos, which erases everything.
    m_text.erase(0, m_text.find_first_not_of(kWhitespace));
    return *this;
}

CXString& CXString::TrimRight() {
    const std::size_t last = m_text.find_last_not_of(kWhitespace);
    m_text.erase(last == kNowhere ? 0 : last + 1);
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const CXString& text) {
    return stream << text.ToUtf8();
}

}  // namespace orvane
