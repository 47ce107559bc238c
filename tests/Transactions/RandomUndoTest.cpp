/*
 * Makes random edits, transactions, groups and undos on a settings store, repeats each on a plain
 * model, and checks after each move that the two agree. The model pairs a PlainTree, the predicted
 * contents, with a PlainHistory, which undoes by putting back whole copies. After a close or an
 * undo, the differences between the trees before and after must also have been heard by the
 * observers. An edit has to reach the store, the tree and the history alike, or later comparisons
 * fail. All draws come from one engine seeded with the test parameter, so a seed repeats its
 * moves.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Transactions/PlainTree.h"
#include "Transactions/TransactionFixture.h"

namespace orvane {
namespace {

constexpr std::uint32_t kSeeds = 40;
constexpr int kMovesPerSeed = 300;
constexpr std::uint32_t kLongestList = 4;
constexpr std::size_t kDeepestNesting = 4;

constexpr tagFeatureEnum kNumbers = FEAT_PAGES_PER_SUBSET_SEMTRA;
/// Changes with every edit, so that the model can tell which transactions have recorded something.
constexpr tagFeatureEnum kEditCounter = FEAT_PAGES_PER_SUBSET_API;

/// What can be undone, kept as whole copies of the tree.
class PlainHistory {
public:
    bool IsOpen() const { return m_levels.back().openCount > 0; }
    bool CanUndo() const { return !IsOpen() && !m_levels.back().steps.empty(); }
    /// In a group, an edit that no transaction takes in would be undone only in part.
    bool AllowsEdit() const { return m_levels.size() == 1 || !m_levels.back().steps.empty(); }

    // An edit made after a transaction has closed counts towards the newest step too, since
    // undoing that step puts back the tree from before both.
    void NoteEdit() {
        if (!Top().steps.empty()) {
            Top().steps.back().isEdited = true;
        }
    }

    // Only the outermost Begin of a level takes a copy, so nested transactions make one step.
    void Begin(const PlainTree& tree) {
        if (Top().openCount++ == 0) {
            Top().steps.push_back({tree});
        }
    }
    void End(bool keep, PlainTree& tree) {
        // One rollback decides for the whole nest: after Begin, Begin, End(false), End(true), the
        // last End still restores the copy. Until then the tree stays as edited.
        Top().keep &= keep;
        if (--Top().openCount > 0) {
            return;
        }
        std::vector<Step>& steps = Top().steps;
        // The exchange resets the flag for the next transaction. A step without an edit is dropped
        // as well, since it would leave nothing to undo.
        if (!std::exchange(Top().keep, true) || !steps.back().isEdited) {
            Undo(tree);
        } else if (const std::size_t surplus = m_levels.size() == 1 ? 0 : 1; steps.size() > surplus + 1) {
            // Outside groups just the newest step stays. A group also keeps its first, whose copy
            // EndGroup needs: of steps A, B and C, B is erased while A and C remain.
            steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(surplus));
        }
    }

    void BeginGroup() { m_levels.emplace_back(); }
    // Folds the group into one step of the enclosing level, starting from the tree before the
    // group's first step. If a transaction is open there, Begin takes no copy and the group
    // becomes part of that transaction.
    void EndGroup(bool keep, PlainTree& tree) {
        const std::vector<Step> group = std::move(Top().steps);
        m_levels.pop_back();
        Begin(group.empty() ? tree : group.front().before);
        if (!group.empty()) {
            NoteEdit();
        }
        End(keep, tree);
    }

    void Undo(PlainTree& tree) {
        tree = Top().steps.back().before;
        Top().steps.pop_back();
    }

private:
    struct Step {
        PlainTree before;
        bool isEdited = false;
    };
    struct Level {
        std::vector<Step> steps;
        int openCount = 0;
        bool keep = true;
    };

    Level& Top() { return m_levels.back(); }

    // The braces give a count, as an int does not convert to a Level: one base level, which stays
    // when EndGroup pops the group's own.
    std::vector<Level> m_levels{1};
};

class RandomUndo : public TransactionFixture, public testing::WithParamInterface<std::uint32_t> {
protected:
    RandomUndo() {
        ObserveAll(m_late, OBSERVER_PRIORITY_DELAYED);
        ObserveAll(m_immediate, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        ObserveAll(m_early, OBSERVER_PRIORITY_CONSTRAINTS);
        m_immediate.SetReaction([&](const INotification& delivery) {
            m_heardPaths.insert(dynamic_cast<const FeatureChangeNotification&>(delivery).GetSettingIdWithContext());
        });
        m_manager->StartRecording();
    }

    void MakeMove() {
        // Of sixteen draws, nine edit, three begin, three end and one undoes. A move that is not
        // possible falls through to the next: a 5 while edits are barred begins a transaction, or
        // ends one if four are open.
        const std::uint32_t move = Below(16);
        if (move < 9 && m_history.AllowsEdit()) {
            Edit();
        } else if (move < 12 && m_open.size() < kDeepestNesting) {
            Begin(OneIn(4));
        } else if (move < 15 && !m_open.empty()) {
            ExpectChangesToBeHeard([&] { End(!OneIn(3)); });
        } else {
            ExpectChangesToBeHeard([&] { UndoBoth(); });
        }
    }

    void ExpectStoreToMatchModel() {
        EXPECT_EQ(Stored(), m_tree);
        EXPECT_EQ(CanUndo(), m_history.CanUndo());
    }

    /// The moves so far, for the report of a failure.
    std::string m_moves;

private:
    struct OpenTransaction {
        std::unique_ptr<TransactionRef> reference;
        bool isGroup;
    };

    /// The engine's numbers are the same on every system; those of the standard distributions are not.
    std::uint32_t Below(std::size_t limit) { return static_cast<std::uint32_t>(m_random() % limit); }
    bool OneIn(std::uint32_t chances) { return Below(chances) == 0; }
    std::int32_t AnyNumber() { return static_cast<std::int32_t>(1 + Below(9)); }

    PlainTree Stored() const { return PlainTree::Of(m_settings.GetAttributes()); }
    void Log(const std::string& move) { m_moves += "\n" + move; }
    void Log(const std::string& move, const SettingIdentifier& path) {
        Log(move + " " + RecordingObserver::Describe(path));
    }

    // Transactions.

    void Begin(bool isGroup) {
        Log(isGroup ? "begin group" : "begin");
        m_open.push_back({isGroup ? OpenGroup() : Open(), isGroup});
        isGroup ? m_history.BeginGroup() : m_history.Begin(m_tree);
    }

    void End(bool keep) {
        Log(keep ? "keep" : "roll back");
        m_open.back().reference->Close(keep);
        m_open.back().isGroup ? m_history.EndGroup(keep, m_tree) : m_history.End(keep, m_tree);
        m_open.pop_back();
    }

    void UndoBoth() {
        Log("undo");
        // Called even when the model has nothing to undo; the store must then stay as it is, which
        // the comparison after the move checks.
        Undo();
        if (m_history.CanUndo()) {
            m_history.Undo(m_tree);
        }
    }

    // Paths.

    std::uint32_t SizeOf(const SettingIdentifier& list) const {
        const PlainTree* node = m_tree.Find(list);
        return node != nullptr ? static_cast<std::uint32_t>(node->children.size()) : 0;
    }

    /// An item of the list, or the one that would be appended.
    SettingIdentifier AnyItem(SettingIdentifier list) {
        // For a list of two this draws 0 to 2, where 2 appends; for a full list of four, 0 to 3.
        // Reach relies on it, as it can add an item only directly after the last.
        return list.PushListOfValuesItemId(Below(std::min(SizeOf(list) + 1, kLongestList)));
    }

    SettingIdentifier AnyListOfCollections() {
        return OneIn(3) ? SettingIdentifier(AnyItem(FEAT_PAGE_EXCEPTION), FEAT_PAGE_INSERT) : FEAT_PAGE_EXCEPTION;
    }
    SettingIdentifier AnyCollection() {
        return OneIn(4) ? SettingIdentifier(FEAT_FRONT_COVER) : AnyItem(AnyListOfCollections());
    }
    SettingIdentifier AnyContext() { return OneIn(4) ? SettingIdentifier() : AnyCollection(); }
    SettingIdentifier AnyList() {
        return OneIn(2) ? AnyListOfCollections() : SettingIdentifier(AnyContext(), kNumbers);
    }

    SettingIdentifier AnyScalar() {
        const SettingIdentifier context = AnyContext();
        if (OneIn(2)) {
            return AnyItem({context, kNumbers});
        }
        return OneIn(3) ? SettingIdentifier(context, FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT)
                        : SettingIdentifier(context, FEAT_COPIES);
    }

    // Edits. Each is made in the store and in the model.

    void Edit() {
        using Kind = void (RandomUndo::*)();
        // Repeated entries weight the draw: a scalar write comes up five times in thirteen.
        static constexpr std::array<Kind, 13> kKinds = {
            &RandomUndo::WriteScalar,    &RandomUndo::WriteScalar,     &RandomUndo::WriteScalar,
            &RandomUndo::WriteScalar,    &RandomUndo::WriteScalar,     &RandomUndo::FlipFlag,
            &RandomUndo::ReplaceNumbers, &RandomUndo::CopyCollections, &RandomUndo::DeleteItems,
            &RandomUndo::SwapItems,      &RandomUndo::SwapItems,       &RandomUndo::SortItems,
            &RandomUndo::SortItems,
        };
        (this->*kKinds[Below(kKinds.size())])();
        // Some kinds may do nothing, such as a deletion from an empty list, yet this write still
        // changes the store, so NoteEdit holds each time.
        WriteBoth(kEditCounter, ++m_edits);
        m_history.NoteEdit();
        // Changes left staged would be mixed with those of the next close or undo.
        Flush();
    }

    // In the model, Reach creates missing parents as specified and leaves the flags of existing
    // ones alone; only the written value's flag is set.
    void WriteBoth(const SettingIdentifier& path, std::int32_t number) {
        m_settings.SetIntegerValue(path, number);
        PlainTree& node = m_tree.Reach(path);
        node.number = number;
        node.isSpecified = true;
    }

    void WriteScalar() {
        const SettingIdentifier path = AnyScalar();
        Log("write", path);
        WriteBoth(path, AnyNumber());
    }

    void FlipFlag() {
        const SettingIdentifier path = OneIn(2) ? AnyCollection() : OneIn(2) ? AnyList() : AnyScalar();
        // Reach would add a missing value to the model alone.
        if (m_tree.Find(path) != nullptr) {
            Log("flip", path);
            bool& isSpecified = m_tree.Reach(path).isSpecified;
            isSpecified = !isSpecified;
            m_settings.SetIsSpecified(path, isSpecified);
        }
    }

    void ReplaceNumbers() {
        const SettingIdentifier path(AnyContext(), kNumbers);
        Log("replace", path);
        ListOfValues numbers;
        for (std::uint32_t left = Below(kLongestList); left > 0; --left) {
            numbers.AddAttributeValue(IntegerValue(AnyNumber()));
        }
        m_settings.SetValue(path, numbers);
        // The feature is passed because it takes part in the comparison of trees, and Of would
        // otherwise put FEAT_JOB.
        m_tree.Reach(path) = PlainTree::Of(numbers, kNumbers);
    }

    /// What an import makes of its target is not predicted; the model takes it over.
    void CopyCollections() {
        const bool wholeList = OneIn(3);
        const SettingIdentifier from = wholeList ? AnyListOfCollections() : AnyCollection();
        const SettingIdentifier to = wholeList ? AnyListOfCollections() : AnyCollection();
        // A target inside its source has a longer path, so this bars copying a collection into its
        // own contents.
        if (m_tree.Find(from) != nullptr && from.GetSize() >= to.GetSize()) {
            Log("copy " + RecordingObserver::Describe(from) + " to", to);
            m_settings.CopyValue(from, to);
            m_tree = Stored();
        }
    }

    void DeleteItems() {
        const SettingIdentifier list = AnyList();
        // Below takes a remainder by its argument, so an empty list must not get that far.
        if (SizeOf(list) == 0) {
            return;
        }
        std::vector<PlainTree>& items = m_tree.Reach(list).children;
        if (OneIn(5)) {
            Log("empty", list);
            m_settings.DeleteAllValues(list);
            items.clear();
            return;
        }
        const std::uint32_t first = Below(items.size());
        const std::uint32_t second = Below(items.size());
        Log("delete " + std::to_string(first) + " and " + std::to_string(second) + " of", list);
        if (first == second) {
            m_settings.DeleteValue(SettingIdentifier(list).PushListOfValuesItemId(first));
        } else {
            m_settings.DeleteSpecificValues(list, {ListOfValuesItemId(first), ListOfValuesItemId(second)});
            // The larger index goes first, so that the smaller still names its item: for 1 and 3,
            // item 3 is erased and then item 1.
            items.erase(items.begin() + std::max(first, second));
        }
        items.erase(items.begin() + std::min(first, second));
    }

    void SwapItems() {
        const SettingIdentifier list = AnyList();
        if (SizeOf(list) == 0) {
            return;
        }
        std::vector<PlainTree>& items = m_tree.Reach(list).children;
        const std::uint32_t first = Below(items.size());
        const std::uint32_t second = Below(items.size());
        Log("swap " + std::to_string(first) + " and " + std::to_string(second) + " of", list);
        m_settings.SwapListOfValuesItems(list, ListOfValuesItemId(first), ListOfValuesItemId(second));
        std::iter_swap(items.begin() + first, items.begin() + second);
    }

    void SortItems() {
        const SettingIdentifier list = AnyList();
        if (SizeOf(list) == 0) {
            return;
        }
        Log("sort", list);
        if (list.GetLeafFeatureEnum() == kNumbers) {
            m_settings.StableSortListOfValuesByValue(list, AttributeValueLessComparison());
        } else {
            m_settings.StableSortListOfValuesOfAttributesByValue(list, FEAT_COPIES);
        }
        // Numbers have no members, so they sort by their own value. A collection's own number is
        // 0, so one without specified copies sorts ahead of the written 1 to 9: copies of 3, none
        // and 1 become none, 1, 3.
        std::ranges::stable_sort(m_tree.Reach(list).children, {}, [](const PlainTree& item) {
            const PlainTree* copies = item.Member(FEAT_COPIES);
            return copies != nullptr && copies->isSpecified ? copies->number : item.number;
        });
    }

    // What observers hear.

    template <typename Move>
    void ExpectChangesToBeHeard(Move move) {
        const PlainTree before = m_tree;
        m_deliveries.clear();
        m_heardPaths.clear();
        for (RecordingObserver* observer : {&m_immediate, &m_early, &m_late}) {
            observer->TakeHeard();
        }
        move();

        ExpectDifferencesToBeHeard({}, &before, &m_tree);
        for (const SettingIdentifier& path : m_heardPaths) {
            // The item is the path itself or its direct parent: hearing of a member in an item
            // that the move removed fails, hearing that the list changed does not.
            const SettingIdentifier item = path.IsLeafAListOfValuesItemId() ? path : path.GetContextCopy();
            EXPECT_TRUE(!item.IsLeafAListOfValuesItemId() || m_tree.Find(item) != nullptr)
                << "heard of the missing item in " << RecordingObserver::Describe(path);
        }
        ExpectOneBundleEachInPriorityOrder();
    }

    /// Hearing of a list, or of a collection that is gone, stands for all that is or was in it.
    void ExpectDifferencesToBeHeard(const SettingIdentifier& path, const PlainTree* before, const PlainTree* after) {
        const PlainTree& either = before != nullptr ? *before : *after;
        if ((either.IsList() || after == nullptr) && m_heardPaths.contains(path)) {
            return;
        }
        // A collection that gains or loses a member is no difference in itself, as that member is
        // checked on its own; a list that changes its length is.
        const bool differs = before == nullptr || after == nullptr || before->isSpecified != after->isSpecified ||
                             before->number != after->number ||
                             (either.IsList() && before->children.size() != after->children.size());
        EXPECT_TRUE(!differs || m_heardPaths.contains(path)) << "not heard: " << RecordingObserver::Describe(path);

        // Walks the children of both sides but checks a shared one once: with members A and B
        // before, and A and C after, the second pass takes only C.
        for (const PlainTree* side : {before, after}) {
            for (std::uint32_t index = 0; side != nullptr && index < side->children.size(); ++index) {
                const tagFeatureEnum feature = side->children[index].feature;
                const auto childOf = [&](const PlainTree* parent) {
                    return parent == nullptr ? nullptr
                           : either.IsList() ? parent->Item(index)
                                             : parent->Member(feature);
                };
                if (side == before || childOf(before) == nullptr) {
                    SettingIdentifier child = path;
                    either.IsList() ? child.PushListOfValuesItemId(index) : child.PushFeature(feature);
                    ExpectDifferencesToBeHeard(child, childOf(before), childOf(after));
                }
            }
        }
    }

    void ExpectOneBundleEachInPriorityOrder() {
        // The immediate observer may hear a path more than once; the set leaves one of each, which
        // the others must hear in a single delivery. One path heard twice and another once make
        // three immediate deliveries, then one early and one late with two lines each.
        const std::set<std::string> heard(m_immediate.Heard().begin(), m_immediate.Heard().end());
        EXPECT_THAT(m_early.Heard(), testing::UnorderedElementsAreArray(heard));
        EXPECT_EQ(m_late.Heard(), m_early.Heard());

        std::vector<testing::Matcher<std::string>> order(m_immediate.Heard().size(), testing::StartsWith("immediate"));
        if (!heard.empty()) {
            order.insert(order.end(), {testing::StartsWith("early"), testing::StartsWith("late")});
        }
        EXPECT_THAT(m_deliveries, testing::ElementsAreArray(order));
    }

    std::mt19937 m_random{GetParam()};
    PlainTree m_tree;
    PlainHistory m_history;
    std::vector<OpenTransaction> m_open;
    std::int32_t m_edits = 0;

    RecordingObserver::Lines m_deliveries;
    RecordingObserver m_late{"late", m_deliveries};
    RecordingObserver m_early{"early", m_deliveries};
    RecordingObserver m_immediate{"immediate", m_deliveries};
    std::set<SettingIdentifier> m_heardPaths;
};

TEST_P(RandomUndo, RestoresTheExactTreeAndTellsObserversInPriorityOrder) {
    for (int move = 0; move < kMovesPerSeed; ++move) {
        MakeMove();
        ExpectStoreToMatchModel();
        // The checks above go on after a failure; stopping here keeps later moves from being
        // judged on trees that already differ.
        ASSERT_FALSE(HasFailure()) << "seed " << GetParam() << ", after these moves:" << m_moves;
    }
}

// Range leaves out its end, so the seeds are 0 to 39, each with 300 moves.
INSTANTIATE_TEST_SUITE_P(Seed, RandomUndo, testing::Range(0U, kSeeds));

}  // namespace
}  // namespace orvane
