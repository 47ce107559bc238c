/*
 * Checks a CapabilitiesManager by writing lists and values straight into its store and then asking
 * it questions. The constructor lays down a small tree of supported lists, which the tests extend
 * or overwrite. Many tests concern the answers that the manager keeps: they ask once so that an
 * answer is kept, change a list, and ask again, so that order has to stay as it is. Where a fresh
 * answer is needed for comparison, they ask with both cache flags off or have the manager forget
 * its answers first.
 */
#include "orvane/Capabilities/CapabilitiesManager.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Capabilities/CapabilitiesFixture.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An empty path, which stands for the job itself. A list written under it governs the first step
// of every other path.
const SettingIdentifier kJob;
constexpr std::int32_t kDotsPerInch = 3;
// The constructor gives this collection no list of its own, so questions about it or below it are
// answered from the lists of FEAT_MEDIA_COL until a test writes one here.
const SettingIdentifier kCoverMedia = {FEAT_FRONT_COVER, FEAT_MEDIA_COL};
// Supported through three lists in turn: the job's names the cover, the cover's names the media,
// and the list that holds for the cover's media names the colour.
const SettingIdentifier kCoverColor = {FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};

// Keeps the order of the ids, so that a comparison covers order as well as content. The names are
// not those of the enumerators: FEAT_MEDIA_WEIGHT comes out as "media-weight-metric".
std::vector<std::string> Names(const std::vector<FeatureId>& features) {
    std::vector<std::string> names;
    for (const FeatureId& feature : features) {
        names.push_back(feature.GetUniqueName().ToUtf8());
    }
    return names;
}

std::vector<std::string> Names(const SharedFeatureIdIndexedSets& sets) {
    std::vector<std::string> names;
    for (const SharedFeatureIdSet& set : sets) {
        for (const OrvSharedPtr<const FeatureId>& feature : set) {
            names.push_back(feature->GetUniqueName().ToUtf8());
        }
        // A bar closes each set, so that the division into sets is compared too. One set of two
        // features gives three entries, and an empty set still leaves its bar.
        names.push_back("|");
    }
    return names;
}

/// The job offers copies, a front cover and media; media come in colours and weights, the cover has media too.
class CapabilitiesManagerTest : public CapabilitiesFixture {
protected:
    // Support replaces the whole list of a collection. A test that calls it again for the same
    // collection has to repeat the entries that it still needs.
    CapabilitiesManagerTest() {
        Support(kJob, {FEAT_COPIES, FEAT_FRONT_COVER, FEAT_MEDIA_COL});
        Support(FEAT_FRONT_COVER, {FEAT_MEDIA_COL});
        Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT});
    }

    // Goes through the manager, so the result depends on whether the setting is supported and may
    // come from a more general context. A range that is not found shows as "none", not as 0-0.
    std::string Range(const SettingIdentifier& setting) {
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        return Capabilities().GetIntegerRange(setting, minimum, maximum) ? Show(minimum, maximum) : "none";
    }
    /// What the setting's own capability path holds.
    std::string StoredRange(const SettingIdentifier& setting) {
        // Reads the store past the manager. An inherited range therefore shows as "none" here,
        // while Range already reports it, until the manager has copied it down.
        std::int32_t minimum = 0;
        std::int32_t maximum = 0;
        const auto state = Stored().GetRangeValues(SettingIdentifier(setting, CAPTYPE_INT_RANGE), minimum, maximum);
        return state != Settings::SSET_NONEXISTENT ? Show(minimum, maximum) : "none";
    }
    static std::string Show(std::int32_t minimum, std::int32_t maximum) {
        return std::to_string(minimum) + "-" + std::to_string(maximum);
    }
};

// One missing step decides the whole path. FEAT_SIDES_IMAGED fails at once because the job's list
// lacks it, while the empty path has no step that could fail and so counts as supported.
TEST_F(CapabilitiesManagerTest, ASettingIsSupportedWhenEveryCollectionOnItsPathListsTheNextStep) {
    Support({FEAT_PAGE_EXCEPTION, 0}, {FEAT_COPIES});
    // Media that offer a cover of their own, which offers media in turn.
    Support(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT, FEAT_FRONT_COVER});
    const struct {
        SettingIdentifier setting;
        bool isSupported;
    } cases[] = {
        {kJob, true},
        {FEAT_COPIES, true},
        {FEAT_SIDES_IMAGED, false},
        {{FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, true},
        {{FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, false},
        // The cover has no list for its media, and takes that of the job's.
        {kCoverColor, true},
        // The job does not offer page exceptions, whatever their own list says.
        {{FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, false},
        {{FEAT_PAGE_EXCEPTION, 0}, false},
        // A context feature stands for the feature that it is the context of.
        {{FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL}, true},
        {{FEAT_MEDIA_CONTEXT, FEAT_MEDIA_WEIGHT}, true},
        // No real setting nests a collection in itself, whatever the lists say.
        {{FEAT_MEDIA_COL, FEAT_FRONT_COVER}, true},
        {{FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_FRONT_COVER}, false},
        {SettingIdentifier(kCoverMedia, FEAT_FRONT_COVER).PushFeature(FEAT_MEDIA_COL).PushFeature(FEAT_MEDIA_COLOR),
         false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Capabilities().IsSupported(test.setting), test.isSupported) << testing::PrintToString(test.setting);
        // With both flags off the manager neither uses a kept answer nor keeps the new one, so
        // this holds the answer above against the lists themselves.
        EXPECT_EQ(Capabilities().IsSupported(test.setting, false, false), test.isSupported)
            << testing::PrintToString(test.setting);
    }
}

// This overload takes the last step as a separate feature, and has to translate a context feature
// there as well as in the parent. With the job as parent, FEAT_FRONT_COVER_CONTEXT is looked up as
// the cover, which the job lists; the back cover is not listed, so its context is refused.
TEST_F(CapabilitiesManagerTest, AskedByParentAndFeatureAContextFeatureStandsForWhatItIsTheContextOf) {
    const struct {
        SettingIdentifier parent;
        tagFeatureEnum feature;
        bool isSupported;
    } cases[] = {
        {kJob, FEAT_FRONT_COVER_CONTEXT, true},
        {kJob, FEAT_BACK_COVER_CONTEXT, false},
        {FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL, true},
        {{FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL}, FEAT_MEDIA_COLOR, true},
        {{FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL}, FEAT_MEDIA_TYPE, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Capabilities().IsSupported(test.parent, test.feature, true, true), test.isSupported)
            << testing::PrintToString(test.parent) << " " << test.feature;
        EXPECT_EQ(Capabilities().IsSupported(test.parent, test.feature, false, false), test.isSupported)
            << testing::PrintToString(test.parent) << " " << test.feature;
    }
}

TEST_F(CapabilitiesManagerTest, NoSettingIsSupportedBelowTheDeepestNestingOfContextParents) {
    // Collections that are context parents, each offering the next, one more than a path may hold.
    const tagFeatureEnum chain[] = {
        FEAT_FRONT_COVER,           FEAT_BACK_COVER,   FEAT_BOOKLET_MAKING, FEAT_PROOF_PRINT,
        FEAT_FINISHINGS_COLLECTION, FEAT_TRIMMING_COL, FEAT_JOB_SHEETS_COL, FEAT_INTERLEAVED_SHEETS_COL,
        FEAT_WRAP_COVER_COL};
    // Nine collections against a limit of eight. Should the limit change, the test stops here,
    // because the chain would no longer go exactly one step beyond it.
    ASSERT_EQ(std::size(chain), SettingIdentifier::kMostContextParents + 1);
    SettingIdentifier path;
    Support(kJob, {chain[0]});
    for (std::size_t level = 0; level < std::size(chain); ++level) {
        path.PushFeature(chain[level]);
        // Every collection lists its successor, and the last one lists the copies, so that no step
        // is missing and only the depth can refuse a path. At level 7 the path holds eight
        // collections and is supported; at level 8 it holds nine and is not.
        Support(path, {level + 1 < std::size(chain) ? chain[level + 1] : FEAT_COPIES});
        EXPECT_EQ(Capabilities().IsSupported(path), level < SettingIdentifier::kMostContextParents)
            << testing::PrintToString(path);
    }
    // The list of the ninth collection does name the copies, but nothing below a path that is too
    // deep can be supported.
    EXPECT_FALSE(Capabilities().IsSupported(SettingIdentifier(path, FEAT_COPIES)));
}

TEST_F(CapabilitiesManagerTest, AnswersAreKeptUntilTheListsMayHaveChanged) {
    // Asking first makes the manager keep a yes. Without it there would be no old answer to tell
    // apart from a fresh one.
    ASSERT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
    // Empties the job's list without the manager noticing. From here on the kept answer and the
    // list disagree, so a yes can only be a kept one.
    SilentlyEmpty(SettingIdentifier(kJob, CAPTYPE_SUPPORTED_FEATURES));

    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES, false, false));
    // Asking without the cache did not fill it.
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));

    // Makes the manager forget its kept answers, so that the next question reaches the emptied
    // list.
    Capabilities().PrepareForListOfFeaturesChanges();
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES));
}

TEST_F(CapabilitiesManagerTest, FindingTheSupportedFeaturesInAMoreGeneralContextEmptiesTheCache) {
    ASSERT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
    // The outdated yes for the copies serves as a probe: as long as it lasts, the cache has not
    // been emptied.
    SilentlyEmpty(SettingIdentifier(kJob, CAPTYPE_SUPPORTED_FEATURES));

    // Found where they are stored, the lists leave the answers alone.
    EXPECT_THAT(Names(Capabilities().GetSupportedFeatures(FEAT_MEDIA_COL, false)),
                ElementsAre("media-color", "media-weight-metric", "|"));
    EXPECT_TRUE(Capabilities().IsSupported(FEAT_COPIES));

    // The cover's media have no list, so this read falls back to that of FEAT_MEDIA_COL. That
    // empties the whole cache, including the unrelated answer about the copies, which is then
    // worked out from the emptied list.
    EXPECT_THAT(Names(Capabilities().GetSupportedFeatures(kCoverMedia, false)),
                ElementsAre("media-color", "media-weight-metric", "|"));
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES));
}

TEST_F(CapabilitiesManagerTest, EveryReadThatFindsTheSupportedFeaturesInAMoreGeneralContextEmptiesTheCache) {
    // This read comes before the answer is kept, so that only the second one can end it. A manager
    // that emptied its cache just the first time it found the inherited list would fail below.
    ASSERT_THAT(Names(Capabilities().GetSupportedFeatures(kCoverMedia, false)),
                ElementsAre("media-color", "media-weight-metric", "|"));
    ASSERT_TRUE(Capabilities().IsSupported(FEAT_COPIES));
    SilentlyEmpty(SettingIdentifier(kJob, CAPTYPE_SUPPORTED_FEATURES));

    // The second read finds them there again.
    EXPECT_THAT(Names(Capabilities().GetSupportedFeatures(kCoverMedia, false)),
                ElementsAre("media-color", "media-weight-metric", "|"));
    EXPECT_FALSE(Capabilities().IsSupported(FEAT_COPIES));
}

TEST_F(CapabilitiesManagerTest, AnEmptyListWhereTheCollectionInheritedOneEndsTheKeptAnswers) {
    const SettingIdentifier coverMediaList(kCoverMedia, CAPTYPE_SUPPORTED_FEATURES);
    ASSERT_TRUE(Capabilities().IsSupported(kCoverColor));

    // The cover's media had no list and took the job's; an empty list of their own supports nothing.
    Stored().SetListOfFeatureValues(coverMediaList, std::vector<FeatureId>{});
    // Asked afresh first, to show that the empty list itself says no. As this leaves the cache
    // alone, the next line still tests whether the kept yes has gone.
    EXPECT_FALSE(Capabilities().IsSupported(kCoverColor, false, false));
    EXPECT_FALSE(Capabilities().IsSupported(kCoverColor));
}

TEST_F(CapabilitiesManagerTest, DeletingFromAListEndsTheKeptAnswers) {
    const SettingIdentifier mediaList(FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES);
    const SettingIdentifier color = {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};
    const SettingIdentifier weight = {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT};
    // Both answers have to be kept before the deletion. Otherwise the checks below would test the
    // lists and not whether the kept answers end.
    ASSERT_TRUE(Capabilities().IsSupported(color));
    ASSERT_TRUE(Capabilities().IsSupported(weight));

    // Item 0 is the colour, as the constructor listed it first. The weight remains as the only
    // item, so its answer must still be yes.
    Stored().DeleteValue(SettingIdentifier(mediaList).PushListOfValuesItemId(0));
    EXPECT_FALSE(Capabilities().IsSupported(color));
    EXPECT_TRUE(Capabilities().IsSupported(weight));

    Stored().DeleteAllValues(mediaList);
    EXPECT_FALSE(Capabilities().IsSupported(weight));
}

TEST_F(CapabilitiesManagerTest, WritingOneItemOfAListEndsTheKeptAnswers) {
    const SettingIdentifier mediaList(FEAT_MEDIA_COL, CAPTYPE_SUPPORTED_FEATURES);
    const SettingIdentifier color = {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};
    const SettingIdentifier type = {FEAT_MEDIA_COL, FEAT_MEDIA_TYPE};
    // The kept answer, then the one worked out afresh.
    const auto answers = [&](const SettingIdentifier& setting) {
        // A bool turns into 1 or 0 here, so "11" means that the kept and the fresh answer are both
        // yes, and "10" would be a kept yes that the lists no longer bear out.
        return std::to_string(Capabilities().IsSupported(setting)) +
               std::to_string(Capabilities().IsSupported(setting, false, false));
    };
    ASSERT_EQ(answers(color), "11");
    ASSERT_EQ(answers(type), "00");

    // Overwrites the colour in place, so that the list goes from colour and weight to type and
    // weight. A single write thus has to end a kept yes and a kept no at once.
    Stored().SetValue(SettingIdentifier(mediaList).PushListOfValuesItemId(0), OptionValue(FeatureId(FEAT_MEDIA_TYPE)));
    EXPECT_EQ(answers(color), "00");
    EXPECT_EQ(answers(type), "11");

    // An item beyond the end is appended.
    Stored().SetValue(SettingIdentifier(mediaList).PushListOfValuesItemId(2), OptionValue(FeatureId(FEAT_MEDIA_COLOR)));
    // The list now holds type, weight and colour: with items 0 and 1 taken, id 2 was the first
    // free place.
    EXPECT_EQ(answers(color), "11");
}

TEST_F(CapabilitiesManagerTest, EveryItemOfAListHasTheCapabilitiesOfTheFirstAndFollowsTheirChanges) {
    Support(kJob, {FEAT_PAGE_EXCEPTION});
    // Written without an item number, this list holds for every page exception, so items 0 and 3
    // both offer media.
    Support(FEAT_PAGE_EXCEPTION, {FEAT_MEDIA_COL});
    // The number pushed with FEAT_PAGE_EXCEPTION picks the item of the list; the media below it
    // belong to that one exception.
    const auto media = [](std::uint32_t item) {
        return SettingIdentifier().PushFeature(FEAT_PAGE_EXCEPTION, item).PushFeature(FEAT_MEDIA_COL);
    };
    const auto supports = [&](std::uint32_t item, tagFeatureEnum feature) {
        return Capabilities().IsSupported(SettingIdentifier(media(item), feature));
    };
    // Only item 0 is given a list for its media. Item 3 has none and is answered from that of the
    // first item.
    Support(media(0), {FEAT_MEDIA_COLOR});
    ASSERT_THAT(Names(Capabilities().GetSupportedFeatures(media(0), false)), ElementsAre("media-color", "|"));
    ASSERT_TRUE(supports(0, FEAT_MEDIA_COLOR));
    EXPECT_THAT(Names(Capabilities().GetSupportedFeatures(media(3), false)), ElementsAre("media-color", "|"));
    EXPECT_TRUE(supports(3, FEAT_MEDIA_COLOR));
    EXPECT_FALSE(supports(3, FEAT_MEDIA_WEIGHT));

    // Replaces the list of item 0 alone. What has been kept for item 3 must end too, although
    // nothing was written to its own path.
    Support(media(0), {FEAT_MEDIA_WEIGHT});
    for (const std::uint32_t item : {0U, 3U}) {
        EXPECT_THAT(Names(Capabilities().GetSupportedFeatures(media(item), false)),
                    ElementsAre("media-weight-metric", "|"));
        EXPECT_FALSE(supports(item, FEAT_MEDIA_COLOR));
        EXPECT_TRUE(supports(item, FEAT_MEDIA_WEIGHT));
    }
}

TEST_F(CapabilitiesManagerTest, TheKeptAnswersWhetherASettingIsRequiredOrTakesValuesOfTheUsersOwnFollowTheLists) {
    const SettingIdentifier required(FEAT_MEDIA_COL, FEAT_JOB, CAPTYPE_REQUIRED_FEATURES);
    const SettingIdentifier userDefinable(FEAT_MEDIA_COL, FEAT_JOB, CAPTYPE_USER_DEFINABLE);
    // Of the colour, the weight and the cover's colour in turn: R when required, U when the user may give a value of
    // their own.
    const auto answers = [&] {
        std::string text;
        for (const SettingIdentifier& setting : {SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR),
                                                 SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT), kCoverColor}) {
            text += text.empty() ? "" : " ";
            text += Capabilities().IsRequired(setting, true) ? "R" : "-";
            text += Capabilities().AreUserDefinedValuesSupported(setting) ? "U" : "-";
        }
        return text;
    };
    Require(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    AllowUserValues(FEAT_MEDIA_COL, {FEAT_MEDIA_WEIGHT});
    // The colour is required, the weight may take a value of the user's own, and the cover's
    // colour follows the general media lists, so the third pair equals the first.
    ASSERT_EQ(answers(), "R- -U R-");

    Stored().SetListOfFeatureValues(required, std::vector<FeatureId>{FEAT_MEDIA_WEIGHT});
    EXPECT_EQ(answers(), "-- RU --");
    // Merging adds the colour to the weight that is already there, which is why the weight keeps
    // its U.
    Stored().MergeListOfFeatureValues(userDefinable, std::vector<FeatureId>{FEAT_MEDIA_COLOR});
    EXPECT_EQ(answers(), "-U RU -U");
    // The weight was the only required feature, so nothing is required after this, and all three
    // pairs lose or lack their R.
    Stored().DeleteValue(SettingIdentifier(required).PushListOfValuesItemId(0));
    EXPECT_EQ(answers(), "-U -U -U");
    // The list holds nothing by now, so id 0 lies just past its end and the write adds the colour
    // instead of replacing an item.
    Stored().SetValue(SettingIdentifier(required).PushListOfValuesItemId(0), OptionValue(FeatureId(FEAT_MEDIA_COLOR)));
    EXPECT_EQ(answers(), "RU -U RU");
    Stored().DeleteAllValues(userDefinable);
    EXPECT_EQ(answers(), "R- -- R-");
    // The cover's media took the lists of media in general; an empty list of their own hides that one.
    Stored().SetListOfFeatureValues(SettingIdentifier(kCoverMedia, FEAT_JOB, CAPTYPE_REQUIRED_FEATURES),
                                    std::vector<FeatureId>{});
    // Only the cover's pair changes. The general media list still requires the colour where it is
    // asked about directly.
    EXPECT_EQ(answers(), "R- -- --");
}

TEST_F(CapabilitiesManagerTest, AListOfFeaturesCreatedByMarkingItSpecifiedEndsTheKeptAnswers) {
    Require(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    AllowUserValues(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    // Of the cover's colour: S when supported, R when required, U when the user may give a value of their own.
    const auto answers = [&] {
        // The first piece has to be a std::string, since + cannot join two plain string literals.
        return std::string(Capabilities().IsSupported(kCoverColor) ? "S" : "-") +
               (Capabilities().IsRequired(kCoverColor, true) ? "R" : "-") +
               (Capabilities().AreUserDefinedValuesSupported(kCoverColor) ? "U" : "-");
    };
    // The cover's media take each list of media in general until they have one of their own. Marked specified, a list
    // that was missing is there, empty.
    ASSERT_TRUE(Capabilities().IsSupported(kCoverColor));
    // No value is written here. The list comes into being through the mark alone, so a manager
    // that watched only for changed values would go on giving the old yes.
    Stored().SetIsSpecified(SettingIdentifier(kCoverMedia, CAPTYPE_SUPPORTED_FEATURES), true);
    EXPECT_FALSE(Capabilities().IsSupported(kCoverColor));

    // Gives the cover's media a list that names the colour again, so that the S stays while the
    // two other lists are tested one after the other.
    Support(kCoverMedia, {FEAT_MEDIA_COLOR});
    // Besides checking the start, this makes the manager keep all three answers, which the two
    // marks below have to end.
    ASSERT_EQ(answers(), "SRU");
    Stored().SetIsSpecified(SettingIdentifier(kCoverMedia, FEAT_JOB, CAPTYPE_REQUIRED_FEATURES), true);
    EXPECT_EQ(answers(), "S-U");
    Stored().SetIsSpecified(SettingIdentifier(kCoverMedia, FEAT_JOB, CAPTYPE_USER_DEFINABLE), true);
    EXPECT_EQ(answers(), "S--");
}

// A randomised comparison. For each of 60 seeds a new manager goes through 60 random changes, and
// after each one the answers that it gives from its cache must equal those that it gives once the
// cache has been emptied. No expected text is written down, because the manager is its own
// reference.
TEST_F(CapabilitiesManagerTest, KeptAnswersWhetherSettingsAreRequiredOrTakeTheUsersValuesAreThoseWorkedOutAfresh) {
    // The cover's media fall back to the lists of media in general where their own are missing, so
    // a change to one of these collections can alter the answers about another.
    const SettingIdentifier collections[] = {kJob, FEAT_MEDIA_COL, FEAT_FRONT_COVER, kCoverMedia};
    const tagFeatureEnum members[] = {FEAT_COPIES,      FEAT_MEDIA_COL,    FEAT_FRONT_COVER,
                                      FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT, FEAT_MEDIA_TYPE};
    const CapabilityTypeEnum lists[] = {CAPTYPE_SUPPORTED_FEATURES, CAPTYPE_REQUIRED_FEATURES, CAPTYPE_USER_DEFINABLE};
    const SettingIdentifier asked[] = {FEAT_COPIES,
                                       {FEAT_FRONT_COVER, FEAT_COPIES},
                                       {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
                                       {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT},
                                       {FEAT_MEDIA_COL, FEAT_MEDIA_TYPE},
                                       kCoverColor,
                                       {FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT},
                                       {FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE},
                                       {FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}};
    // R when required, U when the user may give a value of their own, and for a single choice O when it offers
    // options, which an unsupported setting never does, for each setting asked about: for a single choice twice, first
    // as a snapshot of its options reads them, from the answers kept until then, and then as `GetOptions` does.
    const auto answers = [&](const CapabilitiesManager& capabilities) {
        std::string text;
        for (const SettingIdentifier& setting : asked) {
            // A single choice adds six marks to the text, four here and two below. A setting of
            // any other syntax adds only the last two.
            if (FeatureId(setting.GetLeafFeatureEnum()).GetSyntax() == AVTE_OPTION) {
                // The snapshot has to come before the separate questions. These may fill the cache
                // with fresh answers, and an outdated one that the snapshot would have used could
                // then go unnoticed.
                const CapabilitiesManager::OptionAnswers snapshot = capabilities.AnswerForOptionSnapshot(setting);
                text += snapshot.isRequired ? "R" : "-";
                text += snapshot.userDefinedValues ? "U" : "-";
                text += snapshot.options.GetSize() > 0 ? "O" : "-";
                text += capabilities.GetOptions(setting).GetSize() > 0 ? "O" : "-";
            }
            text += capabilities.IsRequired(setting, true) ? "R" : "-";
            text += capabilities.AreUserDefinedValuesSupported(setting) ? "U " : "- ";
        }
        return text;
    };
    // Supported lists sit directly under their collection, the two other kinds under FEAT_JOB
    // below it. These are the paths that Support, Require and AllowUserValues of the fixture write
    // to.
    const auto listPath = [](const SettingIdentifier& collection, CapabilityTypeEnum type) {
        return type == CAPTYPE_SUPPORTED_FEATURES ? SettingIdentifier(collection, type)
                                                  : SettingIdentifier(collection, FEAT_JOB, type);
    };

    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each seed gets its own manager, so that no list and no kept answer carries over from the
        // seed before.
        CapabilitiesManager capabilities{Host(), DM_MODE_DOC_AND_DEVICE, false, m_changes, m_events};
        Settings& stored = capabilities.GetCapabilitiesSettingsRef();
        // Every collection starts out with all six members listed, even in nestings that can never
        // be supported, so that the random steps have lists to shrink as well as to extend.
        for (const SettingIdentifier& collection : collections) {
            stored.SetListOfFeatureValues(listPath(collection, CAPTYPE_SUPPORTED_FEATURES),
                                          std::vector<FeatureId>(std::begin(members), std::end(members)));
        }
        // The covers' media take these from media in general.
        stored.SetListOfOptionValues(SettingIdentifier({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, CAPTYPE_SUPPORTED_VALUES),
                                     {VAL_MEDIA_COLOR_WHITE, VAL_MEDIA_COLOR_BLUE});
        stored.SetListOfOptionValues(SettingIdentifier({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, CAPTYPE_SUPPORTED_VALUES),
                                     {VAL_MEDIA_TYPE_BOND});
        // The same seed yields the same sequence of numbers, so the seed and step shown with a
        // failure are enough to go through the same changes again with the same build.
        std::mt19937 random(seed);
        // Draws from 0 to count - 1. The count must not be zero, as the remainder would then be
        // undefined, and the calls below see to that.
        const auto pick = [&](std::size_t count) { return static_cast<std::uint32_t>(random() % count); };
        const auto someMembers = [&] {
            std::vector<FeatureId> chosen;
            for (const tagFeatureEnum member : members) {
                // Lets in about one member in three, in the order of the array. The result may
                // well be empty.
                if (pick(3) == 0) {
                    chosen.emplace_back(member);
                }
            }
            return chosen;
        };
        // At most one saved state exists at a time. While the pointer is null, the next operation
        // 10 saves the lists; otherwise it brings them back and clears the pointer, so that saving
        // and restoring alternate.
        std::unique_ptr<Settings> saved;
        AttributeBytesRawList savedList;
        for (int step = 0; step < 60; ++step) {
            const SettingIdentifier& collection = collections[pick(std::size(collections))];
            const SettingIdentifier list = listPath(collection, lists[pick(std::size(lists))]);
            Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
            std::vector<FeatureId> features;
            // Looks at the list as it is before the change. The number of its features bounds the
            // item ids drawn below, and its state tells whether there is a list to delete at all.
            stored.GetListOfFeatureValues(list, state).GetVectorOfFeatures(features);
            const std::uint32_t operation = pick(12);
            switch (operation) {
                case 0: stored.SetListOfFeatureValues(list, someMembers()); break;
                case 1: stored.MergeListOfFeatureValues(list, someMembers()); break;
                case 2: stored.SetListOfFeatureValues(list, std::vector<FeatureId>{}); break;
                case 3:
                    // A list without items has nothing to delete, and pick must not be handed a
                    // count of zero.
                    if (!features.empty()) {
                        stored.DeleteValue(SettingIdentifier(list).PushListOfValuesItemId(pick(features.size())));
                    }
                    break;
                case 4:
                    if (state != Settings::SSET_NONEXISTENT) {
                        stored.DeleteAllValues(list);
                    }
                    break;
                case 5:
                    // The added 1 lets the draw reach the place just past the end. With two items,
                    // ids 0 and 1 overwrite and id 2 appends; with none, id 0 creates the first.
                    stored.SetValue(SettingIdentifier(list).PushListOfValuesItemId(pick(features.size() + 1)),
                                    OptionValue(FeatureId(members[pick(std::size(members))])));
                    break;
                // Drawing true for a missing list creates it, empty, and so can cut a collection
                // off from the list that it inherited.
                case 6: stored.SetIsSpecified(list, pick(2) == 0); break;
                case 7:
                    // Operations 7 to 9 go through the manager's own methods and not through the
                    // store. The kept answers must follow the lists just the same.
                    capabilities.AddListOfFeaturesRequiredCapability(collection, someMembers(), pick(2) == 0);
                    break;
                case 8:
                    capabilities.AddListOfFeaturesSupportingUserDefinedValuesCapability(collection, someMembers(),
                                                                                        pick(2) == 0);
                    break;
                case 9:
                    capabilities.RemoveFeatureCapability(
                        SettingIdentifier(collection, members[pick(std::size(members))]));
                    break;
                case 10:
                    // The lists as they are now come back later, by a copy or from a binary list.
                    if (saved == nullptr) {
                        // The copy and the binary list are taken at the same moment, so the later
                        // restore can use either of them and bring back the same lists.
                        saved = std::make_unique<Settings>(stored);
                        savedList =
                            capabilities
                                .GetAttributeBytesListTranslator(stored.GetSettingsContext().CreateAllFeaturesFilter())
                                ->ExportSettings(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER);
                    } else if (pick(2) == 0) {
                        // Assigning the store replaces its whole contents in one go. None of the
                        // writers used by the other operations is called here, yet the kept
                        // answers must end.
                        stored = *saved;
                        saved.reset();
                    } else {
                        capabilities
                            .GetAttributeBytesListTranslator(stored.GetSettingsContext().CreateAllFeaturesFilter())
                            ->ImportSettings(savedList, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                                             pick(2) == 0 ? AttributeTranslator::E_ACTION_REPLACE
                                                          : AttributeTranslator::E_ACTION_MERGE);
                        saved.reset();
                    }
                    break;
                // Only a draw of 11 gets here. Afterwards capabilities found in a more general
                // context are copied down into the store, so the later steps also cover a manager
                // in that state.
                default: capabilities.SetCapabilitiesInitializationComplete(); break;
            }
            // The operation number is the case label above, or 11 for the default, so a failure
            // shows which kind of change left an outdated answer behind.
            SCOPED_TRACE("step " + std::to_string(step) + ", operation " + std::to_string(operation) + " on " +
                         list.GetDumpDisplayString().ToUtf8());
            // Once the manager has forgotten every answer, it works each out afresh.
            const std::string kept = answers(capabilities);
            capabilities.PrepareForListOfFeaturesChanges();
            // The second round of questions also fills the cache again, so that the change of the
            // next step meets kept answers that it has to end.
            ASSERT_EQ(kept, answers(capabilities));
        }
    }
}

TEST_F(CapabilitiesManagerTest, WithoutTheProductTheDataModelIsForAClassDriver) {
    EXPECT_TRUE(Capabilities().IsDatamodelForClassDriver());
    // The list from the constructor lacks FEAT_PRINTER_PRODUCT_NAME. Naming it in the job's list
    // is what turns the answer to no.
    Support(kJob, {FEAT_COPIES, FEAT_PRINTER_PRODUCT_NAME});
    EXPECT_FALSE(Capabilities().IsDatamodelForClassDriver());
}

TEST_F(CapabilitiesManagerTest, EachKindOfValueCapabilityIsReadWhereItIsStored) {
    // The job has to list every feature read below, because what is stored for an unsupported
    // setting is not handed out.
    Support(kJob, {FEAT_COPIES, FEAT_MEDIA_COL, FEAT_PRINTER_RESOLUTION, FEAT_FORM_X_IMAGE_SHIFT, FEAT_JOB_NAME});
    const SettingIdentifier color = {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};
    const SettingIdentifier weight = {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT};
    // Given with the larger number first. It must come back in order, as 1-999.
    SetRange(FEAT_COPIES, 999, 1);
    Stored().SetListOfOptionValues(SettingIdentifier(color, CAPTYPE_SUPPORTED_VALUES),
                                   {VAL_MEDIA_COLOR_WHITE, VAL_MEDIA_COLOR_BLUE});
    // Weights keep several ranges under CAPTYPE_LIST_OF_RANGES, whereas the copies have a single
    // one under CAPTYPE_INT_RANGE. A range stored under the one type is not found by asking for
    // the other.
    Stored().SetListOfRangeValues(SettingIdentifier(weight, CAPTYPE_LIST_OF_RANGES), {{60, 90}, {200, 300}});
    Stored().SetListOfResolutionValues(SettingIdentifier(FEAT_PRINTER_RESOLUTION, CAPTYPE_SUPPORTED_VALUES),
                                       {Resolution(600, 600, kDotsPerInch)});
    Stored().SetDimensionRangeValues(SettingIdentifier(FEAT_FORM_X_IMAGE_SHIFT, CAPTYPE_DIMENSION_RANGE),
                                     Dimension(-5, Dimension::kMillimetres), Dimension(5, Dimension::kMillimetres));
    Stored().SetStringValue(SettingIdentifier(FEAT_JOB_NAME, CAPTYPE_SUPPORTED_CHARS), L"abc");
    Stored().SetBooleanValue(SettingIdentifier(FEAT_JOB_NAME, CAPTYPE_IS_SUPPORTED), true);

    EXPECT_EQ(Range(FEAT_COPIES), "1-999");
    std::vector<ValueId> options;
    EXPECT_TRUE(Capabilities().GetOptions(color, options));
    EXPECT_THAT(options, ElementsAre(VAL_MEDIA_COLOR_WHITE, VAL_MEDIA_COLOR_BLUE));
    std::vector<RangeOfInteger> ranges;
    EXPECT_TRUE(Capabilities().GetListOfRanges(weight, ranges));
    EXPECT_THAT(ranges, ElementsAre(RangeOfInteger(60, 90), RangeOfInteger(200, 300)));
    std::vector<Resolution> resolutions;
    EXPECT_TRUE(Capabilities().GetResolutions(FEAT_PRINTER_RESOLUTION, resolutions));
    EXPECT_EQ(resolutions.size(), 1u);
    Dimension minimum;
    Dimension maximum;
    EXPECT_TRUE(Capabilities().GetDimensionRange(FEAT_FORM_X_IMAGE_SHIFT, minimum, maximum));
    EXPECT_EQ(minimum, Dimension(-5, Dimension::kMillimetres));
    bool found = false;
    EXPECT_EQ(Capabilities().GetSupportedCharacters(FEAT_JOB_NAME, &found), L"abc");
    EXPECT_TRUE(found);
    // Set back to false, so that the true expected below can only come from the next call and not
    // from the one before.
    found = false;
    EXPECT_TRUE(Capabilities().GetIsSupportedCapabilityValue_ThisIsNotATestForIsSupported(FEAT_JOB_NAME, &found));
    EXPECT_TRUE(found);
}

TEST_F(CapabilitiesManagerTest, MissingCapabilitiesAreAnswersAndLeaveNothingBehind) {
    Support(kJob, {FEAT_COPIES, FEAT_MEDIA_COL, FEAT_PRINTER_RESOLUTION});
    // Stored for a setting that the printer does not offer.
    SetRange({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, 1, 10);
    // The list of media names the colour and the weight but not the type, so the range stored for
    // the type stays hidden.
    EXPECT_EQ(Range({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}), "none");
    // Media weights have no range of their own, only lists of ranges.
    EXPECT_EQ(Range({FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}), "none");

    // Filled beforehand to show that a failed read empties the vector, so that a caller who
    // ignores the result does not go on with old entries.
    std::vector<RangeOfInteger> ranges = {{1, 2}};
    EXPECT_FALSE(Capabilities().GetListOfRanges({FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT}, ranges));
    EXPECT_THAT(ranges, IsEmpty());
    std::vector<Resolution> resolutions = {Resolution(300, 300, kDotsPerInch)};
    EXPECT_FALSE(Capabilities().GetResolutions(FEAT_PRINTER_RESOLUTION, resolutions));
    EXPECT_THAT(resolutions, IsEmpty());
    // Starts as true, so the call has to write false itself when it finds no options. The colour
    // is supported here; only its list of values is missing.
    bool found = true;
    EXPECT_EQ(Capabilities().GetOptions({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, &found).GetSize(), 0u);
    EXPECT_FALSE(found);
}

TEST_F(CapabilitiesManagerTest, ACapabilityOfAMoreGeneralContextIsCopiedDownOnceTheCapabilitiesAreComplete) {
    const SettingIdentifier coverCopies = {FEAT_FRONT_COVER, FEAT_COPIES};
    Support(FEAT_FRONT_COVER, {FEAT_MEDIA_COL, FEAT_COPIES});
    SetRange(FEAT_COPIES, 1, 99);

    EXPECT_EQ(Range(coverCopies), "1-99");
    // The question above was answered from the job's range without writing anything at the cover.
    // Until completion, asking must not change the store in this way.
    EXPECT_EQ(StoredRange(coverCopies), "none");

    Capabilities().SetCapabilitiesInitializationComplete();
    // Asked before the store is looked at, so the copy may be made either on completion or by this
    // read. The test holds in both cases.
    EXPECT_EQ(Range(coverCopies), "1-99");
    EXPECT_EQ(StoredRange(coverCopies), "1-99");
    // From now on the cover keeps its own.
    SetRange(FEAT_COPIES, 1, 5);
    // The job says 1-5 by now, but the copy stored at the cover is found first and hides it.
    EXPECT_EQ(Range(coverCopies), "1-99");
}

TEST_F(CapabilitiesManagerTest, OptionsOfAMoreGeneralContextAreNotTheContextsOwn) {
    Stored().SetListOfOptionValues(SettingIdentifier({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, CAPTYPE_SUPPORTED_VALUES),
                                   {VAL_MEDIA_COLOR_BLUE});
    std::vector<ValueId> options;
    EXPECT_TRUE(Capabilities().GetOptions(kCoverColor, options));
    EXPECT_THAT(options, ElementsAre(VAL_MEDIA_COLOR_BLUE));
    // The vector still holds blue from the call before, so its being empty afterwards is the work
    // of this call. Only the cover's own path is searched, and nothing is stored there.
    EXPECT_FALSE(Capabilities().GetOptionsFromSpecificContextWithoutInheritance(kCoverColor, options));
    EXPECT_THAT(options, IsEmpty());
}

TEST_F(CapabilitiesManagerTest, ASettingIsRequiredByItsPolicyOrElseByItsCollectionsList) {
    Support(kJob, {FEAT_COPIES, FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_PAGE_EXCEPTION,
                   FEAT_ORIENTATION_FOR_SUBSEQUENT_180_ROTATION});
    // The list names the page exception and leaves out the orientation, the opposite of what their
    // policies say. A manager that went by the list alone would fail both rows.
    Require(kJob, {FEAT_COPIES, FEAT_PAGE_EXCEPTION});
    const struct {
        SettingIdentifier setting;
        bool isRequired;
    } cases[] = {
        {kJob, true},
        // Always required, listed or not.
        {FEAT_ORIENTATION_FOR_SUBSEQUENT_180_ROTATION, true},
        // Never required, even when listed.
        {FEAT_PAGE_EXCEPTION, false},
        // Required where listed.
        {FEAT_COPIES, true},
        {FEAT_MEDIA_COL, false},
        // The cover has no list of its own, and takes that of the job's.
        {{FEAT_FRONT_COVER, FEAT_COPIES}, true},
        {{FEAT_FRONT_COVER_CONTEXT, FEAT_COPIES}, true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Capabilities().IsRequired(test.setting, true), test.isRequired)
            << testing::PrintToString(test.setting);
        // Both ways of asking have to agree on every row, including the empty path and the path
        // through a context feature.
        EXPECT_EQ(Capabilities().IsRequiredFeature(test.setting), test.isRequired)
            << testing::PrintToString(test.setting);
    }
}

TEST_F(CapabilitiesManagerTest, AnInheritedRequiredListCountsOnlyForWhatTheCollectionSupports) {
    Support(kJob, {FEAT_COPIES, FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_PAGE_EXCEPTION});
    Support(FEAT_FRONT_COVER, {FEAT_COPIES, FEAT_MEDIA_COL});
    Support({FEAT_PAGE_EXCEPTION, 0}, {FEAT_MEDIA_COL});
    Require(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT});
    Support(kCoverMedia, {FEAT_MEDIA_COLOR});
    // These media support the type alone, and the general list requires only colour and weight.
    // The two have nothing in common, so the inherited list does not apply here.
    Support({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}, {FEAT_MEDIA_TYPE});
    // Returns the required list that holds for a collection, be it its own or an inherited one, as
    // names.
    const auto required = [&](const SettingIdentifier& collection) {
        std::vector<FeatureId> features;
        Capabilities().GetFeaturesSpecificallyRequired(collection).GetVectorOfFeatures(features);
        return Names(features);
    };

    const SettingIdentifier coverWeight(kCoverMedia, FEAT_MEDIA_WEIGHT);
    EXPECT_THAT(required(kCoverMedia), ElementsAre("media-color", "media-weight-metric"));
    EXPECT_TRUE(Capabilities().IsRequired(kCoverColor, true));
    // The cover's media do not support the weight. Until completion the inherited list still
    // applies whole, because they support at least one of its features, the colour.
    EXPECT_TRUE(Capabilities().IsRequired(coverWeight, true));
    // A context that supports nothing of the collection's has nothing to say about it.
    EXPECT_THAT(required({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}), IsEmpty());

    // Copied down, the list keeps only what the collection supports.
    Capabilities().SetCapabilitiesInitializationComplete();
    // The copy for the cover's media leaves the weight out, as their supported list names only the
    // colour, and it now hides the general list. The answer given a few lines above therefore
    // turns round.
    EXPECT_FALSE(Capabilities().IsRequired(coverWeight, true));
    EXPECT_THAT(required(kCoverMedia), ElementsAre("media-color"));
    // The filter applies to the copy only. The list that it was made from keeps both entries.
    EXPECT_THAT(required(FEAT_MEDIA_COL), ElementsAre("media-color", "media-weight-metric"));
}

TEST_F(CapabilitiesManagerTest, UserDefinedValuesAreAllowedByTheListOfTheCollection) {
    AllowUserValues(kJob, {FEAT_COPIES});
    AllowUserValues(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    EXPECT_TRUE(Capabilities().AreUserDefinedValuesSupported(FEAT_COPIES));
    // A list governs the members of its collection and not the collection itself. For
    // FEAT_MEDIA_COL to be allowed, the job's list would have to name it.
    EXPECT_FALSE(Capabilities().AreUserDefinedValuesSupported(FEAT_MEDIA_COL));
    // The cover's media have no such list, so the one for media in general decides.
    EXPECT_TRUE(Capabilities().AreUserDefinedValuesSupported(kCoverColor));
    // No collection contains the job, so no list could name it and the answer is no. IsSupported
    // and IsRequired, by contrast, say yes for the empty path.
    EXPECT_FALSE(Capabilities().AreUserDefinedValuesSupported(kJob));
}

TEST_F(CapabilitiesManagerTest, TheRequiredMembersOfACollectionComeInTheOrderOfItsSupportedList) {
    // Always required, never required, and two that may be.
    Support(kJob, {FEAT_ORIENTATION_FOR_SUBSEQUENT_180_ROTATION, FEAT_PAGE_EXCEPTION, FEAT_COPIES, FEAT_MEDIA_COL});
    Require(kJob, {FEAT_MEDIA_COL, FEAT_PAGE_EXCEPTION});
    std::vector<FeatureId> required;
    const auto found = Capabilities().GetRequiredFeaturesForThisParentOnly(kJob);
    for (const OrvSharedPtr<const FeatureId>& feature : *found) {
        required.push_back(*feature);
    }
    // The copies drop out because nothing requires them, and the page exception because its policy
    // outweighs the list. The orientation is there without being listed as required.
    EXPECT_THAT(Names(required), ElementsAre("media-col", "qdrv-orientation-for-subsequent-180-rotation"));
}

TEST_F(CapabilitiesManagerTest, ACollectionThatTheCapabilitiesDoNotDescribeSupportsAndRequiresNothing) {
    const SettingIdentifier context(FEAT_JOB_OBJECT_ATTRIBUTES_CONTEXT);
    EXPECT_TRUE(Capabilities().GetSupportedFeatures(context, false).AreAllEmpty());
    // The result is dereferenced unchecked, so for an unknown collection the manager has to return
    // an empty set and not a null pointer.
    EXPECT_TRUE(Capabilities().GetRequiredFeaturesForThisParentOnly(context)->empty());
}

TEST_F(CapabilitiesManagerTest, ARequiredSettingIsReadOnlyWhenItsCapabilitiesLeaveNoChoice) {
    const SettingIdentifier color = {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};
    const SettingIdentifier weight = {FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT};
    // A setting must be required before a lack of choice makes it read-only. These two lists make
    // all three settings required, so that the answers below depend on their capabilities.
    Require(kJob, {FEAT_COPIES});
    Require(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR, FEAT_MEDIA_WEIGHT});
    const auto options = [&](std::vector<ValueId> values) {
        Stored().SetListOfOptionValues(SettingIdentifier(color, CAPTYPE_SUPPORTED_VALUES), values);
    };
    const auto weights = [&](std::vector<RangeOfInteger> ranges) {
        Stored().SetListOfRangeValues(SettingIdentifier(weight, CAPTYPE_LIST_OF_RANGES), ranges);
    };

    // Without any capability there is no choice.
    EXPECT_TRUE(Capabilities().IsReadOnly(FEAT_COPIES));
    EXPECT_TRUE(Capabilities().IsReadOnly(weight));
    // A range whose ends are equal holds a single value, which leaves nothing to choose.
    SetRange(FEAT_COPIES, 1, 1);
    EXPECT_TRUE(Capabilities().IsReadOnly(FEAT_COPIES));
    SetRange(FEAT_COPIES, 1, 99);
    EXPECT_FALSE(Capabilities().IsReadOnly(FEAT_COPIES));

    weights({{80, 80}});
    EXPECT_TRUE(Capabilities().IsReadOnly(weight));
    weights({{60, 300}});
    EXPECT_FALSE(Capabilities().IsReadOnly(weight));
    // Each range holds just one value, but together they offer two, 80 and 90, and that is a
    // choice.
    weights({{80, 80}, {90, 90}});
    EXPECT_FALSE(Capabilities().IsReadOnly(weight));

    options({VAL_MEDIA_COLOR_BLUE});
    EXPECT_TRUE(Capabilities().IsReadOnly(color));
    options({VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_WHITE});
    EXPECT_FALSE(Capabilities().IsReadOnly(color));
    options({VAL_MEDIA_COLOR_BLUE});
    // There is still only one option, but the user may now give another value, so the setting is
    // no longer fixed.
    AllowUserValues(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    EXPECT_FALSE(Capabilities().IsReadOnly(color));

    // A setting that need not have a value can always be left out.
    Require(FEAT_MEDIA_COL, {});
    EXPECT_FALSE(Capabilities().IsReadOnly(weight));
}

TEST_F(CapabilitiesManagerTest, AnOptionSnapshotIsAnsweredAsEachQuestionWouldAnswerIt) {
    Support(kJob, {FEAT_COPIES, FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_SIDES_IMAGED});
    Require(kJob, {FEAT_SIDES_IMAGED});
    AllowUserValues(FEAT_MEDIA_COL, {FEAT_MEDIA_COLOR});
    Capabilities().AddOptionsCapability(FEAT_SIDES_IMAGED, {VAL_SIDES_ONE_SIDED}, /*merge=*/false);
    Capabilities().AddOptionsCapability({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, {VAL_MEDIA_COLOR_WHITE}, /*merge=*/false);
    // Turns a set of answers into text, so that a single comparison covers all of them and a
    // failure shows which one differs. Options are compared by their number, not by their values.
    const auto show = [](bool isRequired, bool isReadOnly, bool userDefinedValues, std::uint64_t options) {
        return std::string(isRequired ? "required " : "") + (isReadOnly ? "read-only " : "") +
               (userDefinedValues ? "user-defined " : "") + std::to_string(options) + " options";
    };
    // Plain paths of each policy, a status feature, and a path through a context feature.
    const SettingIdentifier settings[] = {
        FEAT_SIDES_IMAGED,
        FEAT_FINISHINGS,
        FEAT_DRIVER_BASEKIT,
        {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
        kCoverColor,
        FEAT_ALERT_SEVERITY_LEVEL,
        {FEAT_FRONT_COVER_CONTEXT, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
    };
    // The mode and the read-only flag also bear on the answers, so the same settings are put to a
    // manager for documents alone and to one that is read-only as a whole.
    CapabilitiesManager document(Services(), DM_MODE_DOCUMENT, false, m_changes, m_events);
    CapabilitiesManager readOnly(Services(), DM_MODE_DOC_AND_DEVICE, /*isReadOnly=*/true, m_changes, m_events);
    for (const CapabilitiesManager* capabilities : {&Capabilities(), &document, &readOnly}) {
        for (const SettingIdentifier& setting : settings) {
            SCOPED_TRACE(setting.GetDumpDisplayString().ToUtf8());
            const CapabilitiesManager::OptionAnswers answers = capabilities->AnswerForOptionSnapshot(setting);
            EXPECT_EQ(
                show(answers.isRequired, answers.isReadOnly, answers.userDefinedValues, answers.options.GetSize()),
                show(capabilities->IsRequired(setting), capabilities->IsReadOnly(setting),
                     capabilities->AreUserDefinedValuesSupported(setting),
                     capabilities->GetOptions(setting, nullptr).GetSize()));
        }
    }
    // The comparison above would also hold if both sides were mistaken in the same way, so two
    // answers are spelled out in full. The sides are required by the job's list and have one
    // option and no values of the user's own, which makes them read-only.
    const CapabilitiesManager::OptionAnswers sides = Capabilities().AnswerForOptionSnapshot(FEAT_SIDES_IMAGED);
    EXPECT_EQ(show(sides.isRequired, sides.isReadOnly, sides.userDefinedValues, sides.options.GetSize()),
              "required read-only 1 options");
    // The cover's colour takes both its option and the permission for the user's own values from
    // media in general. It is not required, so having a single option does not make it read-only.
    const CapabilitiesManager::OptionAnswers color = Capabilities().AnswerForOptionSnapshot(kCoverColor);
    EXPECT_EQ(show(color.isRequired, color.isReadOnly, color.userDefinedValues, color.options.GetSize()),
              "user-defined 1 options");
}

TEST_F(CapabilitiesManagerTest, WhatTheModeOrTheFeatureKeepsFromTheUserIsReadOnly) {
    // This manager is not read-only and its mode covers both documents and devices, so it is the
    // feature itself that keeps the product name from the user.
    EXPECT_TRUE(Capabilities().IsReadOnly(FEAT_PRINTER_PRODUCT_NAME));
    EXPECT_FALSE(Capabilities().IsReadOnly(FEAT_MEDIA_COL));

    // The flag overrides the mode and the feature: the media, which could be changed in the
    // manager above, become read-only, and so does the job as a whole.
    CapabilitiesManager readOnly(Services(), DM_MODE_DOC_AND_DEVICE, /*isReadOnly=*/true, m_changes, m_events);
    EXPECT_TRUE(readOnly.IsReadOnly(FEAT_MEDIA_COL));
    EXPECT_TRUE(readOnly.IsReadOnly(kJob));

    // Copies belong to documents, the installed options to the device.
    CapabilitiesManager document(Services(), DM_MODE_DOCUMENT, false, m_changes, m_events);
    EXPECT_FALSE(document.IsReadOnly(FEAT_COPIES));
    EXPECT_TRUE(document.IsReadOnly(FEAT_DEV_INSTALLABLE_OPTIONS_ACTUAL_COL));
    // The reverse of the document mode: what the one may change is read-only in the other. A
    // manager for both, like that of the fixture, does not shut out either group.
    CapabilitiesManager device(Services(), DM_MODE_DEVICE, false, m_changes, m_events);
    EXPECT_TRUE(device.IsReadOnly(FEAT_COPIES));
    EXPECT_FALSE(device.IsReadOnly(FEAT_DEV_INSTALLABLE_OPTIONS_ACTUAL_COL));
}

TEST_F(CapabilitiesManagerTest, AListInTheCollectionRestrictsWhatAPrintedJobTicketHolds) {
    // No printed list has been written so far, and a missing list restricts nothing. Asking now
    // also makes the manager keep a yes for the checks below to overturn.
    EXPECT_TRUE(Capabilities().IsPrintedInJotif(FEAT_COPIES));
    EXPECT_TRUE(Capabilities().IsPrintedInJotif(kCoverColor));

    // What is printed is the supported list of FEAT_PRINT_JOTIF below a collection. Here it sits
    // directly under the job and so governs the first step of each path.
    Stored().SetListOfFeatureValues(SettingIdentifier(SettingIdentifier(FEAT_PRINT_JOTIF), CAPTYPE_SUPPORTED_FEATURES),
                                    std::vector<FeatureId>{FEAT_MEDIA_COL});
    EXPECT_FALSE(Capabilities().IsPrintedInJotif(FEAT_COPIES));
    EXPECT_TRUE(Capabilities().IsPrintedInJotif({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}));
    // Below an unprinted collection nothing is printed.
    EXPECT_FALSE(Capabilities().IsPrintedInJotif(kCoverColor));
    // Nor is what never takes part in a job ticket.
    EXPECT_FALSE(Capabilities().IsPrintedInJotif(FEAT_PRINTER_PRODUCT_NAME));

    // An empty list, where the collection had none, prints nothing of it.
    EXPECT_TRUE(Capabilities().IsPrintedInJotif({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}));
    // This list sits below FEAT_MEDIA_COL and governs only the members of media. The job's list
    // still names the media, so the first step passes and it is the empty list that stops the
    // type.
    Stored().SetListOfFeatureValues(
        SettingIdentifier(SettingIdentifier(FEAT_MEDIA_COL, FEAT_PRINT_JOTIF), CAPTYPE_SUPPORTED_FEATURES),
        std::vector<FeatureId>{});
    EXPECT_FALSE(Capabilities().IsPrintedInJotif({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}));
}

TEST_F(CapabilitiesManagerTest, DeletingOrImportingAPrintedListEndsTheKeptAnswers) {
    const SettingIdentifier printed(SettingIdentifier(FEAT_PRINT_JOTIF), CAPTYPE_SUPPORTED_FEATURES);
    const SettingIdentifier color = {FEAT_MEDIA_COL, FEAT_MEDIA_COLOR};
    Stored().SetListOfFeatureValues(printed, std::vector<FeatureId>{FEAT_COPIES, FEAT_MEDIA_COL});
    // A copy of the whole store, taken while the list still names both the copies and the media,
    // so that assigning it later undoes the deletion.
    const Settings before(Stored());

    ASSERT_TRUE(Capabilities().IsPrintedInJotif(color));
    // Item 1 is FEAT_MEDIA_COL. Without it the path to the colour fails at its first step,
    // although nothing below the media has changed.
    Stored().DeleteValue(SettingIdentifier(printed).PushListOfValuesItemId(1));
    EXPECT_FALSE(Capabilities().IsPrintedInJotif(color));

    // Read back whole, the store imports the list as it was.
    Stored() = before;
    // Here a no has to give way to a yes. A manager that ended only its positive answers would go
    // on refusing the colour.
    EXPECT_TRUE(Capabilities().IsPrintedInJotif(color));

    ASSERT_TRUE(Capabilities().IsPrintedInJotif(FEAT_COPIES));
    Stored().DeleteAllValues(printed);
    // A list whose values have all been deleted counts as empty and not as missing. If it counted
    // as missing, nothing would be restricted and the copies would still be printed.
    EXPECT_FALSE(Capabilities().IsPrintedInJotif(FEAT_COPIES));
}

}  // namespace
}  // namespace orvane
