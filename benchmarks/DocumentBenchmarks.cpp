// Job tickets and capabilities documents: writing a job's ticket, reading it into another data model, and reading a
// printer's capabilities; Expat alone on the same ticket is the yardstick.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <expat.h>

#include "Job.h"
#include "OfficePrinterHost.h"
#include "Sizes.h"
#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"
#include "orvane/Translators/Xml/TolvicTranslator.h"

namespace orvane::bench {
namespace {

/// A job of two covers, 44 single pages on other paper and 22 inserted sheets, whose ticket is about 20 KB.
constexpr SpecialPagesOfAJob kTicketJob{.covers = true, .exceptions = 44, .inserts = 22};

/// The media weights that the printer's answer lists: disjoint ranges, so that none merges into another.
constexpr std::int32_t kWeightStep = 10;
constexpr std::int32_t kWeightSpan = 5;
const SettingIdentifier kMediaWeight(FEAT_MEDIA_COL, FEAT_MEDIA_WEIGHT);

/// The host that a dialog filled with the ticket's job, and the ticket it writes.
struct TicketOfAJob {
    TicketOfAJob() {
        AddSpecialPages(dialog, kTicketJob);
        text = ExportTicket(dialog);
    }

    example::OfficePrinterHost dialog;
    std::string text;
};

void ImportTicket(example::OfficePrinterHost& host, const std::string& ticket) {
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ImportFromString(CPString(ticket), AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                           AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
}

void TicketExport(benchmark::State& state) {
    TicketOfAJob job;
    std::string written;
    for (auto _ : state) {
        written = ExportTicket(job.dialog);
        benchmark::DoNotOptimize(written.data());
    }
    if (written != job.text) {
        state.SkipWithError("a second export of the same job wrote another ticket");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * job.text.size()));
    state.counters["ticket_bytes"] = static_cast<double>(job.text.size());
}
BENCHMARK(TicketExport);

/// Each iteration reads the ticket into a data model that holds a new job, as the printer's side of a driver does for
/// each job. Between iterations, outside the timing, the data model reads back the ticket of a new job, which takes
/// the special pages away again.
void TicketImport(benchmark::State& state) {
    TicketOfAJob job;
    std::string newJob;
    {
        example::OfficePrinterHost fresh;
        newJob = ExportTicket(fresh);
    }
    example::OfficePrinterHost printer;
    for (auto _ : state) {
        state.PauseTiming();
        ImportTicket(printer, newJob);
        state.ResumeTiming();
        ImportTicket(printer, job.text);
    }
    if (CountSpecialPages(printer) != CountSpecialPages(kTicketJob)) {
        state.SkipWithError(("the imported job has " + CountSpecialPages(printer)).c_str());
    } else if (ExportTicket(printer) != job.text) {
        state.SkipWithError("the imported job writes another ticket");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * job.text.size()));
}
BENCHMARK(TicketImport);

/// Counts the elements, so that the parser has something to call.
void XMLCALL CountElement(void* count, const XML_Char* /*name*/, const XML_Char** /*attributes*/) {
    ++*static_cast<std::int64_t*>(count);
}

/// The elements of a document without comments or character data that hold a '<', counted by their opening tags, so
/// that Expat's count has something to be checked against. A '<' at the very end opens nothing.
std::int64_t CountOpeningTags(std::string_view text) {
    std::int64_t tags = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '/';
        tags += next != '/' && next != '?' && next != '!' ? 1 : 0;
    }
    return tags;
}

void TicketBareParse(benchmark::State& state) {
    const std::string ticket = TicketOfAJob().text;
    std::int64_t elements = 0;
    for (auto _ : state) {
        XML_Parser parser = XML_ParserCreate("UTF-8");
        elements = 0;
        XML_SetUserData(parser, &elements);
        XML_SetStartElementHandler(parser, CountElement);
        const XML_Status status = XML_Parse(parser, ticket.data(), static_cast<int>(ticket.size()), XML_TRUE);
        XML_ParserFree(parser);
        if (status != XML_STATUS_OK) {
            state.SkipWithError("Expat refused the ticket");
            return;
        }
    }
    if (elements != CountOpeningTags(ticket)) {
        state.SkipWithError("Expat saw another number of elements");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ticket.size()));
}
BENCHMARK(TicketBareParse);

std::unique_ptr<TolvicTranslator> PrinterCapabilities(example::OfficePrinterHost& host) {
    return host.CreateTolvicTranslator(
        TolvicTranslator::ETOLVIC_PRINTER, {}, ValueId(VAL_UNSPECIFIED), DEFAULT_SETTINGS_ACTIVE,
        TolvicTranslator::ETOLVIC_DO_NOT_FULLY_POPULATE_ON_IMPORT, FPE_DEVCAP_FEATURES, FPE_DEVDEFAULTS_FEATURES);
}

std::string ExportCapabilities(example::OfficePrinterHost& host) {
    CPString text;
    PrinterCapabilities(host)->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                                              AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*legible=*/false);
    return std::string(text.View());
}

void ImportCapabilities(example::OfficePrinterHost& host, const std::string& document) {
    PrinterCapabilities(host)->ImportFromString(CPString(document),
                                                AttributeTranslator::E_EXTERNAL_DATA_MAY_BE_OLD_VERSION,
                                                AttributeTranslator::E_ACTION_REPLACE);
    host.NotifyObservers();
}

std::vector<RangeOfInteger> MediaWeights(std::int64_t count) {
    std::vector<RangeOfInteger> weights;
    for (std::int32_t i = 0; i < count; ++i) {
        weights.emplace_back(i * kWeightStep + 1, i * kWeightStep + kWeightSpan);
    }
    return weights;
}

std::size_t CountMediaWeights(example::OfficePrinterHost& host) {
    std::vector<RangeOfInteger> weights;
    host.GetCapabilitiesManager().GetListOfRanges(kMediaWeight, weights);
    return weights.size();
}

/// The printer's answer is its whole capabilities document, in which the media weights take that many values. Each
/// iteration reads it into a data model that holds the capabilities the driver knows; between iterations, outside
/// the timing, the data model reads those back.
void CapabilitiesImport(benchmark::State& state) {
    const std::int64_t values = state.range(0);
    example::OfficePrinterHost driver;
    const std::string known = ExportCapabilities(driver);
    example::OfficePrinterHost printer;
    printer.GetCapabilitiesManager().AddListOfRangesCapability(kMediaWeight, MediaWeights(values), /*merge=*/false);
    const std::string answer = ExportCapabilities(printer);
    for (auto _ : state) {
        state.PauseTiming();
        ImportCapabilities(driver, known);
        state.ResumeTiming();
        ImportCapabilities(driver, answer);
    }
    if (CountMediaWeights(driver) != static_cast<std::size_t>(values)) {
        state.SkipWithError(
            ("the capabilities hold " + std::to_string(CountMediaWeights(driver)) + " media weights").c_str());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * answer.size()));
    state.counters["document_bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(CapabilitiesImport)->Apply([](auto* benchmark) { WithSizes(benchmark, {{1000}, {10000}}); });

}  // namespace
}  // namespace orvane::bench
