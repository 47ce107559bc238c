/*
 * Covers the small types that conditions are described with: feature priorities, comparison names
 * and inverses, condition state names, change preferences, and the base behaviour of
 * IConditionMkII. A priority is a list of numbers compared from the front, where a smaller number
 * ranks higher. The base class is tested through a condition with given priorities that logs its
 * name when its natural priority is asked for. That makes the order of evaluation visible as well
 * as the result.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "orvane/ConstraintEngine/Conditions/ComparisonEnum.h"
#include "orvane/ConstraintEngine/Conditions/ComplexConditionOptions.h"
#include "orvane/ConstraintEngine/Conditions/ConditionStateEnum.h"
#include "orvane/ConstraintEngine/Conditions/FeaturePriority.h"
#include "orvane/ConstraintEngine/Conditions/IConditionMkII.h"

namespace orvane {
namespace {

using testing::ElementsAre;

// Taken by value and moved on, so the tests can write priorities as braced lists.
FeaturePriority Priority(std::vector<std::uint32_t> entries) {
    return FeaturePriority(std::move(entries));
}

TEST(FeaturePriorityTest, SmallerNumbersAndProperPrefixesAreHigherAndEmptyIsNeither) {
    // The first differing number decides, so 39 against 40 settles the second pair and the 99
    // after it is never weighed. When one list is the start of the other, the shorter one ranks
    // higher, as {12, 40} does over {12, 40, 7}.
    const struct {
        FeaturePriority higher;
        FeaturePriority lower;
    } strictlyOrdered[] = {
        {Priority({12, 40}), Priority({12, 40, 7})},
        {Priority({12, 39, 99}), Priority({12, 40})},
        {Priority({0}), Priority({1, 0})},
    };
    for (const auto& c : strictlyOrdered) {
        SCOPED_TRACE(c.higher.GetDebugDisplayString().ToUtf8() + " over " + c.lower.GetDebugDisplayString().ToUtf8());
        EXPECT_TRUE(c.higher.IsHigherThan(c.lower));
        EXPECT_FALSE(c.lower.IsHigherThan(c.higher));
        EXPECT_TRUE(c.higher < c.lower);
    }
    // An empty priority is not comparable in rank: it is neither above nor below {1}. A false
    // answer from IsHigherThan therefore does not mean that the other side is higher.
    const FeaturePriority neither[][2] = {
        {Priority({12, 40}), Priority({12, 40})},
        {FeaturePriority(), FeaturePriority()},
        {FeaturePriority(), Priority({1})},
        {Priority({1}), FeaturePriority()},
    };
    for (const auto& pair : neither) {
        EXPECT_FALSE(pair[0].IsHigherThan(pair[1]));
    }
    // The plain lexicographic order does place an empty priority first, so it is not
    // interchangeable with IsHigherThan.
    EXPECT_TRUE(FeaturePriority::LexicographicallyLess(FeaturePriority(), Priority({1})));
}

TEST(FeaturePriorityTest, ALongPriorityKeepsEveryEntryAsItGrowsAndChanges) {
    // A path many segments deep gives more numbers than the priority of a job-level feature.
    const std::vector<std::uint32_t> entries = {1, 3, 5, 12, 14, 15, 17, 20, 31};
    FeaturePriority grown;
    for (const std::uint32_t entry : entries) {
        grown.Append(entry);
    }
    EXPECT_THAT(grown.GetEntries(), ElementsAre(1, 3, 5, 12, 14, 15, 17, 20, 31));
    EXPECT_EQ(grown, Priority(entries));
    // The prefix rule has to hold for long lists too: the nine entries outrank the same nine
    // followed by 2, and the first seven outrank all nine.
    EXPECT_TRUE(grown.IsHigherThan(Priority({1, 3, 5, 12, 14, 15, 17, 20, 31, 2})));
    EXPECT_TRUE(Priority({1, 3, 5, 12, 14, 15, 17}).IsHigherThan(grown));

    FeaturePriority changed = grown;
    // Overwrites one entry in place: the second number goes from 3 to 2 and the rest stay. As 2 is
    // less than 3, the changed priority now outranks the one it was copied from, whose entries
    // must remain untouched.
    changed.SetHeadEntry(FeaturePriority::kUserChangeEntry, FeaturePriority::kChangedByUser);
    EXPECT_THAT(changed.GetEntries(), ElementsAre(1, 2, 5, 12, 14, 15, 17, 20, 31));
    EXPECT_THAT(grown.GetEntries(), ElementsAre(1, 3, 5, 12, 14, 15, 17, 20, 31));
    EXPECT_TRUE(changed.IsHigherThan(grown));

    // Appending after Clear starts again at the front, with nothing left over from the nine
    // earlier entries.
    changed.Clear();
    changed.Append(4);
    EXPECT_THAT(changed.GetEntries(), ElementsAre(4));
}

// A priority that has handed its entries on by a move is empty, and can be built up again.
TEST(FeaturePriorityTest, APriorityMovedFromIsEmptyAndGrowsAgain) {
    const std::vector<std::uint32_t> shortEntries = {1, 3, 5, 12};
    const std::vector<std::uint32_t> longEntries = {1, 3, 5, 12, 14, 15, 17, 20, 31};
    for (const auto& entries : {shortEntries, longEntries}) {
        SCOPED_TRACE(entries.size());
        FeaturePriority constructedFrom = Priority(entries);
        const FeaturePriority constructed = std::move(constructedFrom);
        FeaturePriority assignedFrom = Priority(entries);
        // Starts out non-empty, so the assignment has to replace the 7 and not add to it.
        FeaturePriority assigned = Priority({7});
        assigned = std::move(assignedFrom);
        EXPECT_EQ(constructed, Priority(entries));
        EXPECT_EQ(assigned, Priority(entries));
        // The standard library promises only a valid but unspecified state for most objects that
        // have been moved from. This class promises more, namely an empty list that can be
        // appended to, which is why reading them here is allowed.
        for (FeaturePriority* left : {&constructedFrom, &assignedFrom}) {
            EXPECT_TRUE(left->IsEmpty());
            EXPECT_THAT(left->GetEntries(), ElementsAre());
            left->Append(4);
            EXPECT_THAT(left->GetEntries(), ElementsAre(4));
        }
    }
}

TEST(FeaturePriorityTest, TheDebugTextListsTheEntries) {
    EXPECT_EQ(Priority({1, 3, 5, 12}).GetDebugDisplayString(), L"[1, 3, 5, 12]");
    EXPECT_EQ(FeaturePriority().GetDebugDisplayString(), L"[]");
}

TEST(ConditionVocabularyTest, ComparisonsHaveNamesAndInverses) {
    // For the ten named comparisons, taking the inverse twice leads back to the start, as
    // LESS_THAN goes to GREATER_THAN_OR_EQUAL_TO and back. An unknown number gets a fixed text and
    // the inverse NOT_EQUAL_TO, from which there is no way back.
    const struct {
        tagComparisonEnum comparison;
        const wchar_t* name;
        tagComparisonEnum inverse;
    } cases[] = {
        {EQUAL_TO, L"EQUAL_TO", NOT_EQUAL_TO},
        {NOT_EQUAL_TO, L"NOT_EQUAL_TO", EQUAL_TO},
        {LESS_THAN, L"LESS_THAN", GREATER_THAN_OR_EQUAL_TO},
        {GREATER_THAN, L"GREATER_THAN", LESS_THAN_OR_EQUAL_TO},
        {LESS_THAN_OR_EQUAL_TO, L"LESS_THAN_OR_EQUAL_TO", GREATER_THAN},
        {GREATER_THAN_OR_EQUAL_TO, L"GREATER_THAN_OR_EQUAL_TO", LESS_THAN},
        {EQUAL_TO_INVERSE_OF, L"EQUAL_TO_INVERSE_OF", NOT_EQUAL_TO_INVERSE_OF},
        {NOT_EQUAL_TO_INVERSE_OF, L"NOT_EQUAL_TO_INVERSE_OF", EQUAL_TO_INVERSE_OF},
        {CONTAINS, L"CONTAINS", DOES_NOT_CONTAIN},
        {DOES_NOT_CONTAIN, L"DOES_NOT_CONTAIN", CONTAINS},
        {static_cast<tagComparisonEnum>(27011), L"[not cached]!", NOT_EQUAL_TO},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetComparisonDebugDisplayString(c.comparison), c.name);
        EXPECT_EQ(ComparisonInverse::OfCondition(c.comparison), c.inverse);
    }
    // The two inverse functions differ on unknown numbers: this one returns the number unchanged,
    // where OfCondition answers NOT_EQUAL_TO.
    EXPECT_EQ(ComparisonInverse::OfFeatureState(static_cast<tagComparisonEnum>(27011)), 27011u);
}

TEST(ConditionVocabularyTest, ConditionStatesHaveNames) {
    EXPECT_EQ(GetConditionStateDebugDisplayString(CONDITION_STATE_FORCED_FALSE), L"CONDITION_STATE_FORCED_FALSE");
    EXPECT_EQ(GetConditionStateDebugDisplayString(CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE),
              L"CONDITION_STATE_TRUE_BY_JOB_LEVEL_VALUE");
    // A state number without a name gives a fixed text, so logging an unexpected state still
    // works.
    EXPECT_EQ(GetConditionStateDebugDisplayString(static_cast<ConditionStateEnum>(6)), L"UNKNOWN");
}

TEST(ConditionVocabularyTest, AnImplicitChangePreferenceReadsAsLowestPriorityButIsNotEqualToAnExplicitOne) {
    // Holds no preference at all. The getter substitutes CHANGE_LOWEST_PRIORITY, but equality
    // compares what is stored, so this object equals another implicit one and not the explicit one
    // that reads the same.
    const ComplexConditionOptions implicit;
    const ComplexConditionOptions lowest(ComplexConditionOptions::CHANGE_LOWEST_PRIORITY);
    const ComplexConditionOptions all(ComplexConditionOptions::CHANGE_ALL);
    EXPECT_EQ(implicit.GetChangePreferenceEnum(), ComplexConditionOptions::CHANGE_LOWEST_PRIORITY);
    EXPECT_FALSE(implicit == lowest);
    EXPECT_TRUE(implicit == ComplexConditionOptions());
    EXPECT_TRUE(lowest == ComplexConditionOptions(ComplexConditionOptions::CHANGE_LOWEST_PRIORITY));
    EXPECT_FALSE(lowest == all);
    EXPECT_FALSE(lowest < all);

    const ComplexConditionOptions copy = all;
    // A copy shares the stored preference, so the pointers match and not just the values.
    EXPECT_EQ(copy.GetChangePreferencePtr(), all.GetChangePreferencePtr());
    EXPECT_EQ(implicit.GetDumpDisplayString(false), L"");
    // Passing true also lists a preference that was never set, marked as implicit; passing false
    // leaves it out.
    EXPECT_EQ(implicit.GetDumpDisplayString(true), L"Complex Opts: CHANGE_LOWEST_PRIORITY (Implicit)");
    EXPECT_EQ(all.GetDumpDisplayString(false), L"Complex Opts: CHANGE_ALL");
}

/// A condition whose priorities are given, and which notes the order in which they are asked for.
class PriorityOnlyCondition final : public IConditionMkII {
public:
    PriorityOnlyCondition(std::string name, FeaturePriority natural, FeaturePriority working,
                          std::vector<std::string>& asked)
        : IConditionMkII(DC_SINGLE_VALUE_CONDITION),
          m_name(std::move(name)),
          m_natural(std::move(natural)),
          m_working(std::move(working)),
          m_asked(&asked) {}
    // Clone depends on this. The copied object keeps the pointer to the log, so a clone writes to
    // the same vector as its source.
    PriorityOnlyCondition(const PriorityOnlyCondition&) = default;

    // Logs the name before answering. The method is const, but the log is reached through a
    // pointer and can still be written.
    FeaturePriority GetLowestNaturalPriority() const override {
        m_asked->push_back(m_name);
        return m_natural;
    }
    // Not logged, so comparisons of working priorities leave the record of natural ones unchanged.
    FeaturePriority GetLowestPriority() const override { return m_working; }

    // Apart from the cloning methods, the overrides from here on give fixed answers that the tests
    // below do not read.
    bool DoesFeatureParticipate(const SettingIdentifier&) const override { return false; }
    bool DoesContextParticipate(const SettingIdentifier&) const override { return false; }
    bool IsConditionInvalidDueToUnsupportedFeatures() override { return false; }
    bool DoesConditionReferenceUnsupportedFeatures() const override { return false; }
    ConditionExecutableStateEnum GetConditionExecutableState() override { return CES_EXECUTABLE; }
    bool IsConditionInvalidDueToInvolvingOnlyUnsupportedValues() override { return false; }
    bool CanCapabilityConstraintIncludeThisCondition(const ConstraintEngineMkII&) const override { return false; }
    bool AreFeaturesApplicable() const override { return true; }
    ValueChangeEnum IsValueChanged() const override { return VC_UNCHANGED; }
    void GetParticipatingFeatureIds(std::vector<FeatureId>&) const override {}
    ConditionStateEnum EvaluateCondition() override { return CONDITION_STATE_TRUE; }
    RectifyConditionResultEnum AttemptToRectifyCondition(ConditionStateEnum, const ConstraintMkII*, bool,
                                                         RectifyConditionEnum, FeaturePriority&,
                                                         OrvSharedPtr<IConditionMkII>&) override {
        return RCR_NOT_RECTIFIED;
    }
    void GetRepresentedFeatures(RepresentedFeatures&) const override {}
    void Specialize(ConstraintMkII*, const VecShpFeatInfoType&, std::size_t&, bool) override {}
    // Built as a unique_ptr to the concrete class and then handed to the shared pointer of the
    // base type, so the clone keeps its full type.
    OrvSharedPtr<IConditionMkII> Clone() const override {
        return OrvSharedPtr<IConditionMkII>(std::make_unique<PriorityOnlyCondition>(*this));
    }
    OrvSharedPtr<IConditionMkII> CloneToPreSpecializeState() const override { return Clone(); }
    // Identity, not content: a clone is not equal to its source.
    bool IsEqual(const IConditionMkII& other) const override { return this == &other; }
    void ClearCachedFeatureAndValueStates(const ConstraintMkII*, bool) override {}
    CXString GetDebugDisplayString() const override { return CXString(m_name); }

private:
    std::string m_name;
    FeaturePriority m_natural;
    FeaturePriority m_working;
    // Not owned. The vector must outlive the condition and its clones.
    std::vector<std::string>* m_asked;
};

TEST(ConditionVocabularyTest, ComparingNaturalPrioritiesAsksThisSideFirst) {
    std::vector<std::string> asked;
    // The two kinds of priority are set to disagree. By natural priority the trigger wins, 11
    // against 12 in the last place; by working priority the target wins, 2 against 3 in the
    // second.
    const PriorityOnlyCondition trigger("trigger", Priority({1, 3, 5, 11}), Priority({1, 3, 5, 12}), asked);
    const PriorityOnlyCondition target("target", Priority({1, 3, 5, 12}), Priority({1, 2, 5, 12}), asked);
    EXPECT_TRUE(trigger.HigherNaturalPriorityThan(target));
    EXPECT_FALSE(target.HigherNaturalPriorityThan(trigger));
    // Two comparisons give four entries: the object on which the method is called is asked first,
    // then its argument. Swapping them inside HigherNaturalPriorityThan would leave the results
    // the same and fail only here.
    EXPECT_THAT(asked, ElementsAre("trigger", "target", "target", "trigger"));

    EXPECT_TRUE(target.HigherPriorityThan(trigger));
    EXPECT_FALSE(trigger.HigherPriorityThan(target));
}

TEST(ConditionVocabularyTest, ACopiedConditionKeepsItsClassButNeitherEngineNorOverride) {
    std::vector<std::string> asked;
    PriorityOnlyCondition condition("c", {}, {}, asked);
    // The engine pointer is just the address of the vector, because the test only asks whether it
    // is null. Nothing may call through it.
    condition.Initialize(reinterpret_cast<ConstraintEngineMkII*>(&asked), OBSERVER_PRIORITY_CONSTRAINTS);
    condition.SetConditionEvaluationOverrideEnum(IConditionMkII::CEO_FORCE_FALSE);
    EXPECT_NE(condition.GetConstraintEngineMkII(), nullptr);

    // Cloning goes through the base class's copy constructor, which resets the engine and the
    // override but keeps the class tag. A clone therefore has to be initialized again before it
    // can reach an engine, and a forced result does not pass on to it.
    const OrvSharedPtr<IConditionMkII> copy = condition.Clone();
    EXPECT_EQ(copy->GetConditionEvaluationOverrideEnum(), IConditionMkII::CEO_NONE);
    EXPECT_EQ(copy->GetConstraintEngineMkII(), nullptr);
    EXPECT_TRUE(copy->IsDerivedClass(IConditionMkII::DC_SINGLE_VALUE_CONDITION));
}

}  // namespace
}  // namespace orvane
