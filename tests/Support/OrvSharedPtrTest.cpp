#include "orvane/Support/OrvSharedPtr.h"

#include <memory>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {
namespace {

using testing::ElementsAre;

struct Numbered {
    int number = 0;
    bool operator<(const Numbered& other) const { return number < other.number; }
};

struct Mortal {
    explicit Mortal(int& deaths) : m_deaths(deaths) {}
    ~Mortal() { ++m_deaths; }

    int& m_deaths;
};

/// Its second base is at an offset and has no virtual destructor.
struct Node : Mortal, Numbered {
    using Mortal::Mortal;

    OrvSharedPtr<Node> next;
};

TEST(SharedPointers, TheLastOwnerDeletesTheObjectAsItsOwnClass) {
    int deaths = 0;
    auto node = MakeShared<Node>(deaths);
    node->number = 7;
    OrvSharedPtr<const Numbered> base = node;
    EXPECT_EQ(base->number, 7);
    EXPECT_EQ(StaticPointerCast<const Node>(base), node);
    EXPECT_EQ(node.use_count(), 2u);

    node.Reset();
    auto moved = std::move(base);
    EXPECT_FALSE(base);
    EXPECT_EQ(deaths, 0);
    moved = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(SharedPointers, AssignmentSurvivesASourceThatTheTargetOwns) {
    int deaths = 0;
    auto head = MakeShared<Node>(deaths);
    head->next = MakeShared<Node>(deaths);
    const auto& same = head;
    head = same;
    EXPECT_EQ(deaths, 0);
    head = head->next;
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(head.use_count(), 1u);
}

TEST(SharedPointers, AReleasedBlockKeepsItsCountUntilItsHolderGivesItBack) {
    int deaths = 0;
    OrvSharedPtr<Node> node(new Node(deaths), true);
    OrvSharedPtr<Node> other = node;
    SharedPtrControlBlock* const block = node.ReleaseBlock();
    EXPECT_FALSE(node);
    other.Reset();
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(static_cast<const Node*>(block->object)->next, nullptr);
    if (--block->count == 0) {
        DestroySharedObject(block);
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(OrvSharedPtr<Node>().ReleaseBlock(), nullptr);
}

TEST(SharedPointers, ResetToTheHeldObjectChangesNothing) {
    int deaths = 0;
    OrvSharedPtr<Node> node(new Node(deaths), true);
    node.Reset(node.get());
    EXPECT_EQ(deaths, 0);
    node.Reset(new Node(deaths));
    EXPECT_EQ(deaths, 1);
}

TEST(SharedPointers, ANonOwningOneFindsAnEqualElementAndDeletesNothing) {
    const std::set<OrvSharedPtr<const Numbered>> numbers = {MakeShared<Numbered>(Numbered{3}), nullptr,
                                                            MakeShared<Numbered>(Numbered{-1})};
    std::vector<int> order;
    for (const auto& each : numbers) {
        order.push_back(each ? each->number : 0);
    }
    EXPECT_THAT(order, ElementsAre(0, -1, 3));

    int deaths = 0;
    Node key(deaths);
    key.number = 3;
    EXPECT_TRUE(numbers.contains(OrvSharedPtr<Node>(&key, false)));
    EXPECT_EQ(deaths, 0);
}

TEST(SharedPointers, AnAliasSharesItsOwnersCountAndTheObjectLivesUntilTheLastOfBothGoes) {
    for (const bool aliasGoesFirst : {true, false}) {
        SCOPED_TRACE(aliasGoesFirst ? "alias first" : "owner first");
        int deaths = 0;
        auto node = MakeShared<Node>(deaths);
        node->number = 7;
        OrvSharedPtr<int> number(node, &node->number);
        EXPECT_EQ(node.use_count(), 2u);
        EXPECT_EQ(number.use_count(), 2u);
        // Whichever goes first, the other keeps the node alive.
        if (aliasGoesFirst) {
            number.Reset();
        } else {
            node.Reset();
        }
        EXPECT_EQ(deaths, 0);
        EXPECT_EQ(aliasGoesFirst ? node.use_count() : number.use_count(), 1u);
        if (!aliasGoesFirst) {
            EXPECT_EQ(*number, 7);
        }
        number.Reset();
        node.Reset();
        EXPECT_EQ(deaths, 1);
    }
}

TEST(SharedPointers, AnAliasOfANonOwningOneOwnsNothing) {
    int deaths = 0;
    Node kept(deaths);
    kept.number = 3;
    {
        const auto key = OrvSharedPtr<Node>::NonOwning(&kept);
        const OrvSharedPtr<int> number(key, &kept.number);
        EXPECT_EQ(*number, 3);
        EXPECT_EQ(number.use_count(), 0u);
    }
    EXPECT_EQ(deaths, 0);
}

TEST(SharedPointers, OrderThroughTheirComparator) {
    using Descending = OrvSharedPtr<int, std::greater<>>;
    EXPECT_TRUE(Descending(MakeShared<int>(2)) < Descending(MakeShared<int>(1)));
}

TEST(UniquePointers, ResettingToTheHeldObjectKeepsIt) {
    int deaths = 0;
    auto* const mortal = new Mortal(deaths);
    OrvUniquePtr<Mortal> pointer(mortal);
    pointer.reset(mortal);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(pointer.get(), mortal);

    pointer.reset(new Mortal(deaths));
    EXPECT_EQ(deaths, 1);
    pointer.reset();
    pointer.reset();
    EXPECT_EQ(deaths, 2);
}

TEST(UniquePointers, PassOwnershipToAndFromStandardOnes) {
    int deaths = 0;
    OrvUniquePtr<Mortal> ours = std::make_unique<Mortal>(deaths);
    std::unique_ptr<Mortal> theirs = std::move(ours);
    EXPECT_EQ(ours, nullptr);
    ours = std::move(theirs);
    EXPECT_NE(ours, nullptr);
    ours = nullptr;
    EXPECT_EQ(deaths, 1);
}

TEST(UniquePointers, OrderByPointee) {
    const UniquePtrCompare<int> less;
    EXPECT_TRUE(less(std::make_unique<int>(1), std::make_unique<int>(2)));
    EXPECT_TRUE(less(nullptr, std::make_unique<int>(1)));
    EXPECT_FALSE(less(nullptr, nullptr));
}

}  // namespace
}  // namespace orvane
