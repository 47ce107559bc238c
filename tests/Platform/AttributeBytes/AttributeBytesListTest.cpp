/*
 * Pins down the byte format of attribute lists and the lookups made on them. Expected bytes are
 * spelled as hexadecimal text: Hex converts the digits, Sealed adds a header and a checksum, and
 * ListOf builds the matching list through the ordinary calls. The tests compare both directions,
 * writing a list and reading the bytes back, then hand damaged or forged bytes to FromBytes and
 * expect CPExceptionInvalidArgument. The last ones wrap a raw list in an AttributeBytesIndexedList
 * and ask it for values by feature number.
 */
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"

#include <initializer_list>
#include <string>

#include <gmock/gmock.h>

#include "orvane/Platform/AttributeBytes/AttributeBytesIndexedList.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using Feature = AttributeBytesFeatureId;
using Kind = AttributeBytesListValue::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::int64_t kMoment = 0x65E08105;

AttributeBytesRawList ListOf(std::initializer_list<AttributeBytes> entries) {
    AttributeBytesRawList list;
    for (const AttributeBytes& entry : entries) {
        list.Append(entry);
    }
    return list;
}

// White space between digits is skipped, so literals can group their fields. Digits that cannot be
// converted fail the calling test without stopping it.
ByteBuffer Hex(const std::string& digits) {
    ByteBuffer bytes;
    EXPECT_TRUE(bytes.ConvertHexBinaryStringToByteBuffer(digits)) << digits;
    return bytes;
}

/// The hexadecimal list between a good header and a good checksum.
ByteBuffer Sealed(const std::string& list) {
    ByteBuffer bytes = Hex("4F564142 0100" + list);
    // This is CRC-32 in its common reflected form, worked out bit by bit and independently of the
    // code under test. It covers the header as well as the list.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The low bit selects the polynomial by multiplication: 1 keeps it, 0 makes the term
            // vanish.
            crc = (crc >> 1) ^ ((crc & 1) * 0xEDB88320);
        }
    }
    for (int shift = 0; shift < 32; shift += 8) {
        // The complement is taken before the shift, and its lowest byte goes first, like the other
        // numbers in this format.
        bytes.Append(std::string(1, static_cast<char>(~crc >> shift)));
    }
    return bytes;
}

UtcTime MomentInZone(std::int32_t minutes) {
    UtcTime time = UtcTime::FromSecondsSinceEpoch(kMoment);
    time.SetOriginalTimeZoneOffset(minutes);
    return time;
}

struct Stored {
    AttributeBytes entry;
    const char* bytes;
};

// An entry is spelled as identifier kind, identifier, value kind, value and a closing byte, which
// is 00 where the entry was built with false. Numbers are little-endian: 24004 is 0x5DC4, stored
// as C45D, and -2 is FEFFFFFF. Text is preceded by its length in UTF-8 bytes, so é and U+1F5A8
// together count 6, not 2.
std::vector<Stored> OneOfEachKind() {
    const Dimension letterWidth(8.5, Dimension::kInches);
    const AttributeBytesBooleanValue yes{true};
    // A length is a double followed by its unit, 00 for inches and 08 for micrometres. A time is
    // eight bytes of seconds and two of zone minutes: -300 is 0xFED4, stored as D4FE, while 0080
    // marks a time without a recorded zone.
    return {
        {{AttributeBytesNewFeatureId{L"é\U0001F5A8"}, yes}, "01 06000000 C3A9F09F96A8  04 01  01"},
        {{AttributeBytesCapabilityId{7, 24004}, yes}, "02 07000000 C45D  04 01  01"},
        {{AttributeBytesNewCapabilityId{L"a", 24004}, yes}, "03 01000000 61 C45D  04 01  01"},
        {{AttributeBytesListOfValuesItemId{2}, yes, false}, "04 02000000  04 01  00"},
        {{Feature{7}, AttributeBytesOptionValue{AttributeBytesValueId{5001}}}, "00 07000000  00 05 89130000  01"},
        {{Feature{7}, AttributeBytesOptionValue{AttributeBytesNewValueId{L"b"}}}, "00 07000000  00 06 01000000 62  01"},
        {{Feature{7}, AttributeBytesIntegerValue{-2}}, "00 07000000  01 FEFFFFFF  01"},
        {{Feature{7}, AttributeBytesDimensionValue{letterWidth}}, "00 07000000  02 0000000000002140 00  01"},
        {{Feature{7}, AttributeBytesStringValue{std::wstring(L"a\0b", 3)}}, "00 07000000  03 03000000 610062  01"},
        {{Feature{7}, AttributeBytesRangeValue{9, 1}}, "00 07000000  05 09000000 01000000  01"},
        {{Feature{7}, AttributeBytesRangeOfDimensionValue{Dimension(-2, Dimension::kMicrometres), letterWidth}},
         "00 07000000  06 00000000000000C0 08 0000000000002140 00  01"},
        {{Feature{7}, AttributeBytesResolutionValue{600, 300, 3}}, "00 07000000  07 58020000 2C010000 0300  01"},
        {{Feature{7}, AttributeBytesDataBlobValue{{0x00, 0xFF}}}, "00 07000000  08 02000000 00FF  01"},
        {{Feature{7}, AttributeBytesDateTimeValue{UtcTime::FromSecondsSinceEpoch(-1)}},
         "00 07000000  09 FFFFFFFFFFFFFFFF 0080  01"},
        {{Feature{7}, AttributeBytesDateTimeValue{MomentInZone(-300)}}, "00 07000000  09 0581E06500000000 D4FE  01"},
        {{Feature{7}, AttributeBytesListValue{Kind::kListOfValues, {}}}, "00 07000000  0A 00 00000000  01"},
        {{Feature{7}, AttributeBytesListValue{Kind::kCollection, ListOf({{Feature{8}, yes}})}, false},
         "00 07000000  0A 01 01000000  00 08000000 04 01 01  00"},
    };
}

// The innermost, empty list counts as a level. A depth of 3 therefore gives two one-entry
// collections around a count of zero, then two closing bytes.
std::string NestedLists(std::size_t depth) {
    std::string opening;
    std::string closing;
    for (std::size_t level = 1; level < depth; ++level) {
        opening += "01000000 00 07000000 0A 01";
        closing += "01";
    }
    return opening + "00000000" + closing;
}

TEST(AttributeBytesList, IsStoredAsTheDocumentedExampleShows) {
    EXPECT_EQ(ListOf({{Feature{7}, AttributeBytesIntegerValue{300}}}).ToBytes(),
              Hex("4F564142 0100 01000000 00 07000000 01 2C010000 01 A0AB0951"));
}

TEST(AttributeBytesList, EveryKindKeepsItsDocumentedBytesBothWays) {
    for (const auto& [entry, digits] : OneOfEachKind()) {
        SCOPED_TRACE(digits);
        const ByteBuffer bytes = Sealed(std::string("01000000") + digits);
        EXPECT_EQ(ListOf({entry}).ToBytes(), bytes);

        const auto read = AttributeBytesRawList::FromBytes(bytes);
        EXPECT_TRUE(read == ListOf({entry}));
        EXPECT_EQ(read.ToBytes(), bytes) << "units and zones take no part in ==";
    }
}

// Sevenths of an inch and tenths of a millimetre are already rounded as doubles, so equality after
// the trip shows that storing adds no visible rounding of its own.
TEST(AttributeBytesList, LengthsWithoutAnExactBinaryFractionComeBackEqual) {
    AttributeBytesRawList list;
    for (int step = 1; step <= 1000; ++step) {
        list.Append({Feature{7}, AttributeBytesRangeOfDimensionValue{Dimension(step / 7.0, Dimension::kInches),
                                                                     Dimension(step * 0.1, Dimension::kMillimetres)}});
    }
    EXPECT_TRUE(AttributeBytesRawList::FromBytes(list.ToBytes()) == list);
}

TEST(AttributeBytesList, EveryTruncationAndEveryFlippedBitIsRefused) {
    AttributeBytesRawList list;
    for (const Stored& stored : OneOfEachKind()) {
        list.Append(stored.entry);
    }
    const ByteBuffer whole = list.ToBytes();
    // Refusals below mean something only if the undamaged bytes are accepted, hence the assertion
    // that stops the test.
    ASSERT_TRUE(AttributeBytesRawList::FromBytes(whole) == list);

    for (std::size_t position = 0; position < whole.size(); ++position) {
        SCOPED_TRACE(position);
        // The prefix excludes the byte at this position, so lengths run from 0 to one byte short
        // of the whole.
        EXPECT_THROW(AttributeBytesRawList::FromBytes({whole.data(), position}), CPExceptionInvalidArgument);
        for (int bit = 0; bit < 8; ++bit) {
            std::vector<std::uint8_t> damaged(whole.begin(), whole.end());
            // A single flipped bit changes a CRC-32, so even damage that leaves a well-formed
            // list, such as another integer, is noticed.
            damaged[position] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_THROW(AttributeBytesRawList::FromBytes(ByteBuffer(damaged)), CPExceptionInvalidArgument);
        }
    }
}

TEST(AttributeBytesList, ForgedBytesAreRefusedDespiteAGoodChecksum) {
    // Wraps the value as the only entry of a list, under feature 7 and with a closing 01, so that
    // the value alone is at fault.
    const auto withValue = [](const std::string& value) { return Sealed("01000000 00 07000000" + value + "01"); };
    ByteBuffer overlong = Sealed("00000000");
    overlong.Append("x");
    // Each text is a part of the expected message, which proves that the intended check refused
    // the bytes and not an earlier one. Among the values, 000000000000F87F is a NaN, A005 is 1440
    // minutes, a full day of offset, and the lengths FFFFFFFF and FFFFFF7F promise far more bytes
    // than follow. The depth of 100,000 must be refused by the limit before recursion can exhaust
    // the stack.
    const std::pair<ByteBuffer, const char*> cases[] = {
        {Hex("4F564143 0100 00000000"), "signature"},
        {Hex("4F564142 0200 00000000"), "version"},
        {overlong, "followed by"},
        {Hex("4F564142 0100 FFFFFFFF"), "ends too early"},
        {withValue("03 FFFFFFFF"), "ends too early"},
        {withValue("08 FFFFFF7F"), "ends too early"},
        {withValue("0B"), "unknown kind"},
        {withValue("00 07"), "unknown kind"},
        {withValue("04 02"), "flag"},
        {withValue("0A 02 00000000"), "flag"},
        {withValue("02 0000000000002140 02"), "impossible length"},
        {withValue("02 000000000000F87F 00"), "impossible length"},
        {withValue("09 FFFFFFFFFFFFFF7F 0080"), "impossible time"},
        {withValue("09 0000000000000000 A005"), "impossible time"},
        {Sealed(NestedLists(AttributeBytesList::kMaxDepth + 1)), "too deeply"},
        {Sealed(NestedLists(100'000)), "too deeply"},
    };
    for (const auto& forged : cases) {
        EXPECT_THAT([&] { AttributeBytesRawList::FromBytes(forged.first); },
                    ThrowsMessage<CPExceptionInvalidArgument>(HasSubstr(forged.second)));
    }
}

TEST(AttributeBytesList, TheDeepestListCanBeStoredButNotNestedFurther) {
    // Exactly kMaxDepth levels are accepted; the forged case with one level more is refused.
    const ByteBuffer bytes = Sealed(NestedLists(AttributeBytesList::kMaxDepth));
    const auto deepest = AttributeBytesRawList::FromBytes(bytes);
    EXPECT_EQ(deepest.ToBytes(), bytes);

    AttributeBytesRawList outer;
    // Wrapping the list adds the one level too many. Append must throw before it changes anything,
    // so the outer list stays empty.
    EXPECT_THROW(outer.Append({Feature{7}, AttributeBytesListValue{Kind::kCollection, deepest}}),
                 CPExceptionInvalidArgument);
    EXPECT_TRUE(outer.IsEmpty());
}

TEST(AttributeBytesIndexedList, AnswersWithAFeaturesLastEntry) {
    // Feature 1 occurs twice and the later 20 wins. The 30 belongs to a capability that shares the
    // number 1, and must not be mistaken for the feature.
    const AttributeBytesIndexedList list(ListOf({
        {Feature{1}, AttributeBytesIntegerValue{10}},
        {Feature{1}, AttributeBytesIntegerValue{20}},
        {AttributeBytesCapabilityId{1, 24001}, AttributeBytesIntegerValue{30}},
        {Feature{2}, AttributeBytesOptionValue{AttributeBytesValueId{6000}}},
        {Feature{3}, AttributeBytesOptionValue{AttributeBytesNewValueId{L"custom"}}},
        {Feature{4}, AttributeBytesDateTimeValue{MomentInZone(60)}},
        {Feature{5},
         AttributeBytesListValue{Kind::kCollection, ListOf({{Feature{6}, AttributeBytesStringValue{L"host"}}})}},
    }));
    EXPECT_EQ(list.GetIntegerValue({1}), 20);
    EXPECT_EQ(list.GetOptionValue({2}), 6000);
    // A new value identifier is text and has no number to return; GetOptionValueOrNewId hands back
    // the identifier itself.
    EXPECT_EQ(list.GetOptionValue({3}), std::nullopt);
    EXPECT_EQ(list.GetOptionValueOrNewId({3}), AttributeBytesId(AttributeBytesNewValueId{L"custom"}));
    EXPECT_EQ(list.GetDateTimeValue({4}), MomentInZone(60));
    EXPECT_EQ(list.GetCollection({5}).value().GetStringValue({6}), CXString(L"host"));
    // Feature 6 exists only inside the collection of feature 5, and a lookup does not descend into
    // nested lists.
    EXPECT_EQ(list.GetStringValue({6}), std::nullopt);
}

TEST(AttributeBytesIndexedList, AnUnspecifiedValueOrOneOfAnotherKindIsAbsent) {
    const AttributeBytesIndexedList list(ListOf({
        {Feature{1}, AttributeBytesIntegerValue{10}, false},
        {Feature{2}, AttributeBytesBooleanValue{true}},
        {Feature{3}, AttributeBytesListValue{Kind::kListOfValues, {}}},
    }));
    // The entry holds 10 but was built with false, so it counts as having no value.
    EXPECT_FALSE(list.GetIntegerValue({1}));
    EXPECT_FALSE(list.GetIntegerValue({2}));
    // A list of values shares its storage form with a collection, yet its kind differs and
    // GetCollection does not return it.
    EXPECT_FALSE(list.GetCollection({3}));
}

}  // namespace
}  // namespace orvane
