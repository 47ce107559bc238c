#pragma once

#include <cstdint>
#include <string_view>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The syntax of an attribute as the XML documents declare it in their "syntax" attribute.
///
/// A list has a 1setOf form, and its items have the matching leaf syntax. Nothing here raises: a number or a text
/// that names no syntax behaves as `ESEMTRA_UNKNOWN`.
class ORVANE_API SemtraSyntax final {
public:
    enum SemtraSyntaxEnum : std::int32_t {
        ESEMTRA_INTEGER = 401,
        ESEMTRA_BOOLEAN,
        ESEMTRA_KEYWORD,
        ESEMTRA_ENUM,
        ESEMTRA_TEXT,
        ESEMTRA_NAME,
        ESEMTRA_URI,
        ESEMTRA_RANGE,
        ESEMTRA_MIMEMEDIA,
        ESEMTRA_RESOLUTION,
        ESEMTRA_OCTETSTRING,
        ESEMTRA_DATETIME,
        ESEMTRA_DIMENSION,
        ESEMTRA_RANGEOFDIMENSION,
        ESEMTRA_KEYWORD_OR_NAME,
        ESEMTRA_COLLECTION,
        ESEMTRA_1SETOF,  ///< A list whose item syntax is not given. It counts as a leaf.
        ESEMTRA_1SETOF_INTEGER,
        ESEMTRA_1SETOF_KEYWORD,
        ESEMTRA_1SETOF_ENUM,
        ESEMTRA_1SETOF_NAME,
        ESEMTRA_1SETOF_URI,
        ESEMTRA_1SETOF_TEXT,
        ESEMTRA_1SETOF_RANGE,
        ESEMTRA_1SETOF_MIMEMEDIA,
        ESEMTRA_1SETOF_RESOLUTION,
        ESEMTRA_1SETOF_OCTETSTRING,
        ESEMTRA_1SETOF_DATETIME,
        ESEMTRA_1SETOF_DIMENSION,
        ESEMTRA_1SETOF_RANGEOFDIMENSION,
        ESEMTRA_1SETOF_KEYWORD_OR_NAME,
        ESEMTRA_1SETOF_COLLECTION,
        ESEMTRA_UNKNOWN,  ///< No syntax. Given to a new feature, it asks for the one that suits the feature's values.
    };

    constexpr SemtraSyntax(SemtraSyntaxEnum syntax) noexcept : m_syntax(syntax) {}
    explicit SemtraSyntax(const CXString& text) : m_syntax(GetSimpleSyntaxEnum(text)) {}

    constexpr SemtraSyntaxEnum GetSyntaxEnum() const noexcept { return m_syntax; }
    friend constexpr bool operator==(const SemtraSyntax&, const SemtraSyntax&) noexcept = default;

    /// Reads a document's text, case-sensitively. No text gives a dimension syntax, keyword-or-name or a 1setOf form.
    static SemtraSyntaxEnum GetSimpleSyntaxEnum(const CXString& text);
    /// The same, of a view, so that a document's text is read without a copy.
    static SemtraSyntaxEnum ReadSyntaxText(std::wstring_view text);
    static bool IsValidSyntaxString(const CXString& text);
    static bool IsValidSyntaxString(const CXString& text, SemtraSyntaxEnum& parsed);

    /// The text written into documents; empty for keyword-or-name and for the 1setOf forms.
    static CXString GetSyntaxString(SemtraSyntaxEnum syntax);
    CXString GetSyntaxString() const { return GetSyntaxString(m_syntax); }
    CXString GetSimpleSyntaxString(bool /*preferName*/) const { return GetSyntaxString(); }

    /// The syntax of one item; keyword for an unknown syntax.
    static SemtraSyntax GetLeafSyntax(SemtraSyntaxEnum syntax);
    SemtraSyntax GetLeafSyntax() const { return GetLeafSyntax(m_syntax); }

    /// The leaf syntax, with keyword-or-name settled one way or the other.
    static SemtraSyntax GetSimpleSyntax(SemtraSyntaxEnum syntax, bool preferName);
    SemtraSyntax GetSimpleSyntax(bool preferName) const { return GetSimpleSyntax(m_syntax, preferName); }

    /// The syntax of a list of these; 1setOf keyword where there is none (booleans, lists, an unknown syntax).
    SemtraSyntax Get1setOfSyntax() const;

    static constexpr bool IsLeafSyntax(SemtraSyntaxEnum syntax) noexcept {
        return syntax < ESEMTRA_1SETOF_INTEGER || syntax > ESEMTRA_1SETOF_COLLECTION;
    }
    constexpr bool IsLeafSyntax() const noexcept { return IsLeafSyntax(m_syntax); }

    static bool IsStringLikeLeafSyntax(SemtraSyntaxEnum syntax);
    bool IsStringLikeLeafSyntax() const { return IsStringLikeLeafSyntax(m_syntax); }

    /// True when each value decides for itself whether it is written as a keyword or as a name.
    bool IsPolymorphic() const;
    /// True when blanks are significant, so that the element needs xml:space="preserve".
    bool RequiresSemtraSpacePreserve() const;

    /// Whether a document's syntax text fits this syntax. A list accepts "1setOf" and whatever its items accept.
    bool IsCompatibleSyntax(const CXString& text) const;
    /// True for equal syntaxes, and for two that documents may write with the same text.
    static bool AreCompatibleLeafSyntaxes(SemtraSyntaxEnum first, SemtraSyntaxEnum second);

    static CXString GetDebugDisplayString(SemtraSyntaxEnum syntax);
    CXString GetDumpDisplayString(bool /*verbose*/ = false) const { return GetDebugDisplayString(m_syntax); }
    void Dump() const {}

private:
    SemtraSyntaxEnum m_syntax;
};

}  // namespace orvane
