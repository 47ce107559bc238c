/*
 * Runs a small tree of attributes against a minimal transaction log and checks what gets recorded,
 * restored and freed. A change in the tree travels up to the log's root transactor, the log asks
 * the attribute to push a backup and notes it, and Undo or Keep later consumes those backups. New
 * items are parked until Begin starts the next transaction. The fixture holds the log and the
 * tree, and a randomised test at the end mixes all edits and compares the tree with its text from
 * before.
 */
#include "orvane/Attributes/Transactor.h"

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "Attributes/AttributeTesting.h"
#include "Testing/Printers.h"
#include "orvane/Identifiers/CapabilityId.h"
#include "orvane/Support/Formatter.h"

namespace orvane {
namespace {

// The one feature that the policy below turns down. Settings beneath it must go unrecorded too,
// though their own last element would be accepted.
constexpr tagFeatureEnum kUntracked = FEAT_MEDIA_TYPE;

/// The least log that can undo: one transaction, which backs up every change.
class Log final : public ITransactionLog, public ITransactionPolicy {
public:
    Transactor& Root() { return m_root; }
    std::size_t Entries() const { return m_entries.size(); }
    int Removals() const { return m_removals; }

    void Begin() {
        // The list is emptied before the walk, so a callback that parks or unparks a transactor
        // does not alter the vector being iterated.
        for (Transactor* parked : std::exchange(m_parked, {})) {
            parked->ProcessPendingParentChange();
        }
    }

    void Keep() {
        for (Attribute* const& entry : m_entries) {
            if (entry != nullptr) {
                // Each entry stands for one backup, so an attribute that was listed three times
                // drops three.
                entry->DiscardOldestBackups();
            }
        }
        m_entries.clear();
    }

    void Undo() {
        // Restoring is itself a change, and recording it would add entries to the very list that
        // is being emptied.
        m_isUndoing = true;
        // Runs from the newest entry to the oldest, so an attribute changed twice steps back
        // through both states and a parent is put back before the earlier changes of its members.
        for (; !m_entries.empty(); m_entries.pop_back()) {
            if (m_entries.back() != nullptr) {
                m_entries.back()->RestoreNewestBackup();
            }
        }
        m_isUndoing = false;
    }

private:
    void RecordBackup(Transactor& transactor) override {
        if (!m_isUndoing) {
            // Entry and backup are made together, which is the pairing that Keep and Undo count
            // on. The cast requires that whatever asks to be recorded is an Attribute, as is the
            // case in these tests.
            m_entries.emplace_back(static_cast<Attribute*>(&transactor))->PushBackup();
        }
    }
    void RemoveTransactor(Transactor& transactor) noexcept override {
        ++m_removals;
        for (Attribute*& entry : m_entries) {
            // Clears the entry instead of erasing it. The vector keeps its length if an attribute
            // dies while Keep or Undo is walking it, and the order of the others is untouched.
            entry = entry == &transactor ? nullptr : entry;
        }
    }
    void AddPendingParentChange(Transactor& transactor) override { m_parked.push_back(&transactor); }
    // Parked pointers do not own anything, so a transactor that goes away must be taken out before
    // Begin would call it.
    void RemovePendingParentChange(Transactor& transactor) noexcept override { std::erase(m_parked, &transactor); }
    bool IsTransactable(const SettingIdentifier& setting) const override {
        // An empty path is refused before its last element is read. The root has such a path.
        return !setting.GetElements().empty() && setting.GetElements().back().feature != kUntracked;
    }

    std::vector<Attribute*> m_entries;
    std::vector<Transactor*> m_parked;
    int m_removals = 0;
    bool m_isUndoing = false;
    const SettingIdentifier m_jobPath{};
    // Declared last, so it is built after the path and the vectors that it can reach through its
    // pointers, and destroyed before them.
    Transactor m_root{this, this, &m_jobPath};
};

ListOfAttributes Exception(std::int32_t copies) {
    return Collection({{FEAT_COPIES, IntegerValue(copies)}});
}

Attribute& MemberOf(Attribute& collection, tagFeatureEnum feature) {
    // The feature must be present: FindAttribute gives null for a missing one, and the result is
    // dereferenced unchecked.
    return *collection.GetValue()->As<ListOfAttributes>()->FindAttribute(feature);
}

void Set(Attribute& attribute, std::int32_t number) {
    // Edits the value in place, so the attribute learns of it through the value's link to its
    // transactor and not by a call of its own.
    attribute.GetValue()->As<IntegerValue>()->SetValue(number);
}

class Transactors : public testing::Test {
protected:
    // The tree is complete before it joins the root, so building it leaves no entries and the
    // tests start from an empty log.
    Transactors() { m_job.ProcessParentTransactorChange(&m_log->Root()); }

    ListOfAttributes& Members() { return *m_job.GetValue()->As<ListOfAttributes>(); }
    Attribute& Copies() { return MemberOf(m_job, FEAT_COPIES); }
    ListOfValues& Exceptions() { return *MemberOf(m_job, FEAT_PAGE_EXCEPTION).GetValue()->As<ListOfValues>(); }
    Attribute& CopiesOfException(std::uint32_t index) {
        return MemberOf(Exceptions().GetAttributeByIndex(index), FEAT_COPIES);
    }

    void ExpectPathsToFitPositions() {
        for (std::uint32_t index = 0; index < Exceptions().GetSize(); ++index) {
            // The index inside the path must equal the item's present position, which fails if a
            // renumbered item does not pass its new path on to its members.
            EXPECT_THAT(CopiesOfException(index).GetSettingIdWithContext(),
                        testing::Pointee(SettingIdentifier(FEAT_PAGE_EXCEPTION, index, FEAT_COPIES)));
        }
    }

    // Comes before the tree, so it is destroyed after it and dying attributes can still report to
    // it. It is optional so that a test can end it early, and built in place because the root
    // keeps its address.
    std::optional<Log> m_log{std::in_place};
    Attribute m_job{FeatureId(FEAT_JOB),
                    Collection({{FEAT_COPIES, IntegerValue(1)},
                                {FEAT_PAGE_EXCEPTION, List(Exception(10), Exception(11), Exception(12))},
                                {kUntracked, Exception(20)}})};
};

TEST_F(Transactors, OnlySettingsThatThePolicyAcceptsAllTheWayDownAreRecorded) {
    Attribute& capability = Members().AddAttribute(Attribute(CapabilityId(FEAT_COPIES, CAPTYPE_ANY), IntegerValue()));
    EXPECT_EQ(m_job.GetNumberOfPreviousVersionsRecorded(), 1U);

    Set(capability, 2);
    // Accepted by its own last element, but its parent is not, so the entry count stays at the one
    // from adding the capability.
    Set(MemberOf(MemberOf(m_job, kUntracked), FEAT_COPIES), 2);
    EXPECT_EQ(m_log->Entries(), 1U);
    EXPECT_EQ(capability.GetSettingIdWithContext(), nullptr);

    Set(CopiesOfException(1), 2);
    EXPECT_EQ(m_log->Entries(), 2U);
}

TEST_F(Transactors, OnlyTheOutermostChangeLeavesABackup) {
    // An end without a beginning must not upset the nesting count, or the changes below would
    // leave the wrong number of backups.
    Copies().EndChange();
    {
        const ChangeBracket outer(&Copies());
        Set(Copies(), 2);
        Set(Copies(), 3);
    }
    EXPECT_EQ(Show(Copies().GetNewestBackup()->GetValue()), "1");
    Set(Copies(), 4);
    Set(Copies(), 5);
    // One backup for the whole bracket and one for each later change: they hold 1, 3 and 4.
    // Dropping the two oldest leaves the 4.
    EXPECT_EQ(Copies().GetNumberOfPreviousVersionsRecorded(), 3U);

    Copies().DiscardOldestBackups(2);
    EXPECT_EQ(Copies().GetNumberOfPreviousVersionsRecorded(), 1U);
    EXPECT_EQ(Show(Copies().GetNewestBackup()->GetValue()), "4");
}

TEST_F(Transactors, ANewItemIsCoveredByItsListUntilTheNextTransaction) {
    Exceptions().AddAttributeValue(Exception(13));
    // Adds no entry, because the list was backed up without this item and restoring it removes the
    // item with all its changes.
    Set(CopiesOfException(3), 2);
    EXPECT_EQ(m_log->Entries(), 1U);

    // Settles the parked item, so from here on its members are recorded for themselves.
    m_log->Begin();
    Set(CopiesOfException(3), 3);
    EXPECT_EQ(m_log->Entries(), 2U);
}

TEST_F(Transactors, MembersOfRenumberedItemsFollowTheirItem) {
    Exceptions().SwapAttributes(0, 2);
    ExpectPathsToFitPositions();
    Exceptions().DeleteAttributeByIndex(0);
    ExpectPathsToFitPositions();
    m_log->Undo();
    ExpectPathsToFitPositions();
}

TEST_F(Transactors, RestoringACollectionKeepsTheBackupsOfItsMembers) {
    const std::string before = Show(m_job.GetValue());
    Set(Copies(), 2);
    // Backs up the whole job after copies has a backup of its own. Undo restores the job first,
    // and must put back the same copies attribute, or its older backup would be lost and the value
    // would stay 2.
    Members().AddAttribute(FeatureId(FEAT_JOB_NAME), std::make_unique<StringValue>());
    m_log->Undo();
    EXPECT_EQ(Show(m_job.GetValue()), before);
}

TEST_F(Transactors, AnAssignmentCanBeUndone) {
    Copies() = Attribute(FeatureId(FEAT_COPIES), IntegerValue(2));
    m_log->Undo();
    EXPECT_EQ(Show(Copies().GetValue()), "1");
}

TEST_F(Transactors, OnlyOneThatIsListedTroublesTheLogWhenItDies) {
    Set(CopiesOfException(0), 2);
    // The backup of exception 0 is dropped here, so that attribute is no longer listed when it
    // dies.
    m_log->Keep();
    Set(CopiesOfException(1), 2);
    Exceptions().AddAttributeValue(Exception(13));
    Exceptions().DeleteAllAttributes();
    // The deleted items live on in the two backups of the list made by the append and the
    // deletion. Dropping these finally destroys them.
    MemberOf(m_job, FEAT_PAGE_EXCEPTION).DiscardOldestBackups(2);

    EXPECT_EQ(m_log->Removals(), 1);
    // The appended item was parked and is gone by now, so Begin must find nothing of it.
    m_log->Begin();
    // Meets one cleared entry and two whose backups are already dropped. None of them may bring
    // items back.
    m_log->Undo();
    EXPECT_EQ(Show(Exceptions()), "[]");
}

TEST_F(Transactors, ATreeOutlivesItsLogAndCanJoinAnother) {
    Set(Copies(), 2);
    Exceptions().AddAttributeValue(Exception(13));
    m_log.reset();

    Set(Copies(), 3);
    Exceptions().DeleteAttributeByIndex(0);
    EXPECT_EQ(m_job.GetParentTransactorPtr(), nullptr);
    // Still the backup from the first change: without a log the later edit added none.
    EXPECT_EQ(Copies().GetNumberOfPreviousVersionsRecorded(), 1U);

    m_job.ProcessParentTransactorChange(&m_log.emplace().Root());
    Set(Copies(), 4);
    m_log->Undo();
    EXPECT_EQ(Show(Copies().GetValue()), "3");
    // The new change was undone, and the backup left over from the first log went when the tree
    // joined the second one.
    EXPECT_EQ(Copies().GetNumberOfPreviousVersionsRecorded(), 0U);
    ExpectPathsToFitPositions();
}

TEST_F(Transactors, AVeryLongChainOfBackupsIsFreedWithoutRecursion) {
    // Each backup hangs on the one before. The chain is freed when the fixture goes, after the
    // last check, and one nested call per link could exhaust the stack.
    constexpr std::int32_t kChanges = 200'000;
    for (std::int32_t change = 0; change < kChanges; ++change) {
        Set(Copies(), change);
    }
    EXPECT_EQ(Copies().GetNumberOfPreviousVersionsRecorded(), std::uint32_t{kChanges});
}

TEST_F(Transactors, TheDumpNamesTheTransactorAndItsParent) {
    Set(Copies(), 2);
    EXPECT_EQ(Copies().GetDumpDisplayString(),
              formatToCXString("Transactor(0x%x) (Feat=copies (FEAT_COPIES)) - Parent Transactor: 0x%x (Feat=job-level "
                               "(FEAT_JOB)), Transactable enum: 3, # of previous versions stored: 1, "
                               "SettingIdWithContext: Feat=FEAT_COPIES, Parent's SettingIdWithContext: FEAT_JOB ",
                               Copies().GetTransactorId(), m_job.GetTransactorId()));
    // A lone transactor has an ID that the test cannot name in advance, so the text is matched
    // from behind it.
    EXPECT_THAT(
        Transactor().GetDumpDisplayString().ToUtf8(),
        testing::EndsWith("(NULL) - Parent Transactor: 0x0 (NULL), Transactable enum: 1, # of previous versions "
                          "stored: 0, SettingIdWithContext: NULL, Parent's SettingIdWithContext: NULL "));
}

class RandomEdits : public Transactors {
protected:
    static constexpr std::uint32_t kSeed = 20240229;

    // The limit must not be zero. The remainder is used because the sequence of the generator is
    // fixed by the standard, while that of the library distributions is not, so a seed gives the
    // same edits everywhere.
    std::uint32_t Below(std::uint32_t limit) { return static_cast<std::uint32_t>(m_random() % limit); }

    void EditOnce() {
        enum Edit { kAppend, kSet, kReplace, kDelete, kSwap, kAssign, kToggleMember, kEditCount };
        const std::uint32_t size = Exceptions().GetSize();
        const auto number = static_cast<std::int32_t>(Below(100));
        const std::uint32_t index = size > 0 ? Below(size) : 0;
        // An empty list allows nothing but an append, as the other edits need an item. Otherwise
        // the draw is 0 to 6, which leaves out the counter at the end, and append falls to the
        // default case.
        switch (size > 0 ? static_cast<Edit>(Below(kEditCount)) : kAppend) {
            case kSet: Set(CopiesOfException(index), number); break;
            case kReplace: Exceptions().GetAttributeByIndex(index).SetValue(Exception(number).Clone()); break;
            case kDelete: Exceptions().DeleteAttributeByIndex(index); break;
            case kSwap: Exceptions().SwapAttributes(index, Below(size)); break;
            case kAssign: Exceptions() = List(Exception(number), Exception(1), Exception(2)); break;
            // Even indexes toggle a member of the job and odd ones a member of that exception, so
            // both levels of the tree are changed.
            case kToggleMember: ToggleName(index % 2 == 0 ? m_job : Exceptions().GetAttributeByIndex(index)); break;
            default: Exceptions().AddAttributeValue(Exception(number));
        }
    }

private:
    static void ToggleName(Attribute& parent) {
        ListOfAttributes& members = *parent.GetValue()->As<ListOfAttributes>();
        // Adding returns true when the name was already there, and it is then removed. Calls on
        // the same parent therefore add and delete in turn.
        if (members.AddAttribute(FeatureId(FEAT_JOB_NAME), std::make_unique<StringValue>(L"name"))) {
            members.DeleteAttribute(members.FindAttribute(FEAT_JOB_NAME));
        }
    }

    std::mt19937 m_random{kSeed};
};

TEST_F(RandomEdits, UndoRestoresTheExactTree) {
    for (int round = 0; round < 500 && !HasFailure(); ++round) {
        SCOPED_TRACE(testing::Message() << "seed " << kSeed << ", round " << round);
        // Needed before the text is taken: items added in the last round become recordable for
        // themselves.
        m_log->Begin();
        ExpectPathsToFitPositions();
        const std::string before = Show(m_job.GetValue());
        // Makes 0 to 11 edits, so a round without changes is tried as well.
        for (std::uint32_t edits = Below(12); edits > 0; --edits) {
            EditOnce();
        }
        if (Below(2) == 0) {
            m_log->Undo();
            EXPECT_EQ(Show(m_job.GetValue()), before);
        } else {
            m_log->Keep();
        }
        EXPECT_EQ(m_job.GetBackupCopy(), nullptr);
    }
}

}  // namespace
}  // namespace orvane
