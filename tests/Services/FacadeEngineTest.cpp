/*
 * Checks when the host makes its constraint engine and the state info manager, and what starting
 * the engine does. The engine appears on the first request for the integrator, on an import of
 * constraints, or on an option alias; the manager follows on its own first request. Asking for the
 * manager makes no engine, so a null pointer there means that none exists yet. Starting is a
 * separate step that must come after the definitions are added and may be repeated without effect.
 */
#include <gmock/gmock.h>

#include "Capabilities/BareHostFixture.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintEngineMkII.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIOptions.h"
#include "orvane/ConstraintEngine/Runtime/StateInfoManagerMkII.h"

namespace orvane {
namespace {

using testing::IsNull;
using testing::NotNull;
using testing::Pair;
using testing::Pointee;

class FacadeEngine : public BareHostFixture {
protected:
    // The cast is unchecked and relies on the host's integrator being this engine class. The call
    // also makes the engine if there is none, so tests about its absence must not use it first.
    ConstraintEngineMkII& Engine() { return static_cast<ConstraintEngineMkII&>(Host().GetConstraintsIntegrator()); }
};

TEST_F(FacadeEngine, UntilTheIntegratorIsAskedForThereIsNoEngineAndNothingStartsOne) {
    Host().InitializeConstraintEngine();
    Host().ClearPrevious();
    EXPECT_THAT(Host().GetStateInfoManagerPtr(), IsNull());
}

TEST_F(FacadeEngine, TheEngineIsMadeOnceAndItsStateInfoManagerOnTheFirstRequest) {
    IConstraintsIntegratorMkII& integrator = Host().GetConstraintsIntegrator();
    EXPECT_EQ(&Host().GetConstraintsIntegrator(), &integrator);
    // Making the engine does not make the manager; that waits for the request below.
    EXPECT_FALSE(Engine().GetStateInfoManager());

    const IStateInfoManager* manager = Host().GetStateInfoManagerPtr();
    ASSERT_THAT(manager, NotNull());
    EXPECT_EQ(Engine().GetStateInfoManager().get(), manager);
    EXPECT_EQ(Host().GetStateInfoManagerPtr(), manager);
}

TEST_F(FacadeEngine, TheStartNumbersTheTrackedPathsAndExpandsTheDefinitionsOnce) {
    Host().GetConstraintsIntegrator().AddConstraintDefinition(MakeShared<ConstraintMkIIDefinition>(
        Condition(FEAT_SIDES_IMAGED, EQUAL_TO, VAL_SIDES_ONE_SIDED),
        Condition(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP), ConstraintMkIIOptions()));
    const SettingIdentifier sides(FEAT_SIDES_IMAGED);
    // Index 0 means that the path has no number yet, so real numbers start above it.
    ASSERT_EQ(Engine().GetSettingIdentifierIndex(sides), 0U);

    Host().InitializeConstraintEngine();
    ASSERT_TRUE(Engine().IsInitialized());
    const std::uint32_t number = Engine().GetSettingIdentifierIndex(sides);
    EXPECT_NE(number, 0U);
    EXPECT_EQ(Engine().GetConstraints().size(), 1U);

    // A second start must neither renumber the path nor expand the definition again, which would
    // give two constraints instead of one.
    Host().InitializeConstraintEngine();
    EXPECT_EQ(Engine().GetSettingIdentifierIndex(sides), number);
    EXPECT_EQ(Engine().GetConstraints().size(), 1U);
}

TEST_F(FacadeEngine, AnEmptyConstraintDocumentMakesTheEngineAndAddsNothing) {
    Host().ImportXmlConstraints(CPString());
    // This comes before Engine(), which would make the engine itself and hide an import that did
    // not.
    EXPECT_THAT(Host().GetStateInfoManagerPtr(), NotNull());
    EXPECT_TRUE(Engine().GetDefinitions().empty());
    EXPECT_TRUE(Engine().GetRemovalDefinitions().empty());
}

TEST_F(FacadeEngine, AnOptionAliasMakesTheEngineAndTheManagerAndTheFirstPairStays) {
    const SettingIdentifier sides(FEAT_SIDES_IMAGED);
    const SettingIdentifier bin(FEAT_OUTPUT_DESTINATION);
    Host().AddOptionConstrAlias(sides, ValueId(VAL_SIDES_ONE_SIDED), bin, ValueId(VAL_OUTPUT_BIN_TOP));
    Host().AddOptionConstrAlias(sides, ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE), bin, ValueId(VAL_OUTPUT_BIN_TOP));

    const auto* manager = static_cast<const StateInfoManagerMkII*>(Host().GetStateInfoManagerPtr());
    ASSERT_THAT(manager, NotNull());
    // The lookup key is the second pair of the call, bin and top. Both calls used that key, so it
    // still gives one-sided from the first call and not long-edge from the second.
    EXPECT_THAT(manager->FindOptionConstraintAlias(bin, ValueId(VAL_OUTPUT_BIN_TOP)),
                Pointee(Pair(sides, ValueId(VAL_SIDES_ONE_SIDED))));
    // The same value under another path finds nothing, because path and value together form the
    // key.
    EXPECT_THAT(manager->FindOptionConstraintAlias(sides, ValueId(VAL_OUTPUT_BIN_TOP)), IsNull());
}

TEST_F(FacadeEngine, ConstraintsMayInvolveADocumentOnlyFeatureOutsideTheDeviceMode) {
    EXPECT_TRUE(Host().GetFeaturePolicies().IsDocumentOnly(FEAT_COPIES));
    // Being document-only does not by itself bar a feature from constraints; this host has no
    // device mode to keep it out of.
    EXPECT_TRUE(Host().AreConstraintsInvolvingFeatureAllowed(FEAT_COPIES));
}

}  // namespace
}  // namespace orvane
