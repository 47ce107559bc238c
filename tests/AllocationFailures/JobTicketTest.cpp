/*
 * Carries a job's settings through an exported ticket and back while one allocation at a time is
 * made to fail. One host is given settings and exported, and the text serves as both input and
 * expected output for the other hosts. Each attempt imports it into a new host and exports it
 * again with the failure armed, then repeats the round trip on that same host without it.
 * Comparing whole tickets shows a setting that was lost or doubled on the way.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "OfficePrinterHost.h"
#include "Testing/FailingAllocation.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfValuesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/FeatureRef/RangeFeatureRef.h"
#include "orvane/FeatureRef/StringFeatureRef.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {
namespace {

/// What the import passes on for a failure that is not the parser's.
constexpr const char* kImportFailure = "CPJotifParseException: This is a non-parser exception.";

class JobTicket : public testing::Test {
protected:
    static std::string Export(example::OfficePrinterHost& host) {
        CPString text;
        host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                             AttributeTranslatorForXml::E_RAW_XML_OUTPUT, true);
        return std::string(text.View());
    }

    static void Import(example::OfficePrinterHost& host, const std::string& ticket) {
        host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
            ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                               AttributeTranslator::E_ACTION_REPLACE);
        // Part of the import here, so the export that follows comes after the notifications, and a
        // failure while they are delivered counts as one of the round trip.
        host.NotifyObservers();
    }

    static std::string ImportAndExport(example::OfficePrinterHost& host, const std::string& ticket) {
        Import(host, ticket);
        return Export(host);
    }

    /// Three copies of pages 2 to 5 of a report, two-sided and stapled.
    static std::string Report() {
        example::OfficePrinterHost host;
        host.GetIntegerFeature(FEAT_COPIES).SetValue(3);
        host.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_SHORT_EDGE);
        host.GetStringFeature(FEAT_JOB_NAME).SetValue(L"Quarterly report");
        host.GetListOfValues(FEAT_FINISHINGS).CreateOptionFeature().SetValue(VAL_FIN_1_STAPLE_TL);
        host.GetListOfValues(FEAT_PAGE_RANGE).CreateRangeFeature().SetValue(2, 5);
        host.NotifyObservers();
        return Export(host);
    }
};

// The import keeps what it read before the failure, so reading the ticket again gives all of it.
TEST_F(JobTicket, AFailedAllocationFailsTheImportOrExportAndTheTicketThenReadsAndWritesAsItIs) {
    const std::string ticket = Report();
    // Without this check, a ticket that had left out a setting would still equal its own
    // re-export.
    for (const char* part : {"<copies syntax=\"integer\">3</copies>", "two-sided-short-edge", "Quarterly report",
                             "<finishings", "<page-ranges"}) {
        ASSERT_NE(ticket.find(part), std::string::npos) << part << " in\n" << ticket;
    }
    FailEachAllocation([&](std::uint64_t allocation) {
        // Built before the failure is armed, so the host's own allocations are not among those
        // failed.
        example::OfficePrinterHost host;
        std::string got;
        std::string exported;
        bool hasFailed = false;
        {
            // The inner block disarms the failure before the checks, which allocate strings
            // themselves; the outcome is therefore read inside it.
            const FailingAllocation failing(allocation);
            got = Caught([&] { exported = ImportAndExport(host, ticket); });
            hasFailed = failing.HasFailed();
        }
        // No exception does not mean that no allocation failed, so the export must be complete in
        // either case.
        if (got.empty()) {
            EXPECT_EQ(exported, ticket) << "with a failure absorbed";
        } else {
            EXPECT_TRUE(got == "std::bad_alloc" || got == kImportFailure) << got;
        }
        // Runs on the host that the failure left behind, not on a new one, so leftovers of the
        // broken import would show in the text.
        EXPECT_EQ(ResultOf([&] { return ImportAndExport(host, ticket); }), ticket);
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
