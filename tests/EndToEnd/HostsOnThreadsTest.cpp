/*
 * Checks that a printer host gives the same results on whichever thread it works, whether hosts
 * run side by side or one is handed from thread to thread. Most tests build a host on one fresh
 * thread, use it on another and compare the resulting text with that of a host that stayed on a
 * single thread. Others define a feature, value or page size on the building thread and check what
 * the next thread can still do with it. Hosts are passed by unique_ptr and reset inside the last
 * thread's work, so that their destruction is exercised there too.
 */
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "OfficePrinterHost.h"
#include "Testing/FreshThread.h"
#include "Testing/OfficeJob.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/ConstraintEngine/Conditions/Condition.h"
#include "orvane/ConstraintEngine/Conditions/SingleValueCondition.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Identifiers/FeatureIdList.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Settings/Filters/AllFeaturesAttributeFilter.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/Support/Formatter.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane {
namespace {

constexpr std::size_t kThreads = 8;
constexpr std::int32_t kJobsPerThread = 3;
// Thread i uses this plus i copies, so the eight threads ask for 2 to 9 copies and a result that
// strayed between threads would show.
constexpr std::int32_t kFewestCopies = 2;
constexpr int kCopiesOfARule = 1000;
constexpr std::int32_t kFirstCopies = 3;
constexpr std::int32_t kSecondCopies = 4;
constexpr int kUsesWhileTheBuilderChanges = 20;

/// Each thread's jobs, in the order it ran them; a job that threw says what.
std::vector<std::vector<std::string>> RunJobsOnThreadsAtOnce() {
    // Sized in full before a thread starts: the threads hold references to its elements, which
    // growth would invalidate. Each thread writes to its own element, so no lock is needed.
    std::vector<std::vector<std::string>> seen(kThreads);
    // Holds the threads back until all eight have arrived, so that their jobs overlap instead of
    // the first finishing before the last is started.
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < kThreads; ++i) {
        // The captures are evaluated here, on the starting thread, so copies is fixed for this i
        // and does not change as the loop goes on.
        threads.emplace_back([&start, &mine = seen[i], copies = kFewestCopies + static_cast<std::int32_t>(i)] {
            start.arrive_and_wait();
            for (std::int32_t job = 0; job < kJobsPerThread; ++job) {
                // An exception that left the thread's function would end the whole process; as
                // text it fails the comparison for that thread instead.
                try {
                    mine.push_back(RunOfficeJob(copies));
                } catch (const std::exception& failure) {
                    mine.push_back(std::string("threw: ") + failure.what());
                }
            }
        });
    }
    // Destroying a jthread joins it. This has to come before the return, which would otherwise
    // hand over seen while threads were still adding to it.
    threads.clear();
    return seen;
}

TEST(HostsOnThreads, EightThreadsWithAHostEachWorkAtOnceAsOneWouldAlone) {
    // Pins the text of one job first, so that the comparison below cannot pass merely because the
    // jobs alone and on threads go wrong in the same way.
    EXPECT_EQ(RunOfficeJob(kFewestCopies),
              "2 copies, two-sided-long-edge; on labels one-sided, 2 of 3 sides greyed; the ticket reads back the "
              "same; undone to 2 copies, two-sided-long-edge");

    const std::vector<std::vector<std::string>> seen = RunJobsOnThreadsAtOnce();
    for (std::size_t i = 0; i < kThreads; ++i) {
        const std::string alone = RunOfficeJob(kFewestCopies + static_cast<std::int32_t>(i));
        // Each also accepts an empty list, but a job adds one string whether it succeeds or
        // throws, so three are compared for each thread.
        EXPECT_THAT(seen[i], testing::Each(alone)) << "on thread " << i;
    }
}

// A rule built on this thread outside any host's start-up shares no count with a host that then works and ends on
// another thread; ThreadSanitizer, in the lane that runs this test, would report the two threads' counting.
TEST(HostsOnThreads, AHostBuiltOnOneThreadWorksOnAnotherWhileTheFirstCopiesItsOwnRules) {
    const Condition mine(FEAT_OUTPUT_DESTINATION, EQUAL_TO, VAL_OUTPUT_BIN_TOP);
    auto moved = std::make_unique<example::OfficePrinterHost>();
    // The lambda is mutable so that it can reset its captured pointer, which destroys the host on
    // this thread while the other may still be copying.
    std::jthread elsewhere([host = std::move(moved)]() mutable {
        host->GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(VAL_OUTPUT_BIN_TOP);
        host->NotifyObservers();
        host.reset();
    });
    // The clones are dropped at once; making and releasing them many times gives the two threads
    // time to overlap.
    for (int copy = 0; copy < kCopiesOfARule; ++copy) {
        static_cast<void>(mine.GetICondition()->Clone());
    }
    elsewhere.join();
    // The cast is unchecked and relies on mine holding a condition on a single value.
    EXPECT_TRUE(static_cast<const SingleValueCondition&>(*mine.GetICondition())
                    .GetValue()
                    ->IsEqual(OptionValue(ValueId(VAL_OUTPUT_BIN_TOP))));
}

/// What a dialog does with a model that it may not have built: sets the copies, lets the rules follow, writes the
/// ticket.
std::string UseHost(example::OfficePrinterHost& host, std::int32_t copies) {
    host.GetIntegerFeature(FEAT_COPIES).SetValue(copies);
    host.NotifyObservers();
    return testing_office_job::Copies(host) + " copies, ticket: " + testing_office_job::Ticket(host);
}

/// What using the host on a fresh thread raises, or nothing; the host is destroyed on that thread.
std::string FailureOfUseOnAFreshThread(std::unique_ptr<example::OfficePrinterHost> host) {
    std::string failure;
    OnFreshThread([&] {
        try {
            UseHost(*host, kFirstCopies);
        } catch (const CPException& raised) {
            // Stays empty when nothing is raised, which then fails the callers' checks on the
            // start or end of the message.
            failure = raised.what();
        }
        // Placed after the catch so that the host ends on this thread even when its use failed;
        // left to the parameter, it would be destroyed on the caller's thread.
        host.reset();
    });
    return failure;
}

/// A host built on a thread that has ended by the time this returns.
std::unique_ptr<example::OfficePrinterHost> BuiltOnAnEndedThread() {
    std::unique_ptr<example::OfficePrinterHost> host;
    OnFreshThread([&] { host = std::make_unique<example::OfficePrinterHost>(); });
    return host;
}

/// The same uses of a host that one fresh thread builds and keeps.
std::vector<std::string> UsesOnOneThread(const std::vector<std::int32_t>& copies) {
    std::vector<std::string> seen;
    OnFreshThread([&] {
        example::OfficePrinterHost host;
        for (const std::int32_t each : copies) {
            seen.push_back(UseHost(host, each));
        }
    });
    return seen;
}

TEST(HostsOnThreads, AHostWorksOnAnotherThreadAfterTheThreadThatBuiltItHasEnded) {
    std::unique_ptr<example::OfficePrinterHost> host = BuiltOnAnEndedThread();
    std::string seen;
    OnFreshThread([&] {
        seen = UseHost(*host, kFirstCopies);
        host.reset();
    });
    // Equality alone would accept two equally wrong texts, so the next check pins the start of the
    // text.
    EXPECT_EQ(seen, UsesOnOneThread({kFirstCopies}).front());
    EXPECT_THAT(seen, testing::StartsWith("3 copies, ticket: "));
}

TEST(HostsOnThreads, AHostHandedOnFromThreadToThreadWorksOnEach) {
    std::unique_ptr<example::OfficePrinterHost> host = BuiltOnAnEndedThread();
    std::vector<std::string> seen;
    OnFreshThread([&] { seen.push_back(UseHost(*host, kFirstCopies)); });
    OnFreshThread([&] {
        // The second use finds the host as the first left it, so the comparison makes both uses,
        // in the same order, on one host.
        seen.push_back(UseHost(*host, kSecondCopies));
        host.reset();
    });
    EXPECT_EQ(seen, UsesOnOneThread({kFirstCopies, kSecondCopies}));
}

// The builder's changes go into its own dictionary, which the thread using the host never reads; ThreadSanitizer, in
// the lane that runs this test, would report a shared entry.
TEST(HostsOnThreads, AHostWorksOnAnotherThreadWhileItsBuilderChangesItsOwnDefinitions) {
    // Declared before the builder, as are the latch and the flag, because its lambda refers to all
    // three; the jthread is destroyed, and so joined, before them.
    std::unique_ptr<example::OfficePrinterHost> host;
    std::latch built(1);
    std::atomic<bool> isUsed = true;
    std::jthread builder([&] {
        host = std::make_unique<example::OfficePrinterHost>();
        // Publishes the pointer: the main thread reads host only after its wait, and the builder
        // does not touch it again.
        built.count_down();
        for (int change = 0; isUsed; ++change) {
            FeatureId(FEAT_SIDES_IMAGED)
                .ChangeAssociatedDisplayString(formatToCXString("Sides, as of change %d", change));
            // The running number gives each new feature a name of its own, however many rounds the
            // loop makes.
            FeatureId::CreateNewFeature(formatToCXString("builders-own-sides-%d", change), {.syntax = AVTE_OPTION},
                                        FeatureIdList(FEAT_SIDES_IMAGED));
        }
    });
    built.wait();
    std::vector<std::string> seen;
    OnFreshThread([&] {
        for (int use = 0; use < kUsesWhileTheBuilderChanges; ++use) {
            seen.push_back(UseHost(*host, kFirstCopies + use % 2));
        }
        // The flag is cleared only after this thread has ended, so the host's destruction also
        // happens while the builder goes on with its changes.
        host.reset();
    });
    // Must come before the join, since the builder loops until it sees this and the join would
    // otherwise never return.
    isUsed = false;
    builder.join();

    std::vector<std::int32_t> copies;
    for (int use = 0; use < kUsesWhileTheBuilderChanges; ++use) {
        // Repeats the counts used above: 3 for even uses and 4 for odd ones, so 3, 4, 3, 4 and so
        // on.
        copies.push_back(kFirstCopies + use % 2);
    }
    EXPECT_EQ(seen, UsesOnOneThread(copies));
}

TEST(HostsOnThreads, AHostOnAnotherThreadSaysThatAFeatureDefinedOnItsBuilderIsUnknownThere) {
    std::unique_ptr<example::OfficePrinterHost> host;
    tagFeatureEnum defined = FEAT_ANY;
    OnFreshThread([&] {
        host = std::make_unique<example::OfficePrinterHost>();
        defined = host->GetCapabilitiesManager()
                      .DefineUnknownFeature(L"builders-own-tray-count", AVTE_INTEGER, SemtraSyntax::ESEMTRA_INTEGER,
                                            DM_MODE_DEVICE, true)
                      .GetFeatureEnum();
        // Puts the new feature into the host's own settings, so that the thread that gets the host
        // next comes across it.
        host->GetIntegerFeature(defined).SetValue(kFirstCopies);
        host->NotifyObservers();
    });
    const std::string failure = FailureOfUseOnAFreshThread(std::move(host));
    // The number is known only at run time, so the expected ending is built from the one the
    // builder was given.
    EXPECT_THAT(failure, testing::EndsWith(formatToStdString(
                             "Feature %ld is not defined on this thread: it was defined at run time on "
                             "another thread, and a definition made at run time is known only on the "
                             "thread that made it.\r\n",
                             static_cast<std::int32_t>(defined))));
}

TEST(HostsOnThreads, AHostOnAnotherThreadRaisesWhereItNeedsAValueDefinedOnItsBuilder) {
    std::unique_ptr<example::OfficePrinterHost> host;
    OnFreshThread([&] {
        host = std::make_unique<example::OfficePrinterHost>();
        host->GetOptionFeature(FEAT_OUTPUT_DESTINATION).SetValue(CXString(L"builders-own-bin"));
        host->NotifyObservers();
    });
    const std::string failure = FailureOfUseOnAFreshThread(std::move(host));
    EXPECT_THAT(failure, testing::StartsWith("CPException caught. Derived type: 'CPExceptionUnknownKeyRequest'"))
        << "the ticket names the builder's own output bin";
}

TEST(HostsOnThreads, AHostOnAnotherThreadRaisesWhereItNeedsThePageSizeThatItsBuilderAdded) {
    const Dimension width(123, Dimension::kMillimetres);
    const Dimension length(77, Dimension::kMillimetres);
    std::unique_ptr<example::OfficePrinterHost> host;
    OnFreshThread([&] {
        host = std::make_unique<example::OfficePrinterHost>();
        host->GetPageSizes().AddNewEntry(width, length, PAGE_SIZE_TYPE_MS_STD, L"Builders own", L"", VAL_UNSPECIFIED);
    });
    std::vector<std::string> names;
    OnFreshThread([&] {
        // Finding the size by its dimensions and reading its display name work on this thread as
        // well; it is asking for the name of its value that raises.
        for (const PageSize& size : host->GetPageSizes().GetPageSizes(width, length, false, nullptr)) {
            names.push_back(size.GetDisplayString().ToUtf8());
            EXPECT_THROW(static_cast<void>(size.GetValueId().GetValueName()), CPExceptionUnknownKeyRequest)
                << "its value is the builder's own";
        }
        host.reset();
    });
    // Also guards the loop above, whose check would be skipped without notice if no size were
    // found.
    EXPECT_EQ(names, std::vector<std::string>{"Builders own"});
}

/// A dialog's model with the printer's rules from their file, which it keeps for as long as it lives.
struct RuledHost {
    // Declared before host, whose initializer takes its address; members are destroyed in reverse,
    // so the rules also outlast the host.
    example::OfficePrinterXmlRules rules;
    example::OfficePrinterHost host{{&rules}};
};

/// What a dialog does beyond the copies, each step said as it goes: a rule greys sides on labels, a cover and an
/// exception page are added, the capabilities document is written, the settings go through a binary list and back,
/// and the last change is undone.
std::string UseEveryPart(example::OfficePrinterHost& host) {
    using namespace testing_office_job;
    // Sets two-sided first, so that the "one-sided" expected on labels can only come from the
    // rules and not from a starting value.
    host.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    host.NotifyObservers();
    host.GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_LABELS);
    host.NotifyObservers();
    std::string seen = "on labels " + Sides(host) + ", " + GreyedSides(host) + " sides greyed";

    SpecialPagesServices& pages = host.GetSpecialPagesServices();
    host.GetListOfFeatures(FEAT_FRONT_COVER)
        .GetListOfFeatures(FEAT_MEDIA_COL)
        .GetOptionFeature(FEAT_MEDIA_COLOR)
        .SetValue(VAL_MEDIA_COLOR_BLUE);
    // Nothing is selected, so the collection is set up without reference to an existing page, and
    // the single range of pages 2 to 3 should count as one exception.
    SelectedSpecialPageItems none;
    pages.AddExceptions({PageRange(2, 3)}, pages.InitializeAnExceptionCollectionForAddOrEdit(none));
    host.NotifyObservers();
    Settings& current = host.GetCurrentSettings();
    seen += "; " + std::to_string(current.GetNumberOfChildren(FEAT_PAGE_EXCEPTION)) + " exception, front cover " +
            (current.IsSpecified(FEAT_FRONT_COVER) ? "set" : "unset");

    CPString document;
    host.CreateTolvicTranslator(TolvicTranslator::ETOLVIC_DRIVER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
                                TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES,
                                FPE_DEVDEFAULTS_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, document, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, false);
    seen += std::string(document.View()).find("<copies") != std::string::npos ? "; capabilities offer copies"
                                                                              : "; capabilities lack copies";

    AttributeBytesListTranslator list(std::make_unique<AllFeaturesAttributeFilter>(
                                          host.GetFeaturePolicies(), IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE, false),
                                      current);
    // Taken before the import, which replaces the current settings; comparing tickets shows
    // whether the trip through the binary list lost or altered something that the ticket carries.
    const std::string before = Ticket(host);
    list.ImportSettings(list.ExportSettings(IExportSettingsServices::E_EXPORT_CURRENT_SETTINGS_FOR_DEBUGGING),
                        AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION, AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
    seen += Ticket(host) == before ? "; the binary list reads back the same" : "; the binary list reads back otherwise";

    host.UndoLastTransaction();
    host.NotifyObservers();
    return seen + "; undone to " + Sides(host) + ", ticket: " + Ticket(host);
}

TEST(HostsOnThreads, EveryPartOfAHostWorksOnTheThreadsItIsHandedToAfterItsBuilderEnded) {
    std::unique_ptr<RuledHost> handed;
    OnFreshThread([&] { handed = std::make_unique<RuledHost>(); });
    std::vector<std::string> seen;
    OnFreshThread([&] { seen.push_back(UseHost(handed->host, kFirstCopies)); });
    OnFreshThread([&] { seen.push_back(UseEveryPart(handed->host)); });
    // Building, the two uses and the destruction each get a fresh thread, so the host's end falls
    // on one that never worked with it.
    OnFreshThread([&] { handed.reset(); });

    std::vector<std::string> alone;
    // Makes the same two uses in the same order, because the last ticket also depends on the
    // copies set by the first use.
    OnFreshThread([&] {
        RuledHost own;
        alone.push_back(UseHost(own.host, kFirstCopies));
        alone.push_back(UseEveryPart(own.host));
    });
    EXPECT_EQ(seen, alone);
    // Stops the test here if a use is missing, before seen[1] is read.
    ASSERT_EQ(seen.size(), 2U);
    // The pinned text ends before the undo step; what follows it is checked by the comparison with
    // alone.
    EXPECT_THAT(seen[1], testing::StartsWith("on labels one-sided, 2 of 3 sides greyed; 1 exception, front cover set; "
                                             "capabilities offer copies; the binary list reads back the same"));
}

}  // namespace
}  // namespace orvane
