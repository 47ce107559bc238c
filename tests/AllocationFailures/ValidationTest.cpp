/*
 * Runs a printer host's validation of its current settings while one chosen allocation fails, and
 * checks what the settings hold and what observers heard once memory is back. A test body builds a
 * fresh host, makes its settings break a requirement or a limit, delivers the pending changes and
 * only then registers an observer, so that the observer hears the validation and not the
 * preparation. The failing allocation is confined to the validation itself. Each body passed to
 * FailEachAllocation answers whether its allocation was reached. Observers are unregistered before
 * they and their host are destroyed.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "Testing/TemporaryFolder.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/Notifications/FeatureChangeNotification.h"
#include "orvane/ObserverManager/IObserver.h"
#include "orvane/ObserverManager/NotificationBundle.h"
#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/SimpleFile.h"

namespace orvane {
namespace {

/// The copies of the first exception page, which no exception page supports.
const SettingIdentifier kExceptionCopies(FEAT_PAGE_EXCEPTION, 0, FEAT_COPIES);

/// Hears at once whether the copies of the first exception page have changed. It allocates nothing as it hears, so that
/// no failure is its own.
class CopiesObserver final : public IObserver {
public:
    // Once true, m_heard stays true: later deliveries are or-ed into it and nothing resets it. An
    // observer therefore answers for its whole life, and a test that wants a fresh answer needs a
    // new one.
    void ProcessNotification(const INotification& delivery, std::uint32_t /*priority*/) override {
        ForEachNotification<FeatureChangeNotification>(delivery, [this](const FeatureChangeNotification& change) {
            m_heard = m_heard || change.GetSettingIdWithContext() == kExceptionCopies;
        });
    }

    bool HasHeard() const noexcept { return m_heard; }

private:
    bool m_heard = false;
};

/// A job whose first exception page holds copies, and an observer of its changes that hears at once.
class ExceptionWithCopies {
public:
    // The copies are set and their change is delivered before the observer is registered.
    // Otherwise the observer could hear the setting of the value, and Copies() would take that for
    // news of the removal.
    ExceptionWithCopies() {
        m_host.GetCurrentSettings().SetIntegerValue(kExceptionCopies, 2);
        m_host.NotifyObservers();
        m_host.RegisterObserver(m_observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY, CAPTYPE_NO_MORE_ENUMS),
                                FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }
    // A memberwise copy would skip the registration in the constructor, yet its destructor would
    // still unregister its own observer.
    ExceptionWithCopies(const ExceptionWithCopies&) = delete;
    ExceptionWithCopies& operator=(const ExceptionWithCopies&) = delete;
    // Members are destroyed in reverse order, m_observer before m_host, so the observer must be
    // unregistered here, while both still exist. The arguments repeat those of the registration.
    ~ExceptionWithCopies() {
        m_host.UnregisterObserver(m_observer, SETTINGS_CURRENT, SettingIdentifier(FEAT_ANY, CAPTYPE_NO_MORE_ENUMS),
                                  FEAT_CHANGE_VALUE_CHANGED, OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
    }

    void Validate() {
        m_host.ExecuteCapabilitiesValidationOnCurrentSettings(
            FeatureServices::EnforceRequiredFeaturesEnum::kNotEnforced);
    }

    /// "kept", "removed and heard" or "removed unheard".
    std::string Copies() {
        // Sends what the validation left pending before m_heard is read, so "removed unheard"
        // means that even this later send did not reach the observer.
        m_host.NotifyObservers();
        if (m_host.GetCurrentSettings().IsSpecified(kExceptionCopies)) {
            return "kept";
        }
        return m_observer.HasHeard() ? "removed and heard" : "removed unheard";
    }

    // Only the difference between two readings matters: a test takes one before the failure and
    // compares it with one taken after the last send.
    std::uint64_t IncompleteSends() { return m_host.GetFeatureChangeObserverManagerRef().GetIncompleteSends(); }

private:
    example::OfficePrinterHost m_host;
    CopiesObserver m_observer;
};

/// Enforces the required features directly with allocation `allocation` failing, then again once memory is back;
/// answers whether the allocation was reached.
bool EnforceFailingAtThenAgain(example::OfficePrinterHost& host, std::uint64_t allocation) {
    std::string got;
    bool hasFailed = false;
    {
        // The block ends the failure before the second validation. HasFailed() must be read inside
        // it, while the object still exists.
        const FailingAllocation failing(allocation);
        got = Caught([&] {
            host.ExecuteCapabilitiesValidationOnCurrentSettings(
                FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly);
        });
        hasFailed = failing.HasFailed();
    }
    // An empty text is accepted even when the allocation failed, because the code under test may
    // absorb a failure; what may not escape is any other exception.
    if (!got.empty()) {
        EXPECT_EQ(got, "std::bad_alloc");
    }
    // Delivers what the interrupted run changed before the second run starts, so that the repair
    // is made from settings whose changes have been sent.
    host.NotifyObservers();
    host.ExecuteCapabilitiesValidationOnCurrentSettings(
        FeatureServices::EnforceRequiredFeaturesEnum::kEnforcedDirectly);
    host.NotifyObservers();
    return hasFailed;
}

// A member that the validation removes is told of, however the validation ends, unless the send that was to tell of it
// counts as one that may have missed observers.
TEST(ValidationThatRunsOutOfMemory, TellsOfEachMemberThatItRemoves) {
    {
        // The same steps with memory to spare. If the copies were not removed and heard of here,
        // the results under failure would mean nothing, so the test stops.
        ExceptionWithCopies job;
        job.Validate();
        ASSERT_EQ(job.Copies(), "removed and heard");
    }
    FailEachAllocation([&](std::uint64_t allocation) {
        ExceptionWithCopies job;
        const std::uint64_t incompleteSends = job.IncompleteSends();
        std::string got;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { job.Validate(); });
            hasFailed = failing.HasFailed();
        }
        // Asked after the failure has ended, because Copies() itself sends notifications and must
        // not run out of memory while doing so.
        const std::string copies = job.Copies();
        // Three endings are possible. A validation that returns must have removed the copies and
        // told of it. One that throws may have left them "kept" or "removed and heard", or
        // "removed unheard" if the count of incomplete sends has grown, for instance from 0 to 1.
        if (got.empty()) {
            EXPECT_EQ(copies, "removed and heard") << "with a failure absorbed";
        } else {
            EXPECT_EQ(got, "std::bad_alloc");
        }
        if (copies == "removed unheard") {
            EXPECT_GT(job.IncompleteSends(), incompleteSends) << "the removal was told to nobody";
        }
        // A new job on a new host shows that the failure left nothing behind outside the first job
        // that would spoil a later validation.
        ExceptionWithCopies again;
        again.Validate();
        EXPECT_EQ(again.Copies(), "removed and heard");
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

/// The walk that finds each list and member again, with required features enforced and a value replaced,
/// while an observer hears at once; each allocation fails in turn.
TEST(ValidationThatRunsOutOfMemory, AWalkBesideAnObserverRepairsOnceMemoryIsBack) {
    const auto prepare = [](example::OfficePrinterHost& host) {
        host.GetCurrentSettings().SetOptionValue({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
                                                 VAL_MEDIA_COLOR_BLUE);
        host.GetCurrentSettings().SetIntegerValue(SettingIdentifier(FEAT_COPIES), 1000000);
        host.GetCurrentSettings().SetIntegerValue(kExceptionCopies, 2);
        host.NotifyObservers();
        // The media type becomes required beside the colour set above, and is then made
        // unspecified, which gives the enforcing validation something to restore.
        host.GetCapabilitiesManager().AddListOfFeaturesRequiredCapability(
            SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL), {FEAT_MEDIA_TYPE, FEAT_MEDIA_WEIGHT}, false);
        host.GetCurrentSettings().SetIsSpecified({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}, false);
        host.NotifyObservers();
    };
    const SettingIdentifier any(FEAT_ANY, CAPTYPE_NO_MORE_ENUMS);
    FailEachAllocation([&](std::uint64_t allocation) {
        example::OfficePrinterHost host;
        prepare(host);
        CopiesObserver observer;
        host.RegisterObserver(observer, SETTINGS_CURRENT, any, FEAT_CHANGE_ANY,
                              OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        const bool hasFailed = EnforceFailingAtThenAgain(host, allocation);
        // These are EXPECT checks since a lambda that returns a value cannot use ASSERT, and
        // because the observer must still be unregistered below when one of them fails.
        EXPECT_FALSE(host.GetCurrentSettings().IsSpecified(kExceptionCopies));
        EXPECT_TRUE(host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, 0, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}));
        host.UnregisterObserver(observer, SETTINGS_CURRENT, any, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane

namespace orvane {
namespace {

/// Deletes the first exception, once, on hearing at once that a media type in the exceptions is made specified.
class FirstExceptionDeleter final : public IObserver {
public:
    explicit FirstExceptionDeleter(example::OfficePrinterHost& host) : m_host(host) {}
    bool done = false;
    // The path is searched for its two ends only, so {FEAT_PAGE_EXCEPTION, 1, FEAT_MEDIA_COL,
    // FEAT_MEDIA_TYPE} matches whatever the item number. The emptiness test guards path[0] and
    // path.back(). The deletion waits until the loop over the delivery is over.
    void ProcessNotification(const INotification& delivery, std::uint32_t) override {
        bool edit = false;
        ForEachNotification<FeatureChangeNotification>(delivery, [&](const FeatureChangeNotification& change) {
            const auto& path = change.GetSettingIdWithContext().GetElements();
            edit = edit ||
                   (!path.empty() && path[0].feature == FEAT_PAGE_EXCEPTION && path.back().feature == FEAT_MEDIA_TYPE);
        });
        if (edit && !done) {
            // Set before the deletion, because that is itself a change that may be delivered at
            // once and come back here. It also means that a deletion that throws is not tried
            // again.
            done = true;
            m_host.GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(0);
        }
    }

private:
    example::OfficePrinterHost& m_host;
};

TEST(ValidationThatRunsOutOfMemory, AnObserverDeletesAnExceptionWhileTheWalkFollowsTheRest) {
    const SettingIdentifier any(FEAT_ANY, CAPTYPE_NO_MORE_ENUMS);
    const TemporaryFolder folder;
    ASSERT_TRUE(XFolder::CreateFolderAndItsAncestors(folder.PathOf(L"Debug")));
    // Written once, before the loop, because each host below starts its debugging on this folder.
    SimpleFile(XFolder::XPathCombine(folder.PathOf(L"Debug"), L"FeatureChangeDebuggerConfiguration.txt"))
        .WriteTheFile(ByteBuffer::createByteBufferWithUtf8EncodedStringData(L"copies\r\n"));
    FailEachAllocation([&](std::uint64_t allocation) {
        example::OfficePrinterHost host;
        host.StartFeatureChangeDebugging(folder.Path());
        for (const std::uint32_t item : {0U, 1U, 2U}) {
            host.GetCurrentSettings().SetOptionValue({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_COLOR},
                                                     VAL_MEDIA_COLOR_BLUE);
        }
        // Only the last exception has copies. Once item 0 is deleted they are found at item 1, so
        // the walk must follow the exception and not its number.
        host.GetCurrentSettings().SetIntegerValue({FEAT_PAGE_EXCEPTION, 2U, FEAT_COPIES}, 2);
        host.NotifyObservers();
        host.GetCapabilitiesManager().AddListOfFeaturesRequiredCapability(
            SettingIdentifier(FEAT_PAGE_EXCEPTION, FEAT_MEDIA_COL), {FEAT_MEDIA_TYPE}, false);
        host.NotifyObservers();
        for (const std::uint32_t item : {0U, 1U, 2U}) {
            host.GetCurrentSettings().SetIsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE},
                                                     false);
        }
        // The deleter looks at the path of a change and not at its direction, so the clearing of
        // the media types has to be delivered before it is registered, or it could delete too
        // early.
        host.NotifyObservers();
        FirstExceptionDeleter deleter(host);
        host.RegisterObserver(deleter, SETTINGS_CURRENT, any, FEAT_CHANGE_ANY,
                              OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        const bool hasFailed = EnforceFailingAtThenAgain(host, allocation);
        const std::uint32_t count = host.GetListOfValues(FEAT_PAGE_EXCEPTION).GetNumItems();
        // Two are left when the deletion went through. Three are left when the failure kept the
        // deleter from hearing or from finishing, as it does not try twice.
        EXPECT_TRUE(count == 2U || count == 3U) << "allocation " << allocation;
        // Covers each exception that is left, since the one that had copies is item 1 or item 2
        // depending on the deletion.
        for (std::uint32_t item = 0; item < count; ++item) {
            EXPECT_FALSE(host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_COPIES}))
                << "allocation " << allocation << " exception " << item;
            EXPECT_TRUE(
                host.GetCurrentSettings().IsSpecified({FEAT_PAGE_EXCEPTION, item, FEAT_MEDIA_COL, FEAT_MEDIA_TYPE}))
                << "allocation " << allocation << " exception " << item;
        }
        // Any follower left behind by the failed walk would be reached by this edit.
        host.GetListOfValues(FEAT_PAGE_EXCEPTION).DeleteItem(0);
        host.NotifyObservers();
        host.UnregisterObserver(deleter, SETTINGS_CURRENT, any, FEAT_CHANGE_ANY,
                                OBSERVER_PRIORITY_IMMEDIATE_NOTIFICATION);
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
