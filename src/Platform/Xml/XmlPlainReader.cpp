#include "Platform/Xml/XmlPlainReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "Platform/Xml/XmlCompactTreeBuilder.h"
#include "Platform/Xml/XmlDomBuilder.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"

namespace orvane {
namespace {

constexpr std::string_view kDeclarationOpening = "<?xml";
constexpr std::string_view kDeclarationClosing = "?>";
constexpr std::string_view kVersionName = "version";
constexpr std::string_view kEncodingName = "encoding";
constexpr std::string_view kVersion = "1.0";
constexpr std::string_view kUtf8 = "utf-8";
constexpr std::string_view kDocumentTypeOpening = "<!DOCTYPE";
constexpr std::string_view kSystemKeyword = "SYSTEM";
/// Expat hands over what precedes the root as it is written, line ends of CR LF too; elsewhere it would turn them into
/// line feeds.
constexpr std::string_view kPrologLineEnd = "\r\n";
constexpr std::string_view kCommentOpening = "<!--";
constexpr std::string_view kCommentClosing = "-->";
/// Two hyphens may not stand in a comment, nor one at its end.
constexpr std::string_view kDoubleHyphen = "--";
/// The end of a CDATA section may not stand in text.
constexpr std::string_view kCdataClosing = "]]>";
constexpr std::string_view kEndTagOpening = "</";
/// The byte after a tag's '<', which tells an end tag or a comment from a start tag.
constexpr std::size_t kMarkerOffset = 1;
constexpr std::string_view kEmptyTagClosing = "/>";
/// A start tag of more attributes is left to Expat, whose look-up of a repeated attribute does not grow with their
/// number as a search of the tag's attributes does.
constexpr std::size_t kMostAttributes = 32;

/// What a plain document lets each byte be. The reader asks about every byte it reads, so the answers are looked up.
enum CharacterClass : std::uint8_t {
    kNameStart = 1 << 0,
    kNameCharacter = 1 << 1,
    /// A carriage return is not plain: Expat would turn it into a line feed.
    kSpace = 1 << 2,
    /// Text and comments hold these as they stand.
    kPlainCharacter = 1 << 3,
    /// An attribute value holds no white space but blanks, which Expat would otherwise change into blanks. Each quote
    /// has its class, without itself, so that one pass over a value finds where it ends.
    kPlainInDoubleQuotes = 1 << 4,
    kPlainInSingleQuotes = 1 << 5,
    /// A character that text holds as it stands and that can begin no markup: neither a tag, nor a reference, nor
    /// the end of a CDATA section.
    kPlainTextCharacter = 1 << 6,
};

constexpr std::uint8_t ClassOf(char character) {
    const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    const bool isNameStart = isLetter || character == '_' || character == ':';
    const bool isPrintable = character >= ' ' && character <= '~';
    std::uint8_t classes = 0;
    if (isNameStart) {
        classes |= kNameStart;
    }
    if (isNameStart || (character >= '0' && character <= '9') || character == '-' || character == '.') {
        classes |= kNameCharacter;
    }
    if (character == ' ' || character == '\t' || character == '\n') {
        classes |= kSpace;
    }
    if (isPrintable || character == '\t' || character == '\n') {
        classes |= kPlainCharacter;
    }
    const bool isPlainValueCharacter = isPrintable && character != '<' && character != '&';
    if (isPlainValueCharacter && character != '"') {
        classes |= kPlainInDoubleQuotes;
    }
    if (isPlainValueCharacter && character != '\'') {
        classes |= kPlainInSingleQuotes;
    }
    if ((classes & kPlainCharacter) != 0 && character != '<' && character != '&' && character != ']') {
        classes |= kPlainTextCharacter;
    }
    return classes;
}

constexpr auto kCharacterClasses = [] {
    constexpr std::size_t kByteValues = 256;
    std::array<std::uint8_t, kByteValues> classes{};
    for (std::size_t byte = 0; byte < kByteValues; ++byte) {
        classes[byte] = ClassOf(static_cast<char>(byte));
    }
    return classes;
}();

bool Is(char character, CharacterClass wanted) {
    return (kCharacterClasses[static_cast<unsigned char>(character)] & wanted) != 0;
}

/// Past the characters of that class that open [first, last). While a block of bytes remains, each is asked without a
/// test of the end: the runs are short, but nearly always far from the end of the document. Inline, so that each
/// caller's loop tests its one class directly.
template <CharacterClass kWanted>
inline const char* SkipLeading(const char* first, const char* last) {
    constexpr std::ptrdiff_t kBlock = 8;
    for (; last - first >= kBlock; first += kBlock) {
#if defined(__GNUC__)
#pragma GCC unroll kBlock
#endif
        for (std::ptrdiff_t offset = 0; offset < kBlock; ++offset) {
            if (!Is(first[offset], kWanted)) {
                return first + offset;
            }
        }
    }
    while (first != last && Is(*first, kWanted)) {
        ++first;
    }
    return first;
}

/// How many characters of that class open the text.
template <CharacterClass kWanted>
std::size_t CountLeading(std::string_view text) {
    return static_cast<std::size_t>(SkipLeading<kWanted>(text.data(), text.data() + text.size()) - text.data());
}

bool IsNameStart(char character) {
    return Is(character, kNameStart);
}

bool IsUtf8(std::string_view encoding) {
    return std::ranges::equal(encoding, kUtf8,
                              [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

/// The same reading for either kind of tree.
template <typename Builder>
class PlainReader {
public:
    PlainReader(std::string_view text, Builder& builder) noexcept
        : m_next(text.data()), m_end(text.data() + text.size()), m_builder(builder) {}

    bool Read() {
        if (!ReadDeclaration() || !ReadProlog() || !ReadStartTag()) {
            return false;
        }
        while (!m_openNames.empty()) {
            if (!ReadContent()) {
                return false;
            }
        }
        TakeSpace();
        return m_next == m_end;
    }

private:
    bool ReadDeclaration() {
        if (!Take(kDeclarationOpening)) {
            return true;
        }
        std::string_view version;
        if (!TakeSpace() || !Take(kVersionName) || !TakeEquals() || !TakeQuoted(version) || version != kVersion) {
            return false;
        }
        std::string_view encoding;
        if (TakeSpace() && Take(kEncodingName)) {
            if (!TakeEquals() || !TakeQuoted(encoding) || !IsUtf8(encoding)) {
                return false;
            }
            TakeSpace();
        }
        if (!Take(kDeclarationClosing)) {
            return false;
        }
        m_builder.Declare(version, encoding);
        return true;
    }

    /// White space, comments and a document type up to the root, which the document keeps as they are written.
    bool ReadProlog() {
        bool typed = false;
        for (;;) {
            const char* const token = m_next;
            std::string_view comment;
            if (Rest().starts_with(kCommentOpening)) {
                if (!TakeComment(comment)) {
                    return false;
                }
            } else if (Rest().starts_with(kDocumentTypeOpening)) {
                if (typed || !TakeDocumentType()) {
                    return false;
                }
                typed = true;
            } else if (!TakePrologSpace()) {
                return m_end - m_next > 1 && m_next[0] == '<' && IsNameStart(m_next[1]);
            }
            m_builder.AddPrologText(Since(token));
        }
    }

    /// A document type of a root's name and at most a system identifier. An internal subset, whose declarations only
    /// Expat reads, is not plain.
    bool TakeDocumentType() {
        Take(kDocumentTypeOpening);
        std::string_view name;
        if (!TakeSpace() || !TakeName(name)) {
            return false;
        }
        if (TakeSpace() && Take(kSystemKeyword)) {
            std::string_view identifier;
            if (!TakeSpace() || !TakeValue(identifier)) {
                return false;
            }
            TakeSpace();
        }
        return Take('>');
    }

    /// True when there was white space to take, in which lines may end with CR LF.
    bool TakePrologSpace() {
        const char* const space = m_next;
        do {
            m_next = SkipLeading<kSpace>(m_next, m_end);
        } while (Take(kPrologLineEnd));
        return m_next != space;
    }

    bool ReadContent() {
        bool isWhiteSpace = false;
        const char* const tag = FindTextEnd(isWhiteSpace);
        if (tag == nullptr) {
            return false;
        }
        // The text ends at a '<'.
        const char marker = m_end - tag > static_cast<std::ptrdiff_t>(kMarkerOffset) ? tag[kMarkerOffset] : '\0';
        // White space alone stays only as all that an element holds, so every tree drops it before a start tag or a
        // comment, and it is not handed over there.
        const bool isEndTag = marker == kEndTagOpening[kMarkerOffset];
        if (tag != m_next && (isEndTag || !isWhiteSpace)) {
            m_builder.AddWholeText(std::string_view(m_next, tag), isWhiteSpace);
        }
        m_next = tag;
        if (isEndTag) {
            m_next += kEndTagOpening.size();
            return ReadEndTag();
        }
        if (marker == kCommentOpening[kMarkerOffset]) {
            std::string_view comment;
            if (!Rest().starts_with(kCommentOpening) || !TakeComment(comment)) {
                return false;
            }
            m_builder.AddComment(comment);
            return true;
        }
        return ReadStartTag();
    }

    /// Taken in by the loop over the content, which reads a start tag for nearly every other token.
    ORVANE_ALWAYS_INLINE bool ReadStartTag() {
        std::string_view name;
        if (!Take('<') || !TakeName(name) || m_builder.GetDepth() == OrvaneXmlParser::kMaxDepth) {
            return false;
        }
        std::size_t count = 0;
        for (;;) {
            const bool spaced = TakeSpace();
            const std::span<const XmlTagAttribute> attributes(m_attributes.data(), count);
            // One place opens the element, so that the builder's opening is taken in here.
            const bool isEmpty = Take(kEmptyTagClosing);
            if (isEmpty || Take('>')) {
                m_builder.OpenElement(name, attributes);
                if (isEmpty) {
                    m_builder.CloseElement();
                } else {
                    m_openNames.push_back(name);
                }
                return true;
            }
            if (!spaced || count == kMostAttributes) {
                return false;
            }
            XmlTagAttribute& attribute = m_attributes[count];
            if (!TakeName(attribute.name) || !TakeEquals() || !TakeValue(attribute.value) ||
                std::ranges::find(attributes, attribute.name, &XmlTagAttribute::name) != attributes.end()) {
                return false;
            }
            ++count;
        }
    }

    /// The rest of an end tag, whose opening is taken. It names the element that it closes, so that name is compared
    /// rather than read again.
    bool ReadEndTag() {
        if (!Take(m_openNames.back()) || (m_next != m_end && Is(*m_next, kNameCharacter))) {
            return false;
        }
        TakeSpace();
        if (!Take('>')) {
            return false;
        }
        m_builder.CloseElement();
        m_openNames.pop_back();
        return true;
    }

    /// Where the text at hand ends with a tag or a comment; null when it is not plain or no tag follows. Most texts
    /// between tags are white space alone, which is told without a second look.
    const char* FindTextEnd(bool& isWhiteSpace) const {
        const char* end = SkipLeading<kSpace>(m_next, m_end);
        isWhiteSpace = end != m_end && *end == '<';
        if (isWhiteSpace) {
            return end;
        }
        for (;;) {
            end = SkipLeading<kPlainTextCharacter>(end, m_end);
            if (end == m_end) {
                return nullptr;
            }
            if (*end == '<') {
                return end;
            }
            if (*end != kCdataClosing.front() || std::string_view(end, m_end).starts_with(kCdataClosing)) {
                return nullptr;
            }
            ++end;
        }
    }

    std::string_view Rest() const noexcept { return {m_next, m_end}; }
    std::string_view Since(const char* first) const noexcept { return {first, m_next}; }

    bool Take(char expected) {
        if (m_next == m_end || *m_next != expected) {
            return false;
        }
        ++m_next;
        return true;
    }

    /// Compared at the length that it has, which the compiler knows wherever the text is a constant.
    bool Take(std::string_view expected) {
        if (static_cast<std::size_t>(m_end - m_next) < expected.size() ||
            std::char_traits<char>::compare(m_next, expected.data(), expected.size()) != 0) {
            return false;
        }
        m_next += expected.size();
        return true;
    }

    /// True when there was white space to take.
    bool TakeSpace() {
        // Mostly there is none, as around an attribute's equals sign, or one blank, as between attributes.
        if (m_next == m_end || !Is(*m_next, kSpace)) {
            return false;
        }
        m_next = SkipLeading<kSpace>(m_next + 1, m_end);
        return true;
    }

    bool TakeName(std::string_view& name) {
        if (m_next == m_end || !IsNameStart(*m_next)) {
            return false;
        }
        const char* const first = m_next;
        m_next = SkipLeading<kNameCharacter>(m_next + 1, m_end);
        name = Since(first);
        return true;
    }

    ORVANE_ALWAYS_INLINE bool TakeEquals() {
        TakeSpace();
        if (!Take('=')) {
            return false;
        }
        TakeSpace();
        return true;
    }

    /// A quoted text of the declaration, whose characters its caller checks.
    bool TakeQuoted(std::string_view& text) {
        const std::string_view rest = Rest();
        if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) {
            return false;
        }
        const std::size_t closing = rest.find(rest.front(), 1);
        if (closing == std::string_view::npos) {
            return false;
        }
        text = rest.substr(1, closing - 1);
        m_next += closing + 1;
        return true;
    }

    /// A quoted value of plain characters, found in one pass.
    bool TakeValue(std::string_view& value) {
        if (m_next == m_end || (*m_next != '"' && *m_next != '\'')) {
            return false;
        }
        const char quote = *m_next;
        const char* const first = m_next + 1;
        const char* const last = quote == '"' ? SkipLeading<kPlainInDoubleQuotes>(first, m_end)
                                              : SkipLeading<kPlainInSingleQuotes>(first, m_end);
        if (last == m_end || *last != quote) {
            return false;
        }
        value = {first, last};
        m_next = last + 1;
        return true;
    }

    bool TakeComment(std::string_view& comment) {
        const std::string_view rest = Rest();
        const std::size_t closing = rest.find(kCommentClosing, kCommentOpening.size());
        if (closing == std::string_view::npos) {
            return false;
        }
        comment = rest.substr(kCommentOpening.size(), closing - kCommentOpening.size());
        m_next += closing + kCommentClosing.size();
        return CountLeading<kPlainCharacter>(comment) == comment.size() &&
               comment.find(kDoubleHyphen) == std::string_view::npos && !comment.ends_with('-');
    }

    /// What is not yet read.
    const char* m_next;
    const char* m_end;
    Builder& m_builder;
    std::vector<std::string_view> m_openNames;
    /// Those of the start tag at hand.
    std::array<XmlTagAttribute, kMostAttributes> m_attributes;
};

template <typename Builder>
bool ReadPlain(std::string_view text, Builder& builder) {
    return std::in_range<int>(text.size()) && PlainReader<Builder>(text, builder).Read();
}

}  // namespace

bool ReadPlainXml(std::string_view text, XmlDomBuilder& builder) {
    return ReadPlain(text, builder);
}

bool ReadPlainXml(std::string_view text, XmlCompactTreeBuilder& builder) {
    return ReadPlain(text, builder);
}

}  // namespace orvane
