/*
 * Checks the behaviour shared by the value syntaxes: their two texts, their order, assignment,
 * reading from text, creation by the factory and masking in dumps. Samples() supplies a lesser and
 * a greater value for each scalar syntax, and the tests of texts, order and assignment all run
 * over that table. A WatchingOwner records the state before each outermost change, which shows
 * both how many changes a call made and from what. The last tests deal with OptionValue, whose
 * identifier decides whether it can be specified and may be shared.
 */
#include "orvane/Attributes/AttributeValue.h"

#include <limits>
#include <vector>

#include "Attributes/AttributeTesting.h"
#include "orvane/Identifiers/CapabilityId.h"

namespace orvane {
namespace {

const ValueId kWhite(VAL_MEDIA_COLOR_WHITE);
const ValueId kBlue(VAL_MEDIA_COLOR_BLUE);

/// Two specified values of one syntax, the lesser first, and the texts of that one.
struct Sample {
    // Both are owned clones, so a test may change them or move them out; Samples() builds a new
    // table for each call.
    std::unique_ptr<AttributeValue> lesser;
    std::unique_ptr<AttributeValue> greater;
    std::string document;
    std::string dump;
};

/// In the order of the syntaxes.
std::vector<Sample> Samples() {
    // The order of the entries is part of the data: the test of the order takes a value's position
    // as its rank. A new syntax must be inserted at its place among the enumerators.
    std::vector<Sample> samples;
    const auto add = [&](const AttributeValue& lesser, const AttributeValue& greater, auto document, auto dump) {
        samples.push_back({lesser.Clone(), greater.Clone(), document, dump});
    };
    const std::string inch = Inches(1).GetDumpDisplayString(true).ToUtf8();
    const std::string nineInches = Inches(9).GetDumpDisplayString(true).ToUtf8();
    add(OptionValue(kWhite), OptionValue(kBlue), "white", "Option white (VAL_MEDIA_COLOR_WHITE)");
    add(IntegerValue(-1), IntegerValue(0), "-1", "Integer -1");
    // In hundredths of a millimetre this compares 2540 with 2600, so lengths given in different
    // units are ordered by their size.
    add(DimensionValue(Inches(1)), DimensionValue(L"26", Dimension::kMillimetres), "2540", "Dimension " + inch);
    add(StringValue(L"ABC"), StringValue(L"abc"), "ABC", "String 'ABC'");
    add(BooleanValue(false), BooleanValue(true), "false", "Boolean false");
    // The bounds are put in order on construction, so 9 and 3 become 3x9, which is less than 4x5
    // by its lower bound.
    add(RangeOfIntegerValue(9, 3), RangeOfIntegerValue(4, 5), "3x9", "RangeOfInt (3, 9)");
    add(RangeOfDimensionValue(Inches(9), Inches(1)), RangeOfDimensionValue(Inches(1), Inches(10)), "2540x22860",
        "RangeOfDimension (" + inch + ", " + nineInches + ")");
    // The width decides first: 21590 is less than 22860, although the first page is much the
    // taller one.
    add(PageSizeValue(Inches(8.5), Inches(11)), PageSizeValue(Inches(9), Inches(1)), "21590x27940",
        "PageSize (215.90,279.40) mm");
    // The two texts give the numbers in opposite order, 600x1200 in the document and 1200x600 in
    // the dump.
    add(ResolutionValue(600, 1200, 3), ResolutionValue(1200, 600, 3), "600x1200x3", "Resolution (1200x600 DPI)");
    // Bytes compare as unsigned numbers: 0x80 would be negative as a signed char and sort before
    // 0x01.
    add(BytesValue(ByteBuffer{0x01, 0x02}), BytesValue(ByteBuffer{0x80}), "0102", "Bytes '0102'");
    add(DateTimeValue(UtcTime::FromSecondsSinceEpoch(0)), DateTimeValue(UtcTime::FromSecondsSinceEpoch(1)),
        "1970-01-01T00:00:00Z", "DateTime '1970-01-01T00:00:00Z'");
    return samples;
}

TEST(Values, HaveADocumentTextAndADumpText) {
    for (const Sample& sample : Samples()) {
        EXPECT_EQ(sample.lesser->GetAsSemtraString().ToUtf8(), sample.document);
        EXPECT_EQ(sample.lesser->GetDumpDisplayString(true).ToUtf8(), sample.dump);
    }
    EXPECT_EQ(BooleanValue().GetDumpDisplayString(true), L"Boolean <unspecified> false");
    EXPECT_EQ(IntegerValue().GetDumpDisplayString(false), L"<unspecified> 0");
    // The third number chooses the unit in the dump: 3 gives DPI, 4 gives DPCM, and another such
    // as 5 leaves it blank.
    EXPECT_EQ(ResolutionValue(1, 2, 4).GetDumpDisplayString(false), L" (2x1 DPCM)");
    EXPECT_EQ(ResolutionValue(1, 2, 5).GetDumpDisplayString(false), L" (2x1 )");
    EXPECT_EQ(IntegerValue(std::numeric_limits<std::int32_t>::min()).GetAsSemtraString(), L"-2147483648");
    EXPECT_EQ(Integers({1, 2}).GetDumpDisplayString(true),
              L"ListOfValues LOfV: 2 items of AVTE_INTEGER. More info available from Dump() method.");
    EXPECT_EQ(ListOfAttributes().GetDumpDisplayString(false),
              L" LOfA: 0 items. More info available from Dump() method.");
}

TEST(Values, OrderBySyntaxAndThenByContents) {
    std::vector<std::unique_ptr<AttributeValue>> ascending;
    for (Sample& sample : Samples()) {
        // The two kinds of list stand just before bytes in the order of syntaxes. They are added
        // here because the table holds scalars only.
        if (sample.lesser->As<BytesValue>() != nullptr) {
            ascending.push_back(std::make_unique<ListOfValues>());
            ascending.push_back(std::make_unique<ListOfAttributes>());
        }
        ascending.push_back(std::move(sample.lesser));
        ascending.push_back(std::move(sample.greater));
    }
    for (std::size_t left = 0; left < ascending.size(); ++left) {
        for (std::size_t right = 0; right < ascending.size(); ++right) {
            SCOPED_TRACE(Show(*ascending[left]) + " against " + Show(*ascending[right]));
            // With 11 samples and two lists there are 24 values, so 576 pairs are compared, each
            // value with itself included. Exactly one of less, equal and greater must hold for
            // each.
            EXPECT_EQ(ascending[left]->LessThan(*ascending[right]), left < right);
            EXPECT_EQ(ascending[left]->IsEqual(*ascending[right]), left == right);
        }
    }
}

TEST(Values, CanTieInTheOrderWithoutBeingEqual) {
    // Neither the specified state nor the unit of a resolution takes part in the order, though
    // both count for equality. A container sorted by < would therefore take such a pair for one
    // key.
    const auto tie = [](const auto& a, const auto& b) { return !(a < b) && !(b < a) && a != b; };
    EXPECT_TRUE(tie(IntegerValue(7), Unspecified(IntegerValue(7))));
    EXPECT_TRUE(tie(ResolutionValue(600, 600, 3), ResolutionValue(600, 600, 4)));
}

TEST(Values, AssignIsOneChangeOfTheOwnerForEverySyntax) {
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.dump);
        AttributeValue& value = *sample.lesser;
        WatchingOwner owner(value);
        // Makes the source differ in its specified state as well, so that Assign has to carry that
        // over with the contents.
        sample.greater->SetIsSpecified(false);

        EXPECT_TRUE(value.Assign(value));
        EXPECT_FALSE(value.Assign(ListOfValues()));
        EXPECT_TRUE(value.Assign(*sample.greater));

        // A single state means a single change. Assigning a value to itself succeeds without
        // opening one, and the refused list opens none either.
        EXPECT_EQ(owner.Before(), sample.document);
        EXPECT_EQ(Show(value), Show(*sample.greater));
        EXPECT_EQ(value.GetTransactor(), &owner);
        EXPECT_EQ(value.Clone()->GetTransactor(), nullptr);
        EXPECT_TRUE(value.ShallowClone()->IsEqual(value));
    }
}

TEST(Values, ASetterIsOneChangeEvenWhenNothingDiffers) {
    RangeOfIntegerValue range;
    const WatchingOwner owner(range);
    range.SetValue(10, 2);
    range.SetValue(2, 10);
    range.SetIsSpecified(false);
    range.SetIsSpecified(false);
    // Four calls give four states, each taken before its call. The second call stores 2x10 over
    // 2x10 and still counts, as does the last, which clears a flag already cleared.
    EXPECT_EQ(owner.Before(), "?0x0; 2x10; 2x10; ?2x10");
}

TEST(Values, ReadAnyTextAndAreThenSpecified) {
    for (const char* text : {"true", "TRUE", "1", "yes"}) {
        EXPECT_EQ(Show(BooleanValue(text)), "true") << text;
    }
    // Only the exact spellings above are true; "True" differs from them in case alone and reads as
    // false.
    for (const char* text : {"True", "Yes", "0", ""}) {
        EXPECT_EQ(Show(BooleanValue(text)), "false") << text;
    }
    // Rounded to the nearest integer, where cutting off the fraction would give -12.
    EXPECT_EQ(Show(IntegerValue(L"-12.6")), "-13");
    EXPECT_EQ(Show(IntegerValue(L"many")), "0");
    EXPECT_EQ(BytesValue::createFromSemtraString(L"6869").GetValueAsString(), L"hi");
    // Text that is not hexadecimal gives no bytes, yet the value is specified: Show would
    // otherwise print "?".
    EXPECT_EQ(Show(BytesValue::createFromSemtraString(L"zz")), "");

    BytesValue bytes;
    // The text is stored as UTF-8, so this one character becomes two bytes.
    bytes.SetValueFromString(L"\u00e9");
    EXPECT_EQ(Show(bytes), "C3A9");
}

TEST(Values, TheFactoryMakesAnEmptyOneOfEachSyntax) {
    for (std::int32_t number = AVTE_OPTION; number <= AVTE_DATETIME; ++number) {
        const auto value = AttributeValueFactory::CreateAttributeValue(static_cast<AttributeValueEnum>(number));
        EXPECT_EQ(value->GetAttributeValueType(), number);
        // Lists are specified from the start, while a new scalar is not until it is given a value.
        EXPECT_EQ(value->IsSpecified(), value->IsList()) << number;
    }
    EXPECT_EQ(Show(*AttributeValueFactory::CreateAttributeValue(AttributeValue::AVTE_RESOLUTION)), "?0x0x3");
    EXPECT_THAT([] { AttributeValueFactory::CreateAttributeValue(AVTE_UNSPECIFIED); },
                ThrowsMessage<CPExceptionUnhandledSyntax>("Unhandled AttributeValue syntax (1/0x1)."));
}

TEST(Values, AScalarIsNotAList) {
    EXPECT_THAT([] { BooleanValue().GetListValue(); }, ThrowsMessage<CPExceptionAttributeValueTypeMismatch>(
                                                           "Can't convert a 'AVTE_BOOLEAN' object to a ListValue!"));
}

TEST(Values, ADumpMasksASecretWhereverTheFeatureIsKnown) {
    const StringValue secret(L"hunter2");
    const auto ownedBy = [](const AttributeId& id, const AttributeValue& value) {
        auto attribute = std::make_unique<Attribute>(id, nullptr);
        // SetValue links the value to its attribute at once, which the constructor does not do for
        // an attribute without a parent. The dump needs that link to find the feature. The
        // attribute stays on the heap so that its address holds when the pointer is returned.
        attribute->SetValue(value.Clone());
        return attribute;
    };
    const auto card = ownedBy(FeatureId(FEAT_FAX_CREDIT_CARD), secret);
    const auto cards = ownedBy(FeatureId(FEAT_FAX_CREDIT_CARD), List(secret));
    const auto name = ownedBy(FeatureId(FEAT_JOB_NAME), secret);
    const auto lengths = ownedBy(CapabilityId(FEAT_JOB_PASSWORD, CAPTYPE_INT_RANGE), RangeOfIntegerValue(4, 8));

    EXPECT_EQ(card->GetValue()->GetDumpDisplayString(true), L"String ********");
    // The item's own identifier is a position in the list, so the feature has to be found further
    // up, at the attribute that owns the list.
    EXPECT_EQ(cards->GetValue()->GetListValue().begin()->GetValue()->GetDumpDisplayString(false), L" ********");
    // This value has no owner, so the caller names the feature.
    EXPECT_EQ(secret.GetDumpDisplayString(false, FEAT_JOB_PASSWORD), L" ********");
    EXPECT_EQ(name->GetValue()->GetDumpDisplayString(false), L" 'hunter2'");
    // The identifier is a capability of the password, here its permitted lengths, and is not
    // masked.
    EXPECT_EQ(lengths->GetValue()->GetDumpDisplayString(false), L" (4, 8)");
    // Masking is for dumps alone; the document text still carries the real characters.
    EXPECT_EQ(card->GetValue()->GetAsSemtraString(), L"hunter2");
}

TEST(Values, AMemberOfACollectionWithoutAnOwnerIsMaskedToo) {
    const ListOfAttributes built = Collection({{FEAT_JOB_PASSWORD, StringValue(L"hunter2")}});
    const ListOfAttributes copy = built;

    EXPECT_EQ(built.begin()->GetValue()->GetDumpDisplayString(false), L" ********");
    EXPECT_EQ(copy.begin()->GetValue()->GetDumpDisplayString(false), L" ********");
}

TEST(Options, CannotBeSpecifiedWhileTheyHoldTheUnspecifiedValue) {
    EXPECT_FALSE(OptionValue(ValueId()).IsSpecified());
    EXPECT_TRUE(OptionValue(FeatureId(FEAT_ANY)).IsSpecified());

    OptionValue option(kBlue);
    option.SetValue(std::make_unique<ValueId>());
    EXPECT_FALSE(option.IsSpecified());
    {
        const WatchingOwner owner(option);
        option.SetIsSpecified(true);
        EXPECT_FALSE(option.IsSpecified());
        // The refused call opens no change at all, so the owner hears nothing of it.
        EXPECT_EQ(owner.Before(), "");
    }
    option.SetValue(kWhite.Clone());
    EXPECT_EQ(Show(option), "white");
}

TEST(Options, HandOutTheirIdentifierOnlyAsTheKindItIs) {
    const OptionValue colour = Unspecified(OptionValue(kBlue));
    EXPECT_EQ(colour.GetValueIdValue(), kBlue);
    // The plain getter returns the stored blue even from an unspecified option; this one returns
    // the unspecified identifier instead.
    EXPECT_EQ(colour.GetValueIdValueIncludeUnspecified(), ValueId());
    EXPECT_EQ(OptionValue(kBlue).GetValueIdValueIncludeUnspecified(), kBlue);
    EXPECT_THAT([&] { colour.GetFeatureIdValue(); },
                ThrowsMessage<CPExceptionAttributeValueTypeMismatch>(
                    "The AttributeId value is of a different type (ValueId) than expected by this method."));

    const OptionValue feature(FeatureId{FEAT_COPIES});
    EXPECT_EQ(feature.GetFeatureIdValueAsSharedPtr()->GetFeatureEnum(), FEAT_COPIES);
    EXPECT_THROW(feature.GetValueIdValueAsSharedPtr(), CPExceptionAttributeValueTypeMismatch);
}

TEST(Options, ShareAnIdentifierOnlyWhenMadeFromASharedOne) {
    const OrvSharedPtr<AttributeId> shared = MakeShared<ValueId>(kBlue);
    const OptionValue option(shared);
    OptionValue assigned;
    assigned = option;
    // Addresses are compared, not contents: construction from a shared pointer keeps that very
    // object, while copying or assigning the option makes an identifier of its own.
    EXPECT_EQ(&option.GetValue(), shared.get());
    EXPECT_NE(&OptionValue(option).GetValue(), shared.get());
    EXPECT_NE(&assigned.GetValue(), shared.get());
}

}  // namespace
}  // namespace orvane
