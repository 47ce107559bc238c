#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gmock/gmock.h>

#include "FeatureRef/HandleFixture.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ListOfValuesRefs : public HandleFixture {
protected:
    void SetUp() override {
        Current().SetListOfOptionValues(FEAT_FINISHINGS,
                                        {VAL_FIN_NONE, VAL_FIN_BOUND, VAL_FIN_OFFSET, VAL_FIN_1_STAPLE_TL});
    }

    std::vector<ValueId> Finishings() {
        std::vector<ValueId> values;
        Current().GetListOfOptionValues(FEAT_FINISHINGS, values);
        return values;
    }

    ListOfValuesRef m_finishings = Host().GetListOfValues(FEAT_FINISHINGS);
};

TEST_F(ListOfValuesRefs, ACreatorNamesThePositionAfterTheLastItemAndWritesNothing) {
    OptionFeatureRef added = m_finishings.CreateOptionFeature();
    EXPECT_EQ(added.GetFeatureIdWithContextRef(), SettingIdentifier(FEAT_FINISHINGS, 4));
    EXPECT_EQ(m_finishings.GetNumItems(), 4U);
    EXPECT_EQ(m_finishings.CreateOptionFeature(1).GetFeatureIdWithContextRef(),
              m_finishings.GetOptionFeature(1).GetFeatureIdWithContextRef());

    added.SetValue(VAL_FIN_BOOKLET_MAKER);
    EXPECT_EQ(m_finishings.GetNumItems(), 5U);
    EXPECT_EQ(Finishings().back(), ValueId(VAL_FIN_BOOKLET_MAKER));
}

TEST_F(ListOfValuesRefs, EachListHandsOutTheKindOfItsItemsAndRefusesAnyOther) {
    const ListOfFeaturesRef job = Host().GetFeatures();
    const ListOfValuesRef texts = job.GetListOfValues(FEAT_NATURAL_LANGUAGE_ADJUSTMENT_STRING);
    const ListOfValuesRef exceptions = job.GetListOfValues(FEAT_PAGE_EXCEPTION);
    EXPECT_EQ(m_finishings.GetContainedFeatureRefType(), FEATURE_REF_OPTION_FEATURE);
    EXPECT_EQ(texts.GetContainedFeatureRefType(), FEATURE_REF_STRING_FEATURE);
    EXPECT_EQ(exceptions.GetContainedFeatureRefType(), FEATURE_REF_LIST_OF_FEATURES);

    const std::unique_ptr<FeatureRef> exception = exceptions.GetFeature(0);
    EXPECT_EQ(exception->GetFeatureRefType(), FEATURE_REF_LIST_OF_FEATURES);
    EXPECT_EQ(exception->GetFeatureIdWithContextRef(), exceptions.GetListOfFeatures(0).GetFeatureIdWithContextRef());
    EXPECT_EQ(texts.CreateFeature()->GetFeatureRefType(), FEATURE_REF_STRING_FEATURE);

    try {
        texts.GetIntegerFeature(0);
        FAIL() << "An integer handle was made on a list of texts.";
    } catch (const CPExceptionFeatureIsOfADifferentType& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("Requested an IntegerFeatureRef for"));
        EXPECT_THAT(failure.what(), HasSubstr("FEAT_NATURAL_LANGUAGE_ADJUSTMENT_STRING"));
    }
}

TEST_F(ListOfValuesRefs, SeveralItemsAreNamedByTheirPositionsBeforeTheDeletion) {
    m_finishings.DeleteSpecificItems({2, 0, 2});
    EXPECT_THAT(Finishings(), ElementsAre(ValueId(VAL_FIN_BOUND), ValueId(VAL_FIN_1_STAPLE_TL)));

    EXPECT_THROW(m_finishings.DeleteSpecificItems({1, 7}), CPExceptionIndexOutOfBounds);
    EXPECT_EQ(m_finishings.GetNumItems(), 2U);
}

TEST_F(ListOfValuesRefs, AnItemHandleAddressesAPositionWhateverStandsThere) {
    const OptionFeatureRef first = m_finishings.GetOptionFeature(0);
    m_finishings.SwapItems(ListOfValuesItemId(0), ListOfValuesItemId(1));
    ValueId value;
    EXPECT_TRUE(first.GetValue(value));
    EXPECT_EQ(value, ValueId(VAL_FIN_BOUND));

    m_finishings.DeleteItem(first);
    EXPECT_THAT(Finishings(),
                ElementsAre(ValueId(VAL_FIN_NONE), ValueId(VAL_FIN_OFFSET), ValueId(VAL_FIN_1_STAPLE_TL)));

    // The item may lie in any list of the settings.
    const ListOfValuesRef languages = Host().GetListOfValues(FEAT_NATURAL_LANGUAGE_ADJUSTMENT_STRING);
    languages.CreateStringFeature().SetValue(L"en");
    languages.CreateStringFeature().SetValue(L"fr");
    const std::uint32_t languageCount = languages.GetNumItems();
    m_finishings.DeleteItem(languages.GetStringFeature(0));
    EXPECT_EQ(languages.GetNumItems(), languageCount - 1);
    EXPECT_EQ(m_finishings.GetNumItems(), 3U);
}

TEST_F(ListOfValuesRefs, APositionBeyondWhatAPathCanNameIsRefusedAndNeverWrapsToAnotherItem) {
    const std::uint32_t positions[] = {32768, 65535, 65536, 65536 + 2, std::numeric_limits<std::uint32_t>::max()};
    for (const std::uint32_t position : positions) {
        SCOPED_TRACE(position);
        EXPECT_THROW(m_finishings.DeleteItem(position), CPExceptionIndexOutOfBounds);
        EXPECT_THROW(m_finishings.GetOptionFeature(position), CPExceptionIndexOutOfBounds);
        EXPECT_THROW(m_finishings.GetFeature(position), CPExceptionIndexOutOfBounds);
    }
    EXPECT_EQ(Finishings().size(), 4U);

    EXPECT_EQ(m_finishings.GetOptionFeature(32767).GetFeatureIdWithContextRef(),
              SettingIdentifier(FEAT_FINISHINGS, 32767));
}

TEST_F(ListOfValuesRefs, AFailedDeletionOrAWrongHandleLeavesTheListAsItWasAndUndoWorking) {
    IntegerFeatureRef copies = Host().GetIntegerFeature(FEAT_COPIES);
    copies.SetValue(2);
    EXPECT_THROW(m_finishings.DeleteItem(7), CPExceptionIndexOutOfBounds);
    EXPECT_THROW(m_finishings.DeleteItem(65536), CPExceptionIndexOutOfBounds);
    EXPECT_THROW(m_finishings.GetIntegerFeature(0), CPExceptionFeatureIsOfADifferentType);
    EXPECT_EQ(Finishings().size(), 4U);

    copies.SetValue(3);
    m_finishings.DeleteItem(0);
    Host().UndoLastTransaction();
    EXPECT_EQ(Finishings().size(), 4U);
    EXPECT_EQ(ReadInteger(FEAT_COPIES), 3);
}

TEST_F(ListOfValuesRefs, AListWithoutADefaultListDefaultsToAnEmptySpecifiedList) {
    const std::unique_ptr<AttributeValue> fallback =
        Host().GetListOfValues(FEAT_NATURAL_LANGUAGE_ADJUSTMENT_STRING).GetDefaultAttributeValue(UFA_USUAL_CHECK);
    ASSERT_EQ(fallback->GetAttributeValueType(), AVTE_LISTOFVALUES);
    EXPECT_TRUE(fallback->IsSpecified());
    EXPECT_EQ(fallback->GetListValue().GetSize(), 0U);
}

}  // namespace
}  // namespace orvane
