// The byte form of a binary attribute list. docs/binary-lists.md describes it.

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Platform/Throw.h"
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"

namespace orvane {
namespace {

using Tag = std::uint8_t;
using Count = std::uint32_t;
using Checksum = std::uint32_t;

constexpr std::string_view kSignature = "OVAB";
constexpr std::uint16_t kVersion = 1;
// Stands in the stored form for a time without an original zone offset, so -32768 cannot be used
// as a real offset.
constexpr std::int16_t kNoZoneOffset = std::numeric_limits<std::int16_t>::min();

// Holds the CRC of each single byte value, worked out at compile time. The polynomial is
// bit-reversed, which is why the bits leave at the low end.
constexpr auto kCrcTable = [] {
    constexpr Checksum kReflectedPolynomial = 0xEDB88320;
    std::array<Checksum, UCHAR_MAX + 1> table{};
    for (Checksum byte = 0; byte < table.size(); ++byte) {
        Checksum crc = byte;
        for (int bit = 0; bit < CHAR_BIT; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? kReflectedPolynomial : 0);
        }
        table[byte] = crc;
    }
    return table;
}();

// The register starts with all bits set and is inverted at the end, so no bytes at all give 0.
// Writer and Reader must both use this very sum.
Checksum Crc32(std::string_view bytes) {
    Checksum crc = ~Checksum{0};
    for (const char byte : bytes) {
        crc = kCrcTable[static_cast<std::uint8_t>(crc) ^ static_cast<std::uint8_t>(byte)] ^ (crc >> CHAR_BIT);
    }
    return ~crc;
}

// The problem is the predicate of a sentence, such as "ends too early"; the subject and the full
// stop are added here.
void Require(bool holds, const char* problem) {
    if (!holds) {
        Throw<CPExceptionInvalidArgument>(std::string("The binary attribute list ") + problem + ".");
    }
}

/// The members of an entry, an identifier or a value, which are stored in the order of their declaration.
template <typename Record>
auto MembersOf(Record& record) {
    // The branch is picked by a member name that marks records of three or two members. A
    // structured binding must name each member, so a record that gains one fails to compile until
    // it is moved to a fitting branch. The result is a tuple of references, through which Reader
    // fills the record in place.
    if constexpr (
        requires { record.isSpecified; } || requires { record.crossFeed; }) {
        auto& [first, second, third] = record;
        return std::tie(first, second, third);
    } else if constexpr (
        requires { record.capabilityType; } || requires { record.upper; } || requires { record.members; }) {
        auto& [first, second] = record;
        return std::tie(first, second);
    } else {
        auto& [only] = record;
        return std::tie(only);
    }
}

// The list is kept out because it is stored as a count and its entries, not member by member.
template <typename Type>
concept Record = std::is_aggregate_v<Type> && !std::is_same_v<Type, AttributeBytesRawList>;

// Appends each item to one string, with the overload for its type choosing the form. Reader has a
// counterpart for each form, so a change to the order or width of anything here must be made there
// too.
class Writer {
public:
    ByteBuffer WriteWhole(const AttributeBytesRawList& list) {
        m_bytes = kSignature;
        Write(kVersion);
        Write(list);
        // The checksum is computed before its own four bytes are appended, so it covers the
        // signature, the version and the list. An empty list takes 4 + 2 + 4 + 4 = 14 bytes.
        Write(Crc32(m_bytes));
        return ByteBuffer(std::string_view(m_bytes));
    }

private:
    template <std::integral Integer>
    void Write(Integer number) {
        for (std::size_t byte = 0; byte < sizeof(Integer); ++byte) {
            // The lowest byte goes first whatever the machine's own order: the 16-bit number 1
            // becomes 01 00, and -2 becomes FE FF.
            m_bytes += static_cast<char>(static_cast<std::uint64_t>(number) >> (byte * CHAR_BIT));
        }
    }

    void WriteCount(std::size_t count) {
        // A count beyond 32 bits is refused, as a cut-off one would make the reader take the
        // following bytes for something else.
        Require(std::in_range<Count>(count), "is too large to be stored");
        Write(static_cast<Count>(count));
    }

    void WriteRun(std::string_view bytes) {
        WriteCount(bytes.size());
        m_bytes += bytes;
    }

    // The count ahead of a text is in UTF-8 bytes, not characters: a lone é is stored with the
    // count 2.
    void Write(const CXString& text) { WriteRun(text.ToUtf8()); }
    void Write(const ByteBuffer& blob) { WriteRun(blob.View()); }
    void Write(AttributeBytesListValue::Kind kind) { Write(kind == AttributeBytesListValue::Kind::kCollection); }

    void Write(const Dimension& length) {
        // The bit pattern of the double is stored, so the value comes back without rounding.
        Write(std::bit_cast<std::uint64_t>(length.GetValue().GetDoubleValue()));
        Write(static_cast<std::uint8_t>(length.GetUnits()));
    }

    void Write(const UtcTime& time) {
        Write(time.GetSecondsSinceEpoch());
        Write(static_cast<std::int16_t>(time.GetOriginalTimeZoneOffset().value_or(kNoZoneOffset)));
    }

    void Write(const AttributeBytesRawList& list) {
        WriteCount(list.size());
        for (const AttributeBytes& entry : list) {
            Write(entry);
        }
    }

    template <typename... Kinds>
    void Write(const std::variant<Kinds...>& choice) {
        // The tag is the position of the alternative in the variant. The order of the alternatives
        // is thus part of the format, and new ones can only go at the end without changing what
        // stored tags mean.
        Write(static_cast<Tag>(choice.index()));
        std::visit([this](const auto& kind) { this->Write(kind); }, choice);
    }

    void Write(const Record auto& record) {
        // The comma fold runs from left to right, which keeps the members in their stored order.
        std::apply([this](const auto&... members) { (this->Write(members), ...); }, MembersOf(record));
    }

    std::string m_bytes;
};

/// Allocates only for what it has seen: a count is never trusted ahead of the bytes that it promises.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes), m_rest(bytes) {}

    AttributeBytesRawList ReadWhole() {
        Require(Take(kSignature.size()) == kSignature, "lacks its signature");
        Require(Next<std::uint16_t>() == kVersion, "is of an unknown version");
        auto list = Next<AttributeBytesRawList>();
        // What has been consumed so far is exactly what the writer summed, so this must come
        // before the checksum itself is taken. The list has by then been decoded, which is why
        // each Read has to cope with damaged bytes by itself.
        const Checksum expected = Crc32(m_bytes.substr(0, m_bytes.size() - m_rest.size()));
        Require(Next<Checksum>() == expected, "does not match its checksum");
        Require(m_rest.empty(), "is followed by other bytes");
        return list;
    }

private:
    std::string_view Take(std::size_t count) {
        // All input passes through here, so this one test keeps every read within the buffer.
        Require(count <= m_rest.size(), "ends too early");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    template <typename Type>
    Type Next() {
        Type item{};
        Read(item);
        return item;
    }

    template <std::integral Integer>
    void Read(Integer& number) {
        const std::string_view bytes = Take(sizeof(Integer));
        std::uint64_t bits = 0;
        for (std::size_t byte = 0; byte < sizeof(Integer); ++byte) {
            bits |= std::uint64_t{static_cast<std::uint8_t>(bytes[byte])} << (byte * CHAR_BIT);
        }
        number = static_cast<Integer>(bits);
    }

    // Chosen over the integer template for flags, so that bytes from 2 to 255 are refused rather
    // than turned into true.
    void Read(bool& flag) {
        const auto byte = Next<std::uint8_t>();
        Require(byte <= 1, "holds a flag that is neither 0 nor 1");
        flag = byte == 1;
    }

    // Ill-formed UTF-8 is not refused: the conversion puts U+FFFD in its place, so writing the
    // text again may give other bytes.
    void Read(CXString& text) { text = CXString(Take(Next<Count>())); }
    void Read(ByteBuffer& blob) { blob = ByteBuffer(Take(Next<Count>())); }
    // The flag is cast straight to the enumeration, so kCollection must have the value 1 to agree
    // with what Writer stores.
    void Read(AttributeBytesListValue::Kind& kind) { kind = static_cast<AttributeBytesListValue::Kind>(Next<bool>()); }

    void Read(Dimension& length) {
        const auto value = std::bit_cast<double>(Next<std::uint64_t>());
        const auto units = Next<std::uint8_t>();
        Require(std::isfinite(value) && Dimension::IsValidUnits(units), "holds an impossible length");
        length = Dimension(value, static_cast<Dimension::UnitsEnum>(units));
    }

    void Read(UtcTime& time) {
        const auto seconds = Next<std::int64_t>();
        const auto offset = Next<std::int16_t>();
        time = UtcTime::FromSecondsSinceEpoch(seconds);
        // With the marker for no offset the setter is skipped. Reading the seconds back then
        // catches a count that the time type did not keep unchanged.
        const bool isOffsetValid = offset == kNoZoneOffset || time.SetOriginalTimeZoneOffset(offset);
        Require(isOffsetValid && time.GetSecondsSinceEpoch() == seconds, "holds an impossible time");
    }

    void Read(AttributeBytesRawList& list) {
        // Counts the lists that are open at this moment, the outermost being 1. Append checks
        // depth too, but only once an inner list is complete; this test stops the recursion on the
        // way down.
        Require(++m_depth <= AttributeBytesList::kMaxDepth, "is nested too deeply");
        // Nothing is reserved for the count, so an inflated one just runs into the end of the
        // bytes.
        for (auto remaining = Next<Count>(); remaining > 0; --remaining) {
            list.Append(Next<AttributeBytes>());
        }
        --m_depth;
    }

    template <typename... Kinds>
    void Read(std::variant<Kinds...>& choice) {
        using Choice = std::variant<Kinds...>;
        // One reader for each alternative, in the variant's order, turns a tag known only at run
        // time into a type. With three alternatives the tags 0 to 2 are accepted, and the check
        // must precede the indexing.
        static constexpr std::array kReaders = {&Reader::ReadKind<Kinds, Choice>...};
        const auto tag = Next<Tag>();
        Require(tag < kReaders.size(), "holds an unknown kind of identifier or value");
        (this->*kReaders[tag])(choice);
    }

    template <typename Kind, typename Choice>
    void ReadKind(Choice& choice) {
        // The alternative is created empty first and then filled in place.
        Read(choice.template emplace<Kind>());
    }

    void Read(Record auto& record) {
        std::apply([this](auto&... members) { (this->Read(members), ...); }, MembersOf(record));
    }

    std::string_view m_bytes;
    std::string_view m_rest;
    std::size_t m_depth = 0;
};

}  // namespace

ByteBuffer AttributeBytesRawList::ToBytes() const {
    return Writer().WriteWhole(*this);
}

// Bytes that fail a check end in an exception rather than in a partly filled list.
AttributeBytesRawList AttributeBytesRawList::FromBytes(const ByteBuffer& bytes) {
    return Reader(bytes.View()).ReadWhole();
}

}  // namespace orvane
