#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/Platform/CXString.h"

namespace orvane {

/// UTF-8 text: the form in which whole documents enter and leave the library.
class CPString {
public:
    CPString() = default;
    CPString(const char* utf8) : m_utf8(utf8 != nullptr ? utf8 : "") {}
    CPString(std::string utf8) noexcept : m_utf8(std::move(utf8)) {}
    explicit CPString(std::string_view utf8) : m_utf8(utf8) {}
    explicit CPString(const CXString& text) : m_utf8(text.ToUtf8()) {}

    bool isEmpty() const noexcept { return m_utf8.empty(); }
    /// The bytes are followed by a terminator, which their size leaves out.
    const char* utf8RawBytes() const noexcept { return m_utf8.c_str(); }
    std::size_t sizeOfUtf8RawBytes() const noexcept { return m_utf8.size(); }
    std::string_view View() const noexcept { return m_utf8; }

    void Append(std::string_view utf8) { m_utf8 += utf8; }

    friend bool operator==(const CPString&, const CPString&) = default;

private:
    std::string m_utf8;
};

}  // namespace orvane
