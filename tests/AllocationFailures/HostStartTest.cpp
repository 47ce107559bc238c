#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "Testing/FreshThread.h"
#include "Testing/Tickets.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

using testing_tickets::Ticket;

/// The value, or else the default.
std::string Text(const OptionFeatureRef& option) {
    ValueId value;
    option.GetValue(value);
    return value.GetAsSemtraString().ToUtf8();
}

/// A few settings as a dialog shows them when it opens.
std::string Dialog(example::OfficePrinterHost& host) {
    std::int32_t copies = 0;
    host.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    CXString name;
    host.GetStringFeature(FEAT_JOB_NAME).GetValue(name);
    return std::to_string(copies) + " copy, " + Text(host.GetOptionFeature(FEAT_SIDES_IMAGED)) + ", " +
           Text(host.GetOptionFeature(FEAT_OUTPUT_DESTINATION)) + ", " + name.ToUtf8() +
           (host.CanUndo() ? ", with something to undo" : "");
}

/// What a dialog and a ticket show of a host that has just started.
std::string Started(example::OfficePrinterHost& host) {
    return Dialog(host) + "\n" + Ticket(host);
}

// A failure that a destructor reports and absorbs, such as that of a delivery at the end of a rule's run, leaves a host
// that must still be as if nothing had failed.
TEST(HostStart, AFailedAllocationLeavesNoHostAndTheNextStartIsAsIfNoneHadFailed) {
    std::string started;
    OnFreshThread([&] {
        example::OfficePrinterHost host;
        EXPECT_EQ(Dialog(host), "1 copy, one-sided, automatic, Untitled");
        started = Started(host);
    });
    FailEachAllocation([&](std::uint64_t allocation) {
        bool hasFailed = false;
        OnFreshThread([&] {
            std::unique_ptr<example::OfficePrinterHost> host;
            std::string got;
            {
                const FailingAllocation failing(allocation);
                got = Caught([&] { host = std::make_unique<example::OfficePrinterHost>(); });
                hasFailed = failing.HasFailed();
            }
            if (host != nullptr) {
                EXPECT_EQ(ResultOf([&] { return Started(*host); }), started) << "with a failure absorbed";
                host.reset();
            } else {
                EXPECT_EQ(got, "std::bad_alloc");
            }
            example::OfficePrinterHost again;
            EXPECT_EQ(ResultOf([&] { return Started(again); }), started);
        });
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
