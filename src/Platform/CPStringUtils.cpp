#include "orvane/Platform/CPStringUtils.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "Platform/CodePoints.h"

namespace orvane::CPStringUtils {
namespace {

constexpr unsigned kBitsPerTrailByte = 6;
constexpr char32_t kTrailMark = 0x80;
constexpr char32_t kTrailBits = 0x3F;

/// One length of UTF-8 sequence: its lead byte, and the code points that it alone may stand for.
struct SequenceForm {
    unsigned trailBytes;
    char32_t leadMark;
    char32_t leadBits;
    char32_t first;
    char32_t last;
};

constexpr std::array<SequenceForm, 4> kForms = {{
    {0, 0x00, 0x7F, 0x0, 0x7F},
    {1, 0xC0, 0x1F, 0x80, 0x7FF},
    {2, 0xE0, 0x0F, 0x800, 0xFFFF},
    {3, 0xF0, 0x07, 0x10000, kLastCodePoint},
}};

void AppendUtf8(std::string& utf8, char32_t codePoint) {
    const SequenceForm& form =
        *std::find_if(kForms.begin(), kForms.end(), [&](const SequenceForm& each) { return codePoint <= each.last; });
    unsigned shift = form.trailBytes * kBitsPerTrailByte;
    utf8 += static_cast<char>(form.leadMark | codePoint >> shift);
    while (shift != 0) {
        shift -= kBitsPerTrailByte;
        utf8 += static_cast<char>(kTrailMark | (codePoint >> shift & kTrailBits));
    }
}

/// Removes the first sequence from a text that is not empty, or only its first byte when the sequence is ill-formed.
char32_t TakeUtf8(std::string_view& utf8) {
    const char32_t lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    const auto form = std::find_if(kForms.begin(), kForms.end(),
                                   [&](const SequenceForm& each) { return (lead & ~each.leadBits) == each.leadMark; });
    if (form == kForms.end() || utf8.size() < form->trailBytes) {
        return kReplacementCharacter;
    }

    char32_t codePoint = lead & form->leadBits;
    for (const char byte : utf8.substr(0, form->trailBytes)) {
        const char32_t trail = static_cast<unsigned char>(byte);
        if ((trail & ~kTrailBits) != kTrailMark) {
            return kReplacementCharacter;
        }
        codePoint = codePoint << kBitsPerTrailByte | (trail & kTrailBits);
    }
    if (codePoint < form->first || codePoint > form->last) {
        return kReplacementCharacter;
    }
    utf8.remove_prefix(form->trailBytes);
    return codePoint;
}

bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) <= kForms.front().last;
}

bool IsAsciiCharacter(wchar_t character) {
    return static_cast<char32_t>(character) <= kForms.front().last;
}

}  // namespace

std::string narrowToStdString(std::wstring_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    narrowAndAppend(utf8, text);
    return utf8;
}

/// Nearly all text is ASCII, whose characters are their own encoding.
void narrowAndAppend(std::string& destination, std::wstring_view text) {
    // Most texts are short: one plain loop copies the ASCII characters and finds where they end.
    const std::size_t start = destination.size();
    destination.resize(start + text.size());
    std::size_t ascii = 0;
    for (; ascii < text.size() && IsAsciiCharacter(text[ascii]); ++ascii) {
        destination[start + ascii] = static_cast<char>(text[ascii]);
    }
    destination.resize(start + ascii);
    text.remove_prefix(ascii);
    while (!text.empty()) {
        const char32_t codePoint = TakeCodePoint(text);
        AppendUtf8(destination, codePoint <= kLastCodePoint ? codePoint : kReplacementCharacter);
    }
}

std::wstring widenToStdWString(std::string_view utf8) {
    const auto asciiEnd = std::find_if_not(utf8.begin(), utf8.end(), IsAscii);
    std::wstring text(utf8.begin(), asciiEnd);
    utf8.remove_prefix(text.size());
    while (!utf8.empty()) {
        AppendCodePoint(text, TakeUtf8(utf8));
    }
    return text;
}

}  // namespace orvane::CPStringUtils
