/*
 * Exercises the typed handles that read, write, copy and observe one setting at a time. Most tests
 * ask Host() for a handle and compare what it reads with the settings behind it, Current() or
 * Standard(); others build a handle from Components() to provoke a refusal or to reach another
 * instance. Where a test changes the capabilities directly, it calls NotifyObservers before it
 * reads through a handle. A write through a handle is a transaction, which the tests take back
 * with UndoLastTransaction to see how much it covered. New features and the replaced clock are not
 * part of the fixture, so the features get keywords of their own and the clock is put back.
 */
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "FeatureRef/HandleFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A handle's kind and path, or the failure that its construction raised.
struct Built {
    // Stays at zero for a refused handle, a number that no kind uses.
    FeatureRefEnum kind = FeatureRefEnum{};
    SettingIdentifier path;
    std::string failure;

    // Compares kind, path and failure together, so a single expectation checks everything about a
    // handle.
    friend bool operator==(const Built&, const Built&) = default;
    // GoogleTest finds this by argument-dependent lookup and prints readable values, not raw
    // bytes, when a comparison fails.
    friend void PrintTo(const Built& built, std::ostream* stream) {
        *stream << FeatureRef::GetDebugDisplayString(built.kind).ToUtf8() << ' ' << testing::PrintToString(built.path)
                << ' ' << built.failure;
    }
};

// The path in the result is the one the handle reports, which can differ from the one passed in: a
// list setting comes back with item 0 added. Only the refusal for a wrong type is turned into a
// result; any other exception reaches the test.
template <typename Handle>
Built Build(const FeatureRefComponents& components, const SettingIdentifier& path) {
    try {
        const Handle handle(components, path);
        return {handle.GetFeatureRefType(), handle.GetFeatureIdWithContextRef(), ""};
    } catch (const CPExceptionFeatureIsOfADifferentType&) {
        return {FeatureRefEnum{}, {}, "refused"};
    }
}

class FeatureRefs : public HandleFixture {
protected:
    /// A feature whose values are page sizes, which the built-in tables lack.
    static tagFeatureEnum PageSizeFeature() {
        // Created on the first call and kept for the rest of the run, so that repeated calls name
        // the same feature and the keyword is registered once.
        static const FeatureId size = FeatureId::CreateNewFeature(L"test-handle-size", {.syntax = AVTE_PAGESIZE});
        return size.GetFeatureEnum();
    }
};

TEST_F(FeatureRefs, AHandleFitsOnlyTheSyntaxOfItsSettingAndNamesItemZeroOfAListItDoesNotTake) {
    const FeatureRefComponents components = Components();
    // Both features belong to no collection here; the first holds a list of integers, which is why
    // a list handle fits it and a handle for one integer means an item of it.
    const tagFeatureEnum integers = FEAT_PAGES_PER_SUBSET_SEMTRA;
    const tagFeatureEnum texts = FEAT_NATURAL_LANGUAGE_ADJUSTMENT_STRING;
    const Built refused{FeatureRefEnum{}, {}, "refused"};

    // The integer handle is given the list and settles on its first item, so the path gains a 0 at
    // its end.
    EXPECT_EQ(Build<IntegerFeatureRef>(components, integers),
              (Built{FEATURE_REF_INTEGER_FEATURE, SettingIdentifier(integers, 0), ""}));
    // The list handle keeps the path as it is.
    EXPECT_EQ(Build<ListOfValuesRef>(components, integers),
              (Built{FEATURE_REF_LIST_OF_VALUES, SettingIdentifier(integers), ""}));
    // An item of the list is a single integer, so a list handle no longer fits.
    EXPECT_EQ(Build<ListOfValuesRef>(components, SettingIdentifier(integers, 1)), refused);
    EXPECT_EQ(Build<IntegerFeatureRef>(components, texts), refused);
    // The missing item number can also be in the middle of the path: a page exception without a
    // number is taken as exception 0.
    EXPECT_EQ(Build<IntegerFeatureRef>(components, {FEAT_PAGE_EXCEPTION, FEAT_COPIES}),
              (Built{FEATURE_REF_INTEGER_FEATURE, {FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, ""}));
    // The empty path is the job, which is a collection and takes no other kind, as the next check
    // shows.
    EXPECT_EQ(Build<ListOfFeaturesRef>(components, {}), (Built{FEATURE_REF_LIST_OF_FEATURES, {}, ""}));
    EXPECT_EQ(Build<IntegerFeatureRef>(components, {}), refused);
    // A page size is read through an option handle; there is no separate kind for it.
    EXPECT_EQ(Build<OptionFeatureRef>(components, PageSizeFeature()),
              (Built{FEATURE_REF_OPTION_FEATURE, PageSizeFeature(), ""}));
}

TEST_F(FeatureRefs, ARefusedHandleNamesTheKindAskedForAndTheKindThatFits) {
    try {
        // The constructor itself has to throw. If it returns, the line below records the failure
        // and leaves the test.
        const BooleanFeatureRef handle(Components(), PageSizeFeature());
        FAIL() << "A Boolean handle was built on a page size.";
    } catch (const CPExceptionFeatureIsOfADifferentType& failure) {
        // Only this part of the message is fixed, so details before or after it may change without
        // breaking the test.
        EXPECT_THAT(failure.what(), HasSubstr("A FeatureRef of type FEATURE_REF_BOOLEAN_FEATURE is being constructed, "
                                              "but the expected type is FEATURE_REF_OPTION_FEATURE"));
    }
}

TEST_F(FeatureRefs, EachKindHasItsNameAndAnyOtherNumberNone) {
    EXPECT_EQ(FeatureRef::GetDebugDisplayString(FEATURE_REF_LIST_OF_FEATURES), L"FEATURE_REF_LIST_OF_FEATURES");
    EXPECT_EQ(FeatureRef::GetDebugDisplayString(FEATURE_REF_RANGE_OF_DIMENSION_FEATURE),
              L"FEATURE_REF_RANGE_OF_DIMENSION_FEATURE");
    EXPECT_EQ(FeatureRef::GetDebugDisplayString(FEATURE_REF_DATETIME_FEATURE), L"FEATURE_REF_DATETIME_FEATURE");
    // Two numbers outside the enumeration's names, 0 and 13, get the same text and no failure.
    EXPECT_EQ(FeatureRef::GetDebugDisplayString(FeatureRefEnum{0}), L"UNKNOWN!");
    EXPECT_EQ(FeatureRef::GetDebugDisplayString(FeatureRefEnum{13}), L"UNKNOWN!");
}

TEST_F(FeatureRefs, AStoredValueIsReadAsItIsAndAMissingOneAsItsDefaultWhichIsNeverSpecified) {
    const Dimension twoCentimetres(20.0, Dimension::kMillimetres);
    const Dimension threeCentimetres(30.0, Dimension::kMillimetres);
    // The default is set in the standard defaults, while the current settings hold nothing for
    // this feature yet.
    Standard().SetDimensionValue(FEAT_BOOKLET_TRIM_WIDTH, twoCentimetres);
    DimensionFeatureRef trim = Host().GetDimensionFeature(FEAT_BOOKLET_TRIM_WIDTH);

    Dimension value;
    // The result of GetValue says whether the value is specified, not whether one was found. The
    // output is filled in either case, here with the default of 20 millimetres.
    EXPECT_FALSE(trim.GetValue(value));
    EXPECT_EQ(value, twoCentimetres);
    // Asked for directly, the same default does count as specified. Only reading it in place of a
    // missing value gives false.
    EXPECT_TRUE(trim.GetDefaultValue(value));
    EXPECT_TRUE(trim.IsDefaultSpecified());

    trim.SetValue(threeCentimetres);
    EXPECT_TRUE(trim.GetValue(value));
    EXPECT_EQ(value, threeCentimetres);

    // Clears the mark but keeps the value: the handle goes on reading 30 millimetres and does not
    // return to the default of 20.
    trim.SetIsSpecified(false);
    EXPECT_FALSE(trim.GetValue(value));
    EXPECT_EQ(value, threeCentimetres);
    EXPECT_FALSE(trim.IsSpecified());

    // Stores the default as a value of its own. The reading is again 20 millimetres, as at the
    // start, but now it counts as specified.
    trim.SetToDefaultValue();
    EXPECT_TRUE(trim.GetValue(value));
    EXPECT_EQ(value, twoCentimetres);
}

TEST_F(FeatureRefs, AValueOfEveryKindIsWrittenReadBackAndUndone) {
    static const FeatureId span = FeatureId::CreateNewFeature(L"test-handle-span", {.syntax = AVTE_RANGEOFDIMENSION});
    const Dimension narrow(10.0, Dimension::kMillimetres);
    const Dimension wide(90.0, Dimension::kMillimetres);
    const UtcTime someDay = UtcTime::FromSecondsSinceEpoch(1'700'000'000);
    const Resolution fine(1200, 1200, ResolutionValue::kDotsPerInch);
    // The path tells the loop below what to look up in the settings; the function writes through a
    // handle and says whether the same handle reads the value back.
    struct Case {
        SettingIdentifier path;
        std::function<bool()> writeAndReadBack;
    };
    // Each case has to write something other than what is stored at the start, because the loop
    // expects the stored text to change. The local outputs begin with a different value too, so a
    // read that did nothing is noticed.
    const Case cases[] = {
        {FEAT_USE_DOC_NAME_AS_JOB,
         [&] {
             BooleanFeatureRef handle = Host().GetBooleanFeature(FEAT_USE_DOC_NAME_AS_JOB);
             handle.SetValue(false);
             bool value = true;
             return handle.GetValue(value) && !value;
         }},
        {FEAT_ENCRYPTION_SALT,
         [&] {
             BytesFeatureRef handle = Host().GetBytesFeature(FEAT_ENCRYPTION_SALT);
             handle.SetValue(ByteBuffer({1, 2}));
             ByteBuffer value;
             return handle.GetValue(value) && value == ByteBuffer({1, 2});
         }},
        {FEAT_JOB_HOLD_UNTIL_TIME,
         [&] {
             DateTimeFeatureRef handle = Host().GetDateTimeFeature(FEAT_JOB_HOLD_UNTIL_TIME);
             handle.SetValue(someDay);
             UtcTime value;
             return handle.GetValue(value) && value == someDay;
         }},
        {FEAT_BOOKLET_TRIM_WIDTH,
         [&] {
             DimensionFeatureRef handle = Host().GetDimensionFeature(FEAT_BOOKLET_TRIM_WIDTH);
             handle.SetValue(narrow);
             Dimension value;
             return handle.GetValue(value) && value == narrow;
         }},
        {FEAT_COPIES,
         [&] {
             IntegerFeatureRef handle = Host().GetIntegerFeature(FEAT_COPIES);
             handle.SetValue(4);
             std::int32_t value = 0;
             return handle.GetValue(value) && value == 4;
         }},
        {FEAT_SIDES_IMAGED,
         [&] {
             OptionFeatureRef handle = Host().GetOptionFeature(FEAT_SIDES_IMAGED);
             handle.SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
             ValueId value;
             return handle.GetValue(value) && value == ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
         }},
        {FEAT_COLORANT_PRINT_PASS_RANGE,
         [&] {
             RangeFeatureRef handle = Host().GetRangeFeature(FEAT_COLORANT_PRINT_PASS_RANGE);
             // The bounds are passed in reverse on purpose: 5 and 2 must come back as 2 and 5.
             handle.SetValue(5, 2);
             std::int32_t lower = 0;
             std::int32_t upper = 0;
             return handle.GetValue(lower, upper) && lower == 2 && upper == 5;
         }},
        {span.GetFeatureEnum(),
         [&] {
             // Built from the components, without a getter of the host. Its bounds are reversed as
             // well, 90 before 10 millimetres.
             RangeOfDimensionFeatureRef handle(Components(), span.GetFeatureEnum());
             handle.SetValue(wide, narrow);
             Dimension lower;
             Dimension upper;
             return handle.GetValue(lower, upper) && lower == narrow && upper == wide;
         }},
        {FEAT_PRINTER_RESOLUTION,
         [&] {
             ResolutionFeatureRef handle = Host().GetResolutionFeature(FEAT_PRINTER_RESOLUTION);
             handle.SetValue(fine);
             Resolution value;
             return handle.GetValue(value) && value == fine;
         }},
        {FEAT_JOB_NAME,
         [&] {
             StringFeatureRef handle = Host().GetStringFeature(FEAT_JOB_NAME);
             handle.SetValue(L"Quarterly report");
             CXString value;
             return handle.GetValue(value) && value == L"Quarterly report";
         }},
        {FEAT_FINISHINGS,
         [&] {
             // For a list, writing means adding an item. The count before the write is also the
             // index of the new item, as indexes start at 0.
             const ListOfValuesRef list = Host().GetListOfValues(FEAT_FINISHINGS);
             const std::uint32_t count = list.GetNumItems();
             list.CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
             ValueId value;
             return list.GetNumItems() == count + 1 && list.GetOptionFeature(count).GetValue(value) &&
                    value == ValueId(VAL_FIN_1_STAPLE_TL);
         }},
    };
    // Reads from the current settings without a handle, so that an error common to a handle's
    // reading and writing cannot cancel itself out. A missing value is shown as "nothing".
    const auto stored = [&](const SettingIdentifier& path) {
        Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
        const std::unique_ptr<AttributeValue> value = Current().GetValue(path, state);
        return value != nullptr ? value->GetDumpDisplayString(true).ToUtf8() : std::string("nothing");
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.path));
        const std::string before = stored(test.path);
        EXPECT_TRUE(test.writeAndReadBack());
        EXPECT_NE(stored(test.path), before);
        // A single undo must restore the earlier text. For the list this means that creating the
        // item and setting its value are taken back together.
        Host().UndoLastTransaction();
        EXPECT_EQ(stored(test.path), before);
    }
}

TEST_F(FeatureRefs, AMissingSettingInAContextReadsTheDefaultOfAMoreGeneralOneAsUnspecified) {
    // Starts at -1 so that the 1 below can only come from the read. It is the default of the job's
    // own copies; the front cover has none, and so the result is false.
    std::int32_t copies = -1;
    EXPECT_FALSE(Host().GetIntegerFeature({FEAT_FRONT_COVER, FEAT_COPIES}).GetValue(copies));
    EXPECT_EQ(copies, 1);
}

TEST_F(FeatureRefs, WithoutADefaultAnIntegerReadsZeroWhereItIsSupportedElseTheLeastSupportedValue) {
    struct Case {
        std::int32_t lowest;
        std::int32_t highest;
        std::int32_t expected;
    };
    // Zero lies within -5..10 and is read as it is. It is outside 5..10, which gives 5, and
    // outside -10..-5, which gives -10: the lowest bound, and not -5, the one nearest to zero.
    const Case cases[] = {{-5, 10, 0}, {5, 10, 5}, {-10, -5, -10}};
    SupportInJob(FEAT_CONTRAST);
    for (const Case& range : cases) {
        // Replaces the range of the round before, so each case is judged by its own bounds.
        Capabilities().AddIntegerRangeCapability(FEAT_CONTRAST, range.lowest, range.highest);
        Host().NotifyObservers();
        std::int32_t value = -1;
        EXPECT_FALSE(Host().GetIntegerFeature(FEAT_CONTRAST).GetValue(value));
        EXPECT_EQ(value, range.expected) << range.lowest << ".." << range.highest;
    }

    Capabilities().AddIntegerRangeCapability(FEAT_LIGHTNESS, 5, 10);  // Not supported by the job.
    // Although the range starts at 5, the reading is 0, because a range counts only where the
    // setting is supported.
    Host().NotifyObservers();
    EXPECT_EQ(ReadInteger(FEAT_LIGHTNESS), 0);
}

TEST_F(FeatureRefs, WithoutADefaultAnOptionReadsTheFirstSupportedOption) {
    // The three features cover the three situations: supported with options, supported without
    // any, and given an option without being supported.
    SupportInJob(FEAT_ANTIALIASING);
    SupportInJob(FEAT_BLACK_OVERPRINT);
    Capabilities().AddOptionsCapability(FEAT_ANTIALIASING, {VAL_ANTIALIASING_OFF, VAL_ANTIALIASING_ON}, false);
    Capabilities().AddOptionsCapability(FEAT_FINISHING_BINDING_EDGE, {VAL_FIN_BIND_EDGE_LONG_EDGE}, false);
    Host().NotifyObservers();

    // The expectation sits inside the lambda, so each reading is also checked to be unspecified.
    const auto read = [&](tagFeatureEnum feature) {
        ValueId value;
        EXPECT_FALSE(Host().GetOptionFeature(feature).GetValue(value));
        return value;
    };
    EXPECT_EQ(read(FEAT_ANTIALIASING), ValueId(VAL_ANTIALIASING_OFF));
    EXPECT_EQ(read(FEAT_BLACK_OVERPRINT), ValueId(VAL_UNSPECIFIED));         // Supported, with no option.
    EXPECT_EQ(read(FEAT_FINISHING_BINDING_EDGE), ValueId(VAL_UNSPECIFIED));  // Not supported.
}

TEST_F(FeatureRefs, WithoutADefaultADateTimeReadsTheStartOfThePresentLocalHour) {
    // A moment well inside an hour, with minutes and seconds that are not zero. A read that failed
    // to round down to the full hour would therefore differ. It is static so that the lambda can
    // use it without a capture.
    static constexpr std::int64_t kSomeAfternoon = 1'700'000'000 + 37 * 60 + 12;
    // The clock is shared by the whole program. The call returns the one it replaces, which is
    // needed to put it back.
    const UtcTime::Clock previous = UtcTime::SetClock([] { return kSomeAfternoon; });
    UtcTime value = UtcTime::FromSecondsSinceEpoch(0);
    const bool isSpecified = Host().GetDateTimeFeature(FEAT_JOB_HOLD_UNTIL_TIME).GetValue(value);
    // Restored directly after the read, before the comparisons, so that nothing after this point
    // runs on the fixed time.
    UtcTime::SetClock(previous);

    // The expected time goes through the same conversion to local time as the value read, so the
    // test does not depend on the time zone of the machine.
    const std::tm now = UtcTime::FromSecondsSinceEpoch(kSomeAfternoon).GetTimeInCurrentTimeZone();
    const std::tm read = value.GetTimeInCurrentTimeZone();
    EXPECT_FALSE(isSpecified);
    // Day and hour must be those of the fixed moment, and minutes and seconds zero.
    EXPECT_THAT((std::vector{read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec}),
                ElementsAre(now.tm_mday, now.tm_hour, 0, 0));
}

// Without a default a handle falls back on what the capabilities offer; where the setting is not supported, on nothing.
TEST_F(FeatureRefs, WithoutADefaultEachKindReadsWhatTheCapabilitiesOfferOrNothing) {
    const Dimension five(5.0, Dimension::kMillimetres);
    const Dimension nine(9.0, Dimension::kMillimetres);
    const auto show = [](const Dimension& length) { return length.GetDumpDisplayString(false).ToUtf8(); };
    // A case creates a feature of the given syntax, offers it some capabilities and reads it
    // twice: first while the job does not support it, then once it does. The two texts are the
    // readings expected at those moments.
    struct Case {
        const wchar_t* keyword;
        AttributeValueEnum syntax;
        std::function<void(const SettingIdentifier&)> offer;
        std::function<std::string(const SettingIdentifier&)> read;
        const char* unsupported;
        const char* supported;
    };
    // For kinds or cases in which the capabilities have no limits to offer.
    const auto nothing = [](const SettingIdentifier&) {};
    // Both bounds start at -1, a value in none of the expected texts, so each must have been
    // written by the read.
    const auto readRange = [&](const SettingIdentifier& path) {
        std::int32_t lower = -1;
        std::int32_t upper = -1;
        EXPECT_FALSE(RangeFeatureRef(Components(), path).GetValue(lower, upper));
        return std::to_string(lower) + ".." + std::to_string(upper);
    };
    // The first range is offered as 9 and 3 and read as 3..9. The second is offered nothing, and
    // once supported it reads as every 32-bit integer. The switch, the text and the bytes read the
    // same before and after, since there is nothing for the capabilities to add.
    const Case cases[] = {
        {L"test-fallback-range", AVTE_RANGEOFINTEGER,
         [&](const SettingIdentifier& path) { Capabilities().AddIntegerRangeCapability(path, 9, 3); }, readRange,
         "0..0", "3..9"},
        {L"test-fallback-any-range", AVTE_RANGEOFINTEGER, nothing, readRange, "0..0", "-2147483648..2147483647"},
        {L"test-fallback-length", AVTE_DIMENSION,
         [&](const SettingIdentifier& path) { Capabilities().AddDimensionRangeCapability(path, five, nine); },
         [&](const SettingIdentifier& path) {
             // Starts at the upper bound, so that reading the lower bound, 5 millimetres, is a
             // visible change.
             Dimension length = nine;
             EXPECT_FALSE(DimensionFeatureRef(Components(), path).GetValue(length));
             return show(length);
         },
         "0/100 mm", "5 mm"},
        {L"test-fallback-lengths", AVTE_RANGEOFDIMENSION,
         [&](const SettingIdentifier& path) { Capabilities().AddDimensionRangeCapability(path, five, nine); },
         [&](const SettingIdentifier& path) {
             // The outputs start the wrong way round. If they were left alone, the text would be
             // "9 mm..5 mm".
             Dimension lower = nine;
             Dimension upper = five;
             EXPECT_FALSE(RangeOfDimensionFeatureRef(Components(), path).GetValue(lower, upper));
             return show(lower) + ".." + show(upper);
         },
         "0/100 mm..0/100 mm", "5 mm..9 mm"},
        {L"test-fallback-resolution", AVTE_RESOLUTION,
         [&](const SettingIdentifier& path) {
             // Two resolutions are on offer, and the first of them, 300 by 300, is the one
             // expected as the fallback.
             Capabilities().AddResolutionsCapability(path, {{300, 300, 3}, {600, 600, 3}}, /*merge=*/false);
         },
         [&](const SettingIdentifier& path) {
             Resolution resolution(1, 1, 4);
             EXPECT_FALSE(ResolutionFeatureRef(Components(), path).GetValue(resolution));
             return resolution.GetDumpDisplayString(false).ToUtf8();
         },
         "Resolution Values: Cross Feed=0, Feed Direction=0, units=",
         "Resolution Values: Cross Feed=300, Feed Direction=300, units=UNITS_DPI"},
        {L"test-fallback-switch", AVTE_BOOLEAN, nothing,
         [&](const SettingIdentifier& path) {
             // True at first, because the expected fallback is false and would otherwise be there
             // without any read.
             bool value = true;
             EXPECT_FALSE(BooleanFeatureRef(Components(), path).GetValue(value, UFA_NEVER_CHECK));
             return std::string(value ? "true" : "false");
         },
         "false", "false"},
        {L"test-fallback-text", AVTE_STRING, nothing,
         [&](const SettingIdentifier& path) {
             // The old text must be cleared by the read, not merely left in place.
             CXString value = L"stale";
             EXPECT_FALSE(StringFeatureRef(Components(), path).GetValue(value));
             return value.ToUtf8();
         },
         "", ""},
        {L"test-fallback-bytes", AVTE_BYTES, nothing,
         [&](const SettingIdentifier& path) {
             // One byte is present beforehand; the expected size of 0 shows that the read empties
             // the buffer.
             ByteBuffer value({7});
             EXPECT_FALSE(BytesFeatureRef(Components(), path).GetValue(value));
             return std::to_string(value.size());
         },
         "0", "0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(CXString(test.keyword).ToUtf8());
        const FeatureId feature = FeatureId::CreateNewFeature(test.keyword, {.syntax = test.syntax});
        // Comes before the offer, which needs identifiers for the capabilities of a feature that
        // was created only a moment ago.
        CapabilityId::EnsureCapabilityIdsExistForFeature(feature);
        const SettingIdentifier path = feature.GetFeatureEnum();
        test.offer(path);
        Host().NotifyObservers();
        // The capabilities have been offered at this point, but the job does not support the
        // feature. This shows that an offer alone has no effect on the reading.
        EXPECT_EQ(test.read(path), test.unsupported);
        SupportInJob(feature.GetFeatureEnum());
        EXPECT_EQ(test.read(path), test.supported);
    }
}

TEST_F(FeatureRefs, ACopyBetweenTwoUnspecifiedSettingsOpensNoTransactionAndNotifiesNobody) {
    // Registered on the target of the copy, since that is the setting whose change would be
    // reported.
    RecordingObserver observer;
    IntegerFeatureRef lightness = Host().GetIntegerFeature(FEAT_LIGHTNESS);
    lightness.RegisterObserver(observer, SETTINGS_CURRENT, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // Serves as a marker: it is the last transaction before the copy.
    Host().GetIntegerFeature(FEAT_COPIES).SetValue(4);

    // Neither setting has a stored value, so there is nothing to change.
    lightness.CopyFromIfValuesLogicallyDiffer(Host().GetIntegerFeature(FEAT_CONTRAST));
    EXPECT_THAT(observer.Heard(), IsEmpty());
    // Had the copy opened a transaction, this would take back the copy, and the copies would still
    // read 4 and not 1.
    Host().UndoLastTransaction();
    EXPECT_EQ(ReadInteger(FEAT_COPIES), 1) << "The last transaction was the write of the copies.";
    // The observer is a local object and the host belongs to the fixture, so it has to leave
    // before it is destroyed.
    lightness.UnregisterObserver(observer, SETTINGS_CURRENT, OBSERVER_PRIORITY_FEATURE_DEFAULT);
}

TEST_F(FeatureRefs, AnIntegerTakesALengthInWholeMicrometres) {
    // The setting behind this variable is the contrast, a plain integer chosen only to carry the
    // number.
    IntegerFeatureRef weight = Host().GetIntegerFeature(FEAT_CONTRAST);
    // Half a millimetre is 500 micrometres, and the integer stored is 500.
    weight.SetDimensionValue(Dimension(0.5, Dimension::kMillimetres));
    EXPECT_EQ(ReadInteger(FEAT_CONTRAST), 500);

    Dimension length;
    EXPECT_TRUE(weight.GetDimensionValue(length));
    EXPECT_EQ(length, Dimension(500.0, Dimension::kMicrometres));

    // The default differs from the stored 500, so the check below shows that the default is read
    // and the stored value is not.
    Standard().SetIntegerValue(FEAT_CONTRAST, 1250);
    EXPECT_TRUE(weight.GetDefaultDimensionValue(length));
    EXPECT_EQ(length, Dimension(1250.0, Dimension::kMicrometres));
}

TEST_F(FeatureRefs, AnOptionStoredUnspecifiedReadsAsItIsOrAsNoneByTheShortForm) {
    OptionFeatureRef collation = Host().GetOptionFeature(FEAT_COLLATION);
    // Stores the option but marks it as unspecified, which is a different situation from having no
    // stored value.
    collation.SetValue(VAL_UNCOLLATED, /*specified=*/false, /*has no effect=*/true);

    ValueId value;
    EXPECT_FALSE(collation.GetValue(value));
    // The form with an output gives the stored option and reports the missing mark through its
    // result. The short form below has no second channel for that and returns VAL_UNSPECIFIED
    // instead.
    EXPECT_EQ(value, ValueId(VAL_UNCOLLATED));
    EXPECT_EQ(collation.GetValue(UFA_USUAL_CHECK), ValueId(VAL_UNSPECIFIED));

    // Setting by keyword returns the option found for it. It also marks the value as specified, so
    // the short form now gives the option.
    EXPECT_EQ(collation.SetValue(L"collated"), ValueId(VAL_COLLATED));
    EXPECT_EQ(collation.GetValue(UFA_USUAL_CHECK), ValueId(VAL_COLLATED));
}

TEST_F(FeatureRefs, AFactoryDefaultComesFromTheStandardDefaultsWhicheverAreActive) {
    // Two sets of defaults now disagree: the overridden set, which is active, gets 5 copies, while
    // the standard set has 1.
    Defaults().TemporarilyMakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    Defaults().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN).SetIntegerValue(FEAT_COPIES, 5);
    const IntegerFeatureRef copies = Host().GetIntegerFeature(FEAT_COPIES);

    std::int32_t value = -1;
    copies.GetDefaultValue(value);
    EXPECT_EQ(value, 5);
    // Reads from the standard set although the other one is active. The last check makes sure that
    // the choice of active defaults is the same afterwards.
    copies.GetFactoryDefaultValue(value);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(Defaults().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
}

TEST_F(FeatureRefs, AFailedFactoryReadLeavesTheDefaultsThatWereActive) {
    Defaults().TemporarilyMakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    // Without a default, a date and time is read from the clock.
    const UtcTime::Clock previous =
        UtcTime::SetClock([]() -> std::int64_t { throw std::runtime_error("The clock has stopped."); });
    // Nothing is stored for this setting, so the read has to ask the clock, which throws in the
    // middle of the factory read.
    UtcTime value = UtcTime::FromSecondsSinceEpoch(0);
    EXPECT_THROW(Host().GetDateTimeFeature(FEAT_JOB_HOLD_UNTIL_TIME).GetFactoryDefaultValue(value), std::runtime_error);
    // Put back before anything else can ask for the time.
    UtcTime::SetClock(previous);
    // The overridden set must be active again even though the read ended in an exception and not
    // in a return.
    EXPECT_EQ(Defaults().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
}

TEST_F(FeatureRefs, AParentCountsAsSpecifiedInTheStandardDefaults) {
    // The question goes to the child's handle but is about the path without its last step.
    const auto isParentSpecified = [&](const SettingIdentifier& path) {
        return Host().GetFeature(path)->IsParentEffectivelySpecifiedInDefaults();
    };
    // The job has no parent and counts as specified.
    EXPECT_TRUE(isParentSpecified({}));
    EXPECT_TRUE(isParentSpecified(FEAT_COPIES));  // The job.
    EXPECT_TRUE(isParentSpecified({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}));
    // The standard defaults hold nothing for the front cover itself, so a setting inside it has an
    // unspecified parent.
    EXPECT_FALSE(isParentSpecified({FEAT_FRONT_COVER, FEAT_COPIES}));
}

// Only a parent in a list of collections answers by the defaults that are active.
TEST_F(FeatureRefs, AParentInAListOfCollectionsCountsAsSpecifiedInTheFactoryDefaultsByTheStandardOnes) {
    const SettingIdentifier exception = {FEAT_PAGE_EXCEPTION, 0};
    Settings& overridden = Defaults().GetSettings(DEFAULT_SETTINGS_OVERRIDDEN);
    // Creates the exception in the overridden defaults by giving it a member; the next line then
    // marks the exception itself as unspecified.
    overridden.SetIntegerValue(SettingIdentifier(exception, FEAT_COPIES), 2);
    overridden.SetIsSpecified(exception, false);
    Defaults().TemporarilyMakeTheseDefaultsActive(DEFAULT_SETTINGS_OVERRIDDEN);
    const std::unique_ptr<FeatureRef> copies = Host().GetFeature({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES});

    // The same handle gives two answers. The ordinary question goes to the active, overridden set,
    // where the exception was just marked as unspecified; the factory question goes to the
    // standard set.
    EXPECT_FALSE(copies->IsParentEffectivelySpecifiedInDefaults());
    EXPECT_TRUE(copies->IsParentEffectivelySpecifiedInFactoryDefaults());
    // Asking the factory question must not leave the standard set active.
    EXPECT_EQ(Defaults().GetActiveDefaults(), DEFAULT_SETTINGS_OVERRIDDEN);
}

/// A handle of any kind that lets the tests ask the recursive form of the parent question, which only handles ask.
class ParentQuestion final : public FeatureRef {
public:
    // The kind goes to the base as an argument and is also kept here. While the base is being
    // constructed, a virtual call would not reach the override in this class.
    ParentQuestion(const FeatureRefComponents& components, const SettingIdentifier& path, FeatureRefEnum kind)
        : FeatureRef(components, path, kind), m_kind(kind) {}

    FeatureRefEnum GetFeatureRefType() const override { return m_kind; }
    // This handle has neither capabilities nor a default to offer, so callers of these two
    // functions get a null pointer.
    std::unique_ptr<CapabilitiesNode> GetCapabilities() const override { return nullptr; }
    std::unique_ptr<AttributeValue> GetDefaultAttributeValue(UnsupportedFeatureAssertEnum) const override {
        return nullptr;
    }
    // A plain copy is enough, as the only member added here is the kind.
    std::unique_ptr<FeatureRef> Clone() const override { return std::make_unique<ParentQuestion>(*this); }

    using FeatureRef::PrivateAlternateAlgorithm_IsParentEffectivelySpecifiedInDefaults;

private:
    FeatureRefEnum m_kind;
};

// The recursive form follows the defaults up the path. A default that only a context feature holds counts for the
// items of a list of collections, and for nothing else.
TEST_F(FeatureRefs, TheRecursiveParentQuestionFollowsTheDefaultsUpThePath) {
    // The option kind matches the media type, the last step of every path asked about through this
    // lambda.
    const auto isParentSpecified = [&](const SettingIdentifier& path) {
        return ParentQuestion(Components(), path, FEATURE_REF_OPTION_FEATURE)
            .PrivateAlternateAlgorithm_IsParentEffectivelySpecifiedInDefaults();
    };
    const SettingIdentifier frontMediaType(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
    // The job is a collection, so this handle needs the kind for lists of features and cannot use
    // the lambda.
    EXPECT_TRUE(ParentQuestion(Components(), {}, FEATURE_REF_LIST_OF_FEATURES)
                    .PrivateAlternateAlgorithm_IsParentEffectivelySpecifiedInDefaults());
    EXPECT_TRUE(isParentSpecified(FEAT_MEDIA_TYPE));
    EXPECT_TRUE(isParentSpecified({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_TYPE}))
        << "the exceptions' defaults are held by their context feature";
    // False at this point, because no default exists under the cover. The same question is asked
    // twice more below, after each change to the defaults.
    EXPECT_FALSE(isParentSpecified({FEAT_FRONT_COVER, FEAT_MEDIA_TYPE}));

    // Adds a default under the context feature of the cover. Unlike the exceptions above, the
    // cover does not inherit from it, so the answer stays false.
    Standard().SetOptionValue({FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_TYPE}, VAL_MEDIA_TYPE_TRANSPARENCY);
    EXPECT_FALSE(isParentSpecified({FEAT_FRONT_COVER, FEAT_MEDIA_TYPE})) << "a cover is no list of collections";

    // Now the default lies under the cover itself, and the answer changes both for the full path
    // and for the shorter one that was false twice before.
    Standard().SetOptionValue(frontMediaType, VAL_MEDIA_TYPE_TRANSPARENCY);
    EXPECT_TRUE(isParentSpecified(frontMediaType)) << "the cover and its medium have defaults of their own";
    EXPECT_TRUE(isParentSpecified({FEAT_FRONT_COVER, FEAT_MEDIA_TYPE}));
}

TEST_F(FeatureRefs, ACopyTakesTheValueAtTheOtherPathOfThisInstanceWhenTheyDiffer) {
    // Gives the contrast a default of 9 that differs from the values stored later, so that the
    // source of each copy can be recognised.
    Standard().SetIntegerValue(FEAT_CONTRAST, 9);
    IntegerFeatureRef contrast = Host().GetIntegerFeature(FEAT_CONTRAST);
    IntegerFeatureRef lightness = Host().GetIntegerFeature(FEAT_LIGHTNESS);
    contrast.SetValue(3);

    // The target has no value yet and receives 3. It is specified afterwards, as its source is.
    lightness.CopyFromIfValuesLogicallyDiffer(contrast);
    EXPECT_EQ(ReadInteger(FEAT_LIGHTNESS), 3);
    EXPECT_TRUE(lightness.IsSpecified());

    // The two now differ again, 4 against 3, so the second copy also has to write.
    contrast.SetValue(4);
    lightness.CopyFromIfValuesLogicallyDiffer(contrast);
    EXPECT_EQ(ReadInteger(FEAT_LIGHTNESS), 4);

    // A handle on the same path, but bound to the standard defaults, where the contrast is 9.
    const IntegerFeatureRef standardContrast(FeatureRefComponents(Components(), Standard()), FEAT_CONTRAST);
    contrast.SetValue(6);
    // The result is 6, the current contrast, and not 9: the source handle supplies only its path,
    // and the value is looked up in the instance of the handle that is being written.
    lightness.CopyFrom(standardContrast);
    EXPECT_EQ(ReadInteger(FEAT_LIGHTNESS), 6);
}

TEST_F(FeatureRefs, AFilteredCopyOfACollectionIsOneTransactionThatLeavesTheExcludedMembersAlone) {
    const SettingIdentifier frontCopies(FEAT_FRONT_COVER, FEAT_COPIES);
    const SettingIdentifier backCopies(FEAT_BACK_COVER, FEAT_COPIES);
    const SettingIdentifier frontName(FEAT_FRONT_COVER, FEAT_JOB_NAME);
    const SettingIdentifier backName(FEAT_BACK_COVER, FEAT_JOB_NAME);
    // Reads the text straight from the current settings; it stays empty if nothing is stored.
    const auto read = [&](const SettingIdentifier& path) {
        CXString text;
        Current().GetStringValue(path, text);
        return text;
    };
    Host().GetIntegerFeature(frontCopies).SetValue(3);
    Host().GetStringFeature(frontName).SetValue(L"front");
    Host().GetStringFeature(backName).SetValue(L"back");
    ListOfFeaturesRef back = Host().GetListOfFeatures(FEAT_BACK_COVER);

    // The copies are to follow the front cover, while the job name, listed as excluded, has to
    // keep the text "back".
    back.CopyFromWithFilteredListOfAttributes(Host().GetListOfFeatures(FEAT_FRONT_COVER),
                                              {MakeShared<FeatureId>(FEAT_JOB_NAME)});
    EXPECT_EQ(ReadInteger(backCopies), 3);
    EXPECT_EQ(read(backName), L"back");

    // One undo takes back the whole copy. If each member were a transaction of its own, part of
    // the copy could remain; if the copy were joined to earlier writes, "back" would be lost as
    // well.
    Host().UndoLastTransaction();
    EXPECT_FALSE(Host().GetIntegerFeature(backCopies).IsSpecified());
    EXPECT_EQ(read(backName), L"back");
    // The source of the copy is unchanged, both by the copy and by the undo.
    EXPECT_EQ(ReadInteger(frontCopies), 3);
}

TEST_F(FeatureRefs, HandlesOrderByCapabilityTypeAndPathWhateverTheirInstance) {
    const FeatureRefComponents current = Components();
    // The same components with the standard defaults in place of the current settings.
    const FeatureRefComponents standard(current, Standard());
    const IntegerFeatureRef copies(current, FEAT_COPIES);
    const IntegerFeatureRef standardCopies(standard, FEAT_COPIES);
    const IntegerFeatureRef weight(current, {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT});
    // A path that ends in a capability type, so the handle is about the integer range of the
    // contrast and not about its value.
    const std::unique_ptr<FeatureRef> contrastRange = Host().GetFeature({FEAT_CONTRAST, CAPTYPE_INT_RANGE});

    // Neither handle is less than the other, so an ordered container would treat the two as the
    // same key although they belong to different instances.
    EXPECT_FALSE(copies < standardCopies);
    EXPECT_FALSE(standardCopies < copies);
    EXPECT_TRUE(*contrastRange < copies);
    // Exactly one of the two comparisons must hold. The test leaves open which one, as only a
    // consistent order matters.
    EXPECT_NE(copies < weight, weight < copies);
}

TEST_F(FeatureRefs, AnObserverOfAHandleHearsItsChangesUntilItLeaves) {
    RecordingObserver observer;
    IntegerFeatureRef copies = Host().GetIntegerFeature(FEAT_COPIES);
    copies.RegisterObserver(observer, SETTINGS_CURRENT, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    copies.SetValue(2);
    // Takes the notes and empties the list, so the check at the end sees only what was heard after
    // this point.
    EXPECT_THAT(observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));

    // Leaves with the same instance and priority with which it registered.
    copies.UnregisterObserver(observer, SETTINGS_CURRENT, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    copies.SetValue(3);
    EXPECT_THAT(observer.Heard(), IsEmpty());
}

TEST_F(FeatureRefs, AWriteIsOneTransactionThatStaysUndoableWhenAnObserverFails) {
    IntegerFeatureRef copies = Host().GetIntegerFeature(FEAT_COPIES);
    copies.SetValue(2);
    copies.SetValue(3);
    // Takes back the write of 3 alone; the 2 before it was a transaction of its own.
    Host().UndoLastTransaction();
    EXPECT_EQ(ReadInteger(FEAT_COPIES), 2);

    RecordingObserver failing;
    // From now on any notification throws inside the observer, that is, while a write is still
    // under way.
    failing.SetReaction([] { throw std::runtime_error("The observer fails."); });
    copies.RegisterObserver(failing, SETTINGS_CURRENT, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    // The exception reaches the caller of SetValue, but the value 7 has been stored by then, as
    // the reading below confirms.
    EXPECT_THROW(copies.SetValue(7), std::runtime_error);
    // Has to leave before the next writes, or they would throw as well.
    copies.UnregisterObserver(failing, SETTINGS_CURRENT, OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EXPECT_EQ(ReadInteger(FEAT_COPIES), 7);

    // An assertion that ends the test, since undoing without a transaction would make the
    // remaining checks meaningless.
    ASSERT_TRUE(Host().CanUndo());
    // Takes back the 7 only, so the failed write was closed as a complete transaction.
    Host().UndoLastTransaction();
    EXPECT_EQ(ReadInteger(FEAT_COPIES), 2);
    // One more write and undo. If the failed write had left its transaction open, this one would
    // not be separate, and the undo would not return to exactly 2.
    copies.SetValue(8);
    Host().UndoLastTransaction();
    EXPECT_EQ(ReadInteger(FEAT_COPIES), 2);
}

}  // namespace
}  // namespace orvane
