/// Wide text as a run of code points, whether `wchar_t` has 16 bits or 32.

#pragma once

#include <string>
#include <string_view>

namespace orvane {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;

namespace Utf16 {

constexpr bool kIsWideEncoding = sizeof(wchar_t) == sizeof(char16_t);
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr unsigned kBitsPerSurrogate = 10;

constexpr bool IsSurrogate(wchar_t unit, char32_t kind) {
    return (static_cast<char32_t>(unit) & ~kSurrogateBits) == kind;
}

}  // namespace Utf16

/// Removes the first code point from a text that is not empty. A surrogate without its partner stands for itself.
inline char32_t TakeCodePoint(std::wstring_view& text) noexcept {
    using namespace Utf16;
    const wchar_t first = text.front();
    text.remove_prefix(1);
    if (!kIsWideEncoding || text.empty() || !IsSurrogate(first, kHighSurrogate) ||
        !IsSurrogate(text.front(), kLowSurrogate)) {
        return static_cast<char32_t>(first);
    }
    const char32_t high = static_cast<char32_t>(first) & kSurrogateBits;
    const char32_t low = static_cast<char32_t>(text.front()) & kSurrogateBits;
    text.remove_prefix(1);
    return kFirstPaired + (high << kBitsPerSurrogate | low);
}

inline void AppendCodePoint(std::wstring& text, char32_t codePoint) {
    using namespace Utf16;
    if (!kIsWideEncoding || codePoint < kFirstPaired) {
        text += static_cast<wchar_t>(codePoint);
        return;
    }
    text += static_cast<wchar_t>(kHighSurrogate | (codePoint - kFirstPaired) >> kBitsPerSurrogate);
    text += static_cast<wchar_t>(kLowSurrogate | (codePoint & kSurrogateBits));
}

}  // namespace orvane
