/*
 * Checks how the importer carries one settings instance into another: which values arrive, which
 * lose their specified flag, how lists meet and which changes observers hear. Most tests fill the
 * source and the destination first, start listening and then import, so that the setup does not
 * show up among the reports. They compare the printed destination, where "~" marks an unspecified
 * value, and often the reports as well. The last group adds a front cover with a stored default,
 * which the importer resets before it brings in the source's members.
 */
#include "orvane/Settings/Import/SettingsImporter.h"

#include <string>

#include "Settings/ImportFixture.h"
#include "Testing/CapturedDiagnostics.h"
#include "orvane/Settings/Filters/PresetsAttributeFilter.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Importing : public ImportFixture {};

TEST_F(Importing, AnEmptyInstanceBecomesACopyAndReportsValuesBeforeParents) {
    m_source.SetIntegerValue(FEAT_COPIES, 3);
    m_source.SetStringValue(FEAT_JOB_NAME, L"memo");
    m_source.SetIsSpecified(FEAT_JOB_NAME, false);
    m_source.SetIntegerValue({FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 90);
    m_source.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    Listen();

    Import();

    EXPECT_EQ(Show(m_settings),
              "{copies=3, ~job-name=memo, media-col={media-weight-metric=90}, page-overrides=[{copies=2}]}");
    // Values are reported first, each member ahead of the collection that holds it; the parents
    // follow in a second run after the last value. The unspecified job name is reported like the
    // others, and the list item [0] appears only among the parents.
    EXPECT_THAT(
        m_observer.Heard(),
        ElementsAre("FEAT_COPIES VALUE_CHANGED", "FEAT_JOB_NAME VALUE_CHANGED",
                    "FEAT_MEDIA_COL/FEAT_MEDIA_WEIGHT VALUE_CHANGED", "FEAT_MEDIA_COL VALUE_CHANGED",
                    "FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES VALUE_CHANGED", "FEAT_PAGE_EXCEPTION VALUE_CHANGED",
                    "FEAT_MEDIA_COL PARENT_SPECIFIED_OR_CREATED", "FEAT_PAGE_EXCEPTION[0] PARENT_SPECIFIED_OR_CREATED",
                    "FEAT_PAGE_EXCEPTION PARENT_SPECIFIED_OR_CREATED"));
}

TEST_F(Importing, OnlyScalarsThatEndUpDifferentAreReported) {
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    m_settings.SetIntegerValue(FEAT_PAGES_PER_SUBSET_API, 4);
    m_settings.SetStringValue(FEAT_JOB_NAME, L"memo");
    m_source.SetIntegerValue(FEAT_COPIES, 3);
    m_source.SetIntegerValue(FEAT_PAGES_PER_SUBSET_API, 5);
    Listen();

    Import();

    // Copies are 3 on both sides and cause no report. The other number goes from 4 to 5, and the
    // job name, which the source lacks, keeps its text but becomes unspecified; that change of
    // flag alone is reported.
    EXPECT_EQ(Show(m_settings), "{copies=3, pages-per-subset-api=5, ~job-name=memo}");
    EXPECT_THAT(m_observer.Heard(),
                UnorderedElementsAre("FEAT_PAGES_PER_SUBSET_API VALUE_CHANGED", "FEAT_JOB_NAME VALUE_CHANGED"));
}

TEST_F(Importing, AnEqualMemberIsReportedWhenItsCollectionChangesItsFlag) {
    for (Settings* settings : {&m_settings, &m_source}) {
        settings->SetIntegerValue({FEAT_PROOF_PRINT, FEAT_COPIES}, 1);
    }
    // The member is 1 on both sides, so the flag of the collection is the only difference. The
    // member is reported nevertheless, and here after its collection.
    m_source.SetIsSpecified(FEAT_PROOF_PRINT, false);
    Listen();

    Import();
    EXPECT_EQ(Show(m_settings), "{~proof-print={copies=1}}");
    EXPECT_THAT(m_observer.TakeHeard(),
                ElementsAre("FEAT_PROOF_PRINT VALUE_CHANGED", "FEAT_PROOF_PRINT/FEAT_COPIES VALUE_CHANGED"));

    // Going back to specified reports the same two values and, in addition, the collection as a
    // parent. Losing the flag above did not cause that third report.
    m_source.SetIsSpecified(FEAT_PROOF_PRINT, true);
    Import();
    EXPECT_EQ(Show(m_settings), "{proof-print={copies=1}}");
    EXPECT_THAT(m_observer.Heard(),
                ElementsAre("FEAT_PROOF_PRINT VALUE_CHANGED", "FEAT_PROOF_PRINT/FEAT_COPIES VALUE_CHANGED",
                            "FEAT_PROOF_PRINT PARENT_SPECIFIED_OR_CREATED"));
}

TEST_F(Importing, WhatTheFilterKeepsOutIsNeitherTakenNorUnspecified) {
    m_settings.SetStringValue(FEAT_JOB_NAME, L"memo");
    m_settings.SetIntegerValue(FEAT_PAGES_PER_SUBSET_API, 4);
    m_source.SetIntegerValue(FEAT_COPIES, 3);
    m_source.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_COPIES}, 1);

    // The job name is outside the filter and stays specified although the source lacks it. The
    // number that the filter admits becomes unspecified for the same lack, and proof-print is not
    // taken.
    Import(m_settings, Only({FEAT_COPIES, FEAT_PAGES_PER_SUBSET_API}));

    EXPECT_EQ(Show(m_settings), "{job-name=memo, ~pages-per-subset-api=4, copies=3}");
}

TEST_F(Importing, ThePolicyDecidesWhichUnspecifiedSettingsArrive) {
    m_source.SetIntegerValue(FEAT_COPIES, 1);
    m_source.SetIntegerValue({FEAT_PROOF_PRINT, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, 90);
    m_source.SetIntegerValue({FEAT_TRC, FEAT_COPIES}, 2);
    m_source.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 3);
    // Proof-print is left with one specified value beneath two unspecified collections, while trc
    // has nothing specified in it. The page exception keeps its list and item specified and loses
    // just the member. These three shapes tell the policies apart.
    for (const SettingIdentifier& path :
         std::initializer_list<SettingIdentifier>{FEAT_COPIES,
                                                  FEAT_PROOF_PRINT,
                                                  {FEAT_PROOF_PRINT, FEAT_MEDIA_COL},
                                                  FEAT_TRC,
                                                  {FEAT_TRC, FEAT_COPIES},
                                                  {FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}}) {
        m_source.SetIsSpecified(path, false);
    }
    const std::string proof = "~proof-print={~media-col={media-weight-metric=90}}";
    // Proof-print arrives under the second policy because of the specified weight deep inside, trc
    // does not. The third policy admits trc but still keeps the unspecified copies out of the list
    // item, leaving [{}]; the last one lets them in as well.
    const std::pair<AttributeFilter::UnspecifiedAttributesPolicyEnum, std::string> cases[] = {
        {AttributeFilter::E_ALLOW_ONLY_SPECIFIED, "{page-overrides=[{}]}"},
        {AttributeFilter::E_ALLOW_UNSPECIFIED_PARENTS_WITH_SPECIFIED_CHILDREN,
         "{~copies=1, " + proof + ", page-overrides=[{~copies=3}]}"},
        {AttributeFilter::E_ALLOW_ANY_UNSPECIFIED_UNLESS_PARENT_IS_LOA_IN_LOV,
         "{~copies=1, " + proof + ", ~trc={~copies=2}, page-overrides=[{}]}"},
        {AttributeFilter::E_ALLOW_ANY_UNSPECIFIED,
         "{~copies=1, " + proof + ", ~trc={~copies=2}, page-overrides=[{~copies=3}]}"},
    };
    for (const auto& [policy, expected] : cases) {
        // Each policy gets a fresh destination, since leftovers of an earlier import would change
        // the result.
        Settings destination(MakeContext());
        Import(destination, AllFeatures(policy));
        EXPECT_EQ(Show(destination), expected) << "policy " << policy;
    }
}

TEST_F(Importing, TheActionDecidesHowListsOfScalarsMeet) {
    // The destination holds [1, 2] before each case. Adding {2, 3} keeps the duplicate and gives
    // [1, 2, 2, 3]. Merging {2, 1} finds both values present, so nothing changes and nothing is
    // heard; merging {2, 0, 0} appends the 0 once.
    const struct {
        Action action;
        ListOfValues source;
        const char* expected;
        Lines heard;
    } cases[] = {
        {kReplace, Integers({2, 3}), "[2, 3]", {"FEAT_PAGES_PER_SUBSET_SEMTRA VALUE_CHANGED"}},
        {kReplace, Integers({}), "[]", {"FEAT_PAGES_PER_SUBSET_SEMTRA VALUE_CHANGED"}},
        {kAdd, Integers({2, 3}), "[1, 2, 2, 3]", {"FEAT_PAGES_PER_SUBSET_SEMTRA VALUE_CHANGED"}},
        {kMerge, Integers({2, 1}), "[1, 2]", {}},
        {kMerge,
         Integers({2, 0, 0}),
         "[1, 2, 0]",
         {"FEAT_PAGES_PER_SUBSET_SEMTRA[1] VALUE_CHANGED", "FEAT_PAGES_PER_SUBSET_SEMTRA VALUE_CHANGED"}},
    };
    Listen();
    for (const auto& [action, source, expected, heard] : cases) {
        SCOPED_TRACE(expected);
        // Both lists are put straight into the attributes, which causes no report. That restores
        // the starting point for each case and leaves only the import to be heard.
        m_settings.GetAttributes().AddAttribute(FeatureId(FEAT_PAGES_PER_SUBSET_SEMTRA), Integers({1, 2}).Clone());
        m_source.GetAttributes().AddAttribute(FeatureId(FEAT_PAGES_PER_SUBSET_SEMTRA), source.Clone());

        Import(action);

        EXPECT_EQ(Show(m_settings, FEAT_PAGES_PER_SUBSET_SEMTRA), expected);
        EXPECT_EQ(m_observer.TakeHeard(), heard);
    }
}

TEST_F(Importing, AnOnlyCollectionMergesIntoAnOnlyCollection) {
    m_source.SetStringValue({FEAT_PAGE_EXCEPTION, 0, FEAT_JOB_NAME}, L"new");
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);

    // One collection on each side, so the merge joins their members in a single item.
    Import(kMerge);
    EXPECT_EQ(Show(m_settings, FEAT_PAGE_EXCEPTION), "[{copies=2, job-name=new}]");
    Import(kAdd);
    EXPECT_EQ(Show(m_settings, FEAT_PAGE_EXCEPTION), "[{copies=2, job-name=new}, {job-name=new}]");
    // The destination has two items by now, so the merge no longer joins anything: the source's
    // item is appended, even though an equal one is already there.
    Import(kMerge);
    EXPECT_EQ(Show(m_settings, FEAT_PAGE_EXCEPTION), "[{copies=2, job-name=new}, {job-name=new}, {job-name=new}]");
    Import(kReplace, /*onlySpecified=*/true);
    EXPECT_EQ(Show(m_settings, FEAT_PAGE_EXCEPTION), "[{job-name=new}]");
}

TEST_F(Importing, ReplacingAListWithdrawsWhatWasStagedForItsItems) {
    ObserveAll(m_observer);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);
    Flush();
    m_observer.TakeHeard();
    // Left without a flush on purpose: this change must still be waiting when the import replaces
    // the list. The flush afterwards may deliver the report for the list, but not the one for an
    // item that was replaced.
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 3);

    Import();
    Flush();

    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_PAGE_EXCEPTION VALUE_CHANGED"));
}

TEST_F(Importing, IntoAListOfTheDestinationLeavesTheRestAlone) {
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    m_settings.SetStringValue({FEAT_PROOF_PRINT, FEAT_JOB_NAME}, L"old");
    m_source.SetIntegerValue(FEAT_COPIES, 1);
    // The importer writes into this list inside the destination, so the top level of the source
    // lands in proof-print. The path passed along with it is what the reports start with.
    ListValue& proof = m_settings.GetAttributes().FindAttribute(FEAT_PROOF_PRINT)->GetValue()->GetListValue();
    Listen();

    SettingsImporter(AllFeatures(), m_settings, FEAT_PROOF_PRINT, false, proof)
        .ImportSettings(m_source.GetAttributes(), kInternal, kReplace, false);

    // The copies at the top level stay 3, although the source has 1. Within proof-print the usual
    // rule holds: the old name is missing from the source and becomes unspecified.
    EXPECT_EQ(Show(m_settings), "{copies=3, proof-print={~job-name=old, copies=1}}");
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_PROOF_PRINT/FEAT_COPIES VALUE_CHANGED",
                                                "FEAT_PROOF_PRINT/FEAT_JOB_NAME VALUE_CHANGED"));
}

TEST_F(Importing, TheExecutionContextsSayWhatGoesWhere) {
    // Has to exist before the import, whose execution contexts it collects.
    const CapturedDiagnostics diagnostics;
    Import(kMerge, true);

    const std::string tail = " with filter " + AllFeatures()->GetDebugDisplayString().ToUtf8() +
                             " & ListOfValues Handling=E_ACTION_MERGE (fApplyOnlySpecifiedSettings=True)";
    // Two contexts are expected: the outer one names both instances, the inner one speaks of
    // another list instead of a source instance. Both end with the same filter, action and flag.
    EXPECT_THAT(diagnostics.Contexts(),
                ElementsAre(HasSubstr("[31624]: ImportSettings(AllFeaturesAttributeFilter): Importing "
                                      "E_INTERNAL_DATA_CURRENT_VERSION attributes into SETTINGS_CURRENT from "
                                      "SETTINGS_TEMP starting at list "),
                            HasSubstr("attributes from another list into SETTINGS_CURRENT starting at list ")));
    EXPECT_THAT(diagnostics.Contexts(), testing::Each(testing::EndsWith(tail)));
}

/// The front cover is a managed parent, and has a default that differs from what it holds.
class ImportingOverACover : public ImportFixture {
protected:
    // What the cover holds and what its default holds share no member, so a printed cover shows
    // which of the two its members came from.
    ImportingOverACover() {
        m_settings.SetStringValue({FEAT_FRONT_COVER, FEAT_JOB_NAME}, L"old");
        ListOfAttributes cover;
        cover.AddAttribute(FeatureId(FEAT_COPIES), IntegerValue(1).Clone());
        m_defaults.Set(FEAT_FRONT_COVER, cover);
    }
};

TEST_F(ImportingOverACover, OneThatTheSourceLacksIsResetAndUnspecified) {
    Listen();
    Import();

    // The old name is gone and the default's copies have taken its place. Both the cover and its
    // member end up unspecified, because the source has no cover.
    EXPECT_EQ(Show(m_settings), "{~cover-front={~copies=1}}");
    EXPECT_THAT(m_observer.Heard(),
                ElementsAre("FEAT_FRONT_COVER VALUE_CHANGED", "FEAT_FRONT_COVER/FEAT_COPIES VALUE_CHANGED",
                            "FEAT_FRONT_COVER PARENT_SPECIFIED_OR_CREATED"));
}

TEST_F(ImportingOverACover, ItKeepsItsFlagWhereParentsMayNotBeUnspecified) {
    // The rule is part of the context and assignment does not change it, so the import goes into a
    // copy that was made with a different context.
    const auto destination = Settings::CreateSettingsCopyWithDifferentContext(
        MakeContext({.allowParentsToBeUnspecifiedOnImport = false}), m_settings, false);
    Import(*destination, AllFeatures());

    // The contents are still reset to the default, but the cover and its copies stay specified.
    EXPECT_EQ(Show(*destination), "{cover-front={copies=1}}");
}

TEST_F(ImportingOverACover, OneThatTheSourceBringsHasOnlyItsMembersSpecified) {
    ListOfAttributes cover;
    cover.AddAttribute(FeatureId(FEAT_PAGES_PER_SUBSET_API), IntegerValue(4).Clone());
    m_source.GetAttributes().AddAttribute(FeatureId(FEAT_FRONT_COVER), cover.Clone());
    Import();

    // The cover is reset first, which removes the old name, and the source's member is then added.
    // What came from the default remains, but unspecified.
    EXPECT_EQ(Show(m_settings), "{cover-front={~copies=1, pages-per-subset-api=4}}");
}

TEST_F(ImportingOverACover, NothingIsPreparedForAMergingFilterOrWhenOnlyTheSourcesSettingsApply) {
    m_settings.SetIntegerValue(FEAT_COPIES, 3);
    m_source.GetAttributes().AddListAttribute(FeatureId(FEAT_FRONT_COVER), AVTE_LISTOFATTRIBUTES);
    auto presets = std::make_unique<PresetsAttributeFilter>(m_policies, IOECONTEXT_INCLUSIVE, IOEFE_EXCLUSIVE);
    // Without this check the test could pass for the wrong reason, with the cover untouched
    // because the filter kept it out. It has to come before the import, which takes over the
    // filter.
    ASSERT_TRUE(presets->IsIncludedForImport(FEAT_FRONT_COVER));
    Listen();

    Import(kReplace, /*onlySpecified=*/true);
    Import(m_settings, std::move(presets));

    // The source brings an empty cover and no copies, yet after both imports the old name and the
    // 3 are still there and specified.
    EXPECT_EQ(Show(m_settings), "{cover-front={job-name=old}, copies=3}");
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

}  // namespace
}  // namespace orvane
