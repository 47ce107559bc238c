/*
 * Checks what a state manager answers about a setting, its unspecified value and its options,
 * depending on which feature states the host holds. The fixture's helpers query the manager and
 * turn each answer into a short text through `Describe`, so that a test can compare whole states
 * as strings. Feature states are created explicitly in the tests, because a query makes none.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ConstraintEngine/FeatureStateFakes.h"
#include "orvane/ConstraintEngine/Runtime/StateInfoManagerMkII.h"

namespace orvane::testing_states {
namespace {

using testing::ElementsAre;

/// "plain", or the flags that are set and a priority that is not the unconstrained one.
std::string Describe(const InterpretedState& state) {
    std::string text;
    for (const auto& [isSet, name] : {std::pair(state.IsDisabled(), "disabled"),
                                      std::pair(state.IsCleared(), "cleared"), std::pair(state.IsHidden(), "hidden")}) {
        text += isSet ? std::string(name) + " " : "";
    }
    // The priority is left out when it equals the unconstrained one, so "plain" means that no flag
    // is set and nothing constrains the setting.
    if (state.GetMaxConstrainingFeatPriority() != kUnconstrainedPriority) {
        text += "priority " + std::to_string(state.GetMaxConstrainingFeatPriority()) + " ";
    }
    // Each part was added with a space after it, so the last character is cut off: "hidden
    // priority 0 " becomes "hidden priority 0".
    return text.empty() ? "plain" : text.substr(0, text.size() - 1);
}

class StateInfoManager : public FeatureStateFixture {
protected:
    /// The host creates states only for an engine that has started.
    StateInfoManager() { engine.Initialize(); }

    // The result is dereferenced without a check, so the manager has to supply a state even for a
    // setting that has no feature state.
    std::string FeatureState(const SettingIdentifier& setting) {
        OrvSharedPtr<InterpretedState> state;
        manager.GetInterpretedState(state, setting);
        return Describe(*state);
    }
    std::string UnspecifiedState(const SettingIdentifier& setting) {
        OrvSharedPtr<InterpretedState> state;
        manager.GetUnspecifiedInterpretedState(state, setting);
        return Describe(*state);
    }
    // The number of texts equals the number of states the manager returned, which lets a test tell
    // an empty answer from plain options.
    std::vector<std::string> OptionStates(const SettingIdentifier& setting, const std::vector<ValueId>& options) {
        std::vector<InterpretedState> states;
        manager.GetOptionInterpretedStates(setting, options, states, /*withTexts=*/true);
        std::vector<std::string> described;
        for (const InterpretedState& state : states) {
            described.push_back(Describe(state));
        }
        return described;
    }

    static SettingIdentifier Item(tagFeatureEnum list, PathItemIndex item) {
        SettingIdentifier setting;
        setting.PushFeature(list, item);
        return setting;
    }

    // Members are initialized before the constructor body runs, so the manager is made on the host
    // before `engine.Initialize()` is called.
    StateInfoManagerMkII manager{*host};
    const std::vector<ValueId> sides{ValueId(VAL_SIDES_ONE_SIDED), ValueId(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE)};
};

TEST_F(StateInfoManager, ASettingWithoutAFeatureStateIsPlainAndTheQueryMakesNone) {
    EXPECT_EQ(FeatureState(FEAT_SIDES_IMAGED), "plain");
    EXPECT_EQ(UnspecifiedState(FEAT_SIDES_IMAGED), "plain");
    EXPECT_THAT(OptionStates(FEAT_SIDES_IMAGED, sides), ElementsAre("plain", "plain"));
    EXPECT_TRUE(host->GetFeatureInfos().empty());
}

// A state is made for the list alone. Item 0 shares its answer, while item 1 has no state of its
// own and is therefore plain although the list is unsupported.
TEST_F(StateInfoManager, ItemZeroIsAnsweredByTheListsOwnStateAndTheOtherItemsByTheirs) {
    host->unsupported.insert(FEAT_PAGE_EXCEPTION);
    ASSERT_TRUE(host->GetOrCreateFeatureInfo(FEAT_PAGE_EXCEPTION, /*create=*/true));

    EXPECT_EQ(FeatureState(FEAT_PAGE_EXCEPTION), "disabled cleared hidden priority 0");
    EXPECT_EQ(FeatureState(Item(FEAT_PAGE_EXCEPTION, 0)), "disabled cleared hidden priority 0");
    EXPECT_EQ(FeatureState(Item(FEAT_PAGE_EXCEPTION, 1)), "plain");
    // The unspecified value is answered by the same state: one that exists is constrained at priority 0.
    EXPECT_EQ(UnspecifiedState(Item(FEAT_PAGE_EXCEPTION, 0)), "priority 0");
    EXPECT_EQ(UnspecifiedState(Item(FEAT_PAGE_EXCEPTION, 1)), "plain");
}

// A setting with an option state gets one answer per option. A list state and a multi-option state
// exist too but yield no answers at all, unlike a setting without any state, whose options are
// plain.
TEST_F(StateInfoManager, OnlyAnOptionStateAnswersForItsOptions) {
    host->options[FEAT_SIDES_IMAGED] = {VAL_SIDES_ONE_SIDED, VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE};
    ASSERT_TRUE(host->GetOrCreateFeatureInfo(FEAT_SIDES_IMAGED, /*create=*/true));
    ASSERT_TRUE(host->GetOrCreateFeatureInfo(FEAT_PAGE_EXCEPTION, /*create=*/true));
    const OrvSharedPtr<FeatureInfo> finishings = host->GetOrCreateFeatureInfo(FEAT_FINISHINGS, /*create=*/true);
    // Guards the last expectation, which would show nothing about multi-option states if
    // finishings had another kind.
    ASSERT_EQ(finishings->GetKind(), FEATURE_INFO_MULTI_OPTION);

    EXPECT_THAT(OptionStates(FEAT_SIDES_IMAGED, sides), ElementsAre("plain", "plain"));
    EXPECT_THAT(OptionStates(FEAT_PAGE_EXCEPTION, sides), ElementsAre());
    EXPECT_THAT(OptionStates(FEAT_FINISHINGS, {ValueId(VAL_FIN_NONE)}), ElementsAre());
}

}  // namespace
}  // namespace orvane::testing_states
