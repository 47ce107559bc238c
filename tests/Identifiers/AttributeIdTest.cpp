/*
 * Pins down how the four kinds of attribute identifier compare, match wildcards, feed a checksum,
 * resolve and name themselves. The tests share no state and build their identifiers on the spot,
 * partly from raw numbers cast to an enumeration, to reach values at the edge of a range. Order
 * and equality are checked through the base class pointer, as a container of mixed kinds would use
 * them. The wildcard tests lean on one helper that checks a pattern and a specific identifier from
 * both sides. The last test is driven by a table with one row for each property.
 */
#include "orvane/Identifiers/AttributeId.h"

#include <cstddef>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "Testing/Printers.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {
namespace {

TEST(AttributeIdTest, IdentifiersOrderByKindAndThenByKey) {
    // The position in this array is the expected rank, so a new entry must go exactly where it
    // sorts. Feature numbers compare as signed, which puts -1 first, while list items compare as
    // unsigned, which puts 0xFFFFFFFF last of its kind. Swapping the numbers of FEAT_SIDES_IMAGED
    // and VAL_COLLATED between features and values shows that the kind outranks the number. A
    // capability compares its feature before its type: FEAT_JOB comes first although its type
    // sorts after CAPTYPE_INT_RANGE.
    const std::unique_ptr<AttributeId> ascending[] = {
        FeatureId(static_cast<tagFeatureEnum>(-1)).Clone(),
        FeatureId(FEAT_SIDES_IMAGED).Clone(),
        FeatureId(static_cast<tagFeatureEnum>(VAL_COLLATED)).Clone(),
        CapabilityId(FEAT_JOB, CAPTYPE_SUPPORTED_VALUES).Clone(),
        CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_INT_RANGE).Clone(),
        CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES).Clone(),
        ListOfValuesItemId(FEAT_SIDES_IMAGED).Clone(),
        ListOfValuesItemId(0xFFFFFFFF).Clone(),
        ValueId(static_cast<tagValueEnum>(FEAT_SIDES_IMAGED)).Clone(),
        ValueId(VAL_COLLATED).Clone(),
    };
    // Every pair runs in both directions and against itself, 100 in all, so the comparator is also
    // shown to be strict: an identifier is never less than its equal.
    for (std::size_t left = 0; left < std::size(ascending); ++left) {
        for (std::size_t right = 0; right < std::size(ascending); ++right) {
            SCOPED_TRACE(testing::Message() << left << " against " << right);
            // A clone has another address, so equality on the diagonal can only come from the
            // contents, not from the pointer.
            const std::unique_ptr<AttributeId> copy = ascending[right]->Clone();
            EXPECT_EQ(AttributeIdPointerLessThanComparator()(ascending[left].get(), copy.get()), left < right);
            EXPECT_EQ(AttributeIdPointerEqualToComparator()(ascending[left].get(), copy.get()), left == right);
            // No entry holds a wildcard, so both wildcard comparisons must agree with plain
            // equality here.
            EXPECT_EQ(ascending[left]->IsEqualWithWildcards(*copy), left == right);
            EXPECT_EQ(ascending[left]->IsEqualWithWildcardsOnlyOnRight(*copy), left == right);
        }
    }
}

// The pattern must hold at least one wildcard and the specific identifier none. The pattern must
// not be a list item, since the last check expects a list item to be refused as another kind.
void ExpectPatternFor(const AttributeId& pattern, const AttributeId& specific) {
    SCOPED_TRACE(specific.GetDumpDisplayString(true));
    EXPECT_TRUE(pattern.ContainsWildcard());
    EXPECT_FALSE(specific.ContainsWildcard());
    EXPECT_FALSE(pattern.IsEqual(specific));
    EXPECT_TRUE(pattern.IsEqualWithWildcards(specific));
    EXPECT_TRUE(specific.IsEqualWithWildcards(pattern));
    // Here a wildcard counts only in the argument, so swapping the two sides turns the match into
    // a refusal; the plain wildcard comparison accepts both directions.
    EXPECT_TRUE(specific.IsEqualWithWildcardsOnlyOnRight(pattern));
    EXPECT_FALSE(pattern.IsEqualWithWildcardsOnlyOnRight(specific));
    EXPECT_FALSE(pattern.IsEqualWithWildcards(ListOfValuesItemId()));
}

TEST(AttributeIdTest, AWildcardMatchesEverythingOfItsOwnKind) {
    const CapabilityId sides(FEAT_SIDES_IMAGED, CAPTYPE_SUPPORTED_VALUES);
    ExpectPatternFor(FeatureId(), FeatureId(FEAT_MEDIA));
    ExpectPatternFor(ValueId(), ValueId(VAL_COLLATED));
    ExpectPatternFor(CapabilityId(), sides);
    ExpectPatternFor(CapabilityId(FEAT_ANY, CAPTYPE_SUPPORTED_VALUES), sides);
    ExpectPatternFor(CapabilityId(FEAT_SIDES_IMAGED, CAPTYPE_ANY), sides);
    // Even a full wildcard stays within its kind, so any feature does not match a capability.
    EXPECT_FALSE(sides.IsEqualWithWildcards(FeatureId()));
}

TEST(AttributeIdTest, TheTwoPartsOfACapabilityMatchSeparately) {
    const CapabilityId anyRange(FEAT_ANY, CAPTYPE_INT_RANGE);
    const CapabilityId anythingOfCopies(FEAT_COPIES, CAPTYPE_ANY);
    EXPECT_TRUE(CapabilityId().IsWildcard());
    // One open part makes a capability contain a wildcard, but only two open parts make it one.
    EXPECT_FALSE(anyRange.IsWildcard() || anythingOfCopies.IsWildcard());
    // Each part is open on one side: the left leaves the feature open and the right leaves the
    // type open, so both parts match although neither identifier is specific.
    EXPECT_TRUE(anyRange.IsEqualWithWildcards(anythingOfCopies));
    // The open feature stands on the left, where it does not count, so it fails against
    // FEAT_COPIES.
    EXPECT_FALSE(anyRange.IsEqualWithWildcardsOnlyOnRight(anythingOfCopies));
    EXPECT_FALSE(anyRange.IsEqualWithWildcards(CapabilityId(FEAT_COPIES, CAPTYPE_SUPPORTED_VALUES)));
    EXPECT_FALSE(anythingOfCopies.IsEqualWithWildcards(CapabilityId(FEAT_MEDIA, CAPTYPE_INT_RANGE)));
}

TEST(AttributeIdTest, ChecksumTermsAreThirtyTwoBitsWide) {
    EXPECT_EQ(FeatureId(FEAT_PRINT_DARKNESS_MODE).GetValueForChecksum(), 141u);
    EXPECT_EQ(ValueId(VAL_EMULATION_NONE).GetValueForChecksum(), 7070u);
    // The term is 24002 * 65536 + 141: its low half equals the term of the feature alone, and its
    // high half sets the capability apart from it.
    EXPECT_EQ(CapabilityId(FEAT_PRINT_DARKNESS_MODE, CAPTYPE_INT_RANGE).GetValueForChecksum(), 1572995213u);
    // The expected term is the item number times 0x1000, cut to 32 bits: 0x100003000 loses its top
    // bit and leaves 0x3000. A wider result would change the checksum.
    EXPECT_EQ(ListOfValuesItemId(0x100003).GetValueForChecksum(), 0x3000u);
}

TEST(AttributeIdTest, NumbersBeyondThePublicBuiltInOnesCountAsGenerated) {
    EXPECT_FALSE(FeatureId(static_cast<tagFeatureEnum>(1084)).IsDynamicallyGeneratedAttributeId());
    EXPECT_TRUE(FeatureId(static_cast<tagFeatureEnum>(1085)).IsDynamicallyGeneratedAttributeId());
    // A built-in private feature counts as generated too, so a true answer does not prove that the
    // number was made at run time.
    EXPECT_TRUE(CapabilityId(FEAT_PRIV_MRU_CUSTOM_COLOR, CAPTYPE_ANY).IsDynamicallyGeneratedAttributeId());
    EXPECT_FALSE(CapabilityId(FEAT_COPIES, CAPTYPE_INT_RANGE).IsDynamicallyGeneratedAttributeId());
    EXPECT_FALSE(ValueId(static_cast<tagValueEnum>(11114)).IsDynamicallyGeneratedAttributeId());
    EXPECT_TRUE(ValueId(static_cast<tagValueEnum>(11115)).IsDynamicallyGeneratedAttributeId());
}

TEST(AttributeIdTest, OnlyAListItemUsesUpTheSpecificItem) {
    // The order of the calls matters: the feature must leave the item in place, because the
    // placeholder then takes it and leaves the pointer null.
    OrvUniquePtr<ListOfValuesItemId> item = std::make_unique<ListOfValuesItemId>(7);
    EXPECT_EQ(FeatureId(FEAT_MEDIA).ResolveToSpecificAttributeId(item)->GetDumpDisplayString(false),
              L"Feat=FEAT_MEDIA");
    ASSERT_NE(item, nullptr);

    const ListOfValuesItemId placeholder(2);
    EXPECT_EQ(placeholder.ResolveToSpecificAttributeId(item)->GetDumpDisplayString(false), L"[7]");
    EXPECT_EQ(item, nullptr);
    // With nothing left to take, the placeholder resolves to its own number.
    EXPECT_EQ(placeholder.ResolveToSpecificAttributeId(item)->GetDumpDisplayString(false), L"[2]");
    EXPECT_EQ(placeholder.GetAsSemtraString(), L"value");
}

TEST(AttributeIdTest, DebugNamesEndWhereTheirEnumerationsEnd) {
    using Kind = AttributeId::AttributeIdEnum;
    EXPECT_EQ(FeatureId().GetTypeDebugDisplayString(), L"Feature");
    EXPECT_EQ(ValueId().GetTypeDebugDisplayString(), L"ValueId");
    EXPECT_EQ(AttributeId::GetDebugDisplayString(Kind{0}), L"UNKNOWN!");
    EXPECT_EQ(AttributeId::GetDebugDisplayString(Kind{5}), L"UNKNOWN!");
    // The end marker has a name of its own and does not fall back to the unknown text.
    EXPECT_EQ(CapabilityId::GetCapTypeDebugDisplayString(CAPTYPE_NO_MORE_ENUMS), L"CAPTYPE_NO_MORE_ENUMS");
    EXPECT_EQ(GetSyntaxDebugDisplayString(AVTE_DATETIME, true), L"DateTime");
    EXPECT_EQ(GetSyntaxDebugDisplayString(AVTE_DATETIME, false), L"AVTE_DATETIME");
    EXPECT_EQ(FeatureId::GetDebugDisplayStringForJotifCapable(JotifParticipationEnum{48}),
              L"E_JOTIF_PRINT_EXPORT_AND_IMPORT");
    EXPECT_EQ(FeatureId::GetDebugDisplayStringForJotifCapable(JotifParticipationEnum{49}), L"UNKNOWN!");
}

// Each property's names run from its first number; the number after its last has none.
TEST(AttributeIdTest, EveryFeaturePropertyNamesItsFirstAndLastNumber) {
    using Name = CXString (*)(int);
    // Lambdas without captures convert to one plain function pointer type, which lets properties
    // with different enumerations share a table. Each lambda casts the number to its own
    // enumeration.
    const struct {
        Name name;
        int first;
        const wchar_t* firstName;
        // Inclusive, like the first number. Adding a value at the end of an enumeration means
        // changing this number and its name, or the check one past the end fails.
        int last;
        const wchar_t* lastName;
    } properties[] = {
        {[](int v) { return FeatureId::GetDebugDisplayStringForMode(DataModelModeEnum(v)); }, 1, L"DM_MODE_DOCUMENT", 3,
         L"DM_MODE_DOC_AND_DEVICE"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForCapabilitySource(CapabilitySourceEnum(v)); }, 110,
         L"E_CAPSOURCE_DEVICE", 111, L"E_CAPSOURCE_OTHER"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForSemtraDefinedFlag(SemtraDefinedFlagEnum(v)); }, 161,
         L"E_IS_SEMTRA_DEFINED", 162, L"E_NOT_SEMTRA_DEFINED"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForRequired(RequiredPolicyEnum(v)); }, 21,
         L"E_REQUIRED_ALWAYS", 23, L"E_REQUIRED_MAYBE"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForMutability(ImmutablePolicyEnum(v)); }, 11,
         L"E_IMMUTABLE_NEVER", 13, L"E_IMMUTABLE_MAYBE"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForStatus(StatusFlagEnum(v)); }, 31, L"E_IS_STATUS", 32,
         L"E_NOT_STATUS"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForJotifCapable(JotifParticipationEnum(v)); }, 41,
         L"E_JOTIF_NO_PARTICIPATION", 48, L"E_JOTIF_PRINT_EXPORT_AND_IMPORT"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForCodeDriven(CodeDrivenFlagEnum(v)); }, 51,
         L"E_IS_CODE_DRIVEN", 52, L"E_NOT_CODE_DRIVEN"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForDevModeParticipation(DevmodeParticipationEnum(v)); }, 61,
         L"E_DEVMODE_SAVE_AND_LOAD", 64, L"E_DEVMODE_LOAD_ONLY"},
        {[](int v) {
             return FeatureId::GetDebugDisplayStringForSavedSettingsParticipation(SavedSettingsParticipationEnum(v));
         },
         81, L"E_SAVED_SETTINGS_SAVE_AND_LOAD", 84, L"E_SAVED_SETTINGS_LOAD_ONLY"},
        {[](int v) {
             return FeatureId::GetDebugDisplayStringForDefaultSettingsParticipation(
                 DefaultSettingsParticipationEnum(v));
         },
         91, L"E_DEFAULT_SETTINGS_SAVE_AND_LOAD", 94, L"E_DEFAULT_SETTINGS_LOAD_ONLY"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForDriverDefaults(DriverDefaultsParticipationEnum(v)); },
         171, L"E_DRIVER_DEFAULTS_FULL_PARTICIPATION", 172, L"E_DRIVER_DEFAULTS_NO_PARTICIPATION"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForStockListParticipate(StockListParticipateEnum(v)); },
         181, L"E_STOCK_LIST_NO_PARTICIPATION", 186, L"E_STOCK_LIST_ANY_IF_PARENT_OR_PRINTER"},
        {[](int v) {
             return FeatureId::GetDebugDisplayStringForValidateCapabilities(CapabilitiesValidationPolicyEnum(v));
         },
         191, L"E_CAPABILITIES_NOT_VALIDATED", 194, L"E_CAPABILITIES_ALL_BUT_VALUE_VALIDATED"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForKindOfFeature(StateOnlyFlagEnum(v)); }, 101,
         L"E_NOT_STATE_ONLY", 102, L"E_IS_STATE_ONLY"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForParentType(ParentTypeEnum(v)); }, 131, L"E_NOT_A_PARENT",
         134, L"E_SEMTRA_XXX_CONTEXT_PARENT"},
        {[](int v) { return FeatureId::GetDebugDisplayStringForDefaultName(XxxDefaultFlagEnum(v)); }, 221,
         L"E_DOES_NOT_HAVE_XXX_DEFAULT", 222, L"E_HAS_XXX_DEFAULT"},
    };
    // The bindings follow the order of the struct's fields. For the first row, 1 and 3 must give
    // their names, while 0 and 4 must be unknown; numbers in between are not checked.
    for (const auto& [name, first, firstName, last, lastName] : properties) {
        EXPECT_EQ(name(first), firstName);
        EXPECT_EQ(name(last), lastName);
        EXPECT_EQ(name(first - 1), L"UNKNOWN!") << firstName;
        EXPECT_EQ(name(last + 1), L"UNKNOWN!") << lastName;
    }
}

}  // namespace
}  // namespace orvane
