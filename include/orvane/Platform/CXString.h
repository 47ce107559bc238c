#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/Platform/Export.h"

namespace orvane {

/// Wide text: UTF-16 on Windows, UTF-32 elsewhere. Narrow text is always UTF-8, whatever the process's locale.
///
/// Positions and lengths count `wchar_t` units. Comparisons go by code point, so texts sort alike on both systems.
class ORVANE_API CXString {
public:
    /// What `Find` and `ReverseFind` answer when the text is absent.
    enum : int { kNotFound = -1 };

    CXString() = default;
    CXString(const wchar_t* text) : m_text(text != nullptr ? text : L"") {}
    CXString(std::wstring text) : m_text(std::move(text)) {}
    explicit CXString(std::wstring_view text) : m_text(text) {}
    CXString(const char* utf8);
    CXString(const std::string& utf8);
    explicit CXString(std::string_view utf8);

    const wchar_t* c_str() const noexcept { return m_text.c_str(); }
    std::wstring_view View() const noexcept { return m_text; }
    std::string ToUtf8() const;

    bool IsEmpty() const noexcept { return m_text.empty(); }
    int GetLength() const noexcept { return static_cast<int>(m_text.size()); }

    /// Zero when equal, negative when this text sorts first.
    int Compare(const CXString& other) const noexcept;
    /// As `Compare`, with the ASCII letters folded to one case.
    int CompareNoCase(const CXString& other) const noexcept;

    int Find(std::wstring_view text, int start = 0) const noexcept;
    int Find(wchar_t character, int start = 0) const noexcept;
    int ReverseFind(wchar_t character) const noexcept;
    bool StartsWith(std::wstring_view prefix) const noexcept { return m_text.starts_with(prefix); }
    bool EndsWith(std::wstring_view suffix) const noexcept { return m_text.ends_with(suffix); }

    /// True when the text is not empty and holds only the digits 0 to 9.
    bool IsContainNumericCharsOnly() const noexcept;

    /// Parts of the text. Positions and counts are clamped to what exists.
    CXString Left(int count) const;
    CXString Right(int count) const;
    CXString Mid(int start) const;
    CXString Mid(int start, int count) const;
    std::vector<CXString> TokenizeUsingWhitespace() const;

    /// Replaces every occurrence and returns how many there were.
    int Replace(std::wstring_view from, std::wstring_view to);
    CXString& TrimLeft();
    CXString& TrimRight();

    CXString& operator+=(const CXString& tail) {
        m_text += tail.m_text;
        return *this;
    }
    /// Appends a literal without making a text of it first.
    CXString& operator+=(const wchar_t* tail) {
        m_text += tail;
        return *this;
    }
    CXString& operator+=(std::wstring_view tail) {
        m_text += tail;
        return *this;
    }

    friend CXString operator+(CXString head, const CXString& tail) { return std::move(head += tail); }
    friend bool operator==(const CXString& a, const CXString& b) noexcept { return a.m_text == b.m_text; }
    friend bool operator==(const CXString& a, const wchar_t* b) noexcept { return a.m_text == b; }
    friend std::strong_ordering operator<=>(const CXString& a, const CXString& b) noexcept {
        return a.Compare(b) <=> 0;
    }

private:
    std::wstring m_text;
};

/// Writes the text as UTF-8.
ORVANE_API std::ostream& operator<<(std::ostream& stream, const CXString& text);

}  // namespace orvane

template <>
struct std::hash<orvane::CXString> {
    std::size_t operator()(const orvane::CXString& text) const noexcept {
        return std::hash<std::wstring_view>()(text.View());
    }
};
