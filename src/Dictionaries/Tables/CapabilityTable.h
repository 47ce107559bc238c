#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "orvane/Identifiers/AttributeValueEnum.h"
#include "orvane/Identifiers/CapabilityTypeEnum.h"
#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureProperties.h"
#include "orvane/Identifiers/SemtraSyntax.h"

namespace orvane {

/// How a capability's value is held and written. A 1setOf Semtra syntax makes it a list of such values.
struct CapabilitySyntax {
    AttributeValueEnum syntax;
    SemtraSyntax::SemtraSyntaxEnum semtraSyntax;
};

constexpr CapabilitySyntax UsualSyntaxOf(CapabilityTypeEnum type) noexcept {
    switch (type) {
        case CAPTYPE_INT_RANGE: return {AVTE_RANGEOFINTEGER, SemtraSyntax::ESEMTRA_RANGE};
        case CAPTYPE_DIMENSION_RANGE: return {AVTE_RANGEOFDIMENSION, SemtraSyntax::ESEMTRA_RANGEOFDIMENSION};
        case CAPTYPE_SUPPORTED_CHARS: return {AVTE_STRING, SemtraSyntax::ESEMTRA_TEXT};
        case CAPTYPE_IS_SUPPORTED: return {AVTE_BOOLEAN, SemtraSyntax::ESEMTRA_BOOLEAN};
        case CAPTYPE_LIST_OF_RANGES: return {AVTE_RANGEOFINTEGER, SemtraSyntax::ESEMTRA_1SETOF_RANGE};
        default: return {AVTE_OPTION, SemtraSyntax::ESEMTRA_1SETOF_KEYWORD};
    }
}

struct CapabilityRow : CapabilitySyntax {
    /// The type of each of `unusual` tells which field it sets.
    template <typename... Field>
    constexpr CapabilityRow(tagFeatureEnum number, CapabilityTypeEnum kind, const wchar_t* name, Field... unusual)
        : CapabilitySyntax(UsualSyntaxOf(kind)), feature(number), type(kind), keyword(name) {
        (Set(unusual), ...);
    }

    constexpr bool IsList() const noexcept { return !SemtraSyntax::IsLeafSyntax(semtraSyntax); }

    tagFeatureEnum feature;
    CapabilityTypeEnum type;
    const wchar_t* keyword;
    SemtraDefinedFlagEnum semtraDefined = E_NOT_SEMTRA_DEFINED;

private:
    constexpr void Set(AttributeValueEnum value) { syntax = value; }
    constexpr void Set(SemtraSyntax::SemtraSyntaxEnum value) { semtraSyntax = value; }
    constexpr void Set(SemtraDefinedFlagEnum value) { semtraDefined = value; }
};

std::span<const CapabilityRow> BuiltInCapabilities() noexcept;
std::vector<const CapabilityRow*> CapabilityRowsOf(tagFeatureEnum feature);
std::vector<const CapabilityRow*> CapabilityRowsNamed(std::wstring_view keyword);

}  // namespace orvane
