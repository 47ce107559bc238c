#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "Testing/HostFixture.h"
#include "orvane/FeatureRef/IStateInfoManager.h"
#include "orvane/FeatureRef/OptionCapability.h"

namespace orvane {
namespace {

/// Greys every option with a text of its own, so that each option's state holds a block.
class GreyingEveryOption final : public IStateInfoManager {
public:
    void GetInterpretedState(OrvSharedPtr<InterpretedState>& state, const SettingIdentifier&) const override {
        state = MakeShared<InterpretedState>();
    }
    void GetUnspecifiedInterpretedState(OrvSharedPtr<InterpretedState>& state,
                                        const SettingIdentifier&) const override {
        state = MakeShared<InterpretedState>();
    }
    void GetOptionInterpretedStates(const SettingIdentifier&, const std::vector<ValueId>& options,
                                    std::vector<InterpretedState>& states, bool /*withTexts*/) const override {
        for (const ValueId& option : options) {
            states.emplace_back(true, L"Not " + option.GetValueName(), L"");
        }
    }
    void AddOptionConstraintAlias(const SettingIdentifier&, const ValueId&, const SettingIdentifier&,
                                  const ValueId&) override {}
};

/// Each option's keyword with its text.
std::string Show(const OptionCapability& snapshot) {
    std::string text;
    for (std::uint32_t index = 0; index < static_cast<std::uint32_t>(snapshot.GetNumberOfValues()); ++index) {
        text += (index == 0 ? "" : ", ") +
                snapshot.GetOptionWithState(index).GetInterpretedState().GetInfoBtnMsg().ToUtf8();
    }
    return text;
}

class SnapshotCopy : public HostFixture {};

// A copy of a snapshot that runs out of memory part of the way leaves nothing of itself behind, whether the options
// lie in the snapshot or on the heap, and the next copy has every option with its text.
TEST_F(SnapshotCopy, ThatFailsLeavesNothingAndTheNextHasEveryOption) {
    const SettingIdentifier colour(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    const struct {
        std::vector<ValueId> options;
        std::string texts;
    } cases[] = {
        {{VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_RED}, "Not blue, Not red"},
        {{VAL_MEDIA_COLOR_YELLOW, VAL_MEDIA_COLOR_BLUE, VAL_MEDIA_COLOR_BUFF, VAL_MEDIA_COLOR_GOLDENROD,
          VAL_MEDIA_COLOR_GRAY, VAL_MEDIA_COLOR_GREEN, VAL_MEDIA_COLOR_IVORY, VAL_MEDIA_COLOR_ORANGE,
          VAL_MEDIA_COLOR_PINK, VAL_MEDIA_COLOR_RED},
         "Not yellow, Not blue, Not buff, Not goldenrod, Not gray, Not green, Not ivory, Not orange, Not pink, Not "
         "red"},
    };
    const GreyingEveryOption judgement;
    for (const auto& [options, texts] : cases) {
        Capabilities().AddOptionsCapability(colour, options, /*merge=*/false);
        const OptionCapability original(colour, Host().GetFeaturePolicies(), Capabilities(), &judgement);
        ASSERT_EQ(Show(original), texts);
        FailEachAllocation([&](std::uint64_t allocation) {
            std::unique_ptr<OptionCapability> copy;
            bool hasFailed = false;
            bool wasRefused = false;
            {
                const FailingAllocation failing(allocation);
                try {
                    copy = std::make_unique<OptionCapability>(original);
                } catch (const std::bad_alloc&) {
                    wasRefused = true;
                }
                hasFailed = failing.HasFailed();
            }
            EXPECT_EQ(wasRefused, hasFailed);
            EXPECT_EQ(copy != nullptr ? Show(*copy) : texts, texts);
            return hasFailed;
        });
    }
}

}  // namespace
}  // namespace orvane
