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
/// it. A word is at least three bytes long.
inline constexpr PackedWord kPackedWords[] = {
    {0x01, "<inter-attribute-relationship relationship-type=\""},
    {0x02, "</inter-attribute-relationship>"},
};

inline constexpr std::size_t kShortestWord =
    std::ranges::min(kPackedWords, {}, [](const PackedWord& packed) { return packed.word.size(); }).word.size();
static_assert(kShortestWord >= 3, "a word is told by the two bytes after its '<'");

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
    if (word == 0 || !line.starts_with(kPackedWords[word - 1].word)) {
        return nullptr;
    }
    return &kPackedWords[word - 1];
}

/// The blanks that begin `line`, at most `most`. They are counted a word of eight bytes at a time: an indentation
/// is several blanks, and a loop over bytes costs more than the rest of packing its line.
inline std::size_t LeadingBlanks(std::string_view line, std::size_t most) noexcept {
    constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
    constexpr std::uint64_t kBlanks = 0x2020202020202020;
    most = std::min(most, line.size());
    std::size_t blanks = 0;
    for (; blanks + kWordBytes <= line.size() && blanks < most; blanks += kWordBytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + blanks, kWordBytes);
        if (const std::uint64_t others = word ^ kBlanks; others != 0) {
            const int bits =
                std::endian::native == std::endian::little ? std::countr_zero(others) : std::countl_zero(others);
            return std::min(most, blanks + static_cast<std::size_t>(bits) / kWordBytes);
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

/// Writes one line of a text cut from a well-formed document, without its line feed, to `out`, which has room for the
/// line as it stands, and returns the end of what it wrote: the blanks that indent it and a word that begins it are
/// packed. It is taken into its callers, so that a reader that cuts a whole document into lines packs each at little
/// more than the cost of copying it: left to itself, the compiler calls it.
ORVANE_ALWAYS_INLINE char* PackLine(std::string_view line, char* out) noexcept {
    const std::size_t blanks = LeadingBlanks(line, kMostBlanksInOneByte);
    if (blanks >= kFewestPackedBlanks) {
        *out++ = static_cast<char>(kOneBlank + blanks - 1);
        line.remove_prefix(blanks);
    }
    if (const PackedWord* const word = WordThatBegins(line)) {
        *out++ = static_cast<char>(word->code);
        line.remove_prefix(word->word.size());
    }
    return CopyText(line, out);
}

}  // namespace orvane::origin_packing
