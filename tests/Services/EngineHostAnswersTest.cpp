/*
 * Checks what the engine host answers about settings and what it does when it is told to change
 * them. A test prepares the capabilities, the current settings or the defaults through the
 * fixture, calls EngineHost(), and then looks at the answer or at those same objects, which share
 * their state with the host. Some tests register a RecordingObserver to see which changes are
 * announced. Settings are paths of features, and the tables of cases compare them in the written
 * form that Describe and RecordingObserver give.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Services/EngineHostFixture.h"
#include "Testing/RecordingObserver.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

const SettingIdentifier kMediaType(FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
const SettingIdentifier kMediaWidth(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X);

std::string Describe(const std::vector<RangeOfInteger>& ranges) {
    std::string text;
    for (const RangeOfInteger& range : ranges) {
        text += (text.empty() ? "" : " ") + std::to_string(range.GetLowerBound()) + ".." +
                std::to_string(range.GetUpperBound());
    }
    return text;
}

std::string Describe(const std::unique_ptr<SettingIdentifier>& setting) {
    // A null pointer means that the host found no setting, and gets a word of its own to compare.
    return setting != nullptr ? RecordingObserver::Describe(*setting) : "none";
}

class EngineHostAnswers : public EngineHostFixture {
protected:
    std::string IntegerRanges(const SettingIdentifier& setting) {
        std::vector<RangeOfInteger> ranges;
        EngineHost().GetIntegerRanges(setting, ranges);
        return Describe(ranges);
    }

    std::string DimensionRange(const SettingIdentifier& setting) {
        Dimension minimum;
        Dimension maximum;
        EngineHost().GetDimensionRange(setting, minimum, maximum);
        return minimum.GetStringValue(Dimension::kMillimetres).ToUtf8() + ".." +
               maximum.GetStringValue(Dimension::kMillimetres).ToUtf8();
    }
};

TEST_F(EngineHostAnswers, IntegerRangesComeFromTheCapabilityOrSpanEveryInteger) {
    EXPECT_EQ(IntegerRanges(FEAT_COPIES), "1..999");
    EXPECT_EQ(IntegerRanges(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT)), "60..220");
    EXPECT_EQ(IntegerRanges(FEAT_SIDES_IMAGED), "-2147483648..2147483647");

    // The bounds are given in the wrong order and come back sorted. The new range also replaces
    // the 1..999 from before instead of standing beside it.
    Capabilities().AddIntegerRangeCapability(FEAT_COPIES, 10, 2);
    EXPECT_EQ(IntegerRanges(FEAT_COPIES), "2..10");
    // A range of 0..0 means that there is none.
    Capabilities().AddIntegerRangeCapability(FEAT_COPIES, 0, 0);
    EXPECT_EQ(IntegerRanges(FEAT_COPIES), "-2147483648..2147483647");
}

TEST_F(EngineHostAnswers, ADimensionRangeOfNothingBecomesAMetreEitherWay) {
    const std::string offered = DimensionRange(kMediaWidth);
    // The range at the start must differ from a metre either way, or the next check would pass
    // even if the new capability were ignored.
    EXPECT_NE(offered, "-1000..1000");

    // An upper bound of 0.4 mm counts as nothing and gives -1000..1000 mm, while 0.6 mm still
    // makes a range and reads 0..1 in whole millimetres.
    Capabilities().AddDimensionRangeCapability(kMediaWidth, Dimension(), Dimension(0.4, Dimension::kMillimetres));
    EXPECT_EQ(DimensionRange(kMediaWidth), "-1000..1000");
    Capabilities().AddDimensionRangeCapability(kMediaWidth, Dimension(), Dimension(0.6, Dimension::kMillimetres));
    EXPECT_EQ(DimensionRange(kMediaWidth), "0..1");
}

TEST_F(EngineHostAnswers, TheCurrentValueAndItsStateAgree) {
    const SettingIdentifier finishings(FEAT_FINISHINGS);
    const SettingIdentifier holdUntil(FEAT_JOB_HOLD_UNTIL_TIME);
    Current().SetIsSpecified(FEAT_COPIES, false);
    Current().SetIsSpecified(FEAT_MEDIA_COL, false);
    Current().SetValue(finishings, ListOfValues());

    struct Case {
        SettingIdentifier setting;
        IConstraintEngineMkIIHost::CurrentValueStateEnum state;
        bool copyIsSpecified;
    };
    const Case cases[] = {
        {FEAT_SIDES_IMAGED, IConstraintEngineMkIIHost::CURRENT_VALUE_SPECIFIED, true},
        {FEAT_COPIES, IConstraintEngineMkIIHost::CURRENT_VALUE_UNSPECIFIED, false},
        // Specified itself, but inside a collection that is not.
        {kMediaType, IConstraintEngineMkIIHost::CURRENT_VALUE_UNSPECIFIED, false},
        {finishings, IConstraintEngineMkIIHost::CURRENT_VALUE_EMPTY_LIST, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(RecordingObserver::Describe(expected.setting));
        // State and copy are asked for separately and have to agree. An empty list has a state of
        // its own, yet its copy counts as specified.
        EXPECT_EQ(EngineHost().GetCurrentValueState(expected.setting), expected.state);
        const OrvSharedPtr<AttributeValue> copy = EngineHost().GetCurrentValue(expected.setting);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->IsSpecified(), expected.copyIsSpecified);
    }
    // A setting that does not exist has no value to copy, so the answer is null. That differs from
    // an unspecified setting, which gives a copy marked as unspecified; callers have to test the
    // pointer first.
    EXPECT_EQ(EngineHost().GetCurrentValueState(holdUntil), IConstraintEngineMkIIHost::CURRENT_VALUE_NONEXISTENT);
    EXPECT_EQ(EngineHost().GetCurrentValue(holdUntil), nullptr);
}

TEST_F(EngineHostAnswers, WritingAValueDeliversItAndAnUnspecifiedOptionClearsAnySetting) {
    RecordingObserver observer;
    Host().RegisterObserver(observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY), FEAT_CHANGE_VALUE_CHANGED,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);

    EngineHost().SetValue(FEAT_COPIES, IntegerValue(4), 0);
    std::int32_t copies = 0;
    EXPECT_EQ(Current().GetIntegerValue(FEAT_COPIES, copies), Settings::SSET_SPECIFIED);
    EXPECT_EQ(copies, 4);
    // SetValue has already delivered the change when it returns, without a call of NotifyObservers
    // here. TakeHeard also empties the record, so the next check sees only what follows.
    EXPECT_THAT(observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));

    // The copies hold an integer, but the option VAL_UNSPECIFIED is accepted for them too: it is
    // taken as a request to clear the setting, not as a value of the wrong type.
    EngineHost().SetValue(FEAT_COPIES, OptionValue(ValueId(VAL_UNSPECIFIED)), 0);
    EXPECT_FALSE(Current().IsSpecified(FEAT_COPIES));
    EngineHost().SetValue(FEAT_SIDES_IMAGED, OptionValue(ValueId(VAL_UNSPECIFIED)), 0);
    EXPECT_FALSE(Current().IsSpecified(FEAT_SIDES_IMAGED));
    EXPECT_THAT(observer.TakeHeard(),
                UnorderedElementsAre("FEAT_COPIES VALUE_CHANGED", "FEAT_SIDES_IMAGED VALUE_CHANGED"));
}

TEST_F(EngineHostAnswers, AnEmptyOrUnspecifiedListDeletesEveryItem) {
    const SettingIdentifier finishings(FEAT_FINISHINGS);
    EngineHost().SetValue(finishings, ListOfValues(), 0);
    EXPECT_EQ(Current().GetNumberOfChildren(finishings), 0U);

    // An item is put in first, so that the second deletion has something to remove. A list marked
    // as unspecified has to act like the empty one.
    EngineHost().SetListOfOptionValues(finishings, {VAL_FIN_1_STAPLE_TL}, /*replace=*/true);
    ListOfValues unspecified;
    unspecified.SetIsSpecified(false);
    EngineHost().SetValue(finishings, unspecified, 0);
    EXPECT_EQ(Current().GetNumberOfChildren(finishings), 0U);
}

TEST_F(EngineHostAnswers, ListsOfOptionsAreReplacedMergedOrMadeUnspecified) {
    const SettingIdentifier finishings(FEAT_FINISHINGS);
    const auto options = [&] {
        std::vector<ValueId> values;
        Current().GetListOfOptionValues(finishings, values);
        std::vector<tagValueEnum> numbers;
        for (const ValueId& value : values) {
            numbers.push_back(value.GetValueEnum());
        }
        return numbers;
    };

    EngineHost().SetListOfOptionValues(finishings, {VAL_FIN_1_STAPLE_TL}, /*replace=*/true);
    EXPECT_THAT(options(), ElementsAre(VAL_FIN_1_STAPLE_TL));
    // Without replace the new list is merged: the staple is there already and is not stored twice,
    // and only the punch is added behind it.
    EngineHost().SetListOfOptionValues(finishings, {VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE}, /*replace=*/false);
    EXPECT_THAT(options(), ElementsAre(VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE));
    EXPECT_TRUE(Current().IsSpecified(finishings));

    // The one unspecified value stands for no list at all, and is not stored.
    EngineHost().SetListOfOptionValues(finishings, {VAL_UNSPECIFIED}, /*replace=*/true);
    EXPECT_FALSE(Current().IsSpecified(finishings));
    EXPECT_THAT(options(), ElementsAre(VAL_FIN_1_STAPLE_TL, VAL_FIN_HOLEPUNCH_2HOLE));
}

TEST_F(EngineHostAnswers, RemovingAFeatureMakesItUnspecifiedAndUnsupported) {
    // One call changes both sides: the current setting becomes unspecified and the capability goes
    // with it.
    EngineHost().RemoveFeatureCapability(FEAT_COLLATION);
    EXPECT_FALSE(Current().IsSpecified(FEAT_COLLATION));
    EXPECT_FALSE(EngineHost().IsSupported(FEAT_COLLATION));
}

TEST_F(EngineHostAnswers, AnEffectiveDefaultIsOnlyOfferedForADefaultThatIsNotSpecified) {
    const OrvSharedPtr<AttributeValue> sides = EngineHost().GetDefaultValue(FEAT_SIDES_IMAGED);
    ASSERT_NE(sides, nullptr);
    EXPECT_TRUE(sides->IsSpecified());
    EXPECT_EQ(EngineHost().GetEffectiveDefaultValue(FEAT_SIDES_IMAGED), nullptr);

    // A default that is not specified is offered as a specified value, unless it is no option at all.
    Settings& defaults = Host().GetDefaultSettings().GetSettings(DEFAULT_SETTINGS_ACTIVE);
    // The value is set first and its mark taken away afterwards, which leaves a 3 that is stored
    // but not specified. The effective default is that 3 in a copy marked as specified.
    defaults.SetIntegerValue(FEAT_COPIES, 3);
    defaults.SetIsSpecified(FEAT_COPIES, false);
    const OrvSharedPtr<AttributeValue> copies = EngineHost().GetEffectiveDefaultValue(FEAT_COPIES);
    ASSERT_NE(copies, nullptr);
    EXPECT_TRUE(copies->IsSpecified());
    EXPECT_TRUE(copies->IsEqual(IntegerValue(3)));
    EXPECT_FALSE(EngineHost().GetDefaultValue(FEAT_COPIES)->IsSpecified()) << "The default itself stays as it is.";

    // VAL_UNSPECIFIED stands for no value, so marking it as specified would give the caller
    // nothing to use, and the answer stays null.
    defaults.SetOptionValue(FEAT_SIDES_IMAGED, ValueId(VAL_UNSPECIFIED));
    defaults.SetIsSpecified(FEAT_SIDES_IMAGED, false);
    EXPECT_EQ(EngineHost().GetEffectiveDefaultValue(FEAT_SIDES_IMAGED), nullptr);
}

TEST_F(EngineHostAnswers, ASpecialPageSettingHasTheStateOfItsSupportedJobLevelSetting) {
    struct Case {
        SettingIdentifier setting;
        std::string jobLevel;
    };
    // The steps that name the special page are taken off, with the index of a page exception or
    // the cover of a pad, and the rest is looked up at the job level. The answer is null where the
    // job does not support the rest, where the pad's cover is missing, where the setting is at the
    // job level already, and where nothing is left below the page.
    const Case cases[] = {
        {{FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, "FEAT_MEDIA_COL/FEAT_MEDIA_TYPE"},
        {{FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, "FEAT_MEDIA_COL/FEAT_MEDIA_TYPE"},
        {{FEAT_PAD_PRINT, FEAT_PAD_COVER_BACK, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, "FEAT_MEDIA_COL/FEAT_MEDIA_TYPE"},
        // The job level does not support the grain of its media.
        {{FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_GRAIN}, "none"},
        {{FEAT_PAD_PRINT, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, "none"},
        {kMediaType, "none"},
        {FEAT_FRONT_COVER, "none"},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(RecordingObserver::Describe(expected.setting));
        const OrvSharedPtr<FeatureInfo> state = EngineHost().GetEquivalentJobLevelFeatureInfo(expected.setting);
        EXPECT_EQ(state != nullptr ? RecordingObserver::Describe(state->GetSettingIdentifier()) : "none",
                  expected.jobLevel);
    }
}

TEST_F(EngineHostAnswers, ASettingsContextIsItsNearestJobSpecialPageOrNamedPaper) {
    struct Case {
        SettingIdentifier setting;
        tagFeatureEnum context;
        bool isSpecialPage;
    };
    // A setting outside any special context belongs to the job, the empty setting included. A
    // named paper is a context of its own but no special page, so the feature alone does not
    // settle the flag.
    const Case cases[] = {
        {SettingIdentifier(), FEAT_JOB, false},
        {FEAT_COPIES, FEAT_JOB, false},
        {kMediaType, FEAT_JOB, false},
        {{FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, FEAT_FRONT_COVER, true},
        {{FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, FEAT_PAGE_EXCEPTION, true},
        {{FEAT_NEW_EDIT_NAMED_PAPER_COL, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, FEAT_NEW_EDIT_NAMED_PAPER_COL, false},
        // A special page itself lies in the job.
        {FEAT_FRONT_COVER, FEAT_JOB, false},
        {SettingIdentifier({FEAT_FRONT_COVER, FEAT_MEDIA_TYPE}, CAPTYPE_SUPPORTED_VALUES), FEAT_JOB, false},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(RecordingObserver::Describe(expected.setting));
        // The flag starts as the opposite of what is expected, so a case fails if the call leaves
        // it unwritten.
        bool isSpecialPage = !expected.isSpecialPage;
        EXPECT_EQ(EngineHost().GetNormalizedLeafFeature(expected.setting, isSpecialPage), expected.context);
        EXPECT_EQ(isSpecialPage, expected.isSpecialPage);
    }
}

TEST_F(EngineHostAnswers, ASettingIsPlacedInAContextWithItsPartBelowItsOwn) {
    const SettingIdentifier backCover(FEAT_BACK_COVER);
    std::unique_ptr<SettingIdentifier> placed;
    EngineHost().MakeContextualSetting(placed, backCover, {FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE});
    EXPECT_EQ(Describe(placed), "FEAT_BACK_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_TYPE");
    // A setting of the job has no context to take off and is placed whole below the new one.
    EngineHost().MakeContextualSetting(placed, backCover, kMediaType);
    EXPECT_EQ(Describe(placed), "FEAT_BACK_COVER/FEAT_MEDIA_COL/FEAT_MEDIA_TYPE");
    // The index comes from the context and not from the setting that is placed: exception 3
    // becomes exception 1.
    EngineHost().MakeContextualSetting(placed, SettingIdentifier(FEAT_PAGE_EXCEPTION, 1),
                                       {FEAT_PAGE_EXCEPTION, 3, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE});
    EXPECT_EQ(Describe(placed), "FEAT_PAGE_EXCEPTION[1]/FEAT_MEDIA_COL/FEAT_MEDIA_TYPE");
}

TEST_F(EngineHostAnswers, TheNearestContextThatSupportsASettingIsFound) {
    const SettingIdentifier exceptionMedia(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE);
    struct Case {
        SettingIdentifier place;
        bool acceptFirst;
        std::string found;
        bool passedOver;
    };
    // The search starts at the context of exceptionMedia, page exception 0, and goes outward to
    // the job. FEAT_ANY as first step stands for the context that is found, so in the first case
    // it becomes FEAT_PAGE_EXCEPTION[0]. The flag tells that a nearer context was passed over,
    // also when none is found at all. With acceptFirst the nearest context is taken even though it
    // does not support the setting, as the two cases for the copies show.
    const Case cases[] = {
        {{FEAT_ANY, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
         false,
         "FEAT_PAGE_EXCEPTION[0]/FEAT_MEDIA_COL/FEAT_MEDIA_COLOR",
         false},
        // A page that is an exception takes only media: the job's copies are the nearest.
        {FEAT_COPIES, false, "FEAT_COPIES", true},
        {FEAT_COPIES, true, "FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES", false},
        {FEAT_FINISHING_STAPLE, false, "none", true},
        // A place whose steps start at the job is taken as it is; going there from an exception page passes the page
        // over.
        {{FEAT_ANY, FEAT_JOB, FEAT_COPIES}, false, "FEAT_ANY/FEAT_JOB/FEAT_COPIES", true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(RecordingObserver::Describe(expected.place));
        std::unique_ptr<SettingIdentifier> found;
        bool passedOver = !expected.passedOver;
        EngineHost().FindSupportedContextualSetting(found, exceptionMedia, expected.place, passedOver,
                                                    expected.acceptFirst);
        EXPECT_EQ(Describe(found), expected.found);
        EXPECT_EQ(passedOver, expected.passedOver);
    }
}

TEST_F(EngineHostAnswers, AFeatureChangeIsToldAsAValueOfTheCurrentSettingsOrAsACapability) {
    RecordingObserver observer;
    // SETTINGS_ANY is needed to hear both announcements, since one concerns the current settings
    // and the other the capabilities.
    Host().RegisterObserver(observer, SETTINGS_ANY, SettingIdentifier(FEAT_SIDES_IMAGED), FEAT_CHANGE_ANY,
                            OBSERVER_PRIORITY_FEATURE_DEFAULT);
    EngineHost().NotifyFeatureChange(FEAT_SIDES_IMAGED, FEAT_CHANGE_VALUE_CHANGED);
    EngineHost().NotifyFeatureChangeCopy(FEAT_SIDES_IMAGED, FEAT_CHANGE_OPTIONS_STATE_CHANGED);
    // The observers are notified before the record is read. Both announcements name the same
    // feature, and the record tells them apart by the kind of change and by the source at the end.
    Host().NotifyObservers();
    EXPECT_THAT(observer.Heard(), UnorderedElementsAre("FEAT_SIDES_IMAGED VALUE_CHANGED",
                                                       "FEAT_SIDES_IMAGED OPTIONS_STATE_CHANGED in CAPABILITIES"));
}

}  // namespace
}  // namespace orvane
