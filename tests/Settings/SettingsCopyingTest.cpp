/*
 * Checks how values travel between settings instances and between paths of one instance: plain
 * copies, filtered copies, applying, intersecting and comparing. Each test fills paths of the
 * fixture's instance, runs the operation and compares the printed tree, in which "~" marks an
 * unspecified value. The operations differ mainly in what an unspecified or missing source does to
 * the target, so many tests set up such a source on purpose. Several tests run operations in
 * sequence on the same instance, where later results depend on earlier ones.
 */
#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"

namespace orvane {
namespace {

using testing::IsEmpty;

const SettingIdentifier kFront = FEAT_FRONT_COVER;
const SettingIdentifier kBack = FEAT_BACK_COVER;

class SettingsCopying : public SettingsFixture {
protected:
    // Gives a collection one integer and one string, so a test can let one member match while the
    // other differs.
    void Fill(const SettingIdentifier& collection, std::int32_t copies, const CXString& name) {
        m_settings.SetIntegerValue({collection, FEAT_COPIES}, copies);
        m_settings.SetStringValue({collection, FEAT_JOB_NAME}, name);
    }

    static Settings::ExcludedSettings Excluding(tagFeatureEnum feature) { return {MakeShared<FeatureId>(feature)}; }
};

TEST_F(SettingsCopying, ACopyOfAnInstanceSharesNothingAndIsWritable) {
    const SettingIdentifier supported(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES);
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    m_settings.SetListOfFeatureValues(supported, std::vector<FeatureId>{FEAT_COPIES});
    m_settings.GetSettingsContext().SetIsReadOnly(true);

    Settings copy = m_settings;
    // The merge goes into the copy alone. If both instances shared the list, the original would
    // show the job name too instead of just [copies].
    copy.MergeListOfFeatureValues(supported, std::vector<FeatureId>{FEAT_JOB_NAME});

    EXPECT_FALSE(copy.GetSettingsContext().IsReadOnly());
    EXPECT_TRUE(copy.GetListOfFeatureValues(supported, state).IsFeatureIdInList(FeatureId(FEAT_COPIES)));
    EXPECT_FALSE(m_settings.GetListOfFeatureValues(supported, state).IsFeatureIdInList(FeatureId(FEAT_JOB_NAME)));
    EXPECT_EQ(Show(m_settings, supported), "[copies]");
}

TEST_F(SettingsCopying, AssignmentImportsAndLeavesNoStaleFeatures) {
    const SettingIdentifier supported(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES);
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    Settings source(MakeContext({.instance = SETTINGS_TEMP}));
    source.SetListOfFeatureValues(supported, std::vector<FeatureId>{FEAT_COPIES});
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    // Asked before the assignment on purpose: the same question follows the import, and the
    // earlier negative answer must not survive it.
    EXPECT_FALSE(m_settings.GetListOfFeatureValues(supported, state).IsFeatureIdInList(FeatureId(FEAT_COPIES)));

    m_settings = source;

    // The source has no copies, so the target's 2 stays as a value but becomes unspecified. The
    // target also keeps its own instance id, although the source belongs to SETTINGS_TEMP.
    EXPECT_EQ(Show(m_settings), "{~copies=2, job-creation-attributes-supported=[copies]}");
    EXPECT_EQ(m_settings.GetSettingsContext().GetSettingsInstanceId(), SETTINGS_CURRENT);
    EXPECT_TRUE(m_settings.GetListOfFeatureValues(supported, state).IsFeatureIdInList(FeatureId(FEAT_COPIES)));
}

TEST_F(SettingsCopying, ACopyInAnotherContextReportsOnlyWhenItIsImported) {
    RecordingObserver observer;
    // The observer listens to the instance the copies are made for, so the write to the fixture's
    // own settings below is not heard.
    ObserveAll(observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, SETTINGS_TEMP);
    const SettingsContext context = MakeContext({.instance = SETTINGS_TEMP});
    m_settings.SetIntegerValue(FEAT_COPIES, 2);

    // Both calls yield the same tree; the last argument decides whether the change is reported.
    EXPECT_EQ(Show(*Settings::CreateSettingsCopyWithDifferentContext(context, m_settings, false)), "{copies=2}");
    EXPECT_THAT(observer.Heard(), IsEmpty());
    EXPECT_EQ(Show(*Settings::CreateSettingsCopyWithDifferentContext(context, m_settings, true)), "{copies=2}");
    EXPECT_THAT(observer.Heard(), testing::Contains("FEAT_COPIES VALUE_CHANGED in TEMP"));
}

TEST_F(SettingsCopying, AnUnspecifiedScalarIsCopiedOnlyOnRequest) {
    Fill(kFront, 1, L"Front");
    m_settings.SetIsSpecified({kFront, FEAT_COPIES}, false);
    m_settings.SetIntegerValue(FEAT_COPIES, 5);

    // With false the unspecified 1 is not taken over, yet the target does not stay as it was: its
    // 5 becomes unspecified. The shorter overload below does take the value, giving "~1".
    m_settings.CopyValue(m_settings, {kFront, FEAT_COPIES}, FEAT_COPIES, false);
    EXPECT_EQ(Show(m_settings, FEAT_COPIES), "~5");
    m_settings.CopyValue({kFront, FEAT_COPIES}, FEAT_COPIES);
    EXPECT_EQ(Show(m_settings, FEAT_COPIES), "~1");
}

TEST_F(SettingsCopying, CopyingFromAMissingSourceLeavesTheTargetWithoutAValue) {
    const SettingIdentifier range(FEAT_COPIES, CAPTYPE_INT_RANGE);
    const SettingIdentifier supported(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES);
    m_settings.SetIntegerValue(FEAT_COPIES, 5);
    m_settings.SetIntegerValue(FEAT_CHAPTERSTARTS_PAGE_VALUE, 1);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    m_settings.SetRangeValues(range, 1, 9);
    m_settings.SetListOfFeatureValues(supported, std::vector<FeatureId>{FEAT_COPIES});

    // Nothing was ever stored under the source path. Scalars keep their value but lose the
    // specified flag, lists end up empty, and the range stays as it is. The item of the page
    // exceptions has to come before the whole list, because that copy empties the list.
    const std::pair<SettingIdentifier, const char*> cases[] = {
        {FEAT_COPIES, "~5"},
        {FEAT_CHAPTERSTARTS_PAGE_VALUE, "[]"},
        {{FEAT_PAGE_EXCEPTION, 0}, "{~copies=2}"},
        {FEAT_PAGE_EXCEPTION, "[]"},
        {range, "1x9"},
        {supported, "[]"},
    };
    for (const auto& [target, expected] : cases) {
        m_settings.CopyValue(kBack, target);
        EXPECT_EQ(Show(m_settings, target), expected);
    }
}

TEST_F(SettingsCopying, ACollectionCanBeCopiedIntoItself) {
    Fill(kFront, 1, L"Front");
    // The target lies inside the source. The nested collection holds just the two members that
    // existed before the call and no further cover-back, so the copy must not pick up what it is
    // writing.
    m_settings.CopyValue(kFront, {kFront, FEAT_BACK_COVER});
    EXPECT_EQ(Show(m_settings, kFront), "{copies=1, job-name=Front, cover-back={copies=1, job-name=Front}}");
}

TEST_F(SettingsCopying, AFilteredCopyFillsAListItemWithTheSpecifiedMembersThatAreNotExcluded) {
    Fill(kFront, 1, L"Front");
    m_settings.SetOptionValue({kFront, FEAT_COLLATION}, VAL_COLLATED, false);

    m_settings.CopyFilteredListOfAttributes(kFront, {FEAT_PAGE_EXCEPTION, 0}, Excluding(FEAT_JOB_NAME));
    // A missing source still creates the item, as an empty collection.
    m_settings.CopyFilteredListOfAttributes(kBack, {FEAT_PAGE_EXCEPTION, 1}, {});
    // Neither this call nor the next one changes the list: here the target is the list instead of
    // one of its items, and there the source is a scalar.
    m_settings.CopyFilteredListOfAttributes(kFront, FEAT_PAGE_EXCEPTION, {});
    m_settings.CopyFilteredListOfAttributes({kFront, FEAT_COPIES}, {FEAT_PAGE_EXCEPTION, 2}, {});
    EXPECT_EQ(Show(m_settings, FEAT_PAGE_EXCEPTION), "[{copies=1}, {}]");
}

TEST_F(SettingsCopying, ApplyingWritesOnlyWhatIsSpecified) {
    Fill(kFront, 1, L"Front");
    Fill(kBack, 2, L"Back");
    m_settings.SetIsSpecified({kFront, FEAT_COPIES}, false);

    // Three calls without effect: the front's copies are unspecified and its name is excluded,
    // then the same unspecified scalar is applied directly, and last a source that does not exist.
    m_settings.ApplyFilteredListOfSpecifiedSettings(kFront, kBack, Excluding(FEAT_JOB_NAME));
    m_settings.ApplySpecifiedSettings({kFront, FEAT_COPIES}, {kBack, FEAT_COPIES});
    m_settings.ApplySpecifiedSettings(FEAT_JOB_NAME, {kBack, FEAT_JOB_NAME});
    EXPECT_EQ(Show(m_settings, kBack), "{copies=2, job-name=Back}");

    // Without the exclusion the name arrives, while the unspecified 1 still does not replace the
    // back's 2.
    m_settings.ApplySpecifiedSettings(kFront, kBack);
    EXPECT_EQ(Show(m_settings, kBack), "{copies=2, job-name=Front}");
    m_settings.ApplySpecifiedSettings({kBack, FEAT_COPIES}, FEAT_COPIES);
    EXPECT_EQ(Show(m_settings, FEAT_COPIES), "2");
}

TEST_F(SettingsCopying, IntersectingUnspecifiesWhatDiffers) {
    Fill(kFront, 1, L"Same");
    Fill(kBack, 2, L"Same");

    // The copies differ, 1 against 2, so the target keeps its 2 but unspecified. The equal names
    // stay specified.
    m_settings.IntersectSettings(kFront, kBack);
    EXPECT_EQ(Show(m_settings, kBack), "{~copies=2, job-name=Same}");

    m_settings.IntersectSettings({kBack, FEAT_JOB_NAME}, {kFront, FEAT_JOB_NAME});
    m_settings.IntersectSettings({kBack, FEAT_COPIES}, {kFront, FEAT_COPIES});
    // A target that does not exist is not created by an intersection.
    m_settings.IntersectSettings({kBack, FEAT_COPIES}, FEAT_COPIES);
    EXPECT_EQ(Show(m_settings, kFront), "{~copies=1, job-name=Same}");
    EXPECT_EQ(Show(m_settings, FEAT_COPIES), "missing");
}

TEST_F(SettingsCopying, ComparisonPassesOverWhatIsUnspecifiedOrExcluded) {
    Fill(kFront, 1, L"Front");
    Fill(kBack, 1, L"Back");
    m_settings.SetIsSpecified(FEAT_COPIES, false);
    m_settings.SetIsSpecified(FEAT_JOB_NAME, false);

    EXPECT_FALSE(m_settings.AreEqualValues(kFront, kBack));
    EXPECT_TRUE(m_settings.AreEqualValuesExcept(kFront, kBack, Excluding(FEAT_JOB_NAME)));
    EXPECT_TRUE(m_settings.AreEqualValues({kFront, FEAT_COPIES}, {kBack, FEAT_COPIES}));
    // Neither side is specified, so an integer and a string setting count as equal; the next line
    // shows the same against a setting that was never set.
    EXPECT_TRUE(m_settings.AreEqualValues(FEAT_COPIES, FEAT_JOB_NAME));
    EXPECT_TRUE(m_settings.AreEqualValues(FEAT_COPIES, FEAT_COLLATION));
    // Being passed over does not extend to a specified collection: it differs from a missing
    // setting and from a scalar.
    EXPECT_FALSE(m_settings.AreEqualValues(kFront, FEAT_COLLATION));
    EXPECT_FALSE(m_settings.AreEqualValues(kFront, {kFront, FEAT_COPIES}));
}

}  // namespace
}  // namespace orvane
