// A print dialog's first steps with the example host of an office printer: read a setting, change two, watch a rule of
// the printer follow, and take the changes back.

#include <cstdint>
#include <cstdio>
#include <string>

#include "OfficePrinterHost.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace {

using namespace orvane;

std::int32_t Copies(FeatureServices& job) {
    std::int32_t copies = 0;
    job.GetIntegerFeature(FEAT_COPIES).GetValue(copies);
    return copies;
}

std::string Sides(FeatureServices& job) {
    return job.GetOptionFeature(FEAT_SIDES_IMAGED).GetValue().GetAsSemtraString().ToUtf8();
}

}  // namespace

int main() {
    // [snippet first-steps]
    example::OfficePrinterHost job;  // starts the data model with the printer's capabilities, defaults and rules
    std::printf("new job: %d copy, %s\n", Copies(job), Sides(job).c_str());

    job.GetIntegerFeature(FEAT_COPIES).SetValue(3);
    job.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    std::printf("asked for: %d copies, %s\n", Copies(job), Sides(job).c_str());

    // The printer prints labels on one side only.
    job.GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_LABELS);
    std::printf("on labels: %d copies, %s\n", Copies(job), Sides(job).c_str());

    job.UndoLastTransaction();  // the labels, and what the rule did about them
    std::printf("undone:    %d copies, %s\n", Copies(job), Sides(job).c_str());
    // [end snippet first-steps]
    return 0;
}
