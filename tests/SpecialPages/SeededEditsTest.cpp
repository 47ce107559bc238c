/*
 * Plays seeded random edits against the special pages services and, in step with them, against a
 * plain model of pages, inserts and covers. Each step reads the rows the services show, draws an
 * action, carries it out on both sides and then compares the summaries, the covers and the stored
 * settings. The model works out each result on its own, so a mismatch points to the services or to
 * a wrong rule in the model. All draws come from one generator, and the run stops at the first
 * failure, because later steps use the services' rows to index into the model.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPagesFixture.h"
#include "orvane/SpecialPages/Covers.h"
#include "orvane/Transactions/TransactionScope.h"

namespace orvane {
namespace {

constexpr std::uint32_t kPages = 24;
constexpr int kSeeds = 12;
constexpr int kStepsPerSeed = 40;
constexpr std::array kColors{kWhite, kYellow, kBlue};
constexpr std::array kCoverOptions{VAL_COVER_OPTION_NONE, VAL_COVER_FRONT_ONLY, VAL_COVER_BACK_ONLY,
                                   VAL_COVER_BOTH_SAME, VAL_COVER_BOTH_DIFFERENT};

// Whatever is neither white nor yellow reads as blue, so a colour added to kColors needs a branch
// here; otherwise two colours would look alike in the summaries.
const char* NameOf(tagValueEnum color) {
    return color == kWhite ? "white" : color == kYellow ? "yellow" : "blue";
}

/// A cover as a person reads it: whether the job has it, and the paper it keeps while hidden (none: the defaults').
struct CoverModel {
    bool present = false;
    std::optional<tagValueEnum> color;
};

/// The special pages as a person reads them: the covers and the cover options, each page's colour, and the inserts
/// after each page in their order.
struct PageModel {
    CoverModel front;
    CoverModel back;
    tagValueEnum coverOptions = VAL_COVER_OPTION_NONE;
    // One entry per page, so a later edit replaces an earlier one; the key order lets Summary join
    // neighbouring pages into ranges.
    std::map<std::uint32_t, tagValueEnum> exceptions;
    // Key 0 holds the inserts before page one. Deleting the last insert after a page leaves an
    // empty vector behind, so having a key does not mean having an insert.
    std::map<std::uint32_t, std::vector<tagValueEnum>> inserts;

    /// The options name the covers present; both present stay the same only while the options said so before.
    void CoversChanged() {
        if (!front.present) {
            coverOptions = back.present ? VAL_COVER_BACK_ONLY : VAL_COVER_OPTION_NONE;
        } else if (!back.present) {
            coverOptions = VAL_COVER_FRONT_ONLY;
        } else if (coverOptions != VAL_COVER_BOTH_SAME) {
            coverOptions = VAL_COVER_BOTH_DIFFERENT;
        }
    }

    void EditCover(bool isFront, tagValueEnum color) {
        CoverModel& edited = isFront ? front : back;
        // While the options say both the same, the paper goes to the other cover too, and
        // CoversChanged leaves the options alone. From front only, editing the back ends at both
        // different.
        CoverModel& other = isFront ? back : front;
        edited = {true, color};
        if (coverOptions == VAL_COVER_BOTH_SAME) {
            other.color = color;
        }
        CoversChanged();
    }

    // Deleting forgets the paper as well, unlike hiding a cover through the options. With both the
    // same in yellow, deleting the front leaves back only, with the back still yellow.
    void DeleteCover(bool isFront) {
        (isFront ? front : back) = CoverModel{};
        CoversChanged();
    }

    /// Both the same: the front goes onto the back, unless only the back is there.
    void SetCoverOptions(tagValueEnum options) {
        const bool hasFront =
            options == VAL_COVER_FRONT_ONLY || options == VAL_COVER_BOTH_SAME || options == VAL_COVER_BOTH_DIFFERENT;
        const bool hasBack =
            options == VAL_COVER_BACK_ONLY || options == VAL_COVER_BOTH_SAME || options == VAL_COVER_BOTH_DIFFERENT;
        // Runs before the present flags are overwritten below, since the direction of the copy
        // depends on which covers were there before. With neither present the front's kept paper
        // wins, even if it is none. Choosing both the same again copies nothing.
        if (options == VAL_COVER_BOTH_SAME && options != coverOptions) {
            if (front.present || !back.present) {
                back.color = front.color;
            } else {
                front.color = back.color;
            }
        }
        // Only presence changes here; a hidden cover keeps its colour and shows it again when a
        // later option brings it back.
        front.present = hasFront;
        back.present = hasBack;
        coverOptions = options;
    }

    // Both ends are included and the last colour wins: yellow on 3-6 and then blue on 5-8 leaves
    // 3-4 yellow and 5-8 blue.
    void Paint(const PageRange& range, tagValueEnum color) {
        for (std::uint32_t page = range.GetFrom(); page <= range.GetTo(); ++page) {
            exceptions[page] = color;
        }
    }

    void Erase(const PageRange& range) {
        for (std::uint32_t page = range.GetFrom(); page <= range.GetTo(); ++page) {
            exceptions.erase(page);
        }
    }

    std::string Summary() const {
        // Sort key of first page, kind (0 exception, 1 insert) and order, then the text. An insert
        // after page 4 follows a range 3-6, because the range sorts by its first page, 3.
        std::vector<std::tuple<std::uint32_t, int, std::size_t, std::string>> rows;
        for (auto page = exceptions.begin(); page != exceptions.end();) {
            auto last = page;
            // A run grows only while the next key is the very next page and has the same colour,
            // so 3, 4 and 6 in yellow give two rows.
            while (std::next(last) != exceptions.end() && std::next(last)->first == last->first + 1 &&
                   std::next(last)->second == page->second) {
                ++last;
            }
            const PageRange range(page->first, last->first);
            rows.emplace_back(page->first, 0, 0, range.GetRange().ToUtf8() + " " + NameOf(page->second));
            page = std::next(last);
        }
        for (const auto& [page, colors] : inserts) {
            for (std::size_t order = 0; order < colors.size(); ++order) {
                rows.emplace_back(page, 1, order, "after " + std::to_string(page) + " " + NameOf(colors[order]));
            }
        }
        // Page, kind and order already differ between any two rows, so the text never decides the
        // place. The covers stay out of the sort and are put at the two ends.
        std::ranges::sort(rows);
        std::string text = front.present ? "front cover" : "";
        for (const auto& row : rows) {
            text += (text.empty() ? "" : ", ") + std::get<3>(row);
        }
        if (back.present) {
            text += (text.empty() ? "" : ", ") + std::string("back cover");
        }
        return text;
    }
};

class SeededEdits : public SpecialPagesFixture {
protected:
    // Needs a bound of at least 1, as 0 - 1 would wrap to the largest value. The distribution is
    // made anew for each draw, so m_random alone carries the state; the standard leaves its method
    // open, so one seed can give other steps with another standard library.
    std::uint32_t Below(std::uint32_t bound) {
        return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(m_random);
    }
    tagValueEnum AnyColor() { return kColors.at(Below(kColors.size())); }
    PageRange AnyRange() {
        // Starts at 1 to 24 and spans at most four pages, cut at the last page: from 23 with a
        // draw of 3 gives 23-24, not 23-26.
        const std::uint32_t from = 1 + Below(kPages);
        return PageRange(from, std::min(kPages, from + Below(4)));
    }

    /// The rows of the dialog, for choosing; the kind, first page and place among the inserts after that page.
    struct Row {
        enum Kind { kException, kInsert, kFrontCover, kBackCover } kind;
        // Covers carry 1-1 here merely to fill the field; the steps tell them apart by kind and
        // don't read their range.
        PageRange range;
        std::size_t order;
        // Derived from kind, which is declared earlier and is therefore already set when this
        // runs; the braces in Rows give just the first three values.
        bool insert = kind == kInsert;
        bool exception = kind == kException;
    };

    // Each item of the list must add exactly one row, because Step passes a row's index on to
    // Select as the position of the item.
    std::vector<Row> Rows() {
        SpecialPagesSummaryItemList list;
        list.PopulateFromSpecialPages(Services(), true, true, true);
        std::vector<Row> rows;
        std::map<std::uint32_t, std::size_t> insertsSeen;
        for (list.ResetIndex(); list.HasMoreItems();) {
            const SpecialPageSummaryItem& row = list.GetNextItem();
            if (CoverSummaryItem::IsAnInstanceOf(row)) {
                const bool front = row.GetSamePageOrderEnum() == SpecialPageSummaryItem::OE_FRONT_COVER;
                rows.push_back({front ? Row::kFrontCover : Row::kBackCover, PageRange(1, 1), 0});
            } else if (ExceptionSummaryItem::IsAnInstanceOf(row)) {
                rows.push_back({Row::kException, static_cast<const ExceptionSummaryItem&>(row).GetPageRange(), 0});
            } else {
                const std::uint32_t page = row.GetStartingPage();
                // Counts from 0 for each page, so two inserts after page 5 get 0 and 1, the same
                // places they have in the model's vector.
                rows.push_back({Row::kInsert, PageRange(page, page), insertsSeen[page]++});
            }
        }
        return rows;
    }

    /// Gives a cover of the job a paper through its handle, as the cover page of a dialog does.
    void EditCover(bool front, tagValueEnum color) {
        const CoverItem& cover = front ? Services().GetCovers().GetFrontCover() : Services().GetCovers().GetBackCover();
        Services()
            .GetSpecialPageFeatureRef(cover)
            .GetListOfFeatures(FEAT_MEDIA_COL)
            .GetOptionFeature(FEAT_MEDIA_COLOR)
            .SetValue(color);
        // The value was written straight into the option feature, so the observers are notified in
        // a separate call.
        Host().NotifyObservers();
    }

    void CoverStep() {
        const bool front = Below(2) == 0;
        // 0 sets the options and 1 deletes the cover if it is there. Everything else, including 1
        // for an absent cover, gives the cover a paper.
        const std::uint32_t action = Below(4);
        if (action == 0) {
            const tagValueEnum options = kCoverOptions.at(Below(kCoverOptions.size()));
            Current().SetOptionValue(FEAT_COVER_OPTIONS, options);
            Host().NotifyObservers();
            m_model.SetCoverOptions(options);
        } else if (action == 1 && (front ? m_model.front : m_model.back).present) {
            Services().DeleteCover(front ? Services().GetCovers().GetFrontCover()
                                         : Services().GetCovers().GetBackCover());
            m_model.DeleteCover(front);
        } else {
            // A cover is added by the options, as the dialog adds it, and then given its paper.
            if (!(front ? m_model.front : m_model.back).present) {
                // The option must add this cover without taking away the other: with the back
                // present, adding the front needs both different, as front only would hide the
                // back.
                const bool other = (front ? m_model.back : m_model.front).present;
                const tagValueEnum options = other   ? VAL_COVER_BOTH_DIFFERENT
                                             : front ? VAL_COVER_FRONT_ONLY
                                                     : VAL_COVER_BACK_ONLY;
                Current().SetOptionValue(FEAT_COVER_OPTIONS, options);
                Host().NotifyObservers();
                m_model.SetCoverOptions(options);
            }
            const tagValueEnum color = AnyColor();
            EditCover(front, color);
            m_model.EditCover(front, color);
        }
    }

    // The rows are read before anything changes, so the chosen index and the row's pages describe
    // the state being edited. Two draws in ten go to the covers. An action that doesn't fit the
    // chosen row changes nothing, and the checks still run afterwards.
    void Step() {
        const std::vector<Row> rows = Rows();
        const std::uint32_t action = Below(10);
        if (action >= 8) {
            CoverStep();
            return;
        }
        if (action == 0 || rows.empty()) {
            // The dialog makes the whole add one step that can be undone.
            const PageModel before = m_model;
            const PageRange range = AnyRange();
            const tagValueEnum color = AnyColor();
            TransactionScope group(Host().GetOpenGroupTransactionRef());
            Services().AddExceptions({range}, PrepareException(color));
            // Closed before the possible undo, since a single ProcessUndo is expected to take back
            // the whole add.
            group.Close(/*keep=*/true);
            m_model.Paint(range, color);
            // One add in three is undone. The whole model is restored from the copy because Paint
            // may have replaced older colours: page 5, yellow before a blue add, must be yellow
            // again, which Erase could not achieve.
            if (Below(3) == 0) {
                EXPECT_TRUE(Host().CanUndo());
                Services().ProcessUndo();
                m_model = before;
            }
            return;
        }
        if (action == 1) {
            // Runs from 0 to 23, where 0 puts the insert before page one. The new insert is
            // expected last among those after the same page.
            const std::uint32_t page = Below(kPages);
            const tagValueEnum color = AnyColor();
            AddInsert({page}, color);
            m_model.inserts[page].push_back(color);
            return;
        }
        // The rows can't be empty here, as that case ended in the add above; Below would otherwise
        // get a bound of 0.
        const std::size_t chosen = Below(static_cast<std::uint32_t>(rows.size()));
        const Row& row = rows[chosen];
        SelectedSpecialPageItems selection = Select({chosen});
        if (action == 2) {  // Delete the row.
            Services().DeleteItems(selection);
            if (row.insert) {
                auto& after = m_model.inserts[row.range.GetFrom()];
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(row.order));
            } else if (!row.exception) {
                m_model.DeleteCover(row.kind == Row::kFrontCover);
            } else {
                m_model.Erase(row.range);
            }
        } else if (action == 3 && row.exception) {  // Move one exception row to other pages and paper.
            const PageRange range = AnyRange();
            const tagValueEnum color = AnyColor();
            const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(selection);
            SetColor(host, color);
            Services().EditAndCreateExceptions(selection, {range}, host);
            // Erase comes first because the ranges may overlap: moving 3-6 to 5-8 must leave 5-8,
            // while the other order would leave just 7-8.
            m_model.Erase(row.range);
            m_model.Paint(range, color);
        } else if (action == 4 && row.exception) {  // Give two exception rows another paper.
            const std::size_t other = Below(static_cast<std::uint32_t>(rows.size()));
            if (!rows[other].exception || other == chosen) {
                return;
            }
            SelectedSpecialPageItems both = Select({chosen, other});
            const tagValueEnum color = AnyColor();
            const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(both);
            SetColor(host, color);
            // The model repaints both rows on their own pages, so the range 1-99 passed here is
            // expected to have no effect when two rows are selected.
            Services().EditAndCreateExceptions(both, Ranges("1-99"), host);
            m_model.Paint(row.range, color);
            m_model.Paint(rows[other].range, color);
        } else if (action == 5 && row.insert) {  // Move an insert along the others after its page.
            // Gives -2 to 2; the cast comes before the subtraction so that small draws go negative
            // instead of wrapping. An amount of 0 counts as movable.
            const auto amount = static_cast<std::int32_t>(Below(5)) - 2;
            auto& after = m_model.inserts[row.range.GetFrom()];
            const auto target = static_cast<std::int64_t>(row.order) + amount;
            EXPECT_EQ(Services().IsSelectedInsertMovableByThisAmount(selection.GetFirstSelectedItem(), amount),
                      target >= 0 && target < static_cast<std::int64_t>(after.size()));
            // Called even when the target lies outside the list, in which case the order must stay
            // as it was. With three inserts, moving the last by 1 gives target 3 and changes
            // nothing.
            Services().MoveInsert(selection.GetFirstSelectedItem(), amount);
            if (target >= 0 && target < static_cast<std::int64_t>(after.size())) {
                const tagValueEnum moved = after[row.order];
                after.erase(after.begin() + static_cast<std::ptrdiff_t>(row.order));
                // The target is a place in the finished list, so it still fits after the erase:
                // moving the third of white, yellow, blue by -2 gives blue, white, yellow.
                after.insert(after.begin() + target, moved);
            }
        } else if (action == 6 && (row.exception || row.insert)) {  // Begin an edit and cancel it.
            const SettingIdentifier host = Services().InitializeAnExceptionCollectionForAddOrEdit(selection);
            // The model stays untouched, so the checks after the step show whether the cancelled
            // colour reached a row or the host collection stayed behind.
            SetColor(host, AnyColor());
            Services().RemoveExceptionCollectionforAddOrEditDueToCancelOrError(host);
        } else if (action == 7 && Below(4) == 0) {
            Services().DeleteAllItems();
            m_model = PageModel{};
        }
    }

    void ExpectTheCovers() {
        ValueId options;
        Current().GetOptionValue(FEAT_COVER_OPTIONS, options);
        EXPECT_EQ(options, ValueId(m_model.coverOptions)) << options.GetValueEnumString().ToUtf8();
        for (const auto& [cover, model] :
             {std::pair{FEAT_FRONT_COVER, m_model.front}, std::pair{FEAT_BACK_COVER, m_model.back}}) {
            EXPECT_EQ(Current().IsSpecified(cover), model.present) << cover;
            // A hidden cover's paper isn't compared here; an error in it shows once the cover is
            // present again.
            if (model.present && model.color) {
                EXPECT_EQ(ColorName(cover), NameOf(*model.color)) << cover;
            }
        }
        EXPECT_EQ(Services().GetCovers().IsAFrontCover(false), m_model.front.present);
        EXPECT_EQ(Services().GetCovers().IsABackCover(false), m_model.back.present);
        if (m_model.coverOptions == VAL_COVER_BOTH_SAME) {
            EXPECT_EQ(ColorName(FEAT_FRONT_COVER), ColorName(FEAT_BACK_COVER));
        }
    }

    void ExpectTheModel() {
        EXPECT_EQ(Summary(), m_model.Summary());
        ExpectTheCovers();
        // Services built anew from the current settings must show the same rows as those that made
        // the edits, so no result may live in memory alone.
        const auto fresh = Host().CreateSpecialPagesServices(SETTINGS_CURRENT);
        EXPECT_EQ(Summary(*fresh), Summary());
        for (const ExceptionItem::Shared& item : Services().GetExceptions().GetItems()) {
            std::vector<PageRange> stored;
            ExceptionItem::GetPagesFromSettingsItem(Current(), item->GetIndexInSettings(), stored);
            for (std::size_t next = 1; next < stored.size(); ++next) {
                // Stored ranges must ascend with at least one page between them: 3-4 then 6-7
                // passes, while 3-4 then 5-7 fails because it should be one range. The sum is made
                // in 64 bits so that adding 1 to the largest page can't wrap.
                EXPECT_GT(stored[next].GetFrom(), std::uint64_t{stored[next - 1].GetTo()} + 1);
            }
        }
        // Pages of one colour must share one collection: yellow on 3 and 9 and blue on 12 make
        // two.
        std::set<tagValueEnum> colors;
        for (const auto& [page, color] : m_model.exceptions) {
            colors.insert(color);
        }
        EXPECT_EQ(ItemsOf(FEAT_PAGE_EXCEPTION), colors.size());  // No host collection and no phantom is left.
        for (const InsertItem::Shared& item : Services().GetInserts().GetItems()) {
            EXPECT_NE(item->GetPageCount(), 0U);
        }
        // Gathered across all insert items, as inserts after the same page can belong to different
        // ones. Once sorted, the numbers must run 0, 1, 2 and so on; a gap such as 0, 2 or a
        // repeat such as 0, 0 fails.
        std::map<std::uint32_t, std::vector<std::int32_t>> orders;
        for (const InsertItem::Shared& item : Services().GetInserts().GetItems()) {
            for (const SharedPageEntry& entry : item->GetPageEntries()) {
                orders[entry->GetAfterPage()].push_back(entry->GetOrder());
            }
        }
        for (auto& [page, numbers] : orders) {
            std::ranges::sort(numbers);
            for (std::size_t place = 0; place < numbers.size(); ++place) {
                EXPECT_EQ(numbers[place], static_cast<std::int32_t>(place)) << "after page " << page;
            }
        }
        const bool anyInsert =
            std::ranges::any_of(m_model.inserts, [](const auto& after) { return !after.second.empty(); });
        // Uses find, since the index operator would add an empty entry to the model.
        const auto before = m_model.inserts.find(0);
        const bool beforePageOne = before != m_model.inserts.end() && !before->second.empty();
        for (const auto& [flag, expected] : {std::pair{FEAT_ONE_OR_MORE_EXCEPTIONS, !m_model.exceptions.empty()},
                                             std::pair{FEAT_ONE_OR_MORE_INSERTS, anyInsert},
                                             std::pair{FEAT_INSERT_BEFORE_FIRST_PAGE, beforePageOne}}) {
            // Starts as the opposite of what is expected, so a flag that the call leaves unwritten
            // fails the check.
            bool present = !expected;
            Current().GetBooleanValue(flag, present);
            EXPECT_EQ(present, expected) << flag;
        }
    }

    std::mt19937 m_random;
    PageModel m_model;
};

TEST_F(SeededEdits, EveryPageKeepsTheSettingsAndPlaceThatTheUserGaveIt) {
    for (int seed = 1; seed <= kSeeds && !HasFailure(); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        m_random.seed(static_cast<std::uint32_t>(seed));
        // Both sides are emptied for each seed, so the model and the services start from the same
        // state.
        Services().DeleteAllItems();
        m_model = PageModel{};
        for (int step = 0; step < kStepsPerSeed && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            Step();
            ExpectTheModel();
        }
    }
}

}  // namespace
}  // namespace orvane
