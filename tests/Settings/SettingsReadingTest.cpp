/*
 * Checks what Settings answers when it is read: the state of a setting, the value handed out, the
 * children of a list and the paths worked out for members. Tests write to the fixture's m_settings
 * or to a Settings of their own and read back through typed getters, which return a state and fill
 * an output argument. Three states must be told apart. A specified or an unspecified value is
 * delivered, while a nonexistent one leaves the output untouched.
 */
#include <gmock/gmock.h>

#include "Testing/FreshThread.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum Settings::SettingStateEnum;

class SettingsReading : public SettingsFixture {
protected:
    /// The answer for an integer, and what has become of an output of -1.
    std::pair<Settings::SettingStateEnum, std::int32_t> ReadInteger(const SettingIdentifier& path) const {
        // No test here stores -1, so finding it afterwards proves that the getter wrote nothing.
        std::int32_t value = -1;
        const Settings::SettingStateEnum state = m_settings.GetIntegerValue(path, value);
        return {state, value};
    }

    // The pair for a failed read: the state says so and the output still holds its initial -1.
    static constexpr std::pair kNothing{SSET_NONEXISTENT, -1};
};

TEST_F(SettingsReading, EachTypeReadsBackAsItWasWritten) {
    const Dimension inch(1.0, Dimension::kInches);
    const UtcTime time;
    m_settings.SetOptionValue(FEAT_COLLATION, VAL_COLLATED);
    m_settings.SetDimensionValue(FEAT_MEDIA_SIZE_X, inch);
    m_settings.SetStringValue(FEAT_JOB_NAME, L"Report");
    m_settings.SetBooleanValue(FEAT_MY_JOBS_OPATTR, true);
    m_settings.SetBytesValue(FEAT_ENCRYPTION_SALT, {1, 2});
    m_settings.SetDateTimeValue(FEAT_JOB_HOLD_UNTIL_TIME, time);
    // Written with the larger number first on purpose: a range is put in ascending order, so 10
    // and 2 read back as 2 and 10.
    m_settings.SetRangeValues(FEAT_COLORANT_PRINT_PASS_RANGE, 10, 2);
    m_settings.SetResolutionValues(FEAT_PRINTER_RESOLUTION, 1200, 600, 3);

    ValueId option;
    EXPECT_EQ(m_settings.GetOptionValue(FEAT_COLLATION, option), SSET_SPECIFIED);
    EXPECT_EQ(option, ValueId(VAL_COLLATED));
    Dimension length;
    EXPECT_EQ(m_settings.GetDimensionValue(FEAT_MEDIA_SIZE_X, length), SSET_SPECIFIED);
    EXPECT_EQ(length, inch);
    CXString text;
    EXPECT_EQ(m_settings.GetStringValue(FEAT_JOB_NAME, text), SSET_SPECIFIED);
    EXPECT_EQ(text, L"Report");
    bool flag = false;
    EXPECT_EQ(m_settings.GetBooleanValue(FEAT_MY_JOBS_OPATTR, flag), SSET_SPECIFIED);
    EXPECT_TRUE(flag);
    ByteBuffer bytes;
    EXPECT_EQ(m_settings.GetBytesValue(FEAT_ENCRYPTION_SALT, bytes), SSET_SPECIFIED);
    EXPECT_EQ(bytes, ByteBuffer({1, 2}));
    UtcTime readTime;
    EXPECT_EQ(m_settings.GetDateTimeValue(FEAT_JOB_HOLD_UNTIL_TIME, readTime), SSET_SPECIFIED);
    EXPECT_EQ(readTime, time);
    // The range fills the first two elements and the third stays 0, which the check for 2, 10, 0
    // relies on. The resolution then overwrites all three.
    std::int32_t numbers[3] = {};
    EXPECT_EQ(m_settings.GetRangeValues(FEAT_COLORANT_PRINT_PASS_RANGE, numbers[0], numbers[1]), SSET_SPECIFIED);
    EXPECT_THAT(numbers, ElementsAre(2, 10, 0));
    EXPECT_EQ(m_settings.GetResolutionValues(FEAT_PRINTER_RESOLUTION, numbers[0], numbers[1], numbers[2]),
              SSET_SPECIFIED);
    EXPECT_THAT(numbers, ElementsAre(1200, 600, 3));
}

TEST_F(SettingsReading, PairsOfLengthsReadBackOnAFreshThread) {
    // The Settings is built inside the function rather than taken from the fixture, so creating,
    // writing and reading all happen in the same call.
    OnFreshThread([&] {
        const Dimension small(1.0, Dimension::kInches);
        const Dimension large(2.0, Dimension::kInches);
        const SettingIdentifier range(FEAT_MEDIA_SIZE_X, CAPTYPE_DIMENSION_RANGE);
        // A feature made for this test with the page size syntax, which the pair of lengths
        // written below needs.
        const FeatureId size = FeatureId::CreateNewFeature(L"test-size", {.syntax = AVTE_PAGESIZE});
        Settings settings(MakeContext());
        settings.SetDimensionRangeValues(range, large, small);
        settings.SetPageSizeValues(size, large, small);

        Dimension lengths[2];
        EXPECT_EQ(settings.GetDimensionRangeValues(range, lengths[0], lengths[1]), SSET_SPECIFIED);
        // Both pairs were written as large, small. The range comes back sorted as small, large,
        // whereas the page size keeps its order, because there the first and second length mean
        // different things.
        EXPECT_THAT(lengths, ElementsAre(small, large));
        EXPECT_EQ(settings.GetPageSizeValues(size, lengths[0], lengths[1]), SSET_SPECIFIED);
        EXPECT_THAT(lengths, ElementsAre(large, small));
    });
}

TEST_F(SettingsReading, APathThatLeadsNowhereOrToAnotherTypeLeavesTheOutputAlone) {
    m_settings.SetStringValue(FEAT_JOB_NAME, L"Report");
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);

    // In turn: the job itself, a scalar that exists only inside a page exception, a value of
    // another type, two lists that were never created, and an item past the end of a list with one
    // item. The last path tries to descend through a string.
    const SettingIdentifier paths[] = {
        {},
        FEAT_COPIES,
        FEAT_JOB_NAME,
        {FEAT_FRONT_COVER, FEAT_COPIES},
        {FEAT_PAGE_INSERT, 0, FEAT_COPIES},
        {FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES},
        {FEAT_JOB_NAME, FEAT_COPIES},  // Through a stored scalar.
    };
    for (const SettingIdentifier& path : paths) {
        EXPECT_EQ(ReadInteger(path), kNothing) << testing::PrintToString(path);
    }
}

TEST_F(SettingsReading, AnyUnspecifiedListAroundAValueMakesItUnspecified) {
    const SettingIdentifier copies(FEAT_PAGE_EXCEPTION, 0, FEAT_FRONT_COVER, FEAT_COPIES);
    m_settings.SetIntegerValue(copies, 2);

    // From the job down through the list, its item and the nested collection to the value itself.
    const SettingIdentifier levels[] = {
        {}, FEAT_PAGE_EXCEPTION, {FEAT_PAGE_EXCEPTION, 0}, {FEAT_PAGE_EXCEPTION, 0, FEAT_FRONT_COVER}, copies};
    for (const SettingIdentifier& level : levels) {
        SCOPED_TRACE(testing::PrintToString(level));
        // The flag is taken away and given back within one pass, so exactly one level is
        // unspecified at a time.
        m_settings.SetIsSpecified(level, false);
        // The stored 2 is still delivered. Unspecified, unlike nonexistent, fills the output, so a
        // caller has to look at the state before using the value.
        EXPECT_EQ(ReadInteger(copies), std::pair(SSET_UNSPECIFIED, 2));
        EXPECT_FALSE(m_settings.IsSpecified(copies));
        m_settings.SetIsSpecified(level, true);
        EXPECT_EQ(ReadInteger(copies), std::pair(SSET_SPECIFIED, 2));
        EXPECT_TRUE(m_settings.IsSpecified(copies));
    }
}

TEST_F(SettingsReading, AListWithoutAnItemIsItsFirstItemWhereAListCannotBeMeant) {
    // Neither list names an item, so the write goes to item 0 of the page exceptions and to item 0
    // of the numbers in it. The next line adds 9 behind the 4.
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, FEAT_CHAPTERSTARTS_PAGE_VALUE}, 4);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, FEAT_CHAPTERSTARTS_PAGE_VALUE, 1}, 9);

    // An integer cannot be a whole list, so this path is taken as its item 0 and gives 4. Show can
    // display a list, so the same path gives both numbers there.
    EXPECT_EQ(ReadInteger({FEAT_PAGE_EXCEPTION, FEAT_CHAPTERSTARTS_PAGE_VALUE}), std::pair(SSET_SPECIFIED, 4));
    EXPECT_EQ(Show(m_settings, {FEAT_PAGE_EXCEPTION, FEAT_CHAPTERSTARTS_PAGE_VALUE}), "[4, 9]");
}

TEST_F(SettingsReading, OptionsAreReadAsValuesOrAsAnyIdentifier) {
    const SettingIdentifier supported(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES);
    // The last argument stores the option as unspecified while keeping its value.
    m_settings.SetOptionValue(FEAT_COLLATION, VAL_COLLATED, false);
    m_settings.SetListOfFeatureValues(supported, std::vector<FeatureId>{FEAT_COPIES});

    Settings::SettingStateEnum state = SSET_NONEXISTENT;
    // The short form has no state to return, so it answers VAL_UNSPECIFIED for an option that is
    // stored but not specified. The call below still gets at the stored value and reports the
    // state beside it.
    EXPECT_EQ(m_settings.GetOptionValueAsSimpleValueEnum(FEAT_COLLATION), VAL_UNSPECIFIED);
    EXPECT_TRUE(m_settings.GetOptionValueAttributeId(FEAT_COLLATION, state)->IsEqual(ValueId(VAL_COLLATED)));
    EXPECT_EQ(state, SSET_UNSPECIFIED);

    ValueId value;
    // The list holds a feature, which does not fit a ValueId output. The identifier getter returns
    // either kind, so it finds the same entry.
    EXPECT_EQ(m_settings.GetOptionValue(supported, value), SSET_NONEXISTENT);
    EXPECT_TRUE(m_settings.GetOptionValueAttributeId(supported, state)->IsEqual(FeatureId(FEAT_COPIES)));
    // For a missing setting the pointer is null, so it must be checked before it is used.
    EXPECT_EQ(m_settings.GetOptionValueAttributeId(FEAT_COPIES, state), nullptr);
    EXPECT_EQ(state, SSET_NONEXISTENT);
}

TEST_F(SettingsReading, ChildrenAreListedInTheirStoredOrder) {
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    // Setting the flag creates the missing setting, which gives the job a second child behind the
    // page exceptions.
    m_settings.SetIsSpecified(FEAT_COPIES, false);

    EXPECT_EQ(m_settings.GetNumberOfChildren({}), 2u);
    // A scalar counts as having no children, and a missing collection below gives an empty list;
    // neither is an error.
    EXPECT_EQ(m_settings.GetNumberOfChildren(FEAT_COPIES), 0u);
    EXPECT_THAT(m_settings.GetSettingIdWithContextChildren({}), ElementsAre(FEAT_PAGE_EXCEPTION, FEAT_COPIES));
    EXPECT_THAT(m_settings.GetSettingIdWithContextChildren(FEAT_FRONT_COVER), IsEmpty());
    EXPECT_EQ(m_settings.GetChildSettingWithContextIdByIndex(FEAT_PAGE_EXCEPTION, 0),
              SettingIdentifier(FEAT_PAGE_EXCEPTION, 0));
    // Index 1 is past the single item, and the answer is the parent's own path. A caller can tell
    // a missing child by comparing the result with the path it passed in.
    EXPECT_EQ(m_settings.GetChildSettingWithContextIdByIndex(FEAT_PAGE_EXCEPTION, 1), FEAT_PAGE_EXCEPTION);

    SetOfSettingIds all;
    // The walk goes through all levels, and a list comes directly before its contents: the page
    // exceptions, item 0, the copies in it, and then the copies of the job.
    m_settings.IdentifyAllChildren({}, m_settings.GetAttributes(), all);
    EXPECT_THAT(all, ElementsAre(FEAT_PAGE_EXCEPTION, SettingIdentifier(FEAT_PAGE_EXCEPTION, 0),
                                 SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES), FEAT_COPIES));
}

TEST_F(SettingsReading, AMembersPathPutsMediaFeaturesBelowOneMediaCollection) {
    // A media feature gets FEAT_MEDIA_COL put in between unless the parent already ends there, and
    // a collection is not nested in itself. FEAT_JOB adds nothing to the path. The flag swaps a
    // context feature for the setting it belongs to, as in the page exception rows, and has no
    // effect on copies.
    const struct {
        SettingIdentifier parent;
        tagFeatureEnum member;
        bool useParentOfContext;
        SettingIdentifier expected;
    } cases[] = {
        {FEAT_FRONT_COVER, FEAT_COPIES, false, {FEAT_FRONT_COVER, FEAT_COPIES}},
        {FEAT_FRONT_COVER, FEAT_JOB, false, FEAT_FRONT_COVER},
        {FEAT_FRONT_COVER, FEAT_MEDIA_SIZE, false, {FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE}},
        {FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, false, {FEAT_MEDIA_COL, FEAT_MEDIA_SIZE}},
        {FEAT_MEDIA_COL, FEAT_MEDIA_COL, false, FEAT_MEDIA_COL},
        {{}, FEAT_MEDIA_COL, false, FEAT_MEDIA_COL},
        {{}, FEAT_PAGE_EXCEPTION_CONTEXT, false, FEAT_PAGE_EXCEPTION_CONTEXT},
        {{}, FEAT_PAGE_EXCEPTION_CONTEXT, true, FEAT_PAGE_EXCEPTION},
        {{}, FEAT_COPIES, true, FEAT_COPIES},
    };
    for (const auto& [parent, member, useParentOfContext, expected] : cases) {
        EXPECT_EQ(m_settings.GetUpdatedContextForAttribute(parent, FeatureId(member), useParentOfContext), expected);
    }
    // A value is not a member of anything, so the result is the empty path, not the parent.
    EXPECT_EQ(m_settings.GetUpdatedContextForAttribute(FEAT_COLLATION, ValueId(VAL_COLLATED)), SettingIdentifier());
}

TEST_F(SettingsReading, OnlyRestrictionsKeepTheItemsInACapabilitysPath) {
    // Item 2 is used because the result tells apart a kept index from one that was reset to 0.
    const SettingIdentifier item(FEAT_PAGE_EXCEPTION, 2);
    const CapabilityId range(FEAT_COPIES, CAPTYPE_INT_RANGE);
    // The instance in the context makes the difference; the path and the capability are the same
    // in both calls.
    const Settings restrictions(MakeContext({.instance = SETTINGS_CBRS}));

    EXPECT_EQ(RecordingObserver::Describe(m_settings.GetUpdatedContextForAttribute(item, range)),
              "FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES");
    EXPECT_EQ(RecordingObserver::Describe(restrictions.GetUpdatedContextForAttribute(item, range)),
              "FEAT_PAGE_EXCEPTION[2]/FEAT_COPIES");
}

TEST_F(SettingsReading, ThreeKindsOfCapabilityAreListsOfFeatures) {
    for (const auto type : {CAPTYPE_SUPPORTED_FEATURES, CAPTYPE_REQUIRED_FEATURES, CAPTYPE_USER_DEFINABLE}) {
        EXPECT_TRUE(Settings::IsSettingAListOfFeatures({FEAT_JOB, type}));
    }
    // Supported values form a list as well, but of values, and a plain setting without a
    // capability type does not count either.
    EXPECT_FALSE(Settings::IsSettingAListOfFeatures({FEAT_MEDIA_COLOR, CAPTYPE_SUPPORTED_VALUES}));
    EXPECT_FALSE(Settings::IsSettingAListOfFeatures(FEAT_FINISHINGS));
}

TEST_F(SettingsReading, StatusFeaturesAreThoseSpecifiedInASpecifiedCollection) {
    const SettingIdentifier list = FEAT_ADMINISTRATOR_PROFILES_COL;
    m_settings.SetStringValue({list, FEAT_ADMINISTRATOR_NAME}, L"Ann");
    // Creates the location without specifying it, so it must not appear in the result.
    m_settings.SetIsSpecified({list, FEAT_ADMINISTRATOR_LOCATION}, false);
    // Specified, but not a status feature, so it is left out too.
    m_settings.SetIntegerValue({list, FEAT_COPIES}, 1);

    SharedFeatureIdSet features;
    m_settings.GetSpecifiedStatusFeaturesInContext(list, features);
    EXPECT_THAT(features, ElementsAre(testing::Pointee(FeatureId(FEAT_ADMINISTRATOR_NAME))));

    m_settings.SetIsSpecified(list, false);
    // The set still holds the administrator's name from the first call. That it ends up empty
    // shows that the call drops old entries, and that an unspecified collection contributes none.
    m_settings.GetSpecifiedStatusFeaturesInContext(list, features);
    EXPECT_TRUE(features.IsEmpty());
}

TEST_F(SettingsReading, ALeafThatMustExistRaisesWhenItDoesNot) {
    bool containerUnspecified = false;
    // Caught by hand so that the whole text can be compared. It ends in a colon and two line
    // breaks, unlike the text raised when writing to a missing setting, which has an exclamation
    // mark.
    try {
        Settings::FindSpecifiedLeafAttribute(m_settings.GetAttributes(), FEAT_COPIES, containerUnspecified);
        FAIL() << "no failure";
    } catch (const CPExceptionFeatureNotFound& failure) {
        EXPECT_STREQ(failure.what(), "Caller requested a feature that does not exist in specified context:\r\n\r\n");
    }
}

TEST(SettingStates, HaveTheirEnumeratorsAsDebugNames) {
    // The last three numbers, 0, 4 and -1, match no enumerator and must give the fallback name.
    const std::pair<std::int32_t, const wchar_t*> names[] = {{SSET_SPECIFIED, L"SSET_SPECIFIED"},
                                                             {SSET_UNSPECIFIED, L"SSET_UNSPECIFIED"},
                                                             {SSET_NONEXISTENT, L"SSET_NONEXISTENT"},
                                                             {0, L"UNKNOWN!"},
                                                             {4, L"UNKNOWN!"},
                                                             {-1, L"UNKNOWN!"}};
    for (const auto& [state, name] : names) {
        EXPECT_EQ(Settings::GetDebugDisplayString(static_cast<Settings::SettingStateEnum>(state)), name) << state;
    }
}

}  // namespace
}  // namespace orvane
