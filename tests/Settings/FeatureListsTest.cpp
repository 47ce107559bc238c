#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Notifications/SettingsNotificationsDeferrer.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In ascending order.
constexpr tagFeatureEnum kCopies = FEAT_COPIES;
constexpr tagFeatureEnum kCollate = FEAT_COLLATION;
constexpr tagFeatureEnum kSides = FEAT_SIDES_IMAGED;
constexpr tagFeatureEnum kMedia = FEAT_MEDIA_COL;

constexpr const char* kListChanged = "FEAT_JOB SUPPORTED_FEATURES_CHANGED in CAPABILITIES";

std::vector<FeatureId> Features(std::initializer_list<tagFeatureEnum> features) {
    return std::vector<FeatureId>(features.begin(), features.end());
}

SharedFeatureIdSet SetOf(tagFeatureEnum feature) {
    SharedFeatureIdSet set;
    set.InsertFeatureId(FeatureId(feature));
    return set;
}

template <typename SharedFeatures>
std::string Keywords(const SharedFeatures& features) {
    std::string text;
    for (const OrvSharedPtr<const FeatureId>& feature : features) {
        text += (text.empty() ? "" : " ") + feature->GetAsSemtraString().ToUtf8();
    }
    return text;
}

std::vector<FeatureId> VectorOf(const ListOfFeaturesSettingsReference& list) {
    std::vector<FeatureId> features = Features({FEAT_JOB});
    list.GetVectorOfFeatures(features);
    return features;
}

class FeatureLists : public SettingsFixture, private IListOfFeaturesNotifier {
protected:
    ListOfFeaturesSettingsReference Read(const Settings& settings) const {
        Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
        return settings.GetListOfFeatureValues(m_supported, state);
    }
    /// What a new reference gets from the cache.
    std::string Cached(const Settings& settings) const {
        return Keywords(Read(settings).GetAsSharedFeatureIdIndexedSets().GetSharedFeatureIdSetRef(0));
    }
    std::string Stored() const { return Show(m_capabilities, m_supported); }

    bool Set(std::initializer_list<tagFeatureEnum> features) {
        return m_capabilities.SetListOfFeatureValues(m_supported, Features(features));
    }
    bool Merge(std::initializer_list<tagFeatureEnum> features) {
        return m_capabilities.MergeListOfFeatureValues(m_supported, Features(features));
    }
    void StartListening() {
        m_told.clear();
        ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, SETTINGS_CAPABILITIES);
    }

    const SettingIdentifier m_supported{FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES};
    const SettingIdentifier m_required{FEAT_JOB, CAPTYPE_REQUIRED_FEATURES};
    Settings m_capabilities{MakeContext({.instance = SETTINGS_CAPABILITIES, .listOfFeaturesNotifier = this})};
    RecordingObserver m_observer;
    /// "+(added) -(removed)" for each call of the notifier.
    std::vector<std::string> m_told;

private:
    void PrepareForListOfFeaturesChanges() override {}
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet&, const SharedFeatureIdSet&,
                                     Changes&, bool) override {}
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet& added,
                                     const SharedFeatureIdSet& removed, bool) override {
        m_told.push_back("+(" + Keywords(added) + ") -(" + Keywords(removed) + ")");
    }
};

TEST_F(FeatureLists, SettingStoresEachFeatureOnceAscendingAndTellsWhatWasGainedAndLost) {
    EXPECT_TRUE(Set({kSides, kCopies, kSides}));
    EXPECT_EQ(Stored(), "[copies, sides]");
    EXPECT_THAT(m_told, ElementsAre("+(copies sides) -()"));

    StartListening();
    EXPECT_TRUE(Set({kCopies, kSides}));
    EXPECT_TRUE(Set({kSides, kMedia}));
    EXPECT_EQ(Cached(m_capabilities), "sides media-col");
    EXPECT_TRUE(Set({}));
    EXPECT_FALSE(Set({}));
    EXPECT_THAT(m_told, ElementsAre("+() -()", "+(media-col) -(copies)", "+() -(sides media-col)"));
    EXPECT_THAT(m_observer.Heard(), ElementsAre(kListChanged, kListChanged, kListChanged));

    EXPECT_FALSE(m_capabilities.SetListOfFeatureValues(FEAT_COPIES, Features({kSides})));
}

TEST_F(FeatureLists, MergingAppendsWhatIsMissingAndEarlierReadersSeeIt) {
    Set({kCollate, kSides});
    const ListOfFeaturesSettingsReference reader = Read(m_capabilities);
    EXPECT_FALSE(reader.IsFeatureIdInList(FeatureId(kMedia)));
    StartListening();

    EXPECT_TRUE(Merge({kMedia, kSides, kCopies}));
    EXPECT_FALSE(Merge({kSides}));
    EXPECT_EQ(Stored(), "[sheet-collate, sides, copies, media-col]");
    EXPECT_TRUE(reader.IsFeatureIdInList(FeatureId(kMedia)));
    EXPECT_THAT(m_told, ElementsAre("+(copies media-col) -()"));
    EXPECT_THAT(m_observer.Heard(), ElementsAre(kListChanged));
}

TEST_F(FeatureLists, AMergeThatChangesNothingSendsAChangeThatStillWaits) {
    Set({kCopies});
    StartListening();
    {
        const SettingsNotificationsDeferrer deferral(m_capabilities.GetSettingsContext());
        Merge({kSides});
    }
    EXPECT_THAT(m_observer.TakeHeard(), testing::Not(testing::Contains(kListChanged)));
    EXPECT_FALSE(Merge({kSides}));
    EXPECT_THAT(m_observer.Heard(), ElementsAre(kListChanged));
}

TEST_F(FeatureLists, RemovingAFeatureUpdatesTheListTheCacheAndTheReference) {
    Set({kCopies, kSides});
    ListOfFeaturesSettingsReference list = Read(m_capabilities);
    list.AddFeaturesAtSpecificIndex(SetOf(kMedia), 1);
    StartListening();

    EXPECT_FALSE(m_capabilities.RemoveFromListOfFeatureValues(m_supported, FeatureId(kMedia), list));
    EXPECT_TRUE(m_capabilities.RemoveFromListOfFeatureValues(m_supported, FeatureId(kCopies), list));
    EXPECT_EQ(Stored(), "[sides]");
    EXPECT_EQ(Cached(m_capabilities), "sides");
    EXPECT_EQ(VectorOf(list), Features({kSides}));
    EXPECT_THAT(m_told, ElementsAre("+() -(copies)"));
    EXPECT_THAT(m_observer.Heard(), ElementsAre(kListChanged));
}

TEST_F(FeatureLists, ARemovalLeavesTheCacheHoldingWhatTheListKeeps) {
    Set({kCopies, kSides});
    m_capabilities.GetFeatureListCache().Invalidate(m_supported);
    ListOfFeaturesSettingsReference list = Read(m_capabilities);

    EXPECT_TRUE(m_capabilities.RemoveFromListOfFeatureValues(m_supported, FeatureId(kCopies), list));
    EXPECT_EQ(Keywords(m_capabilities.GetFeatureListCache().Find(m_supported)), "sides");
}

TEST_F(FeatureLists, ADeletedFeatureCanBeMergedAgain) {
    const std::pair<std::function<void()>, const char*> deletions[] = {
        {[&] { m_capabilities.DeleteValue(SettingIdentifier(m_supported).PushListOfValuesItemId(0)); }, "sides"},
        {[&] { m_capabilities.DeleteSpecificValues(m_supported, {ListOfValuesItemId(0)}); }, "sides"},
        {[&] { m_capabilities.DeleteAllValues(m_supported); }, ""},
        {[&] { m_capabilities.SetListOfOptionValues(m_supported, {}); }, ""},
    };
    for (const auto& [deletion, remaining] : deletions) {
        Set({kCopies, kSides});
        deletion();
        EXPECT_EQ(Cached(m_capabilities), remaining);
        EXPECT_TRUE(Merge({kCopies}));
    }
}

TEST_F(FeatureLists, AListInADeletedCollectionLeavesNothingInTheCache) {
    const SettingIdentifier nested({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL}, CAPTYPE_SUPPORTED_FEATURES);
    m_capabilities.SetListOfFeatureValues(nested, Features({FEAT_MEDIA_COLOR}));
    m_capabilities.DeleteAllValues(FEAT_PAGE_EXCEPTION);
    EXPECT_TRUE(m_capabilities.MergeListOfFeatureValues(nested, Features({FEAT_MEDIA_COLOR})));
    EXPECT_EQ(Show(m_capabilities, nested), "[media-color]");
}

TEST_F(FeatureLists, CopiesOfAnInstanceKeepTheirOwnAnswers) {
    Set({kCopies});
    Settings copy(m_capabilities);
    Settings assigned(MakeContext({.instance = SETTINGS_TEMP}));
    assigned.SetListOfFeatureValues(m_supported, Features({kMedia}));
    assigned = m_capabilities;

    Merge({kSides});
    EXPECT_EQ(Cached(copy), "copies");
    EXPECT_EQ(Cached(assigned), "copies");
}

TEST_F(FeatureLists, TheIntersectionIsAppendedInAscendingOrder) {
    Set({kCopies, kCollate, kSides});
    std::vector<OrvSharedPtr<const FeatureId>> common = {MakeShared<FeatureId>(kMedia)};
    m_capabilities.GetIntersectionOfListOfFeatureValues(m_supported, m_required, common);
    EXPECT_EQ(Keywords(common), "media-col");

    m_capabilities.SetListOfFeatureValues(m_required, Features({kSides}));
    m_capabilities.MergeListOfFeatureValues(m_required, Features({kCopies}));
    m_capabilities.GetIntersectionOfListOfFeatureValues(m_required, m_supported, common);
    EXPECT_EQ(Keywords(common), "media-col copies sides");
}

TEST_F(FeatureLists, AReferenceGivesTheListsOrderUntilItHasBeenAskedForAFeature) {
    Set({kSides});
    Merge({kCopies});
    const ListOfFeaturesSettingsReference list = Read(m_capabilities);
    EXPECT_EQ(VectorOf(list), Features({kSides, kCopies}));
    EXPECT_TRUE(list.IsFeatureIdInList(FeatureId(kCopies)));
    EXPECT_EQ(VectorOf(list), Features({kCopies, kSides}));
}

TEST_F(FeatureLists, FeaturesAddedToAReferenceAreItsAlone) {
    Set({kSides});
    ListOfFeaturesSettingsReference list = Read(m_capabilities);
    list.AddFeaturesAtSpecificIndex(SetOf(kCopies), 3);
    list.AddFeaturesAtSpecificIndex(SetOf(kMedia), 0);

    EXPECT_EQ(VectorOf(list), Features({kSides, kMedia, kCopies}));
    EXPECT_EQ(list.GetSize(), 3u);
    EXPECT_EQ(list.GetAsSharedFeatureIdIndexedSets().GetNumSharedFeatureIdSets(), 4u);
    EXPECT_TRUE(list.IsFeatureIdInList(FeatureId(kCopies)));
    EXPECT_EQ(Cached(m_capabilities), "sides");

    ListOfFeaturesSettingsReference other(m_capabilities, m_required);
    EXPECT_FALSE(list.HasAtLeastOneFeatureInCommon(other));
    other.AddFeaturesAtSpecificIndex(SetOf(kCopies), 1);
    EXPECT_TRUE(list.HasAtLeastOneFeatureInCommon(other));
}

TEST_F(FeatureLists, CopiesOfAReferenceThatHasReadItsSetsShareThem) {
    Set({kSides});
    ListOfFeaturesSettingsReference list = Read(m_capabilities);
    ASSERT_TRUE(list.IsFeatureIdInList(FeatureId(kSides)));
    const ListOfFeaturesSettingsReference copy(list);
    ListOfFeaturesSettingsReference assigned(m_capabilities, m_required);
    assigned = list;

    list.AddFeaturesAtSpecificIndex(SetOf(kMedia), 1);
    EXPECT_TRUE(copy.IsFeatureIdInList(FeatureId(kMedia)));
    EXPECT_EQ(VectorOf(copy), Features({kSides, kMedia}));
    assigned.AddFeaturesAtSpecificIndex(SetOf(kCopies), 2);
    EXPECT_EQ(VectorOf(list), Features({kSides, kMedia, kCopies}));
    EXPECT_EQ(copy.GetSize(), 3u);
}

TEST_F(FeatureLists, AReferenceWithoutAListNeitherReadsNorSpoilsTheCache) {
    Set({kSides});
    EXPECT_FALSE(ListOfFeaturesSettingsReference(m_capabilities, m_supported).IsFeatureIdInList(FeatureId(kSides)));

    const Settings copy(m_capabilities);
    EXPECT_TRUE(ListOfFeaturesSettingsReference(copy, m_supported).GetAsSharedFeatureIdIndexedSets().AreAllEmpty());
    EXPECT_EQ(Cached(copy), "sides");
}

TEST_F(FeatureLists, TheCacheBuildsAnEntryOnlyWhenAskedTo) {
    Set({kSides});
    SettingsFeatureListCache cache;
    EXPECT_THAT(Keywords(cache.Find(m_supported)), IsEmpty());
    EXPECT_TRUE(cache.IsEmpty());

    EXPECT_EQ(Keywords(cache.GetFeatureIdSet(m_capabilities, m_supported)), "sides");
    EXPECT_EQ(Keywords(cache.Update(m_supported, SetOf(kCopies))), "copies sides");
    EXPECT_THAT(Keywords(cache.GetFeatureIdSet(m_capabilities, m_required)), IsEmpty());
    EXPECT_TRUE(cache.Contains(m_required));
}

}  // namespace
}  // namespace orvane
