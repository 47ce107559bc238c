#include "orvane/Support/DataModelPerThreadStorage.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FreshThread.h"

namespace orvane {
namespace {

template <typename T>
T& Mine() {
    return DataModelPerThreadStorage::GetInstance().Get<T>();
}

std::string g_story;

template <char kName>
struct Told {
    Told() { g_story += {'+', kName}; }
    ~Told() { g_story += {'-', kName}; }
};

TEST(PerThreadStorage, EachThreadHasOneObjectOfAClass) {
    struct Counter {
        int count;
    };
    Mine<Counter>().count = 5;
    OnFreshThread([] { EXPECT_EQ(++Mine<Counter>().count, 1); });
    OnFreshThread([] { EXPECT_EQ(++Mine<Counter>().count, 1); });
    EXPECT_EQ(Mine<Counter>().count, 5);
}

TEST(PerThreadStorage, AnObjectOutlivesThoseThatWereBuiltOnIt) {
    struct Dependent {
        Told<'b'>& base = Mine<Told<'b'>>();
        Told<'d'> told;
    };
    g_story.clear();
    OnFreshThread([] {
        Mine<Dependent>();
        Mine<Told<'z'>>();
        Mine<Dependent>();
    });
    EXPECT_EQ(g_story, "+b+d+z-z-d-b");
}

TEST(PerThreadStorage, ADestructorMayAskForAnObjectThatHasGone) {
    struct LateUser {
        ~LateUser() { Mine<Told<'a'>>(); }
    };
    g_story.clear();
    OnFreshThread([] {
        Mine<LateUser>();
        Mine<Told<'a'>>();
    });
    EXPECT_EQ(g_story, "+a-a+a-a");
}

TEST(PerThreadStorage, AFailedConstructionIsTriedAgain) {
    struct FailsOnce {
        FailsOnce() {
            if (g_story == "+f") {
                throw std::runtime_error("not yet");
            }
        }
        Told<'f'> told;
    };
    g_story.clear();
    OnFreshThread([] {
        EXPECT_THROW(Mine<FailsOnce>(), std::runtime_error);
        Mine<FailsOnce>();
    });
    EXPECT_EQ(g_story, "+f-f+f-f");
}

}  // namespace
}  // namespace orvane
