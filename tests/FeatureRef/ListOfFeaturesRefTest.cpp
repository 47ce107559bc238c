#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "FeatureRef/HandleFixture.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::HasSubstr;

class ListOfFeaturesRefs : public HandleFixture {
protected:
    /// The message of the refusal, or "" when nothing was refused.
    template <typename Get>
    static std::string Refusal(Get get) {
        try {
            get();
            return "";
        } catch (const CPExceptionFeatureIsOfADifferentType& failure) {
            return failure.what();
        }
    }

    const SettingIdentifier kMedia{FEAT_MEDIA_COL};
};

TEST_F(ListOfFeaturesRefs, AMediaMemberOfAnyKindIsReachedThroughTheMediaCollectionOnce) {
    struct Case {
        SettingIdentifier collection;
        tagFeatureEnum member;
        SettingIdentifier expected;
        FeatureRefEnum kind;
    };
    const Case cases[] = {
        {{}, FEAT_MEDIA_TYPE, {FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, FEATURE_REF_OPTION_FEATURE},
        {{}, FEAT_MEDIA_SIZE_X, FEAT_MEDIA_SIZE_X, FEATURE_REF_DIMENSION_FEATURE},
        {{}, FEAT_COPIES, FEAT_COPIES, FEATURE_REF_INTEGER_FEATURE},
        {{}, FEAT_FINISHINGS, FEAT_FINISHINGS, FEATURE_REF_LIST_OF_VALUES},
        {{}, FEAT_MEDIA_COL, FEAT_MEDIA_COL, FEATURE_REF_LIST_OF_FEATURES},
        {kMedia, FEAT_MEDIA_TYPE, {FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, FEATURE_REF_OPTION_FEATURE},
        {kMedia, FEAT_MEDIA_WEIGHT, {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, FEATURE_REF_INTEGER_FEATURE},
        {{FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA_COL},
         FEAT_MEDIA_COLOR,
         {FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
         FEATURE_REF_OPTION_FEATURE},
    };
    for (const Case& test : cases) {
        const std::unique_ptr<FeatureRef> member =
            Host().GetListOfFeatures(test.collection).GetFeature(FeatureId(test.member));
        EXPECT_EQ(member->GetFeatureIdWithContextRef(), test.expected) << testing::PrintToString(test.collection);
        EXPECT_EQ(member->GetFeatureRefType(), test.kind) << testing::PrintToString(test.expected);
    }

    // The typed getters take the member as it is named.
    EXPECT_EQ(Host().GetFeatures().GetOptionFeature(FEAT_MEDIA_TYPE).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_MEDIA_TYPE));
}

TEST_F(ListOfFeaturesRefs, TheJobAndTheEmptyContextNameTheCollectionItselfAndAContextIsAppended) {
    const ListOfFeaturesRef media = Host().GetFeatures(FEAT_MEDIA_COL);
    EXPECT_EQ(media.GetListOfFeatures(FEAT_JOB).GetFeatureIdWithContextRef(), kMedia);
    EXPECT_EQ(media.GetListOfFeaturesFromContext({}).GetFeatureIdWithContextRef(), kMedia);
    EXPECT_EQ(media.GetDimensionFeatureFromContext({FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X}).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X));
    EXPECT_EQ(media.GetListOfFeaturesFromContext(kMedia).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COL))
        << "A context is never matched against the path.";
}

TEST_F(ListOfFeaturesRefs, AListIsTakenWholeOnlyByTheListGettersAndAtItemZeroByTheOthers) {
    const ListOfFeaturesRef job = Host().GetFeatures();
    const ListOfValuesRef exceptions = job.GetListOfValues(FEAT_PAGE_EXCEPTION);
    EXPECT_EQ(exceptions.GetFeatureIdWithContextRef(), SettingIdentifier(FEAT_PAGE_EXCEPTION));
    EXPECT_EQ(job.GetListOfFeatures(FEAT_PAGE_EXCEPTION).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_PAGE_EXCEPTION, 0));
    EXPECT_EQ(job.GetOptionFeature(FEAT_FINISHINGS).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_FINISHINGS, 0));
    EXPECT_EQ(job.GetListOfValuesFromContext(FEAT_FINISHINGS).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_FINISHINGS));
}

TEST_F(ListOfFeaturesRefs, AMemberOfAnotherSyntaxIsRefusedWithAMessageNamingIt) {
    const ListOfFeaturesRef job = Host().GetFeatures();
    EXPECT_THAT(Refusal([&] { job.GetIntegerFeature(FEAT_JOB_NAME); }),
                HasSubstr("Requested an IntegerFeatureRef for Feat=FEAT_JOB_NAME"));
    EXPECT_THAT(Refusal([&] { job.GetIntegerFeatureFromContext(FEAT_JOB_NAME); }),
                HasSubstr("Requested a IntegerFeatureRef for Feat="));
    EXPECT_THAT(Refusal([&] { job.GetListOfValues(FEAT_COPIES); }), HasSubstr("Requested a ListOfValuesRef for"));
    EXPECT_THAT(Refusal([&] { job.GetListOfValuesFromContext({}); }), HasSubstr("Requested a ListOfValuesRef for"));
    EXPECT_THAT(Refusal([&] { job.GetListOfValuesFromContext(SettingIdentifier(FEAT_FINISHINGS, 0)); }),
                HasSubstr("Requested a ListOfValuesRef for"));
    EXPECT_THAT(Refusal([&] { job.GetStringFeature(FEAT_FINISHINGS); }), HasSubstr("Requested a StringFeatureRef for"));

    static const FeatureId size = FeatureId::CreateNewFeature(L"test-collection-size", {.syntax = AVTE_PAGESIZE});
    EXPECT_THAT(Refusal([&] { job.GetFeature(size); }),
                HasSubstr("type FEATURE_REF_LIST_OF_FEATURES is being constructed, but the expected type is "
                          "FEATURE_REF_OPTION_FEATURE"));
}

TEST_F(ListOfFeaturesRefs, ACollectionWithoutADefaultIsRestoredToAnEmptySpecifiedCollection) {
    const ListOfFeaturesRef cover = Host().GetFeatures(FEAT_FRONT_COVER);
    const std::unique_ptr<AttributeValue> fallback = cover.GetDefaultAttributeValue(UFA_NEVER_CHECK);
    ASSERT_EQ(fallback->GetAttributeValueType(), AVTE_LISTOFATTRIBUTES);
    EXPECT_TRUE(fallback->IsSpecified());
    EXPECT_EQ(fallback->GetListValue().GetSize(), 0U);

    cover.GetIntegerFeature(FEAT_COPIES).SetValue(2);
    ListOfFeaturesRef(cover).RestoreToDefaultValue();
    EXPECT_TRUE(Current().IsSpecified(FEAT_FRONT_COVER));
    EXPECT_EQ(Current().GetNumberOfChildren(FEAT_FRONT_COVER), 0U);
}

TEST_F(ListOfFeaturesRefs, TheOutputSizeIsTheJobsMediaSizeUnlessAnyLengthOfItIsUnspecified) {
    const Dimension a5Width(148.0, Dimension::kMillimetres);
    const Dimension a5Length(210.0, Dimension::kMillimetres);
    const Dimension letterWidth(8.5, Dimension::kInches);
    Current().SetDimensionValue({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_X}, a5Width);
    Current().SetDimensionValue({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_Y}, a5Length);
    Current().SetDimensionValue({FEAT_APPLICATION_MEDIA_SIZE, FEAT_MEDIA_SIZE_X}, letterWidth);

    Dimension width;
    Dimension height;
    const ListOfFeaturesRef media = Host().GetFeatures(FEAT_MEDIA_COL);
    EXPECT_TRUE(media.GetJobLevelEffectiveOutputSizeDimensions(width, height));
    EXPECT_EQ(width, a5Width);
    EXPECT_EQ(height, a5Length);

    Current().SetIsSpecified({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE, FEAT_MEDIA_SIZE_Y}, false);
    EXPECT_FALSE(Host().GetFeatures().GetJobLevelEffectiveOutputSizeDimensions(width, height));
    EXPECT_EQ(width, letterWidth) << "Both lengths come from the application's size.";
}

TEST_F(ListOfFeaturesRefs, TheOutputSizeOptionFallsBackOnTheApplicationsStoredOption) {
    Current().SetOptionValue(FEAT_APPLICATION_MEDIA_SIZE_OPTION, VAL_MEDIA_SIZE_OPTIONS_A5_148X210,
                             /*specified=*/false);
    Current().SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION}, VAL_MEDIA_SIZE_OPTIONS_A4_210X297,
                             /*specified=*/false);

    ValueId size;
    EXPECT_FALSE(Host().GetFeatures().GetJobLevelEffectiveOutputSizeOption(size));
    EXPECT_EQ(size, ValueId(VAL_MEDIA_SIZE_OPTIONS_A5_148X210));

    Current().SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION}, VAL_MEDIA_SIZE_OPTIONS_A4_210X297);
    EXPECT_TRUE(Host().GetFeatures().GetJobLevelEffectiveOutputSizeOptionDuringUpgradeProcessingForJotifImport(size));
    EXPECT_EQ(size, ValueId(VAL_MEDIA_SIZE_OPTIONS_A4_210X297));
}

}  // namespace
}  // namespace orvane
