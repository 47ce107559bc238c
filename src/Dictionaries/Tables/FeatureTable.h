#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/FeatureProperties.h"

namespace orvane {

/// What a feature holds, in memory and in documents. A 1setOf Semtra syntax makes it a list of such values.
struct ValueKind {
    AttributeValueEnum syntax;
    SemtraSyntax::SemtraSyntaxEnum semtraSyntax;
};

struct FeatureRow {
    /// The type of each of `unusual` tells which property it sets.
    template <typename... Property>
    constexpr FeatureRow(tagFeatureEnum number, const wchar_t* name, ValueKind kind, Property... unusual)
        : feature(number), keyword(name), properties{.syntax = kind.syntax, .semtraSyntax = kind.semtraSyntax} {
        (Set(unusual), ...);
    }

    constexpr bool IsList() const noexcept { return !properties.semtraSyntax.IsLeafSyntax(); }

    tagFeatureEnum feature;
    const wchar_t* keyword;
    FeatureProperties properties;

private:
    constexpr void Set(DataModelModeEnum value) { properties.mode = value; }
    constexpr void Set(CapabilitySourceEnum value) { properties.capabilitySource = value; }
    constexpr void Set(SemtraDefinedFlagEnum value) { properties.semtraDefined = value; }
    constexpr void Set(RequiredPolicyEnum value) { properties.required = value; }
    constexpr void Set(ImmutablePolicyEnum value) { properties.immutable = value; }
    constexpr void Set(StatusFlagEnum value) { properties.status = value; }
    constexpr void Set(JotifParticipationEnum value) { properties.jotif = value; }
    constexpr void Set(CodeDrivenFlagEnum value) { properties.codeDriven = value; }
    constexpr void Set(DevmodeParticipationEnum value) { properties.devmode = value; }
    constexpr void Set(SavedSettingsParticipationEnum value) { properties.savedSettings = value; }
    constexpr void Set(DefaultSettingsParticipationEnum value) { properties.defaultSettings = value; }
    constexpr void Set(DriverDefaultsParticipationEnum value) { properties.driverDefaults = value; }
    constexpr void Set(StockListParticipateEnum value) { properties.stockList = value; }
    constexpr void Set(CapabilitiesValidationPolicyEnum value) { properties.validation = value; }
    constexpr void Set(StateOnlyFlagEnum value) { properties.stateOnly = value; }
    constexpr void Set(ParentTypeEnum value) { properties.parentType = value; }
    constexpr void Set(XxxDefaultFlagEnum value) { properties.defaultFlag = value; }
};

std::span<const FeatureRow> BuiltInFeatures() noexcept;
std::vector<const FeatureRow*> FeatureRowsOf(tagFeatureEnum feature);
std::vector<const FeatureRow*> FeatureRowsNamed(std::wstring_view keyword);

}  // namespace orvane
