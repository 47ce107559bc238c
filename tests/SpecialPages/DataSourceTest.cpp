#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"

namespace orvane {
namespace {

using PresenceFlags = SpecialPagesFixture;

TEST_F(PresenceFlags, TheExceptionFlagFollowsTheExceptions) {
    bool present = true;
    EXPECT_EQ(Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present), Settings::SSET_SPECIFIED);
    EXPECT_FALSE(present);

    AddException("2-3", kBlue);
    Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present);
    EXPECT_TRUE(present);

    SelectedSpecialPageItems row = Select({0});
    Services().DeleteItems(row);
    Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present);
    EXPECT_FALSE(present);
}

TEST_F(PresenceFlags, AChangeInsideAnExceptionLeavesTheFlagAlone) {
    AddException("2", kBlue);
    Current().SetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, false);
    SetColor(SettingIdentifier(FEAT_PAGE_EXCEPTION, 0), kYellow);
    Host().NotifyObservers();
    bool present = true;
    Current().GetBooleanValue(FEAT_ONE_OR_MORE_EXCEPTIONS, present);
    EXPECT_FALSE(present);
}

}  // namespace
}  // namespace orvane
