/*
 * Follows single constraint definitions through numbering, copying, binding, expansion into
 * constraints and the texts that tell where they were added. Initialize binds both conditions and
 * normalises the options, and AddConstraints then puts one constraint per context into the engine,
 * so the calls have to come in that order. Tests steer the outcome by writing into two scripts,
 * one for the trigger and one for the target, which the definitions of a test share.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/RuleFakes.h"

namespace orvane::testing_rules {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Definitions : public RuleFixture {
protected:
    /// Expands one definition whose trigger and target name features with these states.
    std::vector<std::string> Expand(std::vector<VecShpFeatInfoType> triggerFeatures,
                                    std::vector<VecShpFeatInfoType> targetFeatures) {
        trigger->features = std::move(triggerFeatures);
        target->features = std::move(targetFeatures);
        // An engine of its own for each call keeps the constraints of earlier expansions out of
        // the result, so one test can compare many of them.
        ConstraintEngineMkII fresh{OrvSharedPtr<IConstraintEngineMkIIHost>(quietHost)};
        const auto definition = MakeDefinition(trigger, target);
        definition->Initialize(fresh);
        definition->AddConstraints();
        return Combinations(fresh);
    }

    std::shared_ptr<ConditionScript> trigger = Script("trigger");
    std::shared_ptr<ConditionScript> target = Script("target");
};

// Only differences between numbers are checked, because other definitions may have used up numbers
// before this test runs.
TEST_F(Definitions, AreNumberedInCreationOrderAndCopiesTakeANewNumber) {
    const auto first = MakeDefinition(trigger, target);
    const auto second = MakeDefinition(trigger, target);
    EXPECT_EQ(second->GetConstraintDefinitionId(), first->GetConstraintDefinitionId() + 1);
    // Asking for the next number does not use it up: the copy made below still gets the number
    // directly after second.
    EXPECT_EQ(ConstraintMkIIDefinition::GetNextConstraintDefinitionId(), second->GetConstraintDefinitionId() + 1);

    first->SetIsXmlConstraint();
    first->SetXmlDebugOutputString(L"<xml/>");
    // The copy takes over the XML mark but not the XML text. Equals ignores the differing number
    // and text, while the == operator tells the two apart.
    const ConstraintMkIIDefinition copy(*first);
    EXPECT_EQ(copy.GetConstraintDefinitionId(), second->GetConstraintDefinitionId() + 1);
    EXPECT_TRUE(copy.GetIsXmlConstraint());
    EXPECT_TRUE(copy.GetXmlDebugOutputString().IsEmpty());
    EXPECT_TRUE(copy.Equals(*first));
    EXPECT_FALSE(copy == *first);

    // Assignment differs from copying: the assigned definition keeps its own number, and its XML
    // mark stays unset although first has it.
    ConstraintMkIIDefinition assigned;
    const std::uint32_t number = assigned.GetConstraintDefinitionId();
    assigned = *first;
    EXPECT_EQ(assigned.GetConstraintDefinitionId(), number);
    EXPECT_FALSE(assigned.GetIsXmlConstraint());
    EXPECT_TRUE(assigned.Equals(*first));
    EXPECT_TRUE(*first < assigned);
}

TEST_F(Definitions, FromConditionsCarryARecordThatTheirCopiesShare) {
    EXPECT_FALSE(ConstraintMkIIDefinition().GetConstraintMetaData());

    const auto made = MakeDefinition(trigger, target);
    const ConstraintMkIIDefinition copy(*made);
    ASSERT_TRUE(made->GetConstraintMetaData());
    // Written after the copy was made and through the other definition, so the text can only reach
    // the copy if both hold the same record.
    made->GetConstraintMetaData()->SetConstraintStackString(L"built here");
    ASSERT_TRUE(copy.GetConstraintMetaData());
    EXPECT_EQ(copy.GetConstraintMetaData()->GetConstraintStackString(), L"built here");

    made->SetConstraintMetaData(nullptr);
    EXPECT_FALSE(made->GetConstraintMetaData());
}

// Contexts are matched by index, not multiplied out: lists of 3 and 3 give three constraints, not
// nine. A feature with a single state is repeated for every context, so b3 with a and d3 gives b0
// a d0, b1 a d1 and b2 a d2. Lists of 2 and 3 cannot be matched and give nothing, as does a
// feature with no state or a null one.
TEST_F(Definitions, PairContextsInParallel) {
    const VecShpFeatInfoType a = States("a");
    const VecShpFeatInfoType b3 = States("b", 3);
    const VecShpFeatInfoType c2 = States("c", 2);
    const VecShpFeatInfoType d3 = States("d", 3);
    EXPECT_THAT(Expand({a}, {b3}), ElementsAre("a b0", "a b1", "a b2"));
    EXPECT_THAT(Expand({b3}, {a, d3}), ElementsAre("b0 a d0", "b1 a d1", "b2 a d2"));
    EXPECT_THAT(Expand({a}, {a}), ElementsAre("a a"));
    EXPECT_THAT(Expand({c2}, {b3}), IsEmpty()) << "unequal counts give no constraint";
    EXPECT_THAT(Expand({a}, {VecShpFeatInfoType{}}), IsEmpty()) << "a feature without any state";
    EXPECT_THAT(Expand({VecShpFeatInfoType{}}, {b3}), IsEmpty());
    EXPECT_THAT(Expand({a}, {VecShpFeatInfoType{nullptr}}), IsEmpty()) << "a context whose state cannot be made";
}

TEST_F(Definitions, WithoutATriggerOrATargetArePassedOverQuietly) {
    target->features = {States("b")};
    const std::vector<ConstraintMkIIDefinition> definitions = {
        ConstraintMkIIDefinition(Condition(), MakeCondition(target), {}),
        ConstraintMkIIDefinition(MakeCondition(target), Condition(), {}),
        ConstraintMkIIDefinition(),
    };
    // Taken by value, since Initialize is called on it and the vector is const.
    for (ConstraintMkIIDefinition definition : definitions) {
        EXPECT_NO_THROW(definition.Initialize(engine));
        EXPECT_NO_THROW(definition.AddConstraints());
        // In the first round this compares a definition with its own source: one that lacks a
        // condition equals nothing, not even what it was copied from.
        EXPECT_FALSE(definition.Equals(definitions[0]));
        EXPECT_EQ(definition.DoesFeatureParticipate(FEAT_COPIES), FPC_NOT_PARTICIPATING);
        EXPECT_FALSE(definition.IsListOfCollectionsFeatureInvolved(*States("list")[0]));
    }
    EXPECT_TRUE(engine.GetConstraints().empty());
    EXPECT_THAT(log, IsEmpty()) << "no condition is bound";
}

// No priority is given, so the preference type supplies it. Both conditions are bound at 26010,
// where the engine tests show 26012 for definitions without options.
TEST_F(Definitions, BindTheirConditionsAtTheirPriority) {
    const auto definition = MakeDefinition(trigger, target, ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE);
    definition->Initialize(engine);
    EXPECT_THAT(log, ElementsAre("trigger bound at 26010", "target bound at 26010"));
    EXPECT_EQ(definition->GetPriority(), OBSERVER_PRIORITY_CONSTRAINTS_INTERATTRIBUTE_PREFERENCES);
}

TEST_F(Definitions, ADisableTargetDisablesControlsUnlessTheOptionsSayOtherwise) {
    // Kept as a named object so that the test can check afterwards that normalising changed the
    // definition's own options and not the caller's.
    const ConstraintMkIIOptions none;
    const auto normalised = MakeDefinition(trigger, target, none, IConditionMkII::DC_DISABLE_CONDITION);
    normalised->Initialize(engine);
    EXPECT_EQ(normalised->GetConstraintOptions().GetDisableBehaviorEnum(), ConstraintMkIIOptions::DBE_DISABLE_CONTROLS);
    EXPECT_FALSE(none.IsDisableBehaviorSpecified()) << "the options handed over stay as they were";

    // An explicit choice survives normalising, which only fills in a disable behaviour that is
    // absent.
    const auto explicitly = MakeDefinition(trigger, target, ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY,
                                           IConditionMkII::DC_DISABLE_CONDITION);
    explicitly->Initialize(engine);
    EXPECT_EQ(explicitly->GetConstraintOptions().GetDisableBehaviorEnum(),
              ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY);

    // With a value condition as target the option stays absent, so the behaviour goes on following
    // the constraint type.
    const auto valueTarget = MakeDefinition(trigger, target);
    valueTarget->Initialize(engine);
    EXPECT_FALSE(valueTarget->GetConstraintOptions().IsDisableBehaviorSpecified());
}

// The trigger takes precedence: copies stands in both conditions and is reported as in the
// trigger. The answer for the target is given only for a feature that the trigger lacks.
TEST_F(Definitions, TellWhereAFeatureTakesPart) {
    trigger->participating = {FEAT_COPIES, FEAT_FEED_ORIENTATION};
    target->participating = {FEAT_COPIES, FEAT_SIDES_IMAGED};
    const auto definition = MakeDefinition(trigger, target);
    EXPECT_EQ(definition->DoesFeatureParticipate(FEAT_COPIES), FPC_IN_TRIGGER);
    EXPECT_EQ(definition->DoesFeatureParticipate(FEAT_FEED_ORIENTATION), FPC_IN_TRIGGER);
    EXPECT_EQ(definition->DoesFeatureParticipate(FEAT_SIDES_IMAGED), FPC_IN_TARGET_ONLY);
    EXPECT_EQ(definition->DoesFeatureParticipate(FEAT_MEDIA_COL), FPC_NOT_PARTICIPATING);
}

TEST_F(Definitions, SayWhereTheyWereAdded) {
    ConstraintMkIIDefinition definition = *MakeDefinition(trigger, target);
    // The XML argument decides the form of the macro text: a text that is not empty gives
    // ADD_XML_CONSTRAINT, an empty one ADD_CONSTRAINT, as the second call shows.
    definition.SetDebugOriginStrings(L"Source.cpp", 42, L"a", L"b", L"<relationship/>");
    EXPECT_EQ(definition.GetDebugOriginLocationString(), L"Added in Source.cpp - Line: 42");
    EXPECT_EQ(definition.GetDebugOriginMacroString(), L"ADD_XML_CONSTRAINT( a, b );");
    EXPECT_EQ(definition.GetXmlDebugOutputString(), L"<relationship/>");

    definition.SetDebugOriginStrings(L"Other.cpp", 7, L"c", L"d", CXString());
    EXPECT_EQ(definition.GetDebugOriginLocationString(), L"Added in Other.cpp - Line: 7");
    EXPECT_EQ(definition.GetDebugOriginMacroString(), L"ADD_CONSTRAINT( c, d );");
    EXPECT_EQ(definition.GetXmlDebugOutputString(), L"<relationship/>") << "an empty XML text leaves the earlier one";

    // The form with two texts stores the first as it stands, without wrapping it in a macro name,
    // and leaves the location of the earlier call.
    definition.SetDebugOriginStrings(CXString(L"copies"), CXString(L"<if/>"));
    EXPECT_EQ(definition.GetDebugOriginLocationString(), L"Added in Other.cpp - Line: 7");
    EXPECT_EQ(definition.GetDebugOriginMacroString(), L"copies");
    EXPECT_EQ(definition.GetXmlDebugOutputString(), L"<if/>");
}

TEST_F(Definitions, HandTheirConstraintsTheTextsTheyHoldWhenTheyExpand) {
    trigger->features = {States("a")};
    target->features = {States("b", 2)};
    const auto definition = MakeDefinition(trigger, target);
    // The texts hold characters beyond ASCII, so a lossy conversion on their way to the
    // constraints would show.
    definition->SetDebugOriginStrings(L"Größe.cpp", 3, L"a ≠ b", L"b", L"<then>Ä4 → A5</then>");
    definition->Initialize(engine);
    definition->AddConstraints();
    // Both changes come after the expansion and reach the definition only; the two constraints
    // keep the texts of that moment. This setter does accept an empty XML text, unlike the call
    // with five arguments, which then keeps the earlier one.
    definition->SetDebugOriginMacroString(L"later");
    definition->SetXmlDebugOutputString(CXString());

    ASSERT_EQ(engine.GetConstraints().size(), 2u);
    for (const auto& constraint : engine.GetConstraints()) {
        EXPECT_EQ(constraint->GetDebugOriginLocationString(), L"Added in Größe.cpp - Line: 3");
        EXPECT_EQ(constraint->GetDebugOriginMacroString(), L"ADD_XML_CONSTRAINT( a ≠ b, b );");
        EXPECT_EQ(constraint->GetXmlDebugOutputString(), L"<then>Ä4 → A5</then>");
    }
    EXPECT_EQ(definition->GetDebugOriginLocationString(), L"Added in Größe.cpp - Line: 3");
    EXPECT_EQ(definition->GetDebugOriginMacroString(), L"later");
    EXPECT_TRUE(definition->GetXmlDebugOutputString().IsEmpty());
}

TEST_F(Definitions, GiveTheTextOfADocumentAsItWasWrittenHoweverItsLinesAreIndented) {
    const std::string eighteen(18, ' ');
    // The samples vary what surrounds the tags: no indentation, steps of two, tabs, carriage
    // returns, lines of blanks only, trailing blanks and texts without a tag. The fourth one
    // indents its lines by 18, 19 and 36 blanks. The last ones have relationship tags that are
    // complete, cut off, out of order or inside an attribute value. Each text has to come back
    // character for character.
    const std::string texts[] = {
        "<if/>",
        " <if/>\n  <then/>",
        "  <relationship>\n    <if>\n      <attribute/>\n    </if>\n  </relationship>",
        eighteen + "<a/>\n" + eighteen + " <b/>\n" + eighteen + eighteen + "<c/>",
        "<a>\n\t  <b/>\r\n  \t<c/>\n \n    \n</a>",
        "<a>two  blanks   inside</a>\n   ",
        "\n\n   \n",
        "    ",
        "  <inter-attribute-relationship relationship-type=\"restriction\">\n    <if/>\n  "
        "</inter-attribute-relationship>",
        "</inter-attribute-relationships>\n<inter-attribute-relationship id=\"x\">\n<i\n</\n<\n "
        "</inter-attribute-relationship>",
        "<inter-attribute-relationship "
        "relationship-type=\"\n</inter-attribute-relationship></inter-attribute-relationship>",
    };
    for (const std::string& text : texts) {
        const auto origin = ConstraintMkII::Origin::OfDocumentText("here", "description", text);
        EXPECT_EQ(origin->Xml(), text);
        EXPECT_EQ(origin->Location(), "here") << text;
        EXPECT_EQ(origin->Macro(), "description") << text;
    }
}

TEST_F(Definitions, AddTheConstraintsOfTheItemsNotYetCovered) {
    const SettingIdentifier list(FEAT_COPIES);
    const VecShpFeatInfoType listState = {MakeShared<NamedFeatureInfo>("list", list, engine)};
    trigger->features = {States("a")};
    target->features = {States("item", 3)};
    target->contexts = {list};
    const auto definition = MakeDefinition(trigger, target);
    // Binds only. AddConstraints is not called, so the engine starts without constraints and item0
    // never appears.
    definition->Initialize(engine);

    ASSERT_TRUE(definition->IsListOfCollectionsFeatureInvolved(*listState[0]));
    // The number counts the items already covered and so is also the index of the first one to
    // add: 1 skips item0.
    definition->AddMissingListOfCollectionsConstraints(*listState[0], 1);
    EXPECT_THAT(Combinations(), ElementsAre("a item1", "a item2"));
    // The definition does not check what the engine already holds, so starting at 2 adds item2 a
    // second time. Passing the right count is up to the caller.
    definition->AddMissingListOfCollectionsConstraints(*listState[0], 2);
    EXPECT_THAT(Combinations(), ElementsAre("a item1", "a item2", "a item2"));
}

TEST_F(Definitions, RememberWhichListsTheyInvolve) {
    const VecShpFeatInfoType list = States("list");
    const auto definition = MakeDefinition(trigger, target);
    EXPECT_FALSE(definition->IsListOfCollectionsFeatureInvolved(*list[0]));
    // Comes too late for this definition, which has already answered. A condition's contexts have
    // to be in place before the first question, and only the new definition below, made from the
    // same scripts, sees the list.
    target->contexts = {list[0]->GetSettingIdentifier()};
    EXPECT_FALSE(definition->IsListOfCollectionsFeatureInvolved(*list[0])) << "the first answer is kept";
    const auto other = MakeDefinition(trigger, target);
    EXPECT_TRUE(other->IsListOfCollectionsFeatureInvolved(*list[0]));
}

}  // namespace
}  // namespace orvane::testing_rules
