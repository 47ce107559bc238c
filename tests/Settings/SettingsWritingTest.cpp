/*
 * Checks what writing to Settings stores and which reports it makes, in which order. The tests
 * cover values that do not fit, missing parents created with their defaults, list items, whole
 * collections, writes made in force, deletion, and observers that throw or change the settings in
 * the middle of a write. Show gives the stored state as text, with a tilde for unspecified, and an
 * immediate observer records the reports. Because preparing writes are reported as well, tests
 * call ForgetReports or TakeHeard before the step they examine.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "Testing/SettingsFixture.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Heard when a deferral ends; the deferred reports themselves follow with the next Flush.
constexpr const char* kDeferralEnded = "FEAT_SETTINGS_SEND_DEFERRED_NOTIFICATIONS VALUE_CHANGED";
// A feature whose value is a list of integers, used wherever a list of scalars is needed.
constexpr tagFeatureEnum kNumbers = FEAT_CHAPTERSTARTS_PAGE_VALUE;

// The value is cloned, so the collection does not depend on the caller's object.
ListOfAttributes CollectionOf(tagFeatureEnum feature, const AttributeValue& value) {
    ListOfAttributes collection;
    collection.AddAttribute(FeatureId(feature), value.Clone());
    return collection;
}

// The fold over the comma operator adds the values from left to right, so the list has the order
// of the arguments. With no arguments it is empty.
template <typename... Values>
ListOfValues ListOf(const Values&... values) {
    ListOfValues list;
    (list.AddAttributeValue(values), ...);
    return list;
}

/// The observer is immediate, so it hears every report in the order in which it is made.
class SettingsWriting : public SettingsFixture {
protected:
    SettingsWriting() { ObserveAll(m_observer, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION); }

    // Flushing comes first: it delivers what is still deferred so that it can be dropped too. In
    // the other order those reports would be heard in the middle of the test.
    void ForgetReports() {
        Flush();
        m_observer.TakeHeard();
    }

    RecordingObserver m_observer;
};

TEST_F(SettingsWriting, OnlyAChangeIsReported) {
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    m_settings.SetIsSpecified(FEAT_COPIES, true);
    // One report for three calls: the second write and the flag find everything as it already is.
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));

    m_settings.SetIsSpecified(FEAT_COPIES, false);
    // The number is the same, but the write makes the setting specified again, and that counts as
    // a change.
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED", "FEAT_COPIES VALUE_CHANGED"));
    EXPECT_EQ(Show(m_settings), "{copies=2}");
}

TEST_F(SettingsWriting, WritingTheSameValueReleasesItsDeferredChange) {
    m_settings.BeginDeferredNotifications();
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    m_settings.EndDeferredNotifications();
    // The change is still waiting; ending the deferral brings only the notice.
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre(kDeferralEnded));

    // The value is already 2, yet this write releases the waiting report. The Flush afterwards has
    // nothing left to deliver, so the change is heard once and not twice.
    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
    Flush();
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(SettingsWriting, AValueThatDoesNotFitIsDroppedWithoutATrace) {
    // Not even the cover on the way is created, since the final text is empty: the value is
    // checked against its feature before any parent is added.
    m_settings.SetIntegerValue({FEAT_FRONT_COVER, FEAT_JOB_NAME}, 2);
    m_settings.SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, VAL_COLLATED);
    m_settings.SetValue(FEAT_COPIES, nullptr);
    // The remaining writes have the wrong shape: a list for a scalar or a single collection,
    // integers where collections belong, a list for one item, and a collection among integers.
    m_settings.SetValue(FEAT_COPIES, ListOf(IntegerValue(1)));
    m_settings.SetValue(FEAT_FRONT_COVER, ListOf(ListOfAttributes()));
    m_settings.SetValue(FEAT_PAGE_EXCEPTION, ListOf(IntegerValue(1)));
    m_settings.SetValue({FEAT_PAGE_EXCEPTION, 0}, ListOf(ListOfAttributes()));
    m_settings.SetValue(kNumbers, ListOf(ListOfAttributes()));

    EXPECT_EQ(Show(m_settings), "{}");
    EXPECT_THAT(m_observer.Heard(), IsEmpty());
}

TEST_F(SettingsWriting, TheListsOnTheWayAreCreatedWithTheirDefaultsAndReportedOutermostFirst) {
    // A new item starts from this default, so the job name is in place before the copies are
    // written.
    m_defaults.Set(FEAT_PAGE_EXCEPTION, CollectionOf(FEAT_JOB_NAME, StringValue(L"Default")));
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 2);

    EXPECT_EQ(Show(m_settings), "{page-overrides=[{job-name=Default, copies=2}]}");
    EXPECT_THAT(
        m_observer.Heard(),
        ElementsAre(  //
            "FEAT_PAGE_EXCEPTION VALUE_CHANGED", "FEAT_PAGE_EXCEPTION PARENT_SPECIFIED_OR_CREATED",
            "FEAT_PAGE_EXCEPTION VALUE_CHANGED",     // It has gained an item,
            "FEAT_PAGE_EXCEPTION[0] VALUE_CHANGED",  // which is about to get its default.
            kDeferralEnded, "FEAT_PAGE_EXCEPTION[0] VALUE_CHANGED",
            "FEAT_PAGE_EXCEPTION[0]/FEAT_JOB_NAME VALUE_CHANGED", "FEAT_PAGE_EXCEPTION[0] PARENT_SPECIFIED_OR_CREATED",
            "FEAT_PAGE_EXCEPTION[0]/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(SettingsWriting, AParentCreatedInsideAnUnspecifiedOneIsNotAnnouncedAsSpecified) {
    // Creates the cover as unspecified. The write further down goes into it without giving the
    // flag back.
    m_settings.SetIsSpecified(FEAT_FRONT_COVER, false);
    ForgetReports();

    m_settings.SetIntegerValue({FEAT_FRONT_COVER, FEAT_BOOKLET_MAKING, FEAT_COPIES}, 2);
    EXPECT_EQ(Show(m_settings), "{~cover-front={booklet-making={copies=2}}}");
    // The new collection is reported as changed but not as a specified parent, because the cover
    // around it is still unspecified.
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_FRONT_COVER/FEAT_BOOKLET_MAKING VALUE_CHANGED",
                                                "FEAT_FRONT_COVER/FEAT_BOOKLET_MAKING/FEAT_COPIES VALUE_CHANGED"));
}

TEST_F(SettingsWriting, EachWriteBeyondTheEndOfAListAppends) {
    // Index 5 does not pad the list. In the empty list the write becomes item 0, and the same
    // index then becomes item 1, because 5 is still past the end. Repeating such a write therefore
    // adds items instead of changing one.
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 5, FEAT_COPIES}, 1);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 5, FEAT_COPIES}, 2);
    m_settings.SetIntegerValue({kNumbers, 5}, 3);
    EXPECT_EQ(Show(m_settings), "{page-overrides=[{copies=1}, {copies=2}], force-front-side=[3]}");
}

TEST_F(SettingsWriting, RewritingAnItemOfAListOfScalarsReportsTheListToo) {
    m_settings.SetValue(kNumbers, ListOf(IntegerValue(1), IntegerValue(2)));
    ForgetReports();

    m_settings.SetIntegerValue({kNumbers, 1}, 7);
    EXPECT_EQ(Show(m_settings, kNumbers), "[1, 7]");
    // The item is reported first and then its list, since the value of a list of scalars consists
    // of its items.
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_CHAPTERSTARTS_PAGE_VALUE[1] VALUE_CHANGED",
                                                "FEAT_CHAPTERSTARTS_PAGE_VALUE VALUE_CHANGED"));
}

TEST_F(SettingsWriting, AListOfScalarsOrFeaturesReplacesTheStoredOneWithItsFlag) {
    ListOfValues numbers = ListOf(IntegerValue(3));
    // The flag belongs to the written list and is taken over with it, so the stored list ends up
    // unspecified.
    numbers.SetIsSpecified(false);
    m_settings.SetValue(kNumbers, ListOf(IntegerValue(1), IntegerValue(2)));
    m_settings.SetValue(kNumbers, numbers);
    EXPECT_EQ(Show(m_settings, kNumbers), "~[3]");

    const SettingIdentifier supported(FEAT_JOB, CAPTYPE_SUPPORTED_FEATURES);
    const OptionValue copies{FeatureId(FEAT_COPIES)};
    // A list of features holds a feature once, so the duplicate is dropped.
    m_settings.SetValue(supported, ListOf(copies, copies));
    EXPECT_EQ(Show(m_settings, supported), "[copies]");
}

TEST_F(SettingsWriting, AWholeListOfCollectionsReplacesTheStoredOne) {
    const ListOfAttributes one = CollectionOf(FEAT_COPIES, IntegerValue(1));
    const ListOfAttributes two = CollectionOf(FEAT_COPIES, IntegerValue(2));
    m_settings.SetValue(FEAT_PAGE_EXCEPTION, ListOf(one, two));
    EXPECT_EQ(Show(m_settings), "{page-overrides=[{copies=1}, {copies=2}]}");

    // Nothing of the old list remains: the shorter one leaves a single item. Writing to one item,
    // by contrast, merges with what that item holds.
    m_settings.SetValue(FEAT_PAGE_EXCEPTION, ListOf(two));
    EXPECT_EQ(Show(m_settings), "{page-overrides=[{copies=2}]}");
}

TEST_F(SettingsWriting, ACollectionIsImportedAndItsMembersAreReportedLast) {
    m_settings.SetStringValue({FEAT_BOOKLET_MAKING, FEAT_JOB_NAME}, L"Old");
    ForgetReports();

    m_settings.SetValue(FEAT_BOOKLET_MAKING, CollectionOf(FEAT_COPIES, IntegerValue(2)));
    // The import does not remove members that the new collection lacks. The job name keeps its
    // value and loses its flag.
    EXPECT_EQ(Show(m_settings), "{booklet-making={~job-name=Old, copies=2}}");
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre(kDeferralEnded, "FEAT_BOOKLET_MAKING VALUE_CHANGED"));
    Flush();
    // The members arrive with the Flush, and the test leaves their order open.
    EXPECT_THAT(m_observer.Heard(), testing::UnorderedElementsAre("FEAT_BOOKLET_MAKING/FEAT_COPIES VALUE_CHANGED",
                                                                  "FEAT_BOOKLET_MAKING/FEAT_JOB_NAME VALUE_CHANGED"));
}

TEST_F(SettingsWriting, ACollectionWrittenToAListItemFillsItOrAppendsOne) {
    m_settings.SetValue({FEAT_PAGE_EXCEPTION, 0}, CollectionOf(FEAT_COPIES, IntegerValue(1)));
    // Past the end, so this becomes item 1.
    m_settings.SetValue({FEAT_PAGE_EXCEPTION, 5}, CollectionOf(FEAT_COPIES, IntegerValue(2)));
    EXPECT_EQ(Show(m_settings), "{page-overrides=[{copies=1}, {copies=2}]}");
    ForgetReports();

    m_settings.SetValue({FEAT_PAGE_EXCEPTION, 0}, CollectionOf(FEAT_JOB_NAME, StringValue(L"First")));
    // Item 0 is merged like any other collection: copies stays with its value but unspecified, and
    // item 1 is untouched.
    EXPECT_EQ(Show(m_settings), "{page-overrides=[{~copies=1, job-name=First}, {copies=2}]}");
    EXPECT_THAT(m_observer.TakeHeard(), ElementsAre(kDeferralEnded, "FEAT_PAGE_EXCEPTION[0] VALUE_CHANGED"));
}

TEST_F(SettingsWriting, ACollectionWrittenToTheJobIsImportedIntoTheRoot) {
    // The empty path stands for the job, so the members go directly into the root.
    m_settings.SetValue({}, CollectionOf(FEAT_COPIES, IntegerValue(2)));
    EXPECT_EQ(Show(m_settings.GetAttributes()), "{copies=2}");
}

TEST_F(SettingsWriting, AWriteInForceSpecifiesTheCollectionAroundItAfreshFromItsDefault) {
    const SettingIdentifier color(FEAT_MEDIA_COL, FEAT_MEDIA_COLOR);
    m_defaults.Set(FEAT_MEDIA_COL, CollectionOf(FEAT_MEDIA_TYPE, OptionValue(ValueId(VAL_MEDIA_TYPE_STATIONERY))));
    m_settings.SetOptionValue(color, VAL_MEDIA_COLOR_BLUE);
    m_settings.SetIsSpecified(FEAT_MEDIA_COL, false);
    // An ordinary write into an unspecified collection stores the value but does not specify the
    // collection, as the next check shows.
    m_settings.SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, VAL_MEDIA_TYPE_LABELS);
    ASSERT_EQ(Show(m_settings), "{~media-col={media-type=labels, media-color=blue}}");
    ForgetReports();

    {
        // The object lives to the end of the inner block, and the write has to happen while it
        // does.
        const Settings::InForce inForce(m_settings);
        m_settings.SetOptionValue(color, VAL_MEDIA_COLOR_YELLOW);
    }
    // The collection held no value in force, so it starts again from its default: stationery
    // replaces labels, and then yellow is written on top.
    EXPECT_EQ(Show(m_settings), "{media-col={media-type=stationery, media-color=yellow}}");
    EXPECT_THAT(m_observer.Heard(), testing::AllOf(testing::Contains("FEAT_MEDIA_COL VALUE_CHANGED"),
                                                   testing::Contains("FEAT_MEDIA_COL/FEAT_MEDIA_TYPE VALUE_CHANGED")));
    // The written value comes last, after the reports about the renewed collection.
    EXPECT_EQ(m_observer.Heard().back(), "FEAT_MEDIA_COL/FEAT_MEDIA_COLOR VALUE_CHANGED");
}

TEST_F(SettingsWriting, AWriteInForceStartsAListOfScalarsThatHadNoValueAfreshAndServesOnlyTheFirstWalk) {
    m_settings.SetValue(kNumbers, ListOf(IntegerValue(1), IntegerValue(2)));
    m_settings.SetIsSpecified(kNumbers, false);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES}, 1);
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES}, 2);
    m_settings.SetIsSpecified(FEAT_PAGE_EXCEPTION, false);
    m_settings.SetIsSpecified(FEAT_FRONT_COVER, false);
    {
        const Settings::InForce inForce(m_settings);
        // A dropped write does not use up the object; the write to the numbers after it is still
        // in force.
        m_settings.SetOptionValue({FEAT_MEDIA_COL, FEAT_MEDIA_COLOR}, VAL_COLLATED);  // of another feature: dropped
        // The unspecified list is emptied first, so index 1 is past the end and 3 becomes its
        // single item.
        m_settings.SetIntegerValue({kNumbers, 1}, 3);
        // The object has served its one write, so this is an ordinary one and the cover stays
        // unspecified.
        m_settings.SetIntegerValue({FEAT_FRONT_COVER, FEAT_COPIES}, 2);
    }
    {
        const Settings::InForce inForce(m_settings);
        // A list of collections keeps its items when it becomes specified again: item 0 still has
        // 1, and item 1 changes from 2 to 4.
        m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 1, FEAT_COPIES}, 4);
    }
    m_settings.SetIntegerValue({FEAT_FRONT_COVER, FEAT_COPIES}, 3);
    EXPECT_EQ(Show(m_settings),
              "{force-front-side=[3], page-overrides=[{copies=1}, {copies=4}], ~cover-front={copies=3}}");
}

TEST_F(SettingsWriting, AListMadeSpecifiedInForceAsAWholeKeepsItsItems) {
    m_settings.SetValue(kNumbers, ListOf(IntegerValue(1), IntegerValue(2)));
    m_settings.SetIsSpecified(kNumbers, false);
    {
        const Settings::InForce inForce(m_settings);
        // No item is written here, just the flag of the list, so the old numbers stay.
        m_settings.SetIsSpecified(kNumbers, true);
    }
    EXPECT_EQ(Show(m_settings), "{force-front-side=[1, 2]}");
}

TEST_F(SettingsWriting, SettingTheFlagOfAMissingSettingCreatesItFromItsDefault) {
    m_defaults.Set(FEAT_COPIES, IntegerValue(7));
    m_defaults.Set(FEAT_FRONT_COVER, CollectionOf(FEAT_COPIES, IntegerValue(1)));

    m_settings.SetIsSpecified(FEAT_COPIES, true);
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_COPIES VALUE_CHANGED"));
    // A missing setting is created even when the flag is taken away, and it takes its default
    // contents with it.
    m_settings.SetIsSpecified(FEAT_FRONT_COVER, false);
    // There is no default for the numbers, so the created list is empty.
    m_settings.SetIsSpecified(kNumbers, false);
    EXPECT_EQ(Show(m_settings), "{copies=7, ~cover-front={copies=1}, ~force-front-side=[]}");
}

TEST_F(SettingsWriting, AnOptionThatWasNeverChosenTakesItsDefaultOnBecomingSpecified) {
    m_settings.SetOptionValue(FEAT_COLLATION, VAL_UNSPECIFIED);
    m_settings.SetIsSpecified(FEAT_COLLATION, true);
    // Without a chosen value or a default there is nothing to specify, so the option stays
    // unspecified despite the call.
    EXPECT_EQ(Show(m_settings, FEAT_COLLATION), "~");

    m_defaults.Set(FEAT_COLLATION, OptionValue(ValueId(VAL_COLLATED)));
    m_settings.SetIsSpecified(FEAT_COLLATION, true);
    EXPECT_EQ(Show(m_settings, FEAT_COLLATION), "collated");
}

TEST_F(SettingsWriting, AContextThatForbidsNewAttributesStillLetsExistingOnesChange) {
    m_settings.SetIntegerValue(FEAT_COPIES, 1);
    // Both restrictions apply from here on, and the last write shows that they do not stop a
    // change to an existing setting.
    m_settings.GetSettingsContext().SetAllowCreationOfNewAttributes(false);
    m_settings.GetSettingsContext().SetIsReadOnly(true);
    ForgetReports();

    // A scalar, a list, and a value whose parent is missing as well.
    const SettingIdentifier missing[] = {FEAT_JOB_NAME, kNumbers, {FEAT_FRONT_COVER, FEAT_COPIES}};
    for (const SettingIdentifier& path : missing) {
        EXPECT_THAT([&] { m_settings.SetIsSpecified(path, true); },
                    testing::ThrowsMessage<CPExceptionFeatureNotFound>(
                        "Caller requested a feature that does not exist in specified context!\r\n\r\n"));
    }
    EXPECT_THROW(m_settings.SetStringValue(FEAT_JOB_NAME, L"New"), CPExceptionFeatureNotFound);
    // The failed calls raised before anything was reported.
    EXPECT_THAT(m_observer.Heard(), IsEmpty());

    m_settings.SetIntegerValue(FEAT_COPIES, 2);
    EXPECT_EQ(Show(m_settings), "{copies=2}");
}

TEST_F(SettingsWriting, OnlyListItemsAreDeleted) {
    m_settings.SetIntegerValue(FEAT_COPIES, 1);
    m_settings.SetValue(kNumbers, ListOf(IntegerValue(1), IntegerValue(2), IntegerValue(3)));
    ForgetReports();

    // Not a list item, so nothing happens: the value stays and no report is made.
    m_settings.DeleteValue(FEAT_COPIES);
    m_settings.DeleteValue({kNumbers, 2});
    EXPECT_THAT(m_observer.Heard(), ElementsAre("FEAT_CHAPTERSTARTS_PAGE_VALUE VALUE_CHANGED"));
    // Without an index the first item is meant. Of 1 and 2, the 1 goes, and the list stays with
    // one item, which puts index 1 out of bounds.
    m_settings.DeleteValue(kNumbers);
    EXPECT_THROW(m_settings.DeleteValue({kNumbers, 1}), CPExceptionIndexOutOfBounds);
    EXPECT_EQ(Show(m_settings), "{copies=1, force-front-side=[2]}");
}

TEST_F(SettingsWriting, WhereverAnObserverThrowsNoDeferralStaysOpen) {
    m_defaults.Set(FEAT_PAGE_EXCEPTION, CollectionOf(FEAT_JOB_NAME, StringValue(L"Default")));
    const auto write = [](Settings& settings) {
        settings.SetValue({FEAT_PAGE_EXCEPTION, 0, FEAT_FRONT_COVER}, CollectionOf(FEAT_COPIES, IntegerValue(2)));
    };
    // An undisturbed write counts the reports, and the loop then lets each of them fail once, the
    // first, the second and so on.
    write(m_settings);
    const int reports = m_observer.CountDeliveries();

    for (int failing = 1; failing <= reports; ++failing) {
        int heard = 0;
        m_observer.SetReaction([&] {
            if (++heard == failing) {
                throw std::runtime_error("Observer failed");
            }
        });
        // A fresh Settings per round, so the write passes through the same creation steps again.
        Settings settings(MakeContext());
        EXPECT_THROW(write(settings), std::runtime_error) << failing;
        // A deferral left open by the exception would hold back later reports, so it must be
        // closed on the way out.
        EXPECT_FALSE(settings.GetSettingsContext().AreNotificationsBeingDeferred()) << failing;
        // The counter is already past the failing report, so the observer does not throw again and
        // the same write must now succeed.
        write(settings);
        EXPECT_EQ(Show(settings, {FEAT_PAGE_EXCEPTION, 0, FEAT_FRONT_COVER}), "{copies=2}") << failing;
    }
}

TEST_F(SettingsWriting, AnObserverMayDeleteTheItemThatIsBeingWritten) {
    // Runs on every report, including those made while the item is still being created or filled.
    // The write must cope with the item having gone, and in the end the list exists but is empty.
    m_observer.SetReaction([&] { m_settings.DeleteAllValues(FEAT_PAGE_EXCEPTION); });
    m_settings.SetIntegerValue({FEAT_PAGE_EXCEPTION, 0, FEAT_FRONT_COVER, FEAT_COPIES}, 2);
    m_settings.SetValue({FEAT_PAGE_EXCEPTION, 0}, CollectionOf(FEAT_COPIES, IntegerValue(2)));
    EXPECT_EQ(Show(m_settings), "{page-overrides=[]}");
}

}  // namespace
}  // namespace orvane
