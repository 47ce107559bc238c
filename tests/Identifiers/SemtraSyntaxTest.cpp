/*
 * Checks how value syntaxes convert between leaf form, list form and document text, and how they
 * are classified. SyntaxesWhere runs a predicate over the enum range and joins the names that
 * pass, so one string comparison pins both the syntaxes that pass and those that don't.
 * SyntaxesThatAccept builds on it for a given text. The loops cast plain numbers to the enum, so
 * the names appear in enum order and a syntax outside the loop bounds goes unseen.
 */
#include "orvane/Identifiers/SemtraSyntax.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using Syntax = SemtraSyntax::SemtraSyntaxEnum;
using enum SemtraSyntax::SemtraSyntaxEnum;

/// The syntaxes that pass the test, by their names without the common prefix.
std::string SyntaxesWhere(const std::function<bool(SemtraSyntax)>& test) {
    CXString names;
    for (int number = ESEMTRA_INTEGER; number <= ESEMTRA_UNKNOWN; ++number) {
        if (const SemtraSyntax syntax = static_cast<Syntax>(number); test(syntax)) {
            names += syntax.GetDumpDisplayString() + L" ";
        }
    }
    // Each name was added with a trailing space, so "ESEMTRA_INTEGER ESEMTRA_DIMENSION " becomes
    // "INTEGER DIMENSION". If nothing passes, the result is empty.
    names.Replace(L"ESEMTRA_", L"");
    return names.TrimRight().ToUtf8();
}

std::string SyntaxesThatAccept(const CXString& text) {
    return SyntaxesWhere([&](SemtraSyntax syntax) { return syntax.IsCompatibleSyntax(text); });
}

TEST(SemtraSyntaxTest, EachListFormIsNamedAfterItsLeafAndLeadsBackToIt) {
    for (int number = ESEMTRA_1SETOF_INTEGER; number <= ESEMTRA_1SETOF_COLLECTION; ++number) {
        const SemtraSyntax list = static_cast<Syntax>(number);
        CXString leafName = list.GetDumpDisplayString();
        // Replace edits the name in place and returns the number of replacements:
        // ESEMTRA_1SETOF_INTEGER becomes ESEMTRA_INTEGER and yields 1. The assertion stops the
        // test because the checks below compare with the edited name.
        ASSERT_EQ(leafName.Replace(L"1SETOF_", L""), 1);
        EXPECT_EQ(list.GetLeafSyntax().GetDumpDisplayString(), leafName);
        EXPECT_EQ(list.GetLeafSyntax().Get1setOfSyntax(), list) << leafName;
        EXPECT_FALSE(list.IsLeafSyntax());
        // A typed list has no document text of its own; "1setOf" belongs to the bare
        // ESEMTRA_1SETOF.
        EXPECT_EQ(list.GetSyntaxString(), L"");
    }
}

TEST(SemtraSyntaxTest, KeywordStandsInWhereThereIsNoLeafOrNoListForm) {
    // ESEMTRA_1SETOF_TEXT is already a list, yet it gets the keyword list as well instead of
    // itself.
    for (const SemtraSyntax syntax : {ESEMTRA_BOOLEAN, ESEMTRA_1SETOF, ESEMTRA_1SETOF_TEXT, ESEMTRA_UNKNOWN}) {
        EXPECT_EQ(syntax.Get1setOfSyntax(), ESEMTRA_1SETOF_KEYWORD) << syntax.GetDumpDisplayString();
    }
    EXPECT_EQ(SemtraSyntax::GetLeafSyntax(ESEMTRA_UNKNOWN), ESEMTRA_KEYWORD);
    // The bare list is its own leaf. ESEMTRA_UNKNOWN counts as a leaf too, although its leaf
    // syntax is the keyword, so IsLeafSyntax does not mean that GetLeafSyntax returns its
    // argument.
    EXPECT_EQ(SemtraSyntax::GetLeafSyntax(ESEMTRA_1SETOF), ESEMTRA_1SETOF);
    EXPECT_TRUE(SemtraSyntax::IsLeafSyntax(ESEMTRA_1SETOF));
    EXPECT_TRUE(SemtraSyntax::IsLeafSyntax(ESEMTRA_UNKNOWN));
}

TEST(SemtraSyntaxTest, DocumentTextsAreReadAndWritten) {
    const std::pair<const wchar_t*, Syntax> texts[] = {
        {L"integer", ESEMTRA_INTEGER},
        {L"boolean", ESEMTRA_BOOLEAN},
        {L"keyword", ESEMTRA_KEYWORD},
        {L"enum", ESEMTRA_ENUM},
        {L"text", ESEMTRA_TEXT},
        {L"name", ESEMTRA_NAME},
        {L"uri", ESEMTRA_URI},
        {L"rangeOfInteger", ESEMTRA_RANGE},
        {L"mimeMediaType", ESEMTRA_MIMEMEDIA},
        {L"resolution", ESEMTRA_RESOLUTION},
        {L"octetString", ESEMTRA_OCTETSTRING},
        {L"dateTime", ESEMTRA_DATETIME},
        {L"collection", ESEMTRA_COLLECTION},
        {L"1setOf", ESEMTRA_1SETOF},
    };
    for (const auto& [text, syntax] : texts) {
        EXPECT_EQ(SemtraSyntax(text).GetSyntaxEnum(), syntax);
        EXPECT_EQ(SemtraSyntax::GetSyntaxString(syntax), text);
        EXPECT_TRUE(SemtraSyntax::IsValidSyntaxString(text));
    }
    // Two syntaxes can share a text, so writing and reading back may change the value:
    // ESEMTRA_DIMENSION is written "integer", which is read as ESEMTRA_INTEGER.
    EXPECT_EQ(SemtraSyntax::GetSyntaxString(ESEMTRA_DIMENSION), L"integer");
    EXPECT_EQ(SemtraSyntax::GetSyntaxString(ESEMTRA_RANGEOFDIMENSION), L"rangeOfInteger");
    EXPECT_EQ(SemtraSyntax::GetSyntaxString(ESEMTRA_KEYWORD_OR_NAME), L"");
}

TEST(SemtraSyntaxTest, OtherTextsNameNoSyntax) {
    // The match is exact: upper case or a trailing space is enough to fail.
    for (const wchar_t* text : {L"", L"Integer", L"integer ", L"dimension"}) {
        // Starts as a real syntax, so the check below proves that a failed parse overwrites the
        // output.
        Syntax parsed = ESEMTRA_TEXT;
        EXPECT_FALSE(SemtraSyntax::IsValidSyntaxString(text, parsed)) << text;
        EXPECT_EQ(parsed, ESEMTRA_UNKNOWN);
    }
}

TEST(SemtraSyntaxTest, ATextFitsTheSyntaxesThatMayBeWrittenWithIt) {
    EXPECT_EQ(SyntaxesThatAccept(L"integer"), "INTEGER DIMENSION 1SETOF_INTEGER 1SETOF_DIMENSION");
    EXPECT_EQ(SyntaxesThatAccept(L"rangeOfInteger"), "RANGE RANGEOFDIMENSION 1SETOF_RANGE 1SETOF_RANGEOFDIMENSION");
    EXPECT_EQ(SyntaxesThatAccept(L"name"), "NAME KEYWORD_OR_NAME 1SETOF_NAME 1SETOF_KEYWORD_OR_NAME");
    EXPECT_EQ(SyntaxesThatAccept(L"keyword"), "KEYWORD KEYWORD_OR_NAME 1SETOF_KEYWORD 1SETOF_KEYWORD_OR_NAME");
    EXPECT_EQ(SyntaxesThatAccept(L"nonsense"), "UNKNOWN!");
    // Every list form accepts "1setOf", whatever its leaf. The bare list is added by hand because
    // it counts as a leaf and the predicate leaves it out.
    EXPECT_EQ(SyntaxesThatAccept(L"1setOf"),
              "1SETOF " + SyntaxesWhere([](SemtraSyntax syntax) { return !syntax.IsLeafSyntax(); }));
    EXPECT_TRUE(SemtraSyntax::AreCompatibleLeafSyntaxes(ESEMTRA_INTEGER, ESEMTRA_DIMENSION));
}

TEST(SemtraSyntaxTest, KnowsHowItsValuesAreWritten) {
    EXPECT_EQ(SyntaxesWhere([](SemtraSyntax syntax) { return syntax.IsStringLikeLeafSyntax(); }),
              "KEYWORD TEXT NAME URI MIMEMEDIA OCTETSTRING KEYWORD_OR_NAME");
    EXPECT_EQ(SyntaxesWhere(&SemtraSyntax::IsPolymorphic), "KEYWORD_OR_NAME 1SETOF_KEYWORD_OR_NAME");
    EXPECT_EQ(SyntaxesWhere(&SemtraSyntax::RequiresSemtraSpacePreserve), "TEXT NAME 1SETOF_NAME 1SETOF_TEXT");

    // The flag chooses between name and keyword only where the leaf allows both. A list is reduced
    // to its leaf first, so ESEMTRA_1SETOF_KEYWORD gives ESEMTRA_KEYWORD even with true.
    EXPECT_EQ(SemtraSyntax::GetSimpleSyntax(ESEMTRA_1SETOF_KEYWORD_OR_NAME, true), ESEMTRA_NAME);
    EXPECT_EQ(SemtraSyntax::GetSimpleSyntax(ESEMTRA_KEYWORD_OR_NAME, false), ESEMTRA_KEYWORD);
    EXPECT_EQ(SemtraSyntax::GetSimpleSyntax(ESEMTRA_1SETOF_KEYWORD, true), ESEMTRA_KEYWORD);
}

}  // namespace
}  // namespace orvane
