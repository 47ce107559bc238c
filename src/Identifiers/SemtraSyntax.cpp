#include "orvane/Identifiers/SemtraSyntax.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "Identifiers/DebugNames.h"

namespace orvane {
namespace {

using Syntax = SemtraSyntax::SemtraSyntaxEnum;
using enum SemtraSyntax::SemtraSyntaxEnum;

struct LeafRow {
    Syntax leaf;
    std::wstring_view text;
    /// The 1setOf form, or `ESEMTRA_UNKNOWN` where the leaf has none of its own.
    Syntax list;
};

/// Where two leaves share a text, reading that text gives the first.
constexpr LeafRow kLeaves[] = {
    {ESEMTRA_INTEGER, L"integer", ESEMTRA_1SETOF_INTEGER},
    {ESEMTRA_BOOLEAN, L"boolean", ESEMTRA_UNKNOWN},
    {ESEMTRA_KEYWORD, L"keyword", ESEMTRA_1SETOF_KEYWORD},
    {ESEMTRA_ENUM, L"enum", ESEMTRA_1SETOF_ENUM},
    {ESEMTRA_TEXT, L"text", ESEMTRA_1SETOF_TEXT},
    {ESEMTRA_NAME, L"name", ESEMTRA_1SETOF_NAME},
    {ESEMTRA_URI, L"uri", ESEMTRA_1SETOF_URI},
    {ESEMTRA_RANGE, L"rangeOfInteger", ESEMTRA_1SETOF_RANGE},
    {ESEMTRA_MIMEMEDIA, L"mimeMediaType", ESEMTRA_1SETOF_MIMEMEDIA},
    {ESEMTRA_RESOLUTION, L"resolution", ESEMTRA_1SETOF_RESOLUTION},
    {ESEMTRA_OCTETSTRING, L"octetString", ESEMTRA_1SETOF_OCTETSTRING},
    {ESEMTRA_DATETIME, L"dateTime", ESEMTRA_1SETOF_DATETIME},
    {ESEMTRA_DIMENSION, L"integer", ESEMTRA_1SETOF_DIMENSION},
    {ESEMTRA_RANGEOFDIMENSION, L"rangeOfInteger", ESEMTRA_1SETOF_RANGEOFDIMENSION},
    {ESEMTRA_KEYWORD_OR_NAME, L"", ESEMTRA_1SETOF_KEYWORD_OR_NAME},
    {ESEMTRA_COLLECTION, L"collection", ESEMTRA_1SETOF_COLLECTION},
    {ESEMTRA_1SETOF, L"1setOf", ESEMTRA_UNKNOWN},
};

template <typename Field>
const LeafRow* FindRow(Field LeafRow::*field, Field wanted) {
    const auto row = std::find_if(std::begin(kLeaves), std::end(kLeaves),
                                  [&](const LeafRow& candidate) { return candidate.*field == wanted; });
    return row != std::end(kLeaves) ? row : nullptr;
}

bool CanBeWrittenAs(Syntax syntax, Syntax written) {
    switch (syntax) {
        case ESEMTRA_KEYWORD_OR_NAME: return written == ESEMTRA_KEYWORD || written == ESEMTRA_NAME;
        case ESEMTRA_DIMENSION: return written == ESEMTRA_INTEGER;
        case ESEMTRA_RANGEOFDIMENSION: return written == ESEMTRA_RANGE;
        default: return false;
    }
}

}  // namespace

SemtraSyntax::SemtraSyntaxEnum SemtraSyntax::GetSimpleSyntaxEnum(const CXString& text) {
    return ReadSyntaxText(text.View());
}

Syntax SemtraSyntax::ReadSyntaxText(std::wstring_view text) {
    const LeafRow* row = text.empty() ? nullptr : FindRow(&LeafRow::text, text);
    return row != nullptr ? row->leaf : ESEMTRA_UNKNOWN;
}

bool SemtraSyntax::IsValidSyntaxString(const CXString& text) {
    return GetSimpleSyntaxEnum(text) != ESEMTRA_UNKNOWN;
}

bool SemtraSyntax::IsValidSyntaxString(const CXString& text, SemtraSyntaxEnum& parsed) {
    parsed = GetSimpleSyntaxEnum(text);
    return parsed != ESEMTRA_UNKNOWN;
}

CXString SemtraSyntax::GetSyntaxString(SemtraSyntaxEnum syntax) {
    const LeafRow* row = FindRow(&LeafRow::leaf, syntax);
    return row != nullptr ? CXString(row->text) : CXString();
}

SemtraSyntax SemtraSyntax::GetLeafSyntax(SemtraSyntaxEnum syntax) {
    const LeafRow* row = FindRow(IsLeafSyntax(syntax) ? &LeafRow::leaf : &LeafRow::list, syntax);
    return row != nullptr ? row->leaf : ESEMTRA_KEYWORD;
}

SemtraSyntax SemtraSyntax::GetSimpleSyntax(SemtraSyntaxEnum syntax, bool preferName) {
    const SemtraSyntax leaf = GetLeafSyntax(syntax);
    if (!leaf.IsPolymorphic()) {
        return leaf;
    }
    return preferName ? ESEMTRA_NAME : ESEMTRA_KEYWORD;
}

SemtraSyntax SemtraSyntax::Get1setOfSyntax() const {
    const LeafRow* row = FindRow(&LeafRow::leaf, m_syntax);
    return row != nullptr && row->list != ESEMTRA_UNKNOWN ? row->list : ESEMTRA_1SETOF_KEYWORD;
}

bool SemtraSyntax::IsStringLikeLeafSyntax(SemtraSyntaxEnum syntax) {
    switch (syntax) {
        case ESEMTRA_KEYWORD:
        case ESEMTRA_TEXT:
        case ESEMTRA_NAME:
        case ESEMTRA_URI:
        case ESEMTRA_MIMEMEDIA:
        case ESEMTRA_OCTETSTRING:
        case ESEMTRA_KEYWORD_OR_NAME: return true;
        default: return false;
    }
}

bool SemtraSyntax::IsPolymorphic() const {
    return m_syntax == ESEMTRA_KEYWORD_OR_NAME || m_syntax == ESEMTRA_1SETOF_KEYWORD_OR_NAME;
}

bool SemtraSyntax::RequiresSemtraSpacePreserve() const {
    const SemtraSyntax leaf = GetLeafSyntax();
    return leaf == ESEMTRA_TEXT || leaf == ESEMTRA_NAME;
}

bool SemtraSyntax::IsCompatibleSyntax(const CXString& text) const {
    const Syntax written = GetSimpleSyntaxEnum(text);
    if (IsLeafSyntax()) {
        return AreCompatibleLeafSyntaxes(m_syntax, written);
    }
    return written == ESEMTRA_1SETOF || AreCompatibleLeafSyntaxes(GetLeafSyntax().m_syntax, written);
}

bool SemtraSyntax::AreCompatibleLeafSyntaxes(SemtraSyntaxEnum first, SemtraSyntaxEnum second) {
    return first == second || CanBeWrittenAs(first, second) || CanBeWrittenAs(second, first);
}

CXString SemtraSyntax::GetDebugDisplayString(SemtraSyntaxEnum syntax) {
    return DebugName(syntax, ESEMTRA_INTEGER,
                     {L"ESEMTRA_INTEGER",
                      L"ESEMTRA_BOOLEAN",
                      L"ESEMTRA_KEYWORD",
                      L"ESEMTRA_ENUM",
                      L"ESEMTRA_TEXT",
                      L"ESEMTRA_NAME",
                      L"ESEMTRA_URI",
                      L"ESEMTRA_RANGE",
                      L"ESEMTRA_MIMEMEDIA",
                      L"ESEMTRA_RESOLUTION",
                      L"ESEMTRA_OCTETSTRING",
                      L"ESEMTRA_DATETIME",
                      L"ESEMTRA_DIMENSION",
                      L"ESEMTRA_RANGEOFDIMENSION",
                      L"ESEMTRA_KEYWORD_OR_NAME",
                      L"ESEMTRA_COLLECTION",
                      L"ESEMTRA_1SETOF",
                      L"ESEMTRA_1SETOF_INTEGER",
                      L"ESEMTRA_1SETOF_KEYWORD",
                      L"ESEMTRA_1SETOF_ENUM",
                      L"ESEMTRA_1SETOF_NAME",
                      L"ESEMTRA_1SETOF_URI",
                      L"ESEMTRA_1SETOF_TEXT",
                      L"ESEMTRA_1SETOF_RANGE",
                      L"ESEMTRA_1SETOF_MIMEMEDIA",
                      L"ESEMTRA_1SETOF_RESOLUTION",
                      L"ESEMTRA_1SETOF_OCTETSTRING",
                      L"ESEMTRA_1SETOF_DATETIME",
                      L"ESEMTRA_1SETOF_DIMENSION",
                      L"ESEMTRA_1SETOF_RANGEOFDIMENSION",
                      L"ESEMTRA_1SETOF_KEYWORD_OR_NAME",
                      L"ESEMTRA_1SETOF_COLLECTION"});
}

}  // namespace orvane
