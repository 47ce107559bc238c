/*
 * Fills a host's settings with covers, exceptions and inserts, then reads them back as a line of
 * counts or as ticket text. Both CountSpecialPages overloads format through Counts, so what a host
 * holds can be compared with what was asked for by plain string equality. The host carries the
 * state between calls, so AddSpecialPages has to run before the counts or the ticket can show the
 * job.
 */
#include "Job.h"

#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPString.h"
#include "orvane/SpecialPages/PageRange.h"
#include "orvane/SpecialPages/SelectedSpecialPageItems.h"
#include "orvane/SpecialPages/SpecialPagesServices.h"
#include "orvane/SpecialPages/SpecialPagesSummaryItemList.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane::bench {
namespace {

constexpr std::int32_t kCoversPerJob = 2;

/// The index-th odd page, counted from 0: no two of them touch, so an exception on each stays a range of its own.
std::uint32_t OddPage(std::int32_t index) {
    return static_cast<std::uint32_t>(2 * index + 1);
}

void SetColor(example::OfficePrinterHost& host, const SettingIdentifier& page, tagValueEnum color) {
    host.GetListOfFeatures(page).GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_COLOR).SetValue(color);
}

std::string Counts(std::uint32_t covers, std::uint32_t exceptions, std::uint32_t inserts) {
    return "covers " + std::to_string(covers) + ", exceptions " + std::to_string(exceptions) + ", inserts " +
           std::to_string(inserts);
}

}  // namespace

void AddSpecialPages(example::OfficePrinterHost& host, const SpecialPagesOfAJob& job) {
    SpecialPagesServices& pages = host.GetSpecialPagesServices();
    if (job.covers) {
        SetColor(host, FEAT_FRONT_COVER, VAL_MEDIA_COLOR_BLUE);
        SetColor(host, FEAT_BACK_COVER, VAL_MEDIA_COLOR_YELLOW);
    }
    for (std::int32_t i = 0; i < job.exceptions; ++i) {
        SelectedSpecialPageItems nothingSelected;
        // The colour is set through the returned identifier before AddExceptions receives that
        // same identifier with the page.
        const SettingIdentifier exception = pages.InitializeAnExceptionCollectionForAddOrEdit(nothingSelected);
        SetColor(host, exception, i % 2 == 0 ? VAL_MEDIA_COLOR_BLUE : VAL_MEDIA_COLOR_YELLOW);
        // A range of one page: i = 0, 1, 2 give pages 1, 3, 5 in blue, yellow, blue.
        pages.AddExceptions({PageRange(OddPage(i), OddPage(i))}, exception);
    }
    for (std::int32_t i = 0; i < job.inserts; ++i) {
        SelectedSpecialPageItems nothingSelected;
        const SettingIdentifier insert = pages.InitializeAnInsertCollectionForAddOrEdit(nothingSelected);
        SetColor(host, insert, VAL_MEDIA_COLOR_BLUE);
        // Inserts count from the first odd page too, so a job with both kinds has them at the same
        // pages.
        pages.AddInserts({OddPage(i)}, insert);
    }
    // Observers are told once, after the last addition, not after each page.
    host.NotifyObservers();
}

std::string CountSpecialPages(example::OfficePrinterHost& host) {
    SpecialPagesSummaryItemList rows;
    rows.PopulateFromSpecialPages(host.GetSpecialPagesServices(), /*covers=*/true, /*exceptions=*/true,
                                  /*inserts=*/true);
    return Counts(rows.GetNumberOfCoverSummaryItems(), rows.GetNumberOfExceptionSummaryItems(),
                  rows.GetNumberOfInsertSummaryItems());
}

std::string CountSpecialPages(const SpecialPagesOfAJob& job) {
    // Exceptions are expected per page, not per paper: 44 pages in two colours still count as 44.
    return Counts(job.covers ? kCoversPerJob : 0, static_cast<std::uint32_t>(job.exceptions),
                  static_cast<std::uint32_t>(job.inserts));
}

std::string ExportTicket(example::OfficePrinterHost& host) {
    CPString text;
    host.GetJotifTranslator(FPE_JOTIF_PRINT_FEATURES)
        ->ExportToString(IExportSettingsServices::E_EXPORT_QCPT_IN_FILTER, text, false,
                         AttributeTranslatorForXml::E_RAW_XML_OUTPUT, /*legible=*/false);
    // Copied into a string of its own, since text ends with this function.
    return std::string(text.View());
}

}  // namespace orvane::bench
