/*
 * Exercises the lists of values in Settings: reading, replacing, merging, deleting, swapping,
 * sorting and comparing their items, and what observers learn of it. The tests print the stored
 * state as text and compare that, which shows order, unspecified values ("~") and leftovers at
 * once. One observer records changes and events in a single sequence, while m_eventItems keeps the
 * item positions of the latest event. StartListening therefore belongs after the arrangement and
 * before the edit under test. Where a test looks at waiting notifications, a second observer
 * receives them on Flush.
 */
#include <cstdint>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/FreshThread.h"
#include "Testing/SettingsFixture.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Dictionaries/FeatureDictionary.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Notifications/DisableSettingsNotifications.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// In ascending order. Their keywords are 3, 7, 13, 14 and 20.
constexpr tagValueEnum kNone = VAL_FIN_NONE;
constexpr tagValueEnum kBound = VAL_FIN_BOUND;
constexpr tagValueEnum kBooklet = VAL_FIN_BOOKLET_MAKER;
constexpr tagValueEnum kOffset = VAL_FIN_OFFSET;
constexpr tagValueEnum kStaple = VAL_FIN_1_STAPLE_TL;

std::vector<ValueId> Options(std::initializer_list<tagValueEnum> values) {
    return std::vector<ValueId>(values.begin(), values.end());
}

std::vector<ListOfValuesItemId> Items(std::initializer_list<std::uint32_t> indexes) {
    return std::vector<ListOfValuesItemId>(indexes.begin(), indexes.end());
}

/// For the kinds of list of which none is built in.
FeatureId DefineList(const wchar_t* keyword, AttributeValueEnum syntax) {
    // Generates a new feature id, so repeated calls do not collide, and hands the entry over to
    // the dictionary, where it stays. The callers run inside OnFreshThread.
    auto entry = std::make_unique<FeatureDictionaryEntry>(FeatureId::GenerateUniqueFeatureEnum(true), keyword,
                                                          FeatureProperties{.syntax = syntax}, FeatureIdList(),
                                                          FeatureDictionaryEntry::Shape::kList);
    return FeatureId::GetFeatureDictionaryInstance().AddEntry(std::move(entry)).GetFeatureIdRef();
}

/// "1 3" for deleted items, "0>2 2>0" for moved ones.
std::string ShowItemsOf(const EventNotification& event) {
    const auto number = [](const ListOfValuesItemId& item) { return std::to_string(item.GetItemIndex()); };
    std::string text;
    // The parameter of the event is an untyped pointer, so the kind of event decides how it is
    // read. Whatever is not a deletion is taken for a reordering; an event with another parameter
    // must not be passed in.
    if (event.GetEventId().GetEventEnum() == EVENT_SETTINGS_LIST_ITEMS_DELETED) {
        for (const auto& item : *static_cast<const std::vector<ListOfValuesItemId>*>(event.GetParam())) {
            text += " " + number(item);
        }
    } else {
        for (const auto& [from, to] : *static_cast<const ListOfValues::ItemIdChanges*>(event.GetParam())) {
            text += " " + number(from) + ">" + number(to);
        }
    }
    // Cuts off the leading space. The event has to name at least one item, as substr(1) throws on
    // an empty text.
    return text.substr(1);
}

class ListValues : public SettingsFixture {
protected:
    /// The immediate observer hears changes and events in the order in which they are sent.
    void StartListening() {
        ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        m_events.RegisterObserver(m_observer, EVENT_ANY, OBSERVER_PRIORITY_FEATURE_DEFAULT);
        // Changes and events both end up in this reaction, and the cast picks out the events. A
        // later call of SetReaction takes its place, and m_eventItems is then no longer updated.
        m_observer.SetReaction([this](const INotification& delivery) {
            if (const auto* event = dynamic_cast<const EventNotification*>(&delivery)) {
                m_eventItems = ShowItemsOf(*event);
            }
        });
    }

    // Appends one item for each number: the current count of children is the index just past the
    // end, and writing there creates the item. Starting from no list, {5, 9} fills items 0 and 1.
    void AddExceptions(std::initializer_list<std::int32_t> copies) {
        for (const std::int32_t count : copies) {
            m_settings.SetIntegerValue(CopiesOf(m_settings.GetNumberOfChildren(FEAT_PAGE_EXCEPTION)), count);
        }
    }

    static SettingIdentifier CopiesOf(std::uint32_t item) { return {FEAT_PAGE_EXCEPTION, item, FEAT_COPIES}; }
    std::string Finishings() const { return Show(m_settings, FEAT_FINISHINGS); }
    std::string Exceptions() const { return Show(m_settings, FEAT_PAGE_EXCEPTION); }

    std::string UniqueValues(const SettingIdentifier& path) const {
        // The set starts with a -1 that no test stores. It is missing from every expected text,
        // which shows that the call discards what the set held before.
        std::set<OrvSharedPtr<AttributeValue>, AttributeValueCompare> values = {MakeShared<IntegerValue>(-1)};
        m_settings.GetUniqueValuesForAllInstancesOfSettingInListOfValues(path, values);
        std::string text;
        for (const auto& value : values) {
            text += (text.empty() ? "" : " ") + Show(*value);
        }
        return text;
    }

    /// For each item, the items of its group: "0,2 - 0,2".
    static std::string Groups(const ListOfValuesChangeDetails& details) {
        std::string text;
        for (const auto& item : details.items) {
            std::string group;
            // The group is null for an item that equals no other, and an empty list stands in for
            // it, later shown as "-". Both branches yield a list by value, which the loop keeps
            // alive.
            for (const auto* equal : item->equalItems ? *item->equalItems : std::list<decltype(item.get())>()) {
                group += (group.empty() ? "" : ",") + std::to_string(equal->oldIndex);
            }
            text += (text.empty() ? "" : " ") + (group.empty() ? "-" : group);
        }
        return text;
    }

    RecordingObserver m_observer;
    std::string m_eventItems;
};

TEST_F(ListValues, TypedListsReadBackInTheirOrder) {
    const SettingIdentifier offered(FEAT_PRINTER_RESOLUTION, CAPTYPE_SUPPORTED_VALUES);
    EXPECT_TRUE(m_settings.SetListOfResolutionValues(offered, {{1200, 600, 3}}));
    // 1200x600 is already in the list and is not added again; 300x300 goes to the end.
    EXPECT_TRUE(m_settings.MergeListOfResolutionValues(offered, {{300, 300, 4}, {1200, 600, 3}}));
    // Starts with three elements and ends with two, so reading replaces the contents of the vector
    // and does not append.
    std::vector<Resolution> resolutions(3);
    EXPECT_EQ(m_settings.GetListOfResolutionValues(offered, resolutions), Settings::SSET_SPECIFIED);
    EXPECT_THAT(resolutions, ElementsAre(Resolution(1200, 600, 3), Resolution(300, 300, 4)));

    // A range given backwards is read back as 5 to 10. The later 1 to 2 stays behind it, as
    // merging does not sort here.
    m_settings.SetListOfRangeValues(FEAT_PAGE_RANGE, {{10, 5}});
    m_settings.MergeListOfRangeValues(FEAT_PAGE_RANGE, {{1, 2}});
    std::vector<RangeOfInteger> ranges;
    EXPECT_EQ(m_settings.GetListOfRangeValues(FEAT_PAGE_RANGE, ranges), Settings::SSET_SPECIFIED);
    EXPECT_THAT(ranges, ElementsAre(RangeOfInteger(5, 10), RangeOfInteger(1, 2)));

    m_settings.SetStringValue({FEAT_LANFAX_RECIPIENT_EMAIL, 0}, L"b");
    m_settings.SetStringValue({FEAT_LANFAX_RECIPIENT_EMAIL, 1}, L"a");
    std::vector<CXString> texts;
    EXPECT_EQ(m_settings.GetListOfStringValues(FEAT_LANFAX_RECIPIENT_EMAIL, texts), Settings::SSET_SPECIFIED);
    EXPECT_THAT(texts, ElementsAre(L"b", L"a"));
}

TEST_F(ListValues, ListsOfBytesTimesAndPageSizesWorkForTheFeaturesOfAThread) {
    OnFreshThread([&] {
        Settings settings(MakeContext());

        const FeatureId keys = DefineList(L"keys", AVTE_BYTES);
        settings.SetListOfBytesValues(keys, {ByteBuffer{1, 2}});
        // The buffer {1, 2} is recognised by its contents and kept once, so {3} is the one
        // addition.
        settings.MergeListOfBytesValues(keys, {ByteBuffer{1, 2}, ByteBuffer{3}});
        std::vector<ByteBuffer> bytes;
        settings.GetListOfBytesValues(keys, bytes);
        EXPECT_THAT(bytes, ElementsAre(ByteBuffer{1, 2}, ByteBuffer{3}));

        const FeatureId dates = DefineList(L"dates", AVTE_DATETIME);
        const std::vector<UtcTime> given = {UtcTime::FromSecondsSinceEpoch(60), UtcTime::FromSecondsSinceEpoch(0)};
        settings.SetListOfDateTimeValues(dates, {given[0]});
        // The earlier time is merged second and stays second.
        settings.MergeListOfDateTimeValues(dates, {given[1]});
        std::vector<UtcTime> times;
        settings.GetListOfDateTimeValues(dates, times);
        EXPECT_EQ(times, given);

        const FeatureId sizes = DefineList(L"sizes", AVTE_PAGESIZE);
        PageSizeDictionary dictionary;
        const PageSize a4 = dictionary.GetPageSize(ValueId(VAL_MEDIA_SIZE_OPTIONS_A4_210X297));
        EXPECT_TRUE(settings.SetListOfPageSizeValues(sizes, {a4}));
        // Merging a size that is already there adds nothing and returns false, where setting it
        // returned true.
        EXPECT_FALSE(settings.MergeListOfPageSizeValues(sizes, {a4}));
        EXPECT_EQ(Show(settings, sizes), "[" + Show(PageSizeValue(a4.GetWidth(), a4.GetLength())) + "]");
    });
}

TEST_F(ListValues, AMissingListOrOneOfAnotherSyntaxEmptiesOnlyAVectorOfOptions) {
    m_settings.SetListOfRangeValues(FEAT_PAGE_RANGE, {{1, 2}});
    // Finishings and copies are not set at all, and page-range exists with ranges in it. Each
    // gives SSET_NONEXISTENT, but the vector of options is cleared while that of resolutions keeps
    // its old element. A caller must go by the returned state and not by the size.
    for (const tagFeatureEnum feature : {FEAT_FINISHINGS, FEAT_PAGE_RANGE, FEAT_COPIES}) {
        std::vector<ValueId> options = Options({kBound});
        std::vector<Resolution> resolutions(1);
        EXPECT_EQ(m_settings.GetListOfOptionValues(feature, options), Settings::SSET_NONEXISTENT);
        EXPECT_EQ(m_settings.GetListOfResolutionValues(feature, resolutions), Settings::SSET_NONEXISTENT);
        EXPECT_THAT(options, IsEmpty());
        EXPECT_EQ(resolutions.size(), 1u);
    }
}

TEST_F(ListValues, TheFlagOfAListInAnUnspecifiedCollectionChangesNothingThatCounts) {
    const SettingIdentifier path = {FEAT_PAGE_EXCEPTION, 0, FEAT_FINISHINGS};
    m_settings.SetListOfOptionValues(path, Options({kBound}));
    ListOfValues::Values none;
    const bool unspecified = false;
    const bool specified = true;
    // The list to merge is empty, so the flag alone can make a difference. Clearing it in a
    // specified collection counts as a change.
    EXPECT_TRUE(m_settings.SetOrMergeListOfValuesHelper(path, none, /*merge=*/true, &unspecified));

    m_settings.SetIsSpecified({FEAT_PAGE_EXCEPTION, 0}, false);
    // The flag is stored even though the call returns false: in the text below, finishings has no
    // "~", while the collection around it does. Since the collection is unspecified, the effective
    // state has not changed.
    EXPECT_FALSE(m_settings.SetOrMergeListOfValuesHelper(path, none, /*merge=*/true, &specified));
    EXPECT_EQ(Exceptions(), "[~{finishings=[7]}]");

    std::vector<ValueId> options;
    // The unspecified collection decides the state, yet the options are delivered.
    EXPECT_EQ(m_settings.GetListOfOptionValues(path, options), Settings::SSET_UNSPECIFIED);
    EXPECT_EQ(options, Options({kBound}));
}

// Setting [7] over [7] is reported, as the contents are not compared. Emptying the list announces
// the deleted item before the change, and emptying it once more returns false and is silent.
TEST_F(ListValues, ReplacingIsAChangeUnlessBothListsAreEmpty) {
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kBound}));
    StartListening();
    EXPECT_TRUE(m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kBound})));
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_FINISHINGS VALUE_CHANGED"));

    EXPECT_TRUE(m_settings.SetListOfOptionValues(FEAT_FINISHINGS, {}));
    EXPECT_FALSE(m_settings.SetListOfOptionValues(FEAT_FINISHINGS, {}));
    EXPECT_EQ(Finishings(), "[]");
    EXPECT_THAT(m_observer.TakeHeard(),
                ElementsAre("EVENT_SETTINGS_LIST_ITEMS_DELETED FEAT_FINISHINGS", "FEAT_FINISHINGS VALUE_CHANGED"));
}

TEST_F(ListValues, AShorterListDropsOnlyTheWaitingNotificationsOfTheItemsBeyondIt) {
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kNone, kBound, kBooklet, kOffset}));
    RecordingObserver staged;
    // Registered without the immediate priority, so its notifications wait for Flush. That leaves
    // time for an edit to alter them.
    ObserveAll(staged);
    m_settings.ReportSettingChange({FEAT_FINISHINGS, 1});
    m_settings.ReportSettingChange({FEAT_FINISHINGS, 2});
    StartListening();

    // Four items become two, so items 2 and 3 are announced as deleted. The notification waiting
    // for item 2 is dropped with it. The one for item 1 survives, although that position now holds
    // another value.
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kStaple, kNone}));
    Flush();
    EXPECT_EQ(m_eventItems, "2 3");
    EXPECT_THAT(staged.Heard(),
                UnorderedElementsAre("FEAT_FINISHINGS VALUE_CHANGED", "FEAT_FINISHINGS[1] VALUE_CHANGED"));
}

TEST_F(ListValues, AnObserverThatThrowsOnTheDeletionDoesNotCostTheNewItems) {
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kNone, kBound}));
    StartListening();
    // Replaces the reaction set by StartListening. Going from two items to one deletes item 1, and
    // the exception raised on that event reaches the caller, but the new [20] is stored
    // nonetheless.
    m_observer.SetReaction([] { throw std::runtime_error("observer"); });
    EXPECT_THROW(m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kStaple})), std::runtime_error);
    EXPECT_EQ(Finishings(), "[20]");
}

TEST_F(ListValues, MergingAppendsAFewValuesInTheirOrderAndManyAscending) {
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kNone}));
    // Three given values keep their order: 13 is appended, 3 is there already, and 7 follows,
    // which gives [3, 13, 7].
    m_settings.MergeListOfOptionValues(FEAT_FINISHINGS, Options({kBooklet, kNone, kBound}));
    EXPECT_EQ(Finishings(), "[3, 13, 7]");

    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kNone}));
    StartListening();
    // Five given values in descending order are appended in ascending order instead. A caller must
    // not rely on its own order when it merges many.
    EXPECT_TRUE(
        m_settings.MergeListOfOptionValues(FEAT_FINISHINGS, Options({kStaple, kOffset, kBooklet, kBound, kNone})));
    // Offset is in the list by now, so nothing is added and no second notification is sent.
    EXPECT_FALSE(m_settings.MergeListOfOptionValues(FEAT_FINISHINGS, Options({kOffset})));
    EXPECT_EQ(Finishings(), "[3, 7, 13, 14, 20]");
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_FINISHINGS VALUE_CHANGED"));
}

// A setting that cannot hold the kind of list is refused with false and nothing is created. A
// wrong item inside an acceptable list, or an attribute that may not be created, raises an
// exception.
TEST_F(ListValues, ValuesThatDoNotFitAreRefused) {
    EXPECT_FALSE(m_settings.SetListOfOptionValues(FEAT_SIDES_IMAGED, Options({kNone})));
    EXPECT_FALSE(m_settings.SetListOfRangeValues(FEAT_FINISHINGS, {{1, 2}}));
    ListOfValues::Values collections;
    collections.push_back(std::make_unique<ListOfAttributes>());
    EXPECT_FALSE(m_settings.SetOrMergeListOfValuesHelper(FEAT_PAGE_EXCEPTION, collections, /*merge=*/false));
    EXPECT_EQ(Show(m_settings), "{}");

    ListOfValues::Values mixed;
    Settings::PopulateUniquePtrVectorWithAttributes(Options({kBound}), mixed);
    mixed.push_back(std::make_unique<IntegerValue>(1));
    // The items go in one by one, so the first one stays when the second one throws. That is the
    // [7] in the final text.
    EXPECT_THROW(m_settings.SetOrMergeListOfValuesHelper(FEAT_FINISHINGS, mixed, /*merge=*/false),
                 CPExceptionAttributeValueTypeMismatch);

    m_settings.GetSettingsContext().SetAllowCreationOfNewAttributes(false);
    EXPECT_THROW(m_settings.SetListOfRangeValues(FEAT_PAGE_RANGE, {{1, 2}}), CPExceptionFeatureNotFound);
    EXPECT_EQ(Show(m_settings), "{finishings=[7]}");
}

TEST_F(ListValues, DeletedItemsAreNamedByTheirOldPositionsAndWaitingNotificationsFollowTheRest) {
    AddExceptions({10, 11, 12, 13, 14});
    RecordingObserver staged;
    ObserveAll(staged);
    m_settings.SetIntegerValue(CopiesOf(3), 33);
    m_settings.SetIntegerValue(CopiesOf(4), 44);

    // Index 0 in the path does not narrow the call, which works on the whole list. The indexes are
    // positions before the deletion, and the repeated 1 counts once. Old items 0, 2 and 4 remain,
    // so the waiting notification for item 4 moves to item 2, and that for item 3 disappears.
    m_settings.DeleteSpecificValues({FEAT_PAGE_EXCEPTION, 0}, Items({1, 3, 1}));
    Flush();
    EXPECT_EQ(Exceptions(), "[{copies=10}, {copies=12}, {copies=44}]");
    EXPECT_THAT(staged.Heard(), UnorderedElementsAre("FEAT_PAGE_EXCEPTION VALUE_CHANGED",
                                                     "FEAT_PAGE_EXCEPTION[2]/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(ListValues, AnEditIsAnnouncedAndThenReportedOnce) {
    AddExceptions({1, 2, 3});
    StartListening();

    // Only the two items that moved are named, not item 1 between them. The event precedes the
    // single change notification.
    m_settings.SwapListOfValuesItems(FEAT_PAGE_EXCEPTION, ListOfValuesItemId(0), ListOfValuesItemId(2));
    EXPECT_EQ(Exceptions(), "[{copies=3}, {copies=2}, {copies=1}]");
    EXPECT_EQ(m_eventItems, "0>2 2>0");
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("EVENT_SETTINGS_LIST_ITEMS_REORDERED FEAT_PAGE_EXCEPTION",
                                                    "FEAT_PAGE_EXCEPTION VALUE_CHANGED"));

    // The path names item 1, but the whole list is emptied, as the event with items 0, 1 and 2
    // shows.
    m_settings.DeleteAllValues({FEAT_PAGE_EXCEPTION, 1});
    EXPECT_EQ(Exceptions(), "[]");
    EXPECT_EQ(m_eventItems, "0 1 2");
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("EVENT_SETTINGS_LIST_ITEMS_DELETED FEAT_PAGE_EXCEPTION",
                                                    "FEAT_PAGE_EXCEPTION VALUE_CHANGED"));
}

// Covers an empty request, a missing list, a list that is already empty, a setting that is no
// list, an item swapped with itself and a list that is already in order. None of them may alter a
// value or reach the observer.
TEST_F(ListValues, EditsWithNothingToDoChangeAndReportNothing) {
    AddExceptions({1, 2});
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, {});
    const std::string before = Show(m_settings);
    StartListening();

    m_settings.DeleteSpecificValues(FEAT_PAGE_EXCEPTION, {});
    m_settings.DeleteSpecificValues(FEAT_PAGE_RANGE, Items({0}));
    // Index 7 is invalid, while 1 and 0 are valid. Neither of those may be deleted, so the indexes
    // must be checked before the first removal.
    EXPECT_THROW(m_settings.DeleteSpecificValues(FEAT_PAGE_EXCEPTION, Items({1, 7, 0})), CPExceptionIndexOutOfBounds);
    m_settings.DeleteAllValues(FEAT_FINISHINGS);
    m_settings.DeleteAllValues(CopiesOf(0));
    m_settings.SwapListOfValuesItems(FEAT_PAGE_EXCEPTION, ListOfValuesItemId(1), ListOfValuesItemId(1));
    // Unlike deleting, swapping with an index past the end is ignored without an exception.
    m_settings.SwapListOfValuesItems(FEAT_PAGE_EXCEPTION, ListOfValuesItemId(0), ListOfValuesItemId(2));
    EXPECT_FALSE(m_settings.SortListOfValuesOfAttributesByValue(FEAT_PAGE_EXCEPTION, FEAT_COPIES));
    EXPECT_FALSE(m_settings.SortListOfValuesByValue(FEAT_PAGE_RANGE, AttributeValueLessComparison()));

    EXPECT_EQ(Show(m_settings), before);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(ListValues, SuppressedEditsRaiseNoEvents) {
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kNone, kBound, kBooklet, kOffset}));
    StartListening();
    // Suppresses notifications until the end of the test. Return values are not affected, as the
    // sort below shows.
    const DisableSettingsNotifications suppression(m_settings.GetSettingsContext());

    // Each edit would otherwise raise an event. The list shrinks to [20, 13, 7], deleting item 1
    // leaves [20, 7], and sorting gives [7, 20].
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kStaple, kBooklet, kBound}));
    m_settings.DeleteSpecificValues(FEAT_FINISHINGS, Items({1}));
    EXPECT_TRUE(m_settings.SortListOfValuesByValue(FEAT_FINISHINGS, AttributeValueLessComparison()));
    EXPECT_EQ(Finishings(), "[7, 20]");
    m_settings.DeleteAllValues(FEAT_FINISHINGS);
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(ListValues, CollectionsWithoutTheMemberSortFirstInTheirOrder) {
    AddExceptions({5, 9, 2});
    // An unspecified copies counts as missing, although it still holds 9. Item 3 has no copies at
    // all, so the two tie and keep their order.
    m_settings.SetIsSpecified(CopiesOf(1), false);
    m_settings.SetListOfOptionValues({FEAT_PAGE_EXCEPTION, 3, FEAT_FINISHINGS}, Options({kBound}));
    StartListening();

    EXPECT_TRUE(m_settings.StableSortListOfValuesOfAttributesByValue(FEAT_PAGE_EXCEPTION, FEAT_COPIES));
    EXPECT_EQ(Exceptions(), "[{~copies=9}, {finishings=[7]}, {copies=2}, {copies=5}]");
    // Old items 1 and 3 move to the front and old item 0 to the end. Old item 2 stays at index 2
    // and is not named.
    EXPECT_EQ(m_eventItems, "1>0 3>1 0>3");
}

TEST_F(ListValues, UniqueValuesComeFromEveryItemOnThePath) {
    AddExceptions({5, 2, 5, 9});
    m_settings.SetIsSpecified(CopiesOf(3), false);
    m_settings.SetListOfOptionValues({FEAT_PAGE_EXCEPTION, 0, FEAT_FINISHINGS}, Options({kStaple, kBound}));
    m_settings.SetListOfOptionValues({FEAT_PAGE_EXCEPTION, 2, FEAT_FINISHINGS}, Options({kBound, kNone}));

    // The path names item 1, but the copies of all items are collected. The two fives count once,
    // and the unspecified 9 is left out.
    EXPECT_EQ(UniqueValues(CopiesOf(1)), "2 5");
    // For a member that is itself a list, its options are collected one by one: 20 and 7 from item
    // 0, 7 and 3 from item 2.
    EXPECT_EQ(UniqueValues({FEAT_PAGE_EXCEPTION, FEAT_FINISHINGS}), "3 7 20");
    // The path leads on through copies, which is no collection, and so finds nothing.
    EXPECT_EQ(UniqueValues({FEAT_PAGE_EXCEPTION, FEAT_COPIES, FEAT_COPIES}), "");
    EXPECT_EQ(UniqueValues({}), "");

    // An unspecified list hides the values of its items, although they are still stored.
    m_settings.SetIsSpecified(FEAT_PAGE_EXCEPTION, false);
    EXPECT_EQ(UniqueValues(CopiesOf(1)), "");
}

TEST_F(ListValues, ChangeDetailsGroupEqualItemsAndStayUntilRecomputed) {
    EXPECT_EQ(Groups(m_settings.GetListOfValuesChangeDetails(FEAT_PAGE_EXCEPTION, false)), "");
    AddExceptions({1, 2, 1, 3, 2, 1});
    // Passing false returns what was computed last, which is still the result for the missing
    // list. The new items appear once true is passed.
    EXPECT_EQ(Groups(m_settings.GetListOfValuesChangeDetails(FEAT_PAGE_EXCEPTION, false)), "");

    const ListOfValuesChangeDetails& details = m_settings.GetListOfValuesChangeDetails(FEAT_PAGE_EXCEPTION, true);
    // The copies are 1, 2, 1, 3, 2 and 1: items 0, 2 and 5 are equal, so are 1 and 4, and item 3
    // stands alone.
    EXPECT_EQ(Groups(details), "0,2,5 1,4 0,2,5 - 1,4 0,2,5");
    // Equal items share one group object and do not hold copies of it.
    EXPECT_EQ(details.items[0]->equalItems, details.items[5]->equalItems);

    m_settings.DeleteSpecificValues(FEAT_PAGE_EXCEPTION, Items({2, 3, 4, 5}));
    // What remains is copies=1 and copies=2. With FEAT_COPIES passed, that difference is ignored
    // and the two items form one group.
    m_settings.EstablishListOfValuesChangeDetails(FEAT_PAGE_EXCEPTION, {MakeShared<FeatureId>(FEAT_COPIES)});
    EXPECT_EQ(Groups(m_settings.GetListOfValuesChangeDetails(FEAT_PAGE_EXCEPTION, false)), "0,1 0,1");
    // A copy of the settings has an entry for each item but does not take over the groups.
    EXPECT_EQ(Groups(Settings(m_settings).GetListOfValuesChangeDetails(FEAT_PAGE_EXCEPTION, false)), "- -");
}

TEST_F(ListValues, AReferenceShowsTheStoredOptionsAsTheyAreNow) {
    m_settings.SetListOfOptionValues(FEAT_FINISHINGS, Options({kStaple}));
    Settings::SettingStateEnum state = Settings::SSET_NONEXISTENT;
    const ListOfValuesSettingsReference list = m_settings.GetListOfOptionValues(FEAT_FINISHINGS, state);
    // The merge comes after the reference was obtained, and the reference still shows the added
    // option. It reads the stored list and holds no snapshot.
    m_settings.MergeListOfOptionValues(FEAT_FINISHINGS, Options({kBound}));

    EXPECT_EQ(state, Settings::SSET_SPECIFIED);
    EXPECT_EQ(list.GetSemtraDisplayStringForValueList(), L"20, 7");
    EXPECT_TRUE(list.IsValueIdInList(ValueId(kBound)));
    EXPECT_FALSE(list.IsValueIdInList(ValueId(kNone)));
    std::vector<ValueId> walked;
    // The const applies to the handle and not to the position behind it, which Increment advances
    // until IsValid returns false.
    for (const auto position = list.GetIterator(); list.IsValid(*position); list.Increment(*position)) {
        walked.push_back(list.GetValue(*position));
    }
    EXPECT_EQ(walked, Options({kStaple, kBound}));
}

TEST_F(ListValues, AReferenceIsEmptyWithoutAListAndKeepsASharedOneAlive) {
    // A reference without a list can be queried like an empty one, so callers need no check of
    // their own.
    ListOfValuesSettingsReference list;
    EXPECT_EQ(list.GetSize(), 0u);
    EXPECT_FALSE(list.IsValid(*list.GetIterator()));
    EXPECT_EQ(list.GetSemtraDisplayStringForValueList(), L"");

    auto owned = MakeShared<ListOfValues>();
    owned->AddAttributeValue(CreateListItemValue(ValueId(kBound)));
    list = ListOfValuesSettingsReference(owned, false);
    // Gives up the test's own share of the list. The reference must hold one too, or the next line
    // would read a destroyed list.
    owned.Reset();
    EXPECT_EQ(*list.GetSharedVectorOfValues(), Options({kBound}));
}

}  // namespace
}  // namespace orvane
