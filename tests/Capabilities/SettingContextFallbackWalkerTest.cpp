#include "orvane/Capabilities/SettingContextFallbackWalker.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/Printers.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

/// Short names for the features of long chains.
const std::map<tagFeatureEnum, std::string> kAliases = {
    {FEAT_FRONT_COVER, "K1"}, {FEAT_BACK_COVER, "K2"},     {FEAT_PAGE_INSERT, "K3"},
    {FEAT_MEDIA_COL, "K4"},   {FEAT_PAGE_EXCEPTION, "K5"},
};

/// "cover-front-context / media-col / media-color"; an item in brackets, a capability type after a colon.
std::string Show(const SettingIdentifier& path, bool useAliases = false) {
    std::string text;
    for (const SettingPathElement& element : path.GetElements()) {
        text += text.empty() ? "" : " / ";
        const auto alias = kAliases.find(element.feature);
        text +=
            useAliases && alias != kAliases.end() ? alias->second : FeatureId(element.feature).GetUniqueName().ToUtf8();
        text += element.HasItem() ? "[" + std::to_string(element.itemIndex) + "]" : "";
    }
    if (path.IsCapabilityIdentifier()) {
        text += ": " + CapabilityId::GetCapTypeDebugDisplayString(path.GetCapabilityType()).ToUtf8();
    }
    return text.empty() ? "job" : text;
}

/// A candidate with what the walker says about it: "~" for a rewritten form, "^" for one that has left a context
/// parent out.
std::string ShowWithFlags(const SettingIdentifier& path, const SettingContextFallbackWalker& walker) {
    return std::string(walker.IsPlainForm() ? "" : "~") + (walker.KeepsAllContextParents() ? "" : "^") + Show(path);
}

std::vector<std::string> Walk(const SettingIdentifier& path, bool alwaysReachJobLevel = true) {
    SettingContextFallbackWalker walker(path, alwaysReachJobLevel);
    std::vector<std::string> candidates;
    while (walker.HasMoreCandidates()) {
        const SettingIdentifier candidate = walker.GetNext();
        candidates.push_back(ShowWithFlags(candidate, walker));
    }
    return candidates;
}

/// Only the plain forms, which are the selections of context parents in their order.
std::vector<std::string> WalkSelections(const SettingIdentifier& path) {
    SettingContextFallbackWalker walker(path, true);
    std::vector<std::string> selections;
    while (walker.HasMoreCandidates()) {
        const SettingIdentifier candidate = walker.GetNext();
        if (walker.IsPlainForm()) {
            selections.push_back(Show(candidate, true));
        }
    }
    return selections;
}

TEST(SettingContextFallbackWalker, BeforeTheFirstCandidateItSpeaksOfThePathItself) {
    SettingContextFallbackWalker walker({FEAT_FRONT_COVER, FEAT_COPIES}, true);
    EXPECT_TRUE(walker.IsPlainForm());
    EXPECT_TRUE(walker.KeepsAllContextParents());
}

TEST(SettingContextFallbackWalker, APathWithoutContextParentsHasNoCandidates) {
    EXPECT_THAT(Walk({}), IsEmpty());
    EXPECT_THAT(Walk(FEAT_COPIES), IsEmpty());
    EXPECT_THAT(Walk({FEAT_COPIES, CAPTYPE_INT_RANGE}), IsEmpty());
}

TEST(SettingContextFallbackWalker, APathThatNestsAContextParentInItselfHasNoCandidates) {
    // A stock entry whose media hold a library of their own.
    const SettingIdentifier entryMedia(FEAT_STOCK_LIBRARY, 0, FEAT_MEDIA_COL);
    const SettingIdentifier nested(SettingIdentifier(entryMedia, FEAT_STOCK_LIBRARY, 0), FEAT_MEDIA_COL);
    EXPECT_THAT(Walk(SettingIdentifier(nested, FEAT_MEDIA_COLOR)), IsEmpty());
    EXPECT_THAT(Walk(SettingIdentifier(nested, CAPTYPE_SUPPORTED_FEATURES)), IsEmpty());
    EXPECT_THAT(Walk(SettingIdentifier(entryMedia, FEAT_MEDIA_COLOR)), Not(IsEmpty()));
}

TEST(SettingContextFallbackWalker, APathThatHoldsMoreContextParentsThanARealSettingCanHasNoCandidates) {
    const std::vector<tagFeatureEnum> chain = {
        FEAT_FRONT_COVER,           FEAT_BACK_COVER,   FEAT_BOOKLET_MAKING, FEAT_PROOF_PRINT,
        FEAT_FINISHINGS_COLLECTION, FEAT_TRIMMING_COL, FEAT_JOB_SHEETS_COL, FEAT_INTERLEAVED_SHEETS_COL,
        FEAT_WRAP_COVER_COL};
    ASSERT_EQ(chain.size(), SettingIdentifier::kMostContextParents + 1);
    SettingIdentifier deepest;
    for (std::size_t level = 0; level < SettingIdentifier::kMostContextParents; ++level) {
        deepest.PushFeature(chain[level]);
    }
    EXPECT_THAT(Walk(SettingIdentifier(deepest, FEAT_COPIES)), Not(IsEmpty()));
    const SettingIdentifier deeper = SettingIdentifier(deepest).PushFeature(chain.back());
    EXPECT_THAT(Walk(SettingIdentifier(deeper, FEAT_COPIES)), IsEmpty());
    EXPECT_THAT(Walk(SettingIdentifier(deeper, CAPTYPE_SUPPORTED_FEATURES)), IsEmpty());

    // The size of the medium of a sheet inserted into an exception page, as deep as real settings go.
    const SettingIdentifier insertedSheet(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), FEAT_PAGE_INSERT, 0);
    const SettingIdentifier size(insertedSheet, FEAT_MEDIA_COL, FEAT_MEDIA_SIZE);
    EXPECT_THAT(Walk(SettingIdentifier(size, FEAT_MEDIA_SIZE_X)), Not(IsEmpty()));
}

TEST(SettingContextFallbackWalker, OneContextParentGivesWayToItsTwinAndThenToTheJob) {
    struct Case {
        SettingIdentifier path;
        std::vector<std::string> candidates;
    };
    const Case cases[] = {
        {{FEAT_FRONT_COVER, FEAT_COPIES}, {"~cover-front-context / copies", "~^copies"}},
        // A context feature turns back into the feature that it is the context of.
        {{FEAT_FRONT_COVER_CONTEXT, FEAT_COPIES}, {"~cover-front / copies", "~^copies"}},
        // A rewritten element loses its item; the leaf keeps its own.
        {{FEAT_PAGE_EXCEPTION, 2, FEAT_COPIES}, {"~page-overrides-context / copies", "~^copies"}},
        {SettingIdentifier(FEAT_FRONT_COVER).PushFeature(FEAT_CUSTOM_SOURCE_SPACE, 3),
         {"~cover-front-context / custom-source-space[3]", "~^custom-source-space[3]"}},
        // The leaf of a capability loses its item, and every candidate names the same capability.
        {SettingIdentifier(CAPTYPE_SUPPORTED_VALUES,
                           SettingIdentifier(FEAT_FRONT_COVER).PushFeature(FEAT_CUSTOM_SOURCE_SPACE, 3).GetElements()),
         {"~cover-front-context / custom-source-space: CAPTYPE_SUPPORTED_VALUES",
          "~^custom-source-space: CAPTYPE_SUPPORTED_VALUES"}},
        // Members between the innermost context parent and the leaf take no part.
        {{FEAT_FRONT_COVER, FEAT_COPIES, FEAT_MEDIA_COLOR}, {"~cover-front-context / media-color", "~^media-color"}},
    };
    for (const Case& test : cases) {
        EXPECT_THAT(Walk(test.path), ElementsAreArray(test.candidates)) << Show(test.path);
    }
}

TEST(SettingContextFallbackWalker, AContextParentItselfEndsAtTheJobOnlyWhenAskedTo) {
    EXPECT_THAT(Walk(FEAT_FRONT_COVER, /*alwaysReachJobLevel=*/true), ElementsAre("~cover-front-context", "~^job"));
    EXPECT_THAT(Walk(FEAT_FRONT_COVER, /*alwaysReachJobLevel=*/false), ElementsAre("~cover-front-context"));
    // A collection is never looked for at the level of the job without being asked to.
    EXPECT_THAT(Walk({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}, false),
                ElementsAre("~page-overrides[0] / media-col-context", "~page-overrides-context / media-col",
                            "~page-overrides-context / media-col-context", "^page-overrides[0]",
                            "~^page-overrides-context", "^media-col", "~^media-col-context"));
    // Other settings are.
    EXPECT_THAT(Walk({FEAT_FRONT_COVER, FEAT_COPIES}, false), ElementsAre("~cover-front-context / copies", "~^copies"));
}

TEST(SettingContextFallbackWalker, EachSelectionComesPlainThenRewrittenThenWithContextFeaturesThroughout) {
    EXPECT_THAT(
        Walk({FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}),
        ElementsAre(
            // The plain form of all context parents is the path itself, which is left out.
            "~page-overrides[2] / media-col-context / media-color", "~page-overrides-context / media-col / media-color",
            "~page-overrides-context / media-col-context / media-color", "^page-overrides[2] / media-color",
            "~^page-overrides-context / media-color", "^media-col / media-color", "~^media-col-context / media-color",
            "~^media-color"));
}

TEST(SettingContextFallbackWalker, ContextFeaturesOnThePathAreRewrittenTowardsTheirParents) {
    EXPECT_THAT(Walk({FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}),
                ElementsAre("~cover-front / media-col-context / media-color", "~cover-front / media-col / media-color",
                            "~cover-front-context / media-col-context / media-color",
                            "^cover-front-context / media-color", "~^cover-front / media-color",
                            "^media-col / media-color", "~^media-col-context / media-color", "~^media-color"));
}

TEST(SettingContextFallbackWalker, ContextParentsAreLeftOutInAFixedOrder) {
    EXPECT_THAT(WalkSelections({FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_PAGE_INSERT, FEAT_COPIES}),
                ElementsAre("K1 / K2 / copies", "K1 / K3 / copies", "K1 / copies", "K2 / K3 / copies", "K2 / copies",
                            "K3 / copies"));
    EXPECT_THAT(
        WalkSelections({FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_PAGE_INSERT, FEAT_MEDIA_COL, FEAT_COPIES}),
        ElementsAre("K1 / K2 / K3 / copies", "K1 / K2 / K4 / copies", "K1 / K3 / K4 / copies", "K1 / K2 / copies",
                    "K1 / K3 / copies", "K1 / K4 / copies", "K1 / copies", "K2 / K3 / K4 / copies", "K2 / K3 / copies",
                    "K2 / K4 / copies", "K2 / copies", "K3 / K4 / copies", "K3 / copies", "K4 / copies"));
}

TEST(SettingContextFallbackWalker, FiveContextParentsAreAlsoWalkedByThrees) {
    const SettingIdentifier path = SettingIdentifier(
        SettingIdentifier(FEAT_FRONT_COVER, FEAT_BACK_COVER, FEAT_PAGE_INSERT, FEAT_MEDIA_COL, FEAT_PAGE_EXCEPTION),
        FEAT_COPIES);
    const std::vector<std::string> selections = WalkSelections(path);
    ASSERT_GE(selections.size(), 15u);
    EXPECT_THAT(
        std::vector(selections.begin(), selections.begin() + 15),
        ElementsAre("K1 / K2 / K3 / K4 / copies", "K1 / K2 / K3 / K5 / copies", "K1 / K2 / K4 / K5 / copies",
                    "K1 / K3 / K4 / K5 / copies", "K1 / K2 / K3 / copies", "K1 / K2 / K4 / copies",
                    "K1 / K3 / K4 / copies", "K1 / K2 / K5 / copies", "K1 / K3 / K5 / copies", "K1 / K4 / K5 / copies",
                    "K1 / K2 / copies", "K1 / K3 / copies", "K1 / K4 / copies", "K1 / K5 / copies", "K1 / copies"));
    EXPECT_EQ(selections[15], "K2 / K3 / K4 / K5 / copies");
}

}  // namespace
}  // namespace orvane
