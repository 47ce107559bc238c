/*
 * Checks that a host's answer on English paper sizes overrides the system's until it is withdrawn.
 */
#include "orvane/Platform/OperatingSystem.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(OperatingSystem, AHostCanAnswerForThePaperSizesAndHandTheQuestionBack) {
    const bool systemAnswer = OperatingSystem::UseEnglishPaperSizes();
    // Trying both answers ensures that one of them contradicts the system.
    for (const bool answer : {systemAnswer, !systemAnswer}) {
        OperatingSystem::SetUseEnglishPaperSizes(answer);
        EXPECT_EQ(OperatingSystem::UseEnglishPaperSizes(), answer);
    }
    // The answer is shared by the whole process, so it must be handed back.
    OperatingSystem::SetUseEnglishPaperSizes(std::nullopt);
    EXPECT_EQ(OperatingSystem::UseEnglishPaperSizes(), systemAnswer);
}

}  // namespace
}  // namespace orvane
