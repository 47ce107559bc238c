/*
 * Exercises pooled allocation from several sides: mixed block sizes, items freed on another
 * thread, many short-lived threads, use during static destruction, and running out of memory. Item
 * derives from Pooled and carries a number that shows whether its memory is still intact. Most
 * tests call UsePools on a fresh thread first, and OnFreshThread joins before it returns, so the
 * steps of a test run strictly in order.
 */
#include "orvane/Support/Pooled.h"

#include <array>
#include <cstdlib>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifdef __linux__
#include <sys/resource.h>
#endif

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
        // Only the plain Item holds 1 and the larger ones hold 0, so 15000 items add up to 5000
        // unless one block overwrote another.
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
        // This temporary dies at once, so the thread has already freed an item before it makes the
        // one that is kept.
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
                // The lambda leaves its item in the storage and does not release it. In all, 8
                // times 20 threads do this.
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
            // Ends the process with the number read back, so exit code 7 proves that this
            // destructor ran and found the value. Had it not run, the code would be the 0 given to
            // std::exit.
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

// These watch the heap itself, which the sanitizers replace.
#if defined(__linux__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

TEST(Pools, ABlockStaysWithTheThreadThatFreedIt) {
    auto item = std::make_unique<Item>();
    const void* const block = item.get();
    OnFreshThread([&] {
        UsePools();
        item.reset();
        // Held while the next Item is made: had the freed block gone back to the heap, this
        // request of the same size could take it.
        const auto fromHeap = std::make_unique<std::array<char, sizeof(Item)>>();
        EXPECT_EQ(std::make_unique<Item>().get(), block);
    });
}

TEST(PoolsDeathTest, ASharedPointerWithoutAControlBlockDeletesItsObjectAndThrows) {
    static bool isDeleted = false;
    struct Watched {
        ~Watched() { isDeleted = true; }
    };
    const auto run = [] {
        auto* const object = new Watched;
        const rlimit nothing = {0, 0};
        setrlimit(RLIMIT_AS, &nothing);
        try {
            // The limit stops new address space, but memory already obtained can still serve
            // requests, so this uses it up and frees nothing.
            while (AllocatePooledBlock(sizeof(SharedPtrControlBlock)) != nullptr) {
            }
        } catch (const std::bad_alloc&) {
        }
        try {
            const OrvSharedPtr<Watched> pointer(object);
        } catch (const std::bad_alloc&) {
            // Leaves without running static destructors, as no memory is left for them.
            std::_Exit(isDeleted ? EXIT_SUCCESS : EXIT_FAILURE);
        }
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

#endif

}  // namespace
}  // namespace orvane
