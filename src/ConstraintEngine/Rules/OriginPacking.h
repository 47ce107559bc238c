#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "Platform/AlwaysInline.h"

/// How the XML text of a definition read from a constraint document is packed: what `ConstraintMkII::Origin` unpacks,
/// and what the reader of constraint documents packs into an origin store as it cuts the document into lines.
namespace orvane::origin_packing {

/// In a packed XML text, a byte of this range at the start of a line stands for a run of blanks: the first for one
/// blank, each further one for one more. A well-formed document holds none of these bytes. Only the blanks that
/// indent a line are packed: to find runs elsewhere, packing would have to look at every byte.
inline constexpr unsigned char kOneBlank = 0x0E;
inline constexpr unsigned char kMostBlanks = 0x1F;
inline constexpr std::size_t kMostBlanksInOneByte = kMostBlanks - kOneBlank + 1;
/// A single blank gains nothing from packing and is kept as it stands.
inline constexpr std::size_t kFewestPackedBlanks = 2;

/// A word of the constraint format with which a line of a relationship begins, as a document writer lays it out. In a
/// packed text its code, another byte that no well-formed document holds, stands for it after the indentation.
struct PackedWord {
    unsigned char code;
    std::string_view word;
};

/// A line is compared with the one word that shares the byte after its "<", or after its "</": no two words share
/// it. Each word is longer than `kByteAfterKey`, the byte that `WordThatBegins` compares first.
inline constexpr PackedWord kPackedWords[] = {
    {0x01, "<inter-attribute-relationship relationship-type=\""},
    {0x02, "</inter-attribute-relationship>"},
};

inline constexpr std::size_t kShortestWord =
    std::ranges::min(kPackedWords, {}, [](const PackedWord& packed) { return packed.word.size(); }).word.size();
/// Where a line that shares a word's key mostly differs from the word: the byte after the key.
inline constexpr std::size_t kByteAfterKey = 3;
static_assert(kShortestWord > kByteAfterKey,
              "a word is told by the two bytes after its '<', and most others by the next");

/// What tells a word from the others: the byte after its "<", or the byte after its "</" in the upper half.
inline constexpr std::size_t kByteValues = std::numeric_limits<unsigned char>::max() + 1;
inline constexpr std::size_t kWordKeys = 2 * kByteValues;
constexpr std::size_t WordKey(char second, char third) noexcept {
    return second == '/' ? kByteValues + static_cast<unsigned char>(third) : static_cast<unsigned char>(second);
}

/// For each key, one more than the index of its word, or 0.
inline constexpr std::array<std::uint8_t, kWordKeys> kWordOfKey = [] {
    std::array<std::uint8_t, kWordKeys> words{};
    for (std::size_t index = 0; index < std::size(kPackedWords); ++index) {
        const std::string_view word = kPackedWords[index].word;
        words[WordKey(word[1], word[2])] = static_cast<std::uint8_t>(index + 1);
    }
    return words;
}();

/// For each byte below the blanks' codes, one more than the index of the word whose code it is, or 0.
inline constexpr std::array<std::uint8_t, kOneBlank> kWordOfCode = [] {
    std::array<std::uint8_t, kOneBlank> words{};
    for (std::size_t index = 0; index < std::size(kPackedWords); ++index) {
        words[kPackedWords[index].code] = static_cast<std::uint8_t>(index + 1);
    }
    return words;
}();

static_assert(std::ranges::none_of(kPackedWords,
                                   [](const PackedWord& packed) {
                                       return packed.code == 0 || packed.code == '\t' || packed.code == '\n' ||
                                              packed.code == '\r' || packed.code >= kOneBlank;
                                   }),
              "a word's code is a control byte that no well-formed document holds");

/// The word that `line` begins with, or none.
inline const PackedWord* WordThatBegins(std::string_view line) noexcept {
    if (line.size() < kShortestWord || line[0] != '<') {
        return nullptr;
    }
    const std::uint8_t word = kWordOfKey[WordKey(line[1], line[2])];
    if (word == 0) {
        return nullptr;
    }
    // Lines that share a word's key, such as "<if>" with the opening word, mostly differ in the byte after it.
    const std::string_view packed = kPackedWords[word - 1].word;
    if (line.size() < packed.size() || line[kByteAfterKey] != packed[kByteAfterKey] || !line.starts_with(packed)) {
        return nullptr;
    }
    return &kPackedWords[word - 1];
}

/// Blanks are counted a word of eight bytes at a time: an indentation is several blanks, and a loop over bytes costs
/// more than the rest of packing its line.
inline constexpr std::size_t kWordBytes = sizeof(std::uint64_t);

/// The blanks that begin the `kWordBytes` bytes at `at`.
inline std::size_t BlanksInWord(const char* at) noexcept {
    constexpr std::uint64_t kBlanks = 0x2020202020202020;
    constexpr int kBitsPerByte = std::numeric_limits<unsigned char>::digits;
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    const std::uint64_t others = word ^ kBlanks;
    const int bits = std::endian::native == std::endian::little ? std::countr_zero(others) : std::countl_zero(others);
    return static_cast<std::size_t>(bits / kBitsPerByte);
}

/// The blanks that begin `line`, at most `most`.
inline std::size_t LeadingBlanks(std::string_view line, std::size_t most) noexcept {
    most = std::min(most, line.size());
    std::size_t blanks = 0;
    for (; blanks + kWordBytes <= line.size() && blanks < most; blanks += kWordBytes) {
        if (const std::size_t inWord = BlanksInWord(line.data() + blanks); inWord < kWordBytes) {
            return std::min(most, blanks + inWord);
        }
    }
    while (blanks < most && line[blanks] == ' ') {
        ++blanks;
    }
    return std::min(most, blanks);
}

/// Through `memcpy`, which the compiler never leaves as a loop over the bytes, as it may a copy through ranges. An
/// empty text may have no address at all.
inline char* CopyText(std::string_view text, char* out) noexcept {
    if (!text.empty()) {
        std::memcpy(out, text.data(), text.size());
    }
    return out + text.size();
}

/// Writes the `blanks` that indent `line` and a word that begins it, packed, to `out`, takes them off `line` and
/// returns the end of what it wrote.
ORVANE_ALWAYS_INLINE char* PackLineHead(std::string_view& line, std::size_t blanks, char* out) noexcept {
    if (blanks >= kFewestPackedBlanks) {
        *out++ = static_cast<char>(kOneBlank + blanks - 1);
        line.remove_prefix(blanks);
    }
    if (const PackedWord* const word = WordThatBegins(line)) {
        *out++ = static_cast<char>(word->code);
        line.remove_prefix(word->word.size());
    }
    return out;
}

/// Writes one line of a text cut from a well-formed document, without its line feed, to `out`, which has room for the
/// line as it stands, and returns the end of what it wrote: the blanks that indent it and a word that begins it are
/// packed. It is taken into its callers, so that a reader that cuts a whole document into lines packs each at little
/// more than the cost of copying it: left to itself, the compiler calls it.
ORVANE_ALWAYS_INLINE char* PackLine(std::string_view line, char* out) noexcept {
    out = PackLineHead(line, LeadingBlanks(line, kMostBlanksInOneByte), out);
    return CopyText(line, out);
}

/// The white space that a line of a document loses at its end before it is packed.
constexpr bool IsLineEndSpace(char character) noexcept {
    return character == ' ' || (character >= '\t' && character <= '\r');
}

/// The bytes after a line's head that `PackLines` copies at once, more than the rest of the usual line of a
/// relationship: a copy of a fixed size is a few moves, where one of the line's own size is a call.
inline constexpr std::size_t kLineWindow = 48;
/// The room after the packed lines that `PackLines` may write over.
inline constexpr std::size_t kPackLinesSlack = kLineWindow;
/// What `PackLineInWindow` may read from the start of a line shorter than a window: its head, shorter still, and a
/// window after it.
inline constexpr std::size_t kReadableAfterLineStart = 2 * kLineWindow;

/// The bytes from a line's start that `IndentationOf` reads at once: a shorter indentation, nearly every one in a
/// relationship, is counted without a loop.
inline constexpr std::size_t kIndentationReadAtOnce = 2 * kWordBytes;
static_assert(kIndentationReadAtOnce <= kReadableAfterLineStart, "the indentation is read inside what may be read");

/// The blanks that begin `line`, at most `most`, where the text can be read for `kIndentationReadAtOnce` bytes from
/// its start and the line ends in a byte that is no blank.
inline std::size_t IndentationOf(std::string_view line, std::size_t most) noexcept {
    const std::size_t first = BlanksInWord(line.data());
    const std::size_t blanks = first < kWordBytes ? first : kWordBytes + BlanksInWord(line.data() + kWordBytes);
    return blanks < kIndentationReadAtOnce ? std::min(blanks, most) : LeadingBlanks(line, most);
}

/// Packs `line` after a line feed as `PackLine` does, where the text can be read for `kReadableAfterLineStart` bytes
/// from its start, the line is shorter than a window and ends in a byte that is no blank; `out` has room for a window
/// after what it writes.
ORVANE_ALWAYS_INLINE char* PackLineInWindow(std::string_view line, char* out) noexcept {
    *out++ = '\n';
    out = PackLineHead(line, IndentationOf(line, kMostBlanksInOneByte), out);
    std::memcpy(out, line.data(), kLineWindow);
    return out + line.size();
}

/// Packs `lines`, whole lines of a text cut from a well-formed document, each after a line feed and as `PackLine`
/// packs it, to `out`, which has room for one byte more than `lines` and `kPackLinesSlack` bytes beyond; the text
/// can be read up to `readable`, not before the end of `lines`. A reader that knows where a run of lines ends packs
/// them in one go, without cutting and trimming each line first. Returns the end of what it wrote, or null when a
/// line is blank or ends in white space, which a reader cuts before it packs the line; what was written is then of
/// no use.
inline char* PackLines(std::string_view lines, const char* readable, char* out) noexcept {
    const char* in = lines.data();
    const char* const end = in + lines.size();
    for (;;) {
        const auto* const feed = static_cast<const char*>(std::memchr(in, '\n', static_cast<std::size_t>(end - in)));
        const char* const lineEnd = feed == nullptr ? end : feed;
        if (lineEnd == in || IsLineEndSpace(lineEnd[-1])) {
            return nullptr;
        }
        const std::string_view line(in, static_cast<std::size_t>(lineEnd - in));
        if (line.size() < kLineWindow && static_cast<std::size_t>(readable - in) >= kReadableAfterLineStart) {
            out = PackLineInWindow(line, out);
        } else {
            *out++ = '\n';
            out = PackLine(line, out);
        }
        if (lineEnd == end) {
            return out;
        }
        in = lineEnd + 1;
    }
}

}  // namespace orvane::origin_packing
