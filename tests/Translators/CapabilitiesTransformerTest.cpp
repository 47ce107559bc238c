/// Making every context of the capabilities self-contained.

#include "orvane/Translators/CapabilitiesTransformer.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Settings/IListOfFeaturesNotifier.h"
#include "orvane/Settings/SettingsFeatureListCache.h"

namespace orvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

/// No feature of the dictionary has this number.
constexpr std::uint32_t kUndefinedFeatureNumber = 65000;

std::string ShowFeatures(const SharedFeatureIdSet& features) {
    std::string text;
    for (const auto& feature : features) {
        text += (text.empty() ? "" : " ") + feature->GetUniqueName().ToUtf8();
    }
    return "{" + text + "}";
}

/// Writes down "path: +{gained} -{lost}".
struct ListOfFeaturesLog : IListOfFeaturesNotifier {
    void PrepareForListOfFeaturesChanges() override {}
    void NotifyListOfFeaturesChanges(const SettingIdentifier&, const SharedFeatureIdSet&, const SharedFeatureIdSet&,
                                     bool) override {}
    void NotifyListOfFeaturesChanges(const SettingIdentifier& path, const SharedFeatureIdSet& added,
                                     const SharedFeatureIdSet& removed, Changes&, bool) override {
        lines.push_back(path.GetDumpDisplayString().ToUtf8() + ": +" + ShowFeatures(added) + " -" +
                        ShowFeatures(removed));
    }

    std::vector<std::string> lines;
};

class CapabilitiesTransformerTest : public SettingsFixture {
protected:
    static SettingIdentifier SupportedIn(const SettingIdentifier& context, tagFeatureEnum feature) {
        return SettingIdentifier(context, feature, CAPTYPE_SUPPORTED_FEATURES);
    }
    static SettingIdentifier RequiredIn(const SettingIdentifier& context) {
        return SettingIdentifier(context, FEAT_JOB, CAPTYPE_REQUIRED_FEATURES);
    }
    static SettingIdentifier RangeIn(const SettingIdentifier& context, tagFeatureEnum feature) {
        return SettingIdentifier(context, feature, CAPTYPE_INT_RANGE);
    }

    void Support(const SettingIdentifier& list, const std::vector<FeatureId>& features) {
        m_capabilities->SetListOfFeatureValues(list, features);
    }
    void Populate() { CapabilitiesTransformer(m_policies, *m_capabilities).FullyPopulateCapabilities(); }
    void Listen() { ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION, SETTINGS_CAPABILITIES); }

    /// The job supports copies, the front cover (whose own copies go up to 5) and a context-only feature; the front
    /// cover supports copies, the media collection and the job's own required feature list lists copies.
    void DescribeAPrinter() {
        const SettingIdentifier job;
        Support(SupportedIn(job, FEAT_JOB),
                {FeatureId(FEAT_COPIES), FeatureId(FEAT_FRONT_COVER), FeatureId(FEAT_FRONT_COVER_CONTEXT)});
        Support(SupportedIn(job, FEAT_FRONT_COVER), {FeatureId(FEAT_COPIES), FeatureId(FEAT_MEDIA_COL)});
        Support(SupportedIn(job, FEAT_MEDIA_COL), {FeatureId(FEAT_COPIES)});
        m_capabilities->SetRangeValues(RangeIn(job, FEAT_COPIES), 1, 99);
    }
    std::string ShowAt(const SettingIdentifier& path = {}) const { return Show(*m_capabilities, path); }

    /// Runs a walk that is to fail past a limit.
    void PopulatePastALimit() {
        try {
            Populate();
            ADD_FAILURE() << "no failure";
        } catch (const CPJotifParseException& failure) {
            EXPECT_EQ(failure.GetExceptionCode(), JotifExceptionCode::kCapabilitiesDocument);
        }
    }
    /// What an observer hears of every collection below `list` that a walk created: none of them was there before.
    std::vector<std::string> CreatedCollectionsAsHeard(const ListValue& list,
                                                       const SettingIdentifier& path = {}) const {
        std::vector<std::string> heard;
        for (const Attribute& member : list) {
            const AttributeValue* value = member.GetValue();
            if (member.GetAttributeId().As<FeatureId>() == nullptr || value == nullptr ||
                value->GetAttributeValueType() != AVTE_LISTOFATTRIBUTES) {
                continue;
            }
            const SettingIdentifier memberPath =
                m_capabilities->GetUpdatedContextForAttribute(path, member.GetAttributeId());
            heard.push_back(RecordingObserver::Describe(memberPath) + " PARENT_SPECIFIED_OR_CREATED in CAPABILITIES");
            const std::vector<std::string> inner = CreatedCollectionsAsHeard(value->GetListValue(), memberPath);
            heard.insert(heard.end(), inner.begin(), inner.end());
        }
        return heard;
    }

    const SettingIdentifier m_front{FEAT_FRONT_COVER};
    const SettingIdentifier m_frontMedia{FEAT_FRONT_COVER, FEAT_MEDIA_COL};
    ListOfFeaturesLog m_log;
    std::unique_ptr<Settings> m_capabilities =
        std::make_unique<Settings>(MakeContext({.instance = SETTINGS_CAPABILITIES}));
    RecordingObserver m_observer;
};

TEST_F(CapabilitiesTransformerTest, AMissingContextIsCreatedAndFilledFromTheNearestContextThatHasItsCapabilities) {
    DescribeAPrinter();
    Listen();
    Populate();

    // The front cover's collection is new; it takes the job's copies range and the media context's supported
    // features, and its media context takes the copies range in turn.
    EXPECT_EQ(ShowAt(RangeIn(m_front, FEAT_COPIES)), ShowAt(RangeIn({}, FEAT_COPIES)));
    EXPECT_EQ(ShowAt(SupportedIn(m_front, FEAT_MEDIA_COL)), "[copies]");
    EXPECT_EQ(ShowAt(RangeIn(m_frontMedia, FEAT_COPIES)), ShowAt(RangeIn({}, FEAT_COPIES)));
    // A context-only feature gets no collection, and the job's own media context is not supported at job level.
    EXPECT_EQ(ShowAt(SettingIdentifier(FEAT_FRONT_COVER_CONTEXT)), "missing");
    EXPECT_EQ(ShowAt(SettingIdentifier(FEAT_MEDIA_COL)), "missing");

    // Each new collection and each copied capability is a value change and a parent change; the observer names a
    // capability by its feature, and a value change of a list of features by its kind.
    EXPECT_THAT(m_observer.TakeHeard(),
                UnorderedElementsAre("FEAT_FRONT_COVER VALUE_CHANGED in CAPABILITIES",
                                     "FEAT_FRONT_COVER PARENT_SPECIFIED_OR_CREATED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_COPIES VALUE_CHANGED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_COPIES PARENT_SPECIFIED_OR_CREATED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL SUPPORTED_FEATURES_CHANGED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL PARENT_SPECIFIED_OR_CREATED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL VALUE_CHANGED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL PARENT_SPECIFIED_OR_CREATED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL/FEAT_COPIES VALUE_CHANGED in CAPABILITIES",
                                     "FEAT_FRONT_COVER/FEAT_MEDIA_COL/FEAT_COPIES PARENT_SPECIFIED_OR_CREATED in "
                                     "CAPABILITIES"));

    // A second run finds every context complete.
    const std::string before = ShowAt();
    Populate();
    EXPECT_EQ(ShowAt(), before);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(CapabilitiesTransformerTest, AContextKeepsItsOwnCapabilityAndTheNearestEnclosingOneIsCopied) {
    DescribeAPrinter();
    m_capabilities->SetRangeValues(RangeIn(m_front, FEAT_COPIES), 1, 5);
    Populate();

    EXPECT_EQ(ShowAt(RangeIn(m_front, FEAT_COPIES)), ShowAt(RangeIn(m_frontMedia, FEAT_COPIES)));
    EXPECT_NE(ShowAt(RangeIn(m_front, FEAT_COPIES)), ShowAt(RangeIn({}, FEAT_COPIES)));
}

TEST_F(CapabilitiesTransformerTest, RequiredFeaturesAreTrimmedToThoseTheContextSupports) {
    const struct {
        std::vector<FeatureId> required;
        const char* kept;
        bool reported;
    } cases[] = {
        {{FeatureId(FEAT_COPIES), FeatureId(FEAT_JOB_NAME)}, "[copies]", true},
        {{FeatureId(FEAT_JOB_NAME)}, "[]", true},
        {{FeatureId(FEAT_COPIES), FeatureId(FEAT_MEDIA_COL)}, "[copies, media-col]", false},
    };
    Listen();
    for (const auto& [required, kept, reported] : cases) {
        m_capabilities->GetAttributes().DeleteAllAttributes();
        DescribeAPrinter();
        Support(RequiredIn(m_front), required);
        m_observer.TakeHeard();
        Populate();

        EXPECT_EQ(ShowAt(RequiredIn(m_front)), kept);
        const RecordingObserver::Lines heard = m_observer.TakeHeard();
        EXPECT_EQ(
            std::count(heard.begin(), heard.end(), "FEAT_FRONT_COVER REQUIRED_FEATURES_CHANGED in CAPABILITIES") == 1,
            reported)
            << kept << ": " << testing::PrintToString(heard);
    }
}

TEST_F(CapabilitiesTransformerTest, ACopiedListOfFeaturesReachesTheNotifierAsGainingAllItsFeatures) {
    m_capabilities =
        std::make_unique<Settings>(MakeContext({.instance = SETTINGS_CAPABILITIES, .listOfFeaturesNotifier = &m_log}));
    DescribeAPrinter();
    Populate();

    EXPECT_THAT(
        m_log.lines,
        ElementsAre("Feat=FEAT_FRONT_COVER -> Cap=media-col-supported & CAPTYPE_SUPPORTED_FEATURES: +{copies} -{}"));
}

TEST_F(CapabilitiesTransformerTest, ATrimmedOrCopiedListOfFeaturesLeavesACachedSetOfWhatItHolds) {
    const SettingIdentifier frontMediaSupports = SupportedIn(m_front, FEAT_MEDIA_COL);
    for (const bool withNotifier : {true, false}) {
        m_log.lines.clear();
        m_capabilities = std::make_unique<Settings>(MakeContext(
            {.instance = SETTINGS_CAPABILITIES, .listOfFeaturesNotifier = withNotifier ? &m_log : nullptr}));
        DescribeAPrinter();
        Support(RequiredIn(m_front), {FeatureId(FEAT_COPIES), FeatureId(FEAT_JOB_NAME)});
        // Both lists were looked at before: the required one in full, the media context's as missing.
        SettingsFeatureListCache& cache = m_capabilities->GetFeatureListCache();
        EXPECT_EQ(ShowFeatures(cache.GetFeatureIdSet(*m_capabilities, RequiredIn(m_front))), "{copies job-name}");
        EXPECT_EQ(ShowFeatures(cache.GetFeatureIdSet(*m_capabilities, frontMediaSupports)), "{}");
        Populate();

        EXPECT_EQ(ShowFeatures(cache.GetFeatureIdSet(*m_capabilities, RequiredIn(m_front))), "{copies}")
            << withNotifier;
        EXPECT_EQ(ShowFeatures(cache.GetFeatureIdSet(*m_capabilities, frontMediaSupports)), "{copies}") << withNotifier;
        if (withNotifier) {
            // The required list lost the job name.
            EXPECT_THAT(m_log.lines, Contains(EndsWith("REQUIRED_FEATURES: +{copies} -{job-name}")));
        }
    }
}

TEST_F(CapabilitiesTransformerTest, WithoutTheJobsSupportedFeaturesNothingIsPopulated) {
    Support(SupportedIn({}, FEAT_FRONT_COVER), {FeatureId(FEAT_COPIES)});
    m_capabilities->SetRangeValues(RangeIn({}, FEAT_COPIES), 1, 99);
    const std::string before = ShowAt();
    Listen();
    Populate();

    EXPECT_EQ(ShowAt(), before);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(CapabilitiesTransformerTest, AContextAlreadyOnTheChainIsPassedOver) {
    const SettingIdentifier job;
    const struct {
        const char* what;
        std::vector<std::pair<tagFeatureEnum, std::vector<FeatureId>>> lists;
    } cases[] = {
        {"the job lists itself", {{FEAT_JOB, {FeatureId(FEAT_JOB), FeatureId(FEAT_COPIES)}}}},
        {"a context lists itself",
         {{FEAT_JOB, {FeatureId(FEAT_FRONT_COVER)}}, {FEAT_FRONT_COVER, {FeatureId(FEAT_FRONT_COVER)}}}},
        {"two contexts list each other",
         {{FEAT_JOB, {FeatureId(FEAT_FRONT_COVER)}},
          {FEAT_FRONT_COVER, {FeatureId(FEAT_MEDIA_COL)}},
          {FEAT_MEDIA_COL, {FeatureId(FEAT_FRONT_COVER), FeatureId(FEAT_COPIES)}}}},
    };
    for (const auto& [what, lists] : cases) {
        m_capabilities->GetAttributes().DeleteAllAttributes();
        for (const auto& [context, features] : lists) {
            Support(SupportedIn(job, context), features);
        }
        m_capabilities->SetRangeValues(RangeIn(job, FEAT_COPIES), 1, 99);
        Populate();
        EXPECT_EQ(ShowAt(SettingIdentifier(FEAT_FRONT_COVER, FEAT_FRONT_COVER)), "missing") << what;
    }
    // In the cycle, the media context inside the front cover is complete and holds no front cover of its own.
    EXPECT_EQ(ShowAt(RangeIn(m_frontMedia, FEAT_COPIES)), ShowAt(RangeIn(job, FEAT_COPIES)));
    EXPECT_EQ(ShowAt(SettingIdentifier(FEAT_FRONT_COVER, FEAT_MEDIA_COL, FEAT_FRONT_COVER)), "missing");
}

TEST_F(CapabilitiesTransformerTest, ContextsThatNestInEveryOrderFailPastTheLimitHavingReportedWhatTheyPopulated) {
    // Eight contexts that each support the other seven: every order of them is a path of its own.
    const std::vector<FeatureId> contexts{FeatureId(FEAT_FRONT_COVER),
                                          FeatureId(FEAT_BACK_COVER),
                                          FeatureId(FEAT_MEDIA_COL),
                                          FeatureId(FEAT_BOOKLET_MAKING),
                                          FeatureId(FEAT_DOCUMENT_ENCRYPTION_COL),
                                          FeatureId(FEAT_EDGE_ENHANCEMENT_COL),
                                          FeatureId(FEAT_BLACK_ENHANCEMENT_COL),
                                          FeatureId(FEAT_FORM_SAVE)};
    Support(SupportedIn({}, FEAT_JOB), contexts);
    for (const FeatureId& context : contexts) {
        Support(SupportedIn({}, context.GetFeatureEnum()), contexts);
    }
    Listen();
    PopulatePastALimit();

    // The contexts populated before the limit stay, and their observers hear of each of them.
    const std::vector<std::string> created = CreatedCollectionsAsHeard(m_capabilities->GetAttributes());
    ASSERT_THAT(created, Not(IsEmpty()));
    EXPECT_THAT(m_observer.Heard(), IsSupersetOf(created));
}

TEST_F(CapabilitiesTransformerTest,
       ALargeCapabilityThatManyContextsWouldCopyFailsPastTheLimitHavingReportedWhatItPopulated) {
    // Six contexts that each support the other five and the job name: fewer paths than contexts allowed, but each of
    // them would take its own copy of the job name's long text.
    const std::vector<FeatureId> contexts{FeatureId(FEAT_FRONT_COVER),
                                          FeatureId(FEAT_BACK_COVER),
                                          FeatureId(FEAT_MEDIA_COL),
                                          FeatureId(FEAT_BOOKLET_MAKING),
                                          FeatureId(FEAT_DOCUMENT_ENCRYPTION_COL),
                                          FeatureId(FEAT_FORM_SAVE)};
    std::vector<FeatureId> supported = contexts;
    supported.emplace_back(FEAT_JOB_NAME);
    Support(SupportedIn({}, FEAT_JOB), supported);
    for (const FeatureId& context : contexts) {
        Support(SupportedIn({}, context.GetFeatureEnum()), supported);
    }
    const SettingIdentifier characters(FEAT_JOB_NAME, CAPTYPE_SUPPORTED_CHARS);
    m_capabilities->SetStringValue(characters, CXString(std::wstring(4096, L'x').c_str()));
    ASSERT_EQ(ShowAt(characters).size(), 4096U);
    Listen();
    PopulatePastALimit();

    // The contexts populated before the limit stay, and their observers hear of each of them.
    const std::vector<std::string> created = CreatedCollectionsAsHeard(m_capabilities->GetAttributes());
    ASSERT_THAT(created, Not(IsEmpty()));
    EXPECT_THAT(m_observer.Heard(), IsSupersetOf(created));
}

TEST_F(CapabilitiesTransformerTest, AFailureThatIsNoLimitPassesOnHavingReportedNothing) {
    // The front cover's list names a feature that the dictionary does not hold, which the walk meets inside the cover
    // it has just created.
    Support(SupportedIn({}, FEAT_JOB), {FeatureId(FEAT_FRONT_COVER), FeatureId(FEAT_COPIES)});
    Support(SupportedIn({}, FEAT_FRONT_COVER),
            {FeatureId(FEAT_COPIES), FeatureId(static_cast<tagFeatureEnum>(kUndefinedFeatureNumber))});
    Listen();
    EXPECT_THROW(Populate(), CPExceptionUnknownKeyRequest);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
    EXPECT_EQ(ShowAt(m_front), "{}");  // What was populated stays.
}

}  // namespace
}  // namespace orvane
