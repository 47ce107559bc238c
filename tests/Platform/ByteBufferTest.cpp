/*
 * Checks the conversions of a byte buffer to and from hexadecimal and UTF-8 text, and its
 * ordering.
 */
#include "orvane/Platform/ByteBuffer.h"

#include <gtest/gtest.h>

#include "orvane/Platform/CPString.h"

namespace orvane {
namespace {

TEST(ByteBuffer, HexadecimalTextReplacesTheBytes) {
    ByteBuffer buffer{0x77};
    // White space is skipped and both letter cases are read; writing back gives capitals without
    // spaces.
    EXPECT_TRUE(buffer.ConvertHexBinaryStringToByteBuffer(L" 00 0a\r\nFf80"));
    EXPECT_EQ(buffer, (ByteBuffer{0x00, 0x0A, 0xFF, 0x80}));
    EXPECT_EQ(buffer.ConvertByteBufferToHexBinaryString(), L"000AFF80");
    EXPECT_TRUE(buffer.ConvertHexBinaryStringToByteBuffer(L""));
    EXPECT_TRUE(buffer.empty());
}

// An odd digit count, a foreign letter, a prefix or a sign makes the conversion fail as a whole,
// and the old 0x77 must survive it.
TEST(ByteBuffer, OtherTextLeavesTheBytesAlone) {
    for (const wchar_t* text : {L"ABC", L"010G", L"0x01", L"-1", L"+1", L"\u00E9"}) {
        ByteBuffer buffer{0x77};
        EXPECT_FALSE(buffer.ConvertHexBinaryStringToByteBuffer(text)) << CXString(text);
        EXPECT_EQ(buffer, ByteBuffer{0x77});
    }
}

TEST(ByteBuffer, TextTravelsAsUtf8) {
    // The explicit length carries the text past its embedded null, which would otherwise end it
    // after one letter.
    const CXString text(std::wstring_view(L"a\0\u00E9", 3));
    const ByteBuffer buffer = ByteBuffer::createByteBufferWithUtf8EncodedStringData(text);
    EXPECT_EQ(buffer.ConvertByteBufferToHexBinaryString(), L"6100C3A9");
    EXPECT_EQ(buffer.getAsCXStringFromUtf8Buffer(), text);
    EXPECT_EQ(CPString(text).View(), buffer.View());
}

TEST(ByteBuffer, SortsByUnsignedBytesWithAPrefixFirst) {
    EXPECT_LT((ByteBuffer{1, 2}), (ByteBuffer{1, 2, 3}));
    // As a signed char 0x80 would be negative and sort before 1.
    EXPECT_LT((ByteBuffer{1, 2, 3}), ByteBuffer{0x80});
}

}  // namespace
}  // namespace orvane
