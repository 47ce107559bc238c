/*
 * Runs a ConstraintEngineMkII on scripted conditions and checks which definitions it keeps and
 * which constraints it makes of them. The fixture turns names into conditions, so a test queues
 * definitions and removals, calls Initialize and reads the outcome from Combinations,
 * KeptDefinitions or the log. Queueing has to come before the Initialize that produces
 * constraints, because later definitions and removals are ignored. Other tests hand the engine
 * finished constraints, message generators or setting identifiers directly.
 */
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ConstraintEngine/RuleFakes.h"
#include "orvane/ConstraintEngine/FeatureState/ContextFeatureInfo.h"

namespace orvane::testing_rules {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// An engine fed with definitions between scripted conditions, each naming one feature in one context.
class Engine : public RuleFixture {
protected:
    // Returns the very object it queued, so a test can queue it again, mark it or use it as a
    // removal. Calling it twice with the same names queues two distinct but equal definitions.
    OrvSharedPtr<ConstraintMkIIDefinition> Add(
        const std::string& trigger, const std::string& target, const ConstraintMkIIOptions& options = {},
        IConditionMkII::DerivedClassEnum targetKind = IConditionMkII::DC_SINGLE_VALUE_CONDITION) {
        const auto definition = MakeDefinition(Named(trigger), Named(target), options, targetKind);
        engine.AddConstraintDefinition(definition);
        return definition;
    }

    /// A scripted condition on a feature of that name; conditions of one name are equal.
    std::shared_ptr<ConditionScript> Named(const std::string& name) {
        auto script = Script(name);
        // The outer list has one entry per feature, the inner one per context. States without a
        // count gives a single context, whose name carries no index.
        script->features = {States(name)};
        m_scripts.push_back(script);
        return script;
    }

    /// For each definition the engine kept, in its order, its trigger's name.
    std::vector<std::string> KeptDefinitions() const {
        std::vector<std::string> names;
        for (const auto& definition : engine.GetDefinitions()) {
            // Dereferences the trigger, so this suits only tests in which every kept definition
            // has one.
            names.push_back(Scripted(*definition->GetTriggerCondition()).Script().name);
        }
        return names;
    }

private:
    std::vector<std::shared_ptr<ConditionScript>> m_scripts;
};

// The removal of c d leaves a b alone to get a natural priority and a constraint. Each condition
// is bound once, although c and d also stand in the removal, and ElementsAre rejects any further
// log entry.
TEST_F(Engine, BindsRemovesAndExpandsAtInitialisationAndRunsNothing) {
    Add("a", "b");
    Add("c", "d");
    engine.AddConstraintRemovalDefinition(MakeDefinition(Named("c"), Named("d")));
    engine.Initialize();
    EXPECT_EQ(quietHost->handedEngine, &engine);
    EXPECT_THAT(log, ElementsAre("a bound at 26012", "b bound at 26012", "c bound at 26012", "d bound at 26012",
                                 "a natural priority", "b natural priority"));
    EXPECT_THAT(Combinations(), ElementsAre("a b"));
    EXPECT_TRUE(engine.IsInitialized());
}

// Duplicates are judged by object, not by content. Of the five additions the repeated object and
// the null are dropped, while the copy and the separately built equal definition stay, which
// leaves three definitions and three constraints.
TEST_F(Engine, HoldsEachDefinitionObjectOnceAndEveryEqualOne) {
    const auto first = Add("a", "b");
    engine.AddConstraintDefinition(first);
    engine.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(*first));
    Add("a", "b");
    engine.AddConstraintDefinition(nullptr);
    engine.Initialize();
    EXPECT_EQ(engine.GetDefinitions().size(), 3u);
    EXPECT_THAT(Combinations(), ElementsAre("a b", "a b", "a b"));
}

// The first Initialize makes a b. After that the second one neither adds c d, nor cancels a b, nor
// makes a b again.
TEST_F(Engine, IgnoresDefinitionsAndRemovalsOnceItHoldsConstraints) {
    Add("a", "b");
    engine.Initialize();
    Add("c", "d");
    const auto removal = MakeDefinition(Named("a"), Named("b"));
    engine.AddConstraintRemovalDefinition(removal);
    engine.Initialize();
    EXPECT_THAT(KeptDefinitions(), ElementsAre("a"));
    EXPECT_THAT(Combinations(), ElementsAre("a b"));
}

// One removal cancels one definition at most. Of the three equal a b definitions the first is
// protected by its XML mark and the next one goes, so the third stays.
TEST_F(Engine, RemovesTheFirstEqualDefinitionThatIsNotFromXml) {
    const auto fromXml = Add("a", "b");
    fromXml->SetIsXmlConstraint();
    Add("a", "b");
    const auto second = Add("a", "b");
    const auto other = Add("c", "d");
    engine.AddConstraintRemovalDefinition(MakeDefinition(Named("a"), Named("b")));
    engine.AddConstraintRemovalDefinition(MakeDefinition(Named("c"), Named("x")));
    // Its conditions match a b, but options are part of the comparison, so the preference type
    // keeps it from cancelling another definition.
    engine.AddConstraintRemovalDefinition(
        MakeDefinition(Named("a"), Named("b"), ConstraintMkIIOptions::CT_INTERATTRIBUTE_PREFERENCE));
    engine.Initialize();
    // Pointers are compared because the equal definitions all have the trigger name a, which would
    // not tell which of them went.
    std::vector<const ConstraintMkIIDefinition*> kept;
    for (const auto& definition : engine.GetDefinitions()) {
        kept.push_back(definition.get());
    }
    EXPECT_THAT(kept, ElementsAre(fromXml.get(), second.get(), other.get()));
    // Removals stay listed after Initialize, including the two that matched nothing.
    EXPECT_EQ(engine.GetRemovalDefinitions().size(), 3u);
}

TEST_F(Engine, RemovesTheSameObjectThatWasAdded) {
    const auto definition = Add("a", "b");
    engine.AddConstraintRemovalDefinition(definition);
    engine.Initialize();
    EXPECT_THAT(KeptDefinitions(), IsEmpty());
    EXPECT_THAT(Combinations(), IsEmpty());
}

TEST_F(Engine, NormalisesRemovalsLikeTheDefinitionsTheyCancel) {
    // The definition is normalised to disable controls; a removal written the same way must still match it.
    Add("a", "b", {}, IConditionMkII::DC_DISABLE_CONDITION);
    // This spells out what a b gets by normalising, so a removal without the option cancels it as
    // well. The next one asks for values only, which normalising leaves alone. Its removal is
    // normalised to disable controls, no longer equals it, and e stays.
    Add("c", "d", ConstraintMkIIOptions::DBE_DISABLE_CONTROLS, IConditionMkII::DC_DISABLE_CONDITION);
    Add("e", "f", ConstraintMkIIOptions::DBE_DISABLE_VALUES_ONLY, IConditionMkII::DC_DISABLE_CONDITION);
    engine.AddConstraintRemovalDefinition(
        MakeDefinition(Named("a"), Named("b"), {}, IConditionMkII::DC_DISABLE_CONDITION));
    engine.AddConstraintRemovalDefinition(
        MakeDefinition(Named("c"), Named("d"), {}, IConditionMkII::DC_DISABLE_CONDITION));
    engine.AddConstraintRemovalDefinition(
        MakeDefinition(Named("e"), Named("f"), {}, IConditionMkII::DC_DISABLE_CONDITION));
    engine.Initialize();
    EXPECT_THAT(KeptDefinitions(), ElementsAre("e"));
}

TEST_F(Engine, PassesOverDefinitionsAndRemovalsWithoutConditions) {
    engine.AddConstraintDefinition(
        MakeShared<ConstraintMkIIDefinition>(Condition(), MakeCondition(Named("b")), ConstraintMkIIOptions()));
    engine.AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>());
    Add("a", "b");
    engine.AddConstraintRemovalDefinition(MakeShared<ConstraintMkIIDefinition>());
    // A matching trigger is not enough: without a target this removal cancels nothing, and a b
    // still gets its constraint.
    engine.AddConstraintRemovalDefinition(
        MakeShared<ConstraintMkIIDefinition>(MakeCondition(Named("a")), Condition(), ConstraintMkIIOptions()));
    EXPECT_NO_THROW(engine.Initialize());
    EXPECT_THAT(Combinations(), ElementsAre("a b"));
}

TEST_F(Engine, PreventsCapabilityRemovalWhereAConditionCannotTakePart) {
    struct Case {
        const char* what;
        bool trigger;
        bool target;
        ConstraintMkIIOptions options;
        bool prevented;
    };
    // One condition that cannot take part is enough to force prevention, even over options that
    // explicitly allow removal, as in the third row. In the last row prevention that was asked for
    // stays, although both conditions could take part.
    const Case cases[] = {
        {"both can", true, true, {}, false},
        {"the trigger cannot", false, true, {}, true},
        {"the target cannot", true, false, ConstraintMkIIOptions::CRE_ALLOW_CAPABILITY_REMOVAL, true},
        {"prevented already", true, true, ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL, true},
    };
    for (const Case& c : cases) {
        auto trigger = Script("a");
        auto target = Script("b");
        trigger->canRemoveCapabilities = c.trigger;
        target->canRemoveCapabilities = c.target;
        const auto constraint =
            MakeShared<ConstraintMkII>(engine, ScriptedCondition(trigger), ScriptedCondition(target), c.options,
                                       CXString(), CXString(), CXString(), VecShpFeatInfoType{});
        engine.AddConstraint(constraint);
        EXPECT_EQ(constraint->GetConstraintOptions().GetAllowOrPreventCapabilityRemovalEnum() ==
                      ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL,
                  c.prevented)
            << c.what;
    }
    engine.AddConstraint(nullptr);
    // The null adds nothing, and the four constraints are all kept although their conditions have
    // the same names.
    EXPECT_EQ(engine.GetConstraints().size(), 4u);
}

TEST_F(Engine, PreventingCapabilityRemovalForOneConstraintLeavesTheOptionsItSharedAsTheyWere) {
    const auto shared = MakeShared<ConstraintMkIIOptions>(ConstraintMkIIOptions::CT_INTERATTRIBUTE_RESTRICTION);
    // The constraint that needs prevention is made first, so a change written into the shared
    // options would show in the second constraint and in shared itself.
    const auto make = [&](bool canRemoveCapabilities) {
        auto trigger = Script("a");
        trigger->canRemoveCapabilities = canRemoveCapabilities;
        const auto constraint = MakeShared<ConstraintMkII>(
            engine, ScriptedCondition(trigger), ScriptedCondition(Script("b")),
            ConstraintMkII::Shared{shared, ConstraintMkII::Origin::Of(L"here", L"ADD_CONSTRAINT( a, b );", L"")},
            VecShpFeatInfoType{});
        engine.AddConstraint(constraint);
        return constraint;
    };
    const auto cannot = make(false);
    const auto can = make(true);
    constexpr auto kPrevent = ConstraintMkIIOptions::CRE_PREVENT_CAPABILITY_REMOVAL;
    EXPECT_EQ(cannot->GetConstraintOptions().GetAllowOrPreventCapabilityRemovalEnum(), kPrevent);
    EXPECT_NE(can->GetConstraintOptions().GetAllowOrPreventCapabilityRemovalEnum(), kPrevent);
    EXPECT_NE(shared->GetAllowOrPreventCapabilityRemovalEnum(), kPrevent);
    // Compares addresses: a constraint whose options need no change goes on using the shared
    // object instead of a copy.
    EXPECT_EQ(&can->GetConstraintOptions(), shared.get());
    EXPECT_EQ(cannot->GetDebugOriginMacroString(), L"ADD_CONSTRAINT( a, b );");
    EXPECT_EQ(can->GetDebugOriginLocationString(), L"here");
}

TEST_F(Engine, KeepsTheFirstGeneratorOfEachType) {
    const auto type = static_cast<ConstraintMsgTypeEnum>(3);
    engine.RegisterConstraintMsgGenerator(MakeShared<NamedGenerator>(type, "first"));
    // The second generator of a type does not replace the first, and a null is ignored.
    engine.RegisterConstraintMsgGenerator(MakeShared<NamedGenerator>(type, "second"));
    engine.RegisterConstraintMsgGenerator(nullptr);
    ASSERT_TRUE(engine.GetConstraintMsgGenerator(type));
    EXPECT_EQ(static_cast<const NamedGenerator&>(*engine.GetConstraintMsgGenerator(type)).name, "first");
    EXPECT_FALSE(engine.GetConstraintMsgGenerator(CONSTRAINT_MSG_TYPE_CBR));
}

// Every registration uses up a number, even for a known setting: copies gets 11, sides imaged 12,
// copies again 13. Lookup still answers 11 for copies. An unregistered setting gives 0, which no
// registration returns because numbering starts at 11.
TEST_F(Engine, NumbersSettingsFromElevenAndKeepsTheFirstNumber) {
    EXPECT_EQ(engine.RegisterSettingIdentifier(FEAT_COPIES), ConstraintEngineMkII::kFirstSettingNumber);
    EXPECT_EQ(engine.RegisterSettingIdentifier(FEAT_SIDES_IMAGED), 12u);
    EXPECT_EQ(engine.RegisterSettingIdentifier(FEAT_COPIES), 13u);
    EXPECT_EQ(engine.GetSettingIdentifierIndex(FEAT_COPIES), 11u);
    EXPECT_EQ(engine.GetSettingIdentifierIndex(FEAT_SIDES_IMAGED), 12u);
    EXPECT_EQ(engine.GetSettingIdentifierIndex(FEAT_FEED_ORIENTATION), 0u);
}

TEST_F(Engine, HandsTrackedFeaturesToTheHost) {
    engine.AddTrackedFeatures("<tracked/>");
    EXPECT_EQ(quietHost->trackedFeatures.View(), "<tracked/>");
}

TEST_F(Engine, CoversTheItemsOfAGrowingListOfCollectionsOnce) {
    const SettingIdentifier list(FEAT_PAGE_EXCEPTION);
    const auto listState = MakeShared<ContextFeatureInfo>(list, engine);
    const VecShpFeatInfoType items = {
        MakeShared<NamedFeatureInfo>("item0", SettingIdentifier(FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL), engine),
        MakeShared<NamedFeatureInfo>("item1", SettingIdentifier(FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA_COL), engine),
        MakeShared<NamedFeatureInfo>("item2", SettingIdentifier(FEAT_PAGE_EXCEPTION, 2, FEAT_MEDIA_COL), engine),
    };
    auto trigger = Named("a");
    auto target = Script("target");
    target->features = {{items[0]}};
    // Naming the list as a context is what makes the definition count as involving it, so that the
    // growth below reaches it.
    target->contexts = {list};
    engine.AddConstraintDefinition(MakeDefinition(trigger, target));
    engine.Initialize();
    ASSERT_THAT(Combinations(), ElementsAre("a item0"));

    // The list grows from one item to three. The condition shares this script, so the definition
    // already queued sees the new states, and the host reports a matching number of children. Only
    // item1 and item2 get new constraints.
    target->features = {items};
    quietHost->children = 3;
    engine.AddListOfCollectionsConstraints(OrvSharedPtr<FeatureInfo>(listState));
    EXPECT_THAT(Combinations(), ElementsAre("a item0", "a item1", "a item2"));
    // Nothing has grown since the last call, so no pair is added twice.
    engine.AddListOfCollectionsConstraints(OrvSharedPtr<FeatureInfo>(listState));
    EXPECT_THAT(Combinations(), ElementsAre("a item0", "a item1", "a item2"));
}

}  // namespace
}  // namespace orvane::testing_rules
