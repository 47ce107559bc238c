// An observer that hears at once may call the special pages again while they write an edit: it adds, deletes or edits
// exceptions or inserts in the middle of an add or an edit of the same list. Both edits land where their pages are, the
// list mirrors the settings afterwards, and no observer hears of an item that is not there, whichever change the
// observer answers.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "Testing/ItemWitness.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/NotificationBundle.h"

namespace orvane {
namespace {

/// Hears every change of the current settings at once and, at the chosen change inside the list, runs its edit.
class ReentrantEditor : public IObserver {
public:
    ReentrantEditor(example::OfficePrinterHost& host, tagFeatureEnum list, std::uint32_t when,
                    std::function<void()> edit)
        : m_host(host), m_list(list), m_when(when), m_edit(std::move(edit)) {
        m_host.RegisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    ~ReentrantEditor() override {
        m_host.UnregisterObserver(*this, SETTINGS_CURRENT, kAny, FEAT_CHANGE_ANY,
                                  OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    ReentrantEditor(const ReentrantEditor&) = delete;
    ReentrantEditor& operator=(const ReentrantEditor&) = delete;

    bool HasEdited() const { return m_heard >= m_when; }

    void ProcessNotification(const INotification& delivery, std::uint32_t) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [&](const FeatureChangeNotification& change) {
            const auto& path = change.GetSettingIdWithContext().GetElements();
            if (!path.empty() && path[0].feature == m_list && !m_editing && ++m_heard == m_when) {
                m_editing = true;
                m_edit();
                m_editing = false;
            }
        });
    }

private:
    inline static const SettingIdentifier kAny{FEAT_ANY, CAPTYPE_NO_MORE_ENUMS};

    example::OfficePrinterHost& m_host;
    const tagFeatureEnum m_list;
    const std::uint32_t m_when;
    const std::function<void()> m_edit;
    std::uint32_t m_heard = 0;
    bool m_editing = false;
};

/// What the observer does to the list besides the pages the edit gives.
struct Reentry {
    std::string name;
    std::function<void()> edit;
};

/// An exception on white paper for page 12, stored first, and one on blue paper for pages 2-3 and 6-7.
class ReentrantEdits : public SpecialPagesFixture {
protected:
    virtual tagFeatureEnum List() const { return FEAT_PAGE_EXCEPTION; }
    virtual SpecialPageSummaryItem::OrderEnum RowKind() const { return SpecialPageSummaryItem::OE_EXCEPTION; }

    virtual void Reset() {
        Services().DeleteAllItems();
        AddException("12", kWhite);
        AddException("2-3,6-7", kBlue);
        Host().NotifyObservers();
    }

    /// The rows of a summary that the list's caller builds anew, as a dialog does after each edit.
    std::vector<const SpecialPageSummaryItem*> Rows(SpecialPagesSummaryItemList& list) {
        list.PopulateFromSpecialPages(Services(), false, true, true);
        std::vector<const SpecialPageSummaryItem*> rows;
        for (const auto& row : list.GetItemList()) {
            rows.push_back(row.get());
        }
        return rows;
    }

    /// The observer's row for page 12, found in its own summary.
    void WithRowOfPage12(const std::function<void(SelectedSpecialPageItems&)>& use) {
        SpecialPagesSummaryItemList list;
        SelectedSpecialPageItems selection;
        for (const SpecialPageSummaryItem* row : Rows(list)) {
            if (row->GetStartingPage() == 12) {
                selection.AddSelectedItem(*row);
            }
        }
        ASSERT_EQ(selection.GetNumberSelected(), 1U);
        use(selection);
    }

    virtual std::vector<Reentry> Reentries() {
        return {
            {"adds 15 on yellow paper", [&] { AddException("15", kYellow); }},
            {"deletes the row of page 12, and with it the first exception",
             [&] { WithRowOfPage12([&](SelectedSpecialPageItems& row) { Services().DeleteItems(row); }); }},
            {"edits the row of page 12 to yellow paper",
             [&] {
                 WithRowOfPage12([&](SelectedSpecialPageItems& row) {
                     const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(row);
                     SetColor(host, kYellow);
                     Services().EditAndCreateExceptions(row, Ranges("12"), host);
                 });
             }},
            {"deletes the first exception through a handle",
             [&] { Host().GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(0); }},
        };
    }

    /// What the services' list shows and keeps.
    virtual std::string Mirror(const SpecialPagesServices& services) { return Summary(services); }

    /// What a list built anew from the settings shows and keeps, which the services' own list must equal.
    std::string MirrorReadAgain() {
        SpecialPagesSummaryItemList list;
        const auto services = SpecialPagesServices::PopulateSummaryList(Services(), Current(), RowKind(), list);
        return Mirror(*services);
    }

    /// The host collection of a new exception with the given pages and paper, and its add, from which on the observer
    /// hears.
    void AddWhileHeard(const std::string& pages, tagValueEnum color, const std::function<void()>& listen) {
        const SettingIdentifier host = PrepareException(color);
        listen();
        Services().AddExceptions(Ranges(pages), host);
    }

    /// Runs `operation` once for every change inside the exceptions that it reports once it has called `listen`, the
    /// observer answering that one change with each of its edits that `expected` has an outcome for, in order, and
    /// compares the outcome with the one given for that edit.
    void ExpectEachAnswerLands(const std::function<void(const std::function<void()>& listen)>& operation,
                               const std::vector<std::string>& expected) {
        const std::vector<Reentry> reentries = Reentries();
        ASSERT_LE(expected.size(), reentries.size());
        for (std::size_t kind = 0; kind < expected.size(); ++kind) {
            for (std::uint32_t when = 1;; ++when) {
                SCOPED_TRACE("the observer " + reentries[kind].name + " on hearing of change " + std::to_string(when));
                Reset();
                std::optional<ReentrantEditor> editor;
                std::optional<ItemWitness> witness;
                operation([&] {
                    editor.emplace(Host(), List(), when, reentries[kind].edit);
                    witness.emplace(Host());
                });
                Host().NotifyObservers();
                const bool edited = editor.has_value() && editor->HasEdited();
                editor.reset();
                if (witness.has_value()) {
                    EXPECT_THAT(witness->GoneItems(), testing::IsEmpty());
                }
                witness.reset();
                if (!edited) {
                    EXPECT_GT(when, 1U);  // The operation reported a change inside the list.
                    break;
                }
                EXPECT_EQ(Summary(), expected[kind]);
                EXPECT_EQ(Mirror(Services()), MirrorReadAgain());
                if (HasFailure()) {
                    return;
                }
            }
        }
    }
};

TEST_F(ReentrantEdits, AnAddThatJoinsAnExceptionWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands([&](const auto& listen) { AddWhileHeard("9-10", kBlue, listen); },
                          {"2-3 blue, 6-7 blue, 9-10 blue, 12 white, 15 yellow", "2-3 blue, 6-7 blue, 9-10 blue",
                           "2-3 blue, 6-7 blue, 9-10 blue, 12 yellow", "2-3 blue, 6-7 blue, 9-10 blue"});
}

TEST_F(ReentrantEdits, AnAddThatMakesAnExceptionWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands([&](const auto& listen) { AddWhileHeard("9-10", kYellow, listen); },
                          {"2-3 blue, 6-7 blue, 9-10 yellow, 12 white, 15 yellow", "2-3 blue, 6-7 blue, 9-10 yellow",
                           "2-3 blue, 6-7 blue, 9-10 yellow, 12 yellow", "2-3 blue, 6-7 blue, 9-10 yellow"});
}

TEST_F(ReentrantEdits, AnAddThatTakesPagesFromAnotherWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands([&](const auto& listen) { AddWhileHeard("6-7", kYellow, listen); },
                          {"2-3 blue, 6-7 yellow, 12 white, 15 yellow", "2-3 blue, 6-7 yellow",
                           "2-3 blue, 6-7 yellow, 12 yellow", "2-3 blue, 6-7 yellow"});
}

/// The observer's add, while the host collection is prepared, ends the host's designation, and the next rebuild then
/// reads the host as an exception without pages: the add gives its pages to a copy of the host all the same.
TEST_F(ReentrantEdits, AnAddWhoseHostCollectionAnObserverHearsOfFromItsStart) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            listen();
            AddException("9-10", kYellow);
        },
        {"2-3 blue, 6-7 blue, 9-10 yellow, 12 white, 15 yellow"});
}

/// The row's pages leave its exception before they go to one with the host's settings, and the observer may answer
/// either write.
TEST_F(ReentrantEdits, AnEditOfOneRowWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems row = Select({0});
            const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(row);
            SetColor(host, kYellow);
            listen();
            Services().EditAndCreateExceptions(row, Ranges("2-3"), host);
        },
        {"2-3 yellow, 6-7 blue, 12 white, 15 yellow", "2-3 yellow, 6-7 blue", "2-3 yellow, 6-7 blue, 12 yellow",
         "2-3 yellow, 6-7 blue"});
}

/// Each row takes the host's settings in a copy of its exception made after all the others.
TEST_F(ReentrantEdits, AnEditOfSeveralRowsWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems rows = Select({0, 1});
            const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(rows);
            SetColor(host, kYellow);
            listen();
            Services().EditAndCreateExceptions(rows, {}, host);
        },
        {"2-3 yellow, 6-7 yellow, 12 white, 15 yellow", "2-3 yellow, 6-7 yellow", "2-3 yellow, 6-7 yellow, 12 yellow",
         "2-3 yellow, 6-7 yellow"});
}

/// The host collection of an edit of two rows on blue paper takes their settings, wherever the observer's edit leaves
/// their exception and the host itself; cancelled, it leaves the exceptions as the observer made them.
TEST_F(ReentrantEdits, AHostCollectionForSeveralRowsWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems rows = Select({0, 1});
            listen();
            const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(rows);
            EXPECT_EQ(ColorName(host), "blue");
            Services().RemoveExceptionCollectionforAddOrEditDueToCancelOrError(host);
        },
        {"2-3 blue, 6-7 blue, 12 white, 15 yellow", "2-3 blue, 6-7 blue", "2-3 blue, 6-7 blue, 12 yellow",
         "2-3 blue, 6-7 blue"});
}

/// The two rows empty the exception after the one that the observer may delete, between them or after them.
TEST_F(ReentrantEdits, DeletingRowsWhileAnObserverEditsTheExceptions) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems rows = Select({0, 1});
            listen();
            Services().DeleteItems(rows);
        },
        {"12 white, 15 yellow", "", "12 yellow", ""});
}

/// The edit moves page 12 off the white exception, which it empties; the observer's new white page joins that
/// exception, which then keeps it.
TEST_F(ReentrantEdits, PagesThatAnObserverGivesAnExceptionTheEditEmptiesStay) {
    for (std::uint32_t when = 1;; ++when) {
        SCOPED_TRACE("the observer adds 15 on white paper on hearing of change " + std::to_string(when));
        Reset();
        SelectedSpecialPageItems row = Select({2});
        const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(row);
        SetColor(host, kYellow);
        std::optional<ReentrantEditor> editor;
        editor.emplace(Host(), FEAT_PAGE_EXCEPTION, when, [&] { AddException("15", kWhite); });
        Services().EditAndCreateExceptions(row, Ranges("12"), host);
        Host().NotifyObservers();
        const bool edited = editor->HasEdited();
        editor.reset();
        if (!edited) {
            break;
        }
        EXPECT_EQ(Summary(), "2-3 blue, 6-7 blue, 12 yellow, 15 white");
        EXPECT_EQ(Mirror(Services()), MirrorReadAgain());
        if (HasFailure()) {
            return;
        }
    }
}

/// Pages given on yellow paper while the observer adds a yellow page: both land. Where the observer adds its page
/// while the new exception is being made, the two stay apart, two exceptions on the same paper.
TEST_F(ReentrantEdits, PagesGivenWhileAnObserverAddsOnTheSamePaperBothLand) {
    for (std::uint32_t when = 1;; ++when) {
        SCOPED_TRACE("the observer adds 15 on yellow paper on hearing of change " + std::to_string(when));
        Reset();
        std::optional<ReentrantEditor> editor;
        editor.emplace(Host(), FEAT_PAGE_EXCEPTION, when, [&] { AddException("15", kYellow); });
        AddException("9-10", kYellow);
        Host().NotifyObservers();
        const bool edited = editor->HasEdited();
        editor.reset();
        if (!edited) {
            break;
        }
        EXPECT_EQ(Summary(), "2-3 blue, 6-7 blue, 9-10 yellow, 12 white, 15 yellow");
        EXPECT_EQ(Mirror(Services()), MirrorReadAgain());
        if (HasFailure()) {
            return;
        }
    }
}

/// Inserts after pages 2 and 6 on blue paper and one after page 12 on white paper, stored first, which the observer
/// edits as it edits the exceptions: it adds one after page 15 on yellow paper, deletes the row after page 12 or that
/// insert through a handle, or edits that row to yellow paper; or it adds an exception for page 15 on yellow paper.
class ReentrantInsertEdits : public ReentrantEdits {
protected:
    tagFeatureEnum List() const override { return FEAT_PAGE_INSERT; }
    SpecialPageSummaryItem::OrderEnum RowKind() const override { return SpecialPageSummaryItem::OE_INSERT; }

    void Reset() override {
        Services().DeleteAllItems();
        AddInsert({12}, kWhite);
        AddInsert({2, 6}, kBlue);
        Host().NotifyObservers();
        m_mapper = &Services().GetInserts().GetPageMapper();
    }

    /// The rows, and each page's entries in the mapper, with their orders, places in the pages collections and
    /// inserts. The services' own mapper is read through the reference taken before the edit: the list keeps one.
    std::string Mirror(const SpecialPagesServices& services) override {
        const InsertPageMapper& mapper = &services == &Services() ? *m_mapper : services.GetInserts().GetPageMapper();
        return Summary(services) + "\n" + Text(mapper.GetDumpDisplayString(false));
    }

    std::vector<Reentry> Reentries() override {
        return {
            {"adds after 15 on yellow paper", [&] { AddInsert({15}, kYellow); }},
            {"deletes the row after page 12, and with it the first insert",
             [&] { WithRowOfPage12([&](SelectedSpecialPageItems& row) { Services().DeleteItems(row); }); }},
            {"edits the row after page 12 to yellow paper",
             [&] {
                 WithRowOfPage12([&](SelectedSpecialPageItems& row) {
                     const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(row);
                     SetColor(host, kYellow);
                     Services().EditAndCreateInserts(row, {12}, host);
                 });
             }},
            {"deletes the first insert through a handle",
             [&] { Host().GetListOfValues(FEAT_PAGE_INSERT).DeleteItem(0); }},
            {"adds 15 on yellow paper as an exception", [&] { AddException("15", kYellow); }},
        };
    }

    void AddInsertWhileHeard(const InsertList::Pages& pages, tagValueEnum color, const std::function<void()>& listen) {
        const SettingIdentifier host = PrepareInsert(color);
        listen();
        Services().AddInserts(pages, host);
    }

private:
    const InsertPageMapper* m_mapper = nullptr;
};

TEST_F(ReentrantInsertEdits, AnAddThatJoinsAnInsertWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) { AddInsertWhileHeard({9}, kBlue, listen); },
        {"after 2 blue, after 6 blue, after 9 blue, after 12 white, after 15 yellow",
         "after 2 blue, after 6 blue, after 9 blue", "after 2 blue, after 6 blue, after 9 blue, after 12 yellow",
         "after 2 blue, after 6 blue, after 9 blue",
         "after 2 blue, after 6 blue, after 9 blue, after 12 white, 15 yellow"});
}

TEST_F(ReentrantInsertEdits, AnAddThatMakesAnInsertWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) { AddInsertWhileHeard({9}, kYellow, listen); },
        {"after 2 blue, after 6 blue, after 9 yellow, after 12 white, after 15 yellow",
         "after 2 blue, after 6 blue, after 9 yellow", "after 2 blue, after 6 blue, after 9 yellow, after 12 yellow",
         "after 2 blue, after 6 blue, after 9 yellow",
         "after 2 blue, after 6 blue, after 9 yellow, after 12 white, 15 yellow"});
}

/// A row that stays after its page keeps its place and takes the host's settings.
TEST_F(ReentrantInsertEdits, AnEditOfOneRowWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems row = Select({0});
            const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(row);
            SetColor(host, kYellow);
            listen();
            Services().EditAndCreateInserts(row, {2}, host);
        },
        {"after 2 yellow, after 6 blue, after 12 white, after 15 yellow", "after 2 yellow, after 6 blue",
         "after 2 yellow, after 6 blue, after 12 yellow", "after 2 yellow, after 6 blue",
         "after 2 yellow, after 6 blue, after 12 white, 15 yellow"});
}

/// Each row takes the host's settings in a copy of its insert made after all the others.
TEST_F(ReentrantInsertEdits, AnEditOfSeveralRowsWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems rows = Select({0, 1});
            const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(rows);
            SetColor(host, kYellow);
            listen();
            Services().EditAndCreateInserts(rows, {}, host);
        },
        {"after 2 yellow, after 6 yellow, after 12 white, after 15 yellow", "after 2 yellow, after 6 yellow",
         "after 2 yellow, after 6 yellow, after 12 yellow", "after 2 yellow, after 6 yellow",
         "after 2 yellow, after 6 yellow, after 12 white, 15 yellow"});
}

/// The host collection of an edit of the two rows of the blue insert takes its settings, wherever the observer's edit
/// leaves that insert and the host itself; cancelled, it leaves the inserts as the observer made them.
TEST_F(ReentrantInsertEdits, AHostCollectionForSeveralRowsWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems rows = Select({0, 1});
            listen();
            const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(rows);
            EXPECT_EQ(ColorName(host), "blue");
            Services().RemoveInsertCollectionforAddOrEditDueToCancelOrError(host);
        },
        {"after 2 blue, after 6 blue, after 12 white, after 15 yellow", "after 2 blue, after 6 blue",
         "after 2 blue, after 6 blue, after 12 yellow", "after 2 blue, after 6 blue",
         "after 2 blue, after 6 blue, after 12 white, 15 yellow"});
}

/// The two rows empty the insert after the one that the observer may delete.
TEST_F(ReentrantInsertEdits, DeletingRowsWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            SelectedSpecialPageItems rows = Select({0, 1});
            listen();
            Services().DeleteItems(rows);
        },
        {"after 12 white, after 15 yellow", "", "after 12 yellow", "", "after 12 white, 15 yellow"});
}

/// The rows of an exception and of an insert go together; the observer adds an insert on hearing of the exception's
/// deletion, and the list that it rebuilds no longer holds the insert that the selected row names.
TEST_F(ReentrantInsertEdits, DeletingRowsOfBothKindsWhileAnObserverAddsAnInsertOnHearingOfTheExceptions) {
    for (std::uint32_t when = 1;; ++when) {
        SCOPED_TRACE("the observer adds after 15 on yellow paper on hearing of change " + std::to_string(when));
        Reset();
        AddException("4", kYellow);
        Host().NotifyObservers();
        SelectedSpecialPageItems rows = Select({0, 1});
        std::optional<ReentrantEditor> editor;
        editor.emplace(Host(), FEAT_PAGE_EXCEPTION, when, [&] { AddInsert({15}, kYellow); });
        std::optional<ItemWitness> witness;
        witness.emplace(Host());
        Services().DeleteItems(rows);
        Host().NotifyObservers();
        const bool edited = editor->HasEdited();
        editor.reset();
        EXPECT_THAT(witness->GoneItems(), testing::IsEmpty());
        witness.reset();
        if (!edited) {
            EXPECT_GT(when, 1U);  // The exceptions' deletion reported a change inside them.
            break;
        }
        EXPECT_EQ(Summary(), "after 6 blue, after 12 white, after 15 yellow");
        EXPECT_EQ(Mirror(Services()), MirrorReadAgain());
        if (HasFailure()) {
            return;
        }
    }
}

/// A second insert after page 6, on yellow paper, moves in front of the blue one, or back behind it once in front.
TEST_F(ReentrantInsertEdits, PromotionsDemotionsAndMovesWhileAnObserverEditsTheInserts) {
    struct Step {
        std::string name;
        bool yellowInFront;
        std::function<void(SpecialPagesServices&, SelectedSpecialPageItems&)> run;
    };
    const std::vector<Step> steps = {
        {"promotes", false, [](auto& services, auto& row) { services.PromoteInserts(row); }},
        {"moves to the front", false,
         [](auto& services, auto& row) { services.MoveInsert(row.GetFirstSelectedItem(), -1); }},
        {"demotes", true, [](auto& services, auto& row) { services.DemoteInserts(row); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("the edit " + step.name + " the yellow insert");
        ExpectEachAnswerLands(
            [&](const auto& listen) {
                AddInsert({6}, kYellow);
                SelectedSpecialPageItems yellow = Select({2});
                if (step.yellowInFront) {
                    Services().PromoteInserts(yellow);
                    yellow = Select({1});
                }
                listen();
                step.run(Services(), yellow);
            },
            step.yellowInFront
                ? std::vector<
                      std::string>{"after 2 blue, after 6 blue, after 6 yellow, after 12 white, after 15 yellow",
                                   "after 2 blue, after 6 blue, after 6 yellow",
                                   "after 2 blue, after 6 blue, after 6 yellow, after 12 yellow",
                                   "after 2 blue, after 6 blue, after 6 yellow",
                                   "after 2 blue, after 6 blue, after 6 yellow, after 12 white, 15 yellow"}
                : std::vector<std::string>{
                      "after 2 blue, after 6 yellow, after 6 blue, after 12 white, after 15 yellow",
                      "after 2 blue, after 6 yellow, after 6 blue",
                      "after 2 blue, after 6 yellow, after 6 blue, after 12 yellow",
                      "after 2 blue, after 6 yellow, after 6 blue",
                      "after 2 blue, after 6 yellow, after 6 blue, after 12 white, 15 yellow"});
    }
}

/// Inserts on yellow and on white paper join the blue one after page 6; the first of the three moves two places to the
/// back, or the last two places to the front. The move ends where it would without the observer, whichever of its
/// stores the observer answers, even when a rebuild of the list overtakes it between its two places.
TEST_F(ReentrantInsertEdits, MovesByTwoPlacesWhileAnObserverEditsTheInserts) {
    struct Move {
        std::string name;
        std::size_t row;
        std::int32_t amount;
        std::string afterSix;
        std::string afterSixWithoutWhite;
    };
    const std::vector<Move> moves = {
        {"the blue insert to the back", 1, 2, "after 6 yellow, after 6 white, after 6 blue",
         "after 6 yellow, after 6 blue"},
        {"the white insert to the front", 3, -2, "after 6 white, after 6 blue, after 6 yellow",
         "after 6 blue, after 6 yellow"},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE("the edit moves " + move.name);
        const std::string moved = "after 2 blue, " + move.afterSix;
        ExpectEachAnswerLands(
            [&](const auto& listen) {
                AddInsert({6}, kYellow);
                AddInsert({6}, kWhite);
                SelectedSpecialPageItems row = Select({move.row});
                listen();
                Services().MoveInsert(row.GetFirstSelectedItem(), move.amount);
            },
            {moved + ", after 12 white, after 15 yellow", moved, moved + ", after 12 yellow",
             "after 2 blue, " + move.afterSixWithoutWhite, moved + ", after 12 white, 15 yellow"});
    }
}

/// A deletion through a handle leaves a gap among the orders after page 6, which the move of the yellow insert behind
/// the white one closes first; a rebuild that the observer runs meanwhile does not stop the move.
TEST_F(ReentrantInsertEdits, AMoveThatClosesAGapAmongTheOrdersWhileAnObserverEditsTheInserts) {
    ExpectEachAnswerLands(
        [&](const auto& listen) {
            AddInsert({6}, kYellow);
            AddInsert({6}, kWhite);
            Host().GetListOfValues(FEAT_PAGE_INSERT).DeleteItem(1);  // The blue insert, first after page 6.
            Host().NotifyObservers();
            SelectedSpecialPageItems yellow = Select({0});
            listen();
            Services().MoveInsert(yellow.GetFirstSelectedItem(), 1);
        },
        {"after 6 white, after 6 yellow, after 12 white, after 15 yellow", "after 6 white, after 6 yellow",
         "after 6 white, after 6 yellow, after 12 yellow", "after 6 yellow",
         "after 6 white, after 6 yellow, after 12 white, 15 yellow"});
}

/// Promotes the last row after the page in a summary built anew.
void PromoteLastAfter(SpecialPagesServices& services, std::uint32_t page) {
    SpecialPagesSummaryItemList list;
    list.PopulateFromSpecialPages(services, true, true, true);
    const SpecialPageSummaryItem* last = nullptr;
    for (const auto& row : list.GetItemList()) {
        if (InsertSummaryItem::IsAnInstanceOf(*row) && row->GetStartingPage() == page) {
            last = row.get();
        }
    }
    SelectedSpecialPageItems selection;
    selection.AddSelectedItem(*last);
    services.PromoteInserts(selection);
}

/// The orders stored after each page, sorted: "2: 0; 6: 0 1 2".
std::string StoredOrders(const Settings& settings) {
    std::map<std::int32_t, std::vector<std::int32_t>> orders;
    for (std::uint32_t index = 0; index < settings.GetNumberOfChildren(FEAT_PAGE_INSERT); ++index) {
        const SettingIdentifier pages(SettingIdentifier(FEAT_PAGE_INSERT, index), FEAT_PAGE_INSERTS_PAGES_COL);
        for (std::uint32_t location = 0; location < settings.GetNumberOfChildren(pages); ++location) {
            const SettingIdentifier at(SettingIdentifier(FEAT_PAGE_INSERT, index), FEAT_PAGE_INSERTS_PAGES_COL,
                                       location);
            std::int32_t after = -1;
            std::int32_t order = -1;
            static_cast<void>(settings.GetIntegerValue(SettingIdentifier(at, FEAT_PAGE_INSERTS_AFTER), after));
            static_cast<void>(settings.GetIntegerValue(SettingIdentifier(at, FEAT_PAGE_INSERTS_AFTER_INDEX), order));
            orders[after].push_back(order);
        }
    }
    std::string text;
    for (auto& [page, numbers] : orders) {
        std::ranges::sort(numbers);
        text += (text.empty() ? "" : "; ") + std::to_string(page) + ":";
        for (const std::int32_t order : numbers) {
            text += " " + std::to_string(order);
        }
    }
    return text;
}

/// Inserts after page 6 on yellow and on white paper join those of the fixture; the step writes locations and the
/// observer promotes among them, or gives the blue insert, which the step empties, a page after 9. What the observer
/// stores stays, the emptied insert keeps only the observer's page, and no location appears that nobody wrote, which
/// would read as one after page 1.
TEST_F(ReentrantInsertEdits, WhatAnObserverStoresAmongTheLocationsThatAStepWritesStays) {
    struct Case {
        std::string name;
        std::function<void(const std::function<void()>& listen)> step;
        std::function<void()> answer;
        std::string expected;
    };
    const auto promote = [&] { PromoteLastAfter(Services(), 6); };
    const auto refill = [&] { AddInsert({9}, kBlue); };
    const auto editToYellow = [&](SelectedSpecialPageItems rows, const InsertList::Pages& pages,
                                  const std::function<void()>& listen) {
        const SettingIdentifier host = Services().InitializeAnInsertCollectionForAddOrEdit(rows);
        SetColor(host, kYellow);
        listen();
        Services().EditAndCreateInserts(rows, pages, host);
    };
    const auto deleteBlue = [&](const std::function<void()>& listen) {
        SelectedSpecialPageItems rows = Select({0, 1});
        listen();
        Services().DeleteItems(rows);
    };
    const std::vector<Case> cases = {
        {"adds after 6 on blue paper and the observer promotes",
         [&](const auto& listen) { AddInsertWhileHeard({6}, kBlue, listen); }, promote,
         "after 2 blue, after 6 blue, after 6 yellow, after 6 blue, after 6 white, after 12 white\n"
         "2: 0; 6: 0 1 2 3; 12: 0"},
        {"edits the row after 2 in place to yellow paper and the observer promotes",
         [&](const auto& listen) { editToYellow(Select({0}), {2}, listen); }, promote,
         "after 2 yellow, after 6 blue, after 6 white, after 6 yellow, after 12 white\n2: 0; 6: 0 1 2; 12: 0"},
        {"deletes the blue rows and the observer promotes", deleteBlue, promote,
         "after 6 white, after 6 yellow, after 12 white\n6: 0 1; 12: 0"},
        {"deletes the blue rows and the observer adds after 9 on blue paper", deleteBlue, refill,
         "after 6 yellow, after 6 white, after 9 blue, after 12 white\n6: 0 1; 9: 0; 12: 0"},
        {"edits the blue rows to yellow paper and the observer adds after 9 on blue paper",
         [&](const auto& listen) {
             editToYellow(Select({0, 1}), {}, listen);
         },
         refill,
         "after 2 yellow, after 6 yellow, after 6 yellow, after 6 white, after 9 blue, after 12 white\n"
         "2: 0; 6: 0 1 2; 9: 0; 12: 0"},
    };
    for (const Case& each : cases) {
        for (std::uint32_t when = 1;; ++when) {
            SCOPED_TRACE("the step " + each.name + " on hearing of change " + std::to_string(when));
            Reset();
            AddInsert({6}, kYellow);
            AddInsert({6}, kWhite);
            Host().NotifyObservers();
            std::optional<ReentrantEditor> editor;
            each.step([&] { editor.emplace(Host(), FEAT_PAGE_INSERT, when, each.answer); });
            Host().NotifyObservers();
            const bool edited = editor->HasEdited();
            editor.reset();
            if (!edited) {
                break;
            }
            const std::string outcome = Summary() + "\n" + StoredOrders(Current());
            EXPECT_EQ(outcome, each.expected);
            EXPECT_EQ(Mirror(Services()), MirrorReadAgain());
            if (outcome != each.expected || Mirror(Services()) != MirrorReadAgain()) {
                break;  // The case's first fault is enough; the next case is still tried.
            }
        }
    }
}

}  // namespace
}  // namespace orvane
