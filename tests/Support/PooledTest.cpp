#include "orvane/Support/Pooled.h"

#include <array>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Testing/FreshThread.h"
#include "orvane/Support/DataModelPerThreadStorage.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {
namespace {

struct Item : Pooled<Item> {
    explicit Item(int value = 0) : number(value) {}
    virtual ~Item() = default;

    int number;
};

template <std::size_t kSize>
struct LargerItem : Item {
    std::array<char, kSize> bytes{};
};

/// Gives the calling thread its pools.
DataModelPerThreadStorage& UsePools() {
    return DataModelPerThreadStorage::GetInstance();
}

TEST(Pools, BlocksOfDifferentSizesNeverMix) {
    UsePools();
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<Item>> items;
        for (int number = 0; number < 5000; ++number) {
            items.push_back(std::make_unique<LargerItem<64>>());
            items.push_back(std::make_unique<LargerItem<300>>());
            items.push_back(std::make_unique<Item>(1));
        }
        int sum = 0;
        for (const auto& item : items) {
            sum += item->number;
        }
        EXPECT_EQ(sum, 5000);
    }
}

TEST(Pools, AnObjectOutlivesTheThreadThatMadeIt) {
    OrvSharedPtr<Item> item;
    OnFreshThread([&] {
        UsePools();
        MakeShared<Item>();
        item = MakeShared<Item>(7);
    });
    OnFreshThread([&] {
        UsePools();
        EXPECT_EQ(item->number, 7);
        item.Reset();
        item = MakeShared<Item>(8);
    });
    EXPECT_EQ(item->number, 8);
}

TEST(Pools, ThreadsComeAndGoAtOnce) {
    std::vector<std::thread> threads(8);
    for (std::thread& thread : threads) {
        thread = std::thread([] {
            for (int round = 0; round < 20; ++round) {
                OnFreshThread([] { UsePools().Get<OrvSharedPtr<Item>>() = MakeShared<Item>(); });
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

TEST(PoolsDeathTest, ObjectsAndStorageServeStaticDestructors) {
    constexpr int kNumber = 7;
    struct LastUser {
        ~LastUser() {
            item = MakeShared<Item>(UsePools().Get<Item>().number);
            std::_Exit(item->number);
        }
        OrvSharedPtr<Item> item;
    };
    const auto run = [] {
        static LastUser user;
        UsePools().Get<Item>().number = kNumber;
        user.item = MakeShared<Item>();
        std::exit(0);
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(kNumber), "");
}

}  // namespace
}  // namespace orvane
