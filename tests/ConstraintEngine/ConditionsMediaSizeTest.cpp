#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/HostFixture.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/MediaSizeConditionHandler.h"
#include "orvane/ConstraintEngine/Conditions/TrayTypeCondition.h"
#include "orvane/ConstraintEngine/FeatureState/FeatureInfo.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Services/ConstraintEngineMkIIHost.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr tagValueEnum kA3 = VAL_MEDIA_SIZE_OPTIONS_A3_297X420;
constexpr tagValueEnum kA4 = VAL_MEDIA_SIZE_OPTIONS_A4_210X297;
constexpr tagValueEnum kA5 = VAL_MEDIA_SIZE_OPTIONS_A5_148X210;
constexpr tagValueEnum kLetter = VAL_MEDIA_SIZE_OPTIONS_LETTER_8_5X11;
constexpr tagValueEnum kDL = VAL_MEDIA_SIZE_OPTIONS_ENV_DL_110X220;

Dimension Mm(double value) {
    return Dimension(value, Dimension::kMillimetres);
}

/// Handlers of their own over a dictionary of their own, integrated with the example printer, whose media collection
/// is offered the sizes a test chooses.
class MediaSizeConditions : public HostFixture {
protected:
    MediaSizeConditions()
        : m_engineHost(MakeShared<ConstraintEngineMkIIHost>(Host())),
          m_engine(MakeShared<ConstraintEngineMkII>(m_engineHost)) {
        m_engine->Initialize();
        Capabilities().AddListOfFeaturesSupportedCapability(SettingIdentifier(FEAT_MEDIA_COL), {FEAT_MEDIA_SIZE_OPTION},
                                                            /*merge=*/true);
        for (DataSource* handler : {static_cast<DataSource*>(&ranges), static_cast<DataSource*>(&types)}) {
            handler->IntegrateSourceData(Host());
            handler->RegisterForIntegrateSourceDataChanges(Host());
        }
    }

    void Offer(std::vector<ValueId> offered) {
        Capabilities().AddOptionsCapability(kOption, offered, /*merge=*/false);
        Host().NotifyObservers();
    }

    tagValueEnum AddSize(double width, double length, PageSizeTypeEnum type, const wchar_t* name) {
        return sizes.AddNewEntry(Mm(width), Mm(length), type, name, name, VAL_UNSPECIFIED).GetValueId().GetValueEnum();
    }

    /// A copy of the condition specialised, as a constraint specialises it, to the state of the setting.
    template <typename Specialised>
    Specialised& Specialize(const IConditionMkII& condition, const SettingIdentifier& setting = kOption) {
        const OrvSharedPtr<FeatureInfo> state = m_engineHost->GetOrCreateFeatureInfo(setting, true);
        const OrvSharedPtr<FeatureInfo> collation = m_engineHost->GetOrCreateFeatureInfo(FEAT_COLLATION, true);
        EXPECT_TRUE(state && collation);
        const Condition target(FEAT_COLLATION, EQUAL_TO, VAL_COLLATED);
        m_constraints.push_back(MakeShared<ConstraintMkII>(*m_engine, condition, *target.GetICondition(),
                                                           ConstraintMkIIOptions(), L"", L"", L"",
                                                           VecShpFeatInfoType{state, collation}));
        return static_cast<Specialised&>(m_constraints.back()->GetTriggerCondition());
    }

    MediaSizeRangeCondition Range(tagComparisonEnum comparison, const ConditionOptions& options = {}) {
        return MediaSizeRangeCondition(kFeature, comparison, Mm(140), Mm(220), Mm(200), Mm(300), ranges, options);
    }

    static std::vector<tagValueEnum> Members(const ValSet& set) {
        return {set.GetMembers().begin(), set.GetMembers().end()};
    }

    inline static const SettingIdentifier kOption{FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION};
    inline static const ConstrainableFeature kFeature{FeatureId(FEAT_MEDIA_SIZE_OPTION),
                                                      SettingIdentifier(FEAT_MEDIA_COL)};

private:
    // The engine outlives the handlers, whose registrations hold its feature states.
    OrvSharedPtr<ConstraintEngineMkIIHost> m_engineHost;
    OrvSharedPtr<ConstraintEngineMkII> m_engine;
    std::vector<OrvSharedPtr<ConstraintMkII>> m_constraints;

protected:
    PageSizeDictionary sizes;
    MediaSizeRangeConditionHandler ranges{sizes};
    MediaSizeTypeConditionHandler types{sizes};
};

TEST_F(MediaSizeConditions, ASizeFitsAsItStandsOrTurnedEachBoundMetWithinHalfAMillimetre) {
    Offer({ValueId(kA4), ValueId(kA5), ValueId(kA3), ValueId(VAL_MEDIA_SIZE_OPTIONS_MIXED_SIZES),
           ValueId(VAL_MEDIA_SIZE_NAME_CUSTOM)});
    struct Case {
        const char* name;
        double minProcess, maxProcess, minCross, maxCross;
        std::vector<tagValueEnum> fitting;
    };
    const Case cases[] = {
        {"as it stands", 200, 220, 290, 300, {kA4}},
        {"turned", 290, 300, 200, 220, {kA4}},
        {"too long either way", 200, 220, 298, 310, {}},
        {"a bound missed by less than half a millimetre", 210.4, 220, 290, 296.6, {kA4}},
        {"a bound missed by more", 210.6, 220, 290, 300, {}},
        {"all three", 100, 420, 100, 420, {kA5, kA4, kA3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ValSet fitting{VAL_UNSPECIFIED};  // emptied first
        ranges.GetSupportedMediaSizesInRange(kOption, fitting, Mm(c.minProcess), Mm(c.maxProcess), Mm(c.minCross),
                                             Mm(c.maxCross));
        EXPECT_EQ(fitting, ValSet(std::vector<ValueId>(c.fitting.begin(), c.fitting.end())));
    }

    // The mixed sizes and the custom name have no entry: looked up, they would stand for Letter.
    ValSet aroundLetter;
    ranges.GetSupportedMediaSizesInRange(kOption, aroundLetter, Mm(200), Mm(220), Mm(270), Mm(300));
    EXPECT_THAT(Members(aroundLetter), ElementsAre(kA4));
}

TEST_F(MediaSizeConditions, AListedTypeMatchesEntriesOfExactlyThatTypeAndAnyCustomStandsForThree) {
    const tagValueEnum poster = AddSize(500, 700, PAGE_SIZE_TYPE_ORV_CUSTOM, L"Poster");
    const tagValueEnum banner = AddSize(300, 900, PAGE_SIZE_TYPE_TRANSIENT, L"Banner");
    const tagValueEnum grouped = AddSize(333, 444, PAGE_SIZE_TYPE_ANY_CUSTOM, L"Grouped");
    Offer({ValueId(kA4), ValueId(kDL), ValueId(poster), ValueId(banner), ValueId(grouped)});

    const MediaSizeTypeCondition anyCustom(kFeature, EQUAL_TO, PAGE_SIZE_TYPE_ANY_CUSTOM, types, {});
    EXPECT_THAT(anyCustom.GetPageSizeTypes(),
                ElementsAre(PAGE_SIZE_TYPE_ORV_CUSTOM, PAGE_SIZE_TYPE_TRANSIENT, PAGE_SIZE_TYPE_MS_CUSTOM));
    const MediaSizeTypeCondition listed(kFeature, EQUAL_TO,
                                        MediaSizeTypeCondition::PageSizeTypes{PAGE_SIZE_TYPE_ANY_CUSTOM}, types, {});
    EXPECT_THAT(listed.GetPageSizeTypes(), ElementsAre(PAGE_SIZE_TYPE_ANY_CUSTOM));

    EXPECT_THAT(Members(Specialize<MediaSizeTypeCondition>(anyCustom).GetValSet()),
                UnorderedElementsAre(poster, banner));
    auto& specialisedList = Specialize<MediaSizeTypeCondition>(listed);
    EXPECT_THAT(Members(specialisedList.GetValSet()), ElementsAre(grouped));
    EXPECT_THAT(specialisedList.GetDebugDisplayString().ToUtf8(),
                testing::HasSubstr(" EQUAL_TO Page Size Types: {PAGE_SIZE_TYPE_ANY_CUSTOM} Sizes of these types: "));
    EXPECT_THAT(anyCustom.GetDebugDisplayString().ToUtf8(),
                testing::HasSubstr("{PAGE_SIZE_TYPE_ORV_CUSTOM, PAGE_SIZE_TYPE_TRANSIENT, PAGE_SIZE_TYPE_MS_CUSTOM}"));

    ValSet envelopes;
    types.GetSupportedMediaSizesOfTypes(kOption, envelopes, {PAGE_SIZE_TYPE_ORV_ENV, PAGE_SIZE_TYPE_MS_DEVICE_CAPS});
    EXPECT_THAT(Members(envelopes), ElementsAre(kDL));
    EXPECT_EQ(MediaSizeTypeCondition::GetPageSizeTypeDebugDisplayString(PAGE_SIZE_TYPE_ANY_STANDARD_SIZE), L"UNKNOWN");
}

TEST_F(MediaSizeConditions, TheComparisonAndTreatmentDecideWhetherTheSetTakesTheUnspecifiedValues) {
    Offer({ValueId(kA4), ValueId(kA3)});
    struct Case {
        const char* name;
        tagComparisonEnum comparison;
        ConditionOptions options;
        std::vector<tagValueEnum> set;
    };
    // Registered in this order on one feature state with the same bounds: each must still get its own set.
    const Case cases[] = {
        {"equal, or unspecified",
         EQUAL_TO,
         ConditionOptions::OR_VALUE_IS_UNSPECIFIED,
         {VAL_UNSPECIFIED, kA4, VAL_MEDIA_SIZE_OPTIONS_MIXED_SIZES}},
        {"not equal, or unspecified", NOT_EQUAL_TO, ConditionOptions::OR_VALUE_IS_UNSPECIFIED, {kA4}},
        {"equal", EQUAL_TO, {}, {kA4}},
        {"not equal, and specified",
         NOT_EQUAL_TO,
         ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED,
         {VAL_UNSPECIFIED, kA4, VAL_MEDIA_SIZE_OPTIONS_MIXED_SIZES}},
        {"not equal", NOT_EQUAL_TO, {}, {kA4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MediaSizeRangeCondition unbound = Range(c.comparison, c.options);
        EXPECT_THAT(Members(Specialize<MediaSizeRangeCondition>(unbound).GetValSet()),
                    testing::UnorderedElementsAreArray(c.set));
    }
}

TEST_F(MediaSizeConditions, EqualConditionsShareOneSetThatFollowsTheOfferedSizes) {
    Offer({ValueId(kA4), ValueId(kA3)});
    auto& first = Specialize<MediaSizeRangeCondition>(Range(EQUAL_TO));
    auto& second = Specialize<MediaSizeRangeCondition>(Range(EQUAL_TO));
    const auto& typed = Specialize<MediaSizeTypeCondition>(
        MediaSizeTypeCondition(kFeature, EQUAL_TO, PAGE_SIZE_TYPE_ORV_ENV, types, {}));
    EXPECT_EQ(&first.GetValSet(), &second.GetValSet());
    EXPECT_TRUE(first == second);
    EXPECT_THAT(Members(first.GetValSet()), ElementsAre(kA4));
    EXPECT_TRUE(typed.GetValSet().IsEmpty());
    const std::string bounds = " EQUAL_TO MinProcess: " + Mm(140).GetDumpDisplayString(false).ToUtf8() +
                               " MaxProcess: " + Mm(220).GetDumpDisplayString(false).ToUtf8() +
                               " MinCrossProcess: " + Mm(200).GetDumpDisplayString(false).ToUtf8() +
                               " MaxCrossProcess: " + Mm(300).GetDumpDisplayString(false).ToUtf8() +
                               " Sizes in range: " + first.GetValSet().GetDumpDisplayString(true).ToUtf8();
    EXPECT_THAT(first.GetDebugDisplayString().ToUtf8(), testing::HasSubstr(bounds));

    Offer({ValueId(kA5), ValueId(kA3), ValueId(kDL)});
    EXPECT_THAT(Members(second.GetValSet()), ElementsAre(kA5));
    EXPECT_THAT(Members(typed.GetValSet()), ElementsAre(kDL));
}

TEST_F(MediaSizeConditions, AChangeOfTheFirstItemsSizesRefillsTheSetsOfEveryItem) {
    const SettingIdentifier secondItem(FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION);
    auto& onSecondItem = Specialize<MediaSizeRangeCondition>(Range(EQUAL_TO), secondItem);
    const_cast<ValSet&>(onSecondItem.GetValSet()).Add(kA4);  // stale: the refill must take it away again

    ranges.UpdateRegisteredMediaSizeRangeConditions(
        SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION));
    ValSet expected;
    ranges.GetSupportedMediaSizesInRange(
        SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION), expected, Mm(140), Mm(220),
        Mm(200), Mm(300));
    ASSERT_FALSE(expected.Contains(kA4));
    EXPECT_EQ(onSecondItem.GetValSet(), expected);
    EXPECT_EQ(onSecondItem.GetMediaSizeOptionFeature()->GetDumpDisplayString(), secondItem.GetDumpDisplayString());
    EXPECT_EQ(Range(EQUAL_TO).GetMediaSizeOptionFeature()->GetDumpDisplayString(), kOption.GetDumpDisplayString());
}

/// A host's tray handler; the engine never calls it.
class NoTrays final : public TrayMediaTypeHandler {};

TEST_F(MediaSizeConditions, ATrayConditionWithoutASetIsForcedAndComparesOnlyItsKind) {
    NoTrays trays;
    const ConstrainableFeature tray{FeatureId(FEAT_INPUT_TRAY), SettingIdentifier(FEAT_MEDIA_COL)};
    const TrayTypeCondition equal(tray, EQUAL_TO, TRAY_TYPE_TRAY, trays, {});
    const TrayTypeCondition unequal(tray, NOT_EQUAL_TO, TRAY_TYPE_TRAY, trays, {});
    const TrayTypeCondition elsewhere(FEAT_MEDIA_TYPE, EQUAL_TO, TRAY_TYPE_TRAY, trays, {});
    const TrayTypeCondition unknown(tray, EQUAL_TO, static_cast<TrayTypeEnum>(5), trays, {});

    EXPECT_EQ(equal.GeInputTrayOptionFeature()->GetDumpDisplayString(),
              SettingIdentifier(FEAT_MEDIA_COL, FEAT_INPUT_TRAY).GetDumpDisplayString());
    EXPECT_TRUE(equal == elsewhere);
    EXPECT_FALSE(equal < elsewhere || elsewhere < equal);
    // An absent treatment of unspecified counts as "and not unspecified".
    EXPECT_TRUE(equal == TrayTypeCondition(tray, EQUAL_TO, TRAY_TYPE_TRAY, trays,
                                           ConditionOptions::AND_VALUE_IS_NOT_UNSPECIFIED));
    EXPECT_TRUE(TrayTypeCondition(tray, EQUAL_TO, TRAY_TYPE_TRAY, trays, ConditionOptions::OR_VALUE_IS_UNSPECIFIED) <
                equal);
    EXPECT_THAT(unknown.GetDebugDisplayString().ToUtf8(), testing::EndsWith(" EQUAL_TO UNKNOWN"));
    EXPECT_THAT(equal.GetDebugDisplayString().ToUtf8(), testing::HasSubstr(" EQUAL_TO TRAY_TYPE_TRAY: "));

    const SettingIdentifier jobTray(FEAT_MEDIA_COL, FEAT_INPUT_TRAY);
    EXPECT_EQ(Specialize<TrayTypeCondition>(equal, jobTray).EvaluateCondition(), CONDITION_STATE_FORCED_FALSE);
    EXPECT_EQ(Specialize<TrayTypeCondition>(unequal, jobTray).EvaluateCondition(), CONDITION_STATE_FORCED_TRUE);
}

}  // namespace
}  // namespace orvane
