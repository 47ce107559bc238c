/*
 * Checks the wide string class: conversion from and to UTF-8, ordering, cutting, searching,
 * replacing and splitting. Most tests build a string from a literal and compare the result with
 * another literal, so they share no state.
 */
#include "orvane/Platform/CXString.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using testing::ElementsAre;

TEST(CXString, NarrowTextIsUtf8BothWays) {
    // The cases sit on the edges of the encoded lengths: U+007F is the last one-byte character,
    // U+07FF the last of two bytes, U+0800 the first of three and U+10000 the first of four. Lone
    // surrogates survive as three bytes each; the low one stands first so that they cannot form a
    // pair.
    const std::pair<std::wstring, std::string> cases[] = {
        {L"", ""},
        {L"A4\x7F", "A4\x7F"},
        {L"\u00E9\u07FF", "\xC3\xA9\xDF\xBF"},
        {L"x\u0800\u20ACy", "x\xE0\xA0\x80\xE2\x82\xACy"},
        {L"\U00010000\U0010FFFF", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {L"\xDC00-\xD800", "\xED\xB0\x80-\xED\xA0\x80"},
        {std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& [wide, narrow] : cases) {
        EXPECT_EQ(CXString(wide).ToUtf8(), narrow);
        EXPECT_EQ(CXString(narrow), CXString(wide));
    }
}

TEST(CXString, EachIllFormedByteBecomesAReplacementCharacter) {
    EXPECT_EQ(CXString("a\xFFz"), L"a\uFFFDz");
    EXPECT_EQ(CXString("\xC3z"), L"\uFFFDz");
    // A cut sequence gives one replacement for each byte present, two here, not one for the whole
    // character.
    EXPECT_EQ(CXString("cut \xE2\x82"), L"cut \uFFFD\uFFFD");
    EXPECT_EQ(CXString("overlong \xC0\xAF"), L"overlong \uFFFD\uFFFD");
    // These four bytes would encode a value above U+10FFFF, so none of them is accepted.
    EXPECT_EQ(CXString("\xF4\x90\x80\x80"), L"\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(CXString, SortsByCodePoint) {
    // Where wide characters have 16 bits, U+10000 begins with the unit 0xD800, which is less than
    // 0xFF21. Comparing units would swap the last two.
    const CXString ascending[] = {L"", L"B", L"a", L"ab", L"\uFF21", L"\U00010000"};
    for (std::size_t next = 1; next < std::size(ascending); ++next) {
        EXPECT_LT(ascending[next - 1].Compare(ascending[next]), 0) << next;
        EXPECT_GT(ascending[next].Compare(ascending[next - 1]), 0) << next;
        EXPECT_EQ(ascending[next].Compare(ascending[next]), 0) << next;
    }
    EXPECT_EQ(CXString("A-Z").CompareNoCase("a-z"), 0);
    EXPECT_LT(CXString("a").CompareNoCase("B"), 0);
    // The two brackets differ by 0x20, just as a capital and its small letter do, but must not be
    // folded.
    EXPECT_NE(CXString("[").CompareNoCase("{"), 0);
}

TEST(CXString, PositionsAndCountsAreClamped) {
    const CXString text = "media/size/x";
    EXPECT_EQ(text.Left(5) + text.Mid(6, 4) + text.Right(1), L"mediasizex");
    // A negative count or a start beyond the end gives an empty string.
    EXPECT_EQ(text.Left(-1) + text.Right(-1) + text.Mid(99) + text.Mid(2, -1), L"");
    // Too large a count gives the whole text, and a negative start is taken as 0.
    EXPECT_THAT((std::vector{text.Left(99), text.Right(99), text.Mid(-3)}), testing::Each(text));
    EXPECT_EQ(text.Find(L'/', 6), 10);
    EXPECT_EQ(text.Find(L"size"), 6);
    EXPECT_EQ(text.ReverseFind(L'/'), 10);
    EXPECT_EQ(text.Find(L"size", 99), CXString::kNotFound);
}

// The replacement contains the search text, so the search has to resume after what was inserted.
// An empty search text matches nothing and returns 0.
TEST(CXString, ReplaceDoesNotRereadWhatItWrote) {
    CXString text = "a&b&";
    EXPECT_EQ(text.Replace(L"&", L"&amp;"), 2);
    EXPECT_EQ(text.Replace(L"", L"x"), 0);
    EXPECT_EQ(text, L"a&amp;b&amp;");
}

TEST(CXString, WhiteSpaceTrimsAndSeparates) {
    EXPECT_EQ(CXString("\r\n a b\t").TrimLeft().TrimRight(), L"a b");
    EXPECT_EQ(CXString("  ").TrimRight() + CXString("  ").TrimLeft(), L"");
    EXPECT_THAT(CXString(" one\t two\r\nthree").TokenizeUsingWhitespace(), ElementsAre(L"one", L"two", L"three"));
    EXPECT_THAT(CXString(" \t").TokenizeUsingWhitespace(), ElementsAre());
}

// Leading zeros are fine, while an empty text is not numeric.
TEST(CXString, OnlyDigitsAreNumeric) {
    EXPECT_TRUE(CXString("0091").IsContainNumericCharsOnly());
    for (const CXString text : {"", "-1", "1.5", "1 "}) {
        EXPECT_FALSE(text.IsContainNumericCharsOnly()) << text;
    }
}

}  // namespace
}  // namespace orvane
