// One office job from a dialog's start to its ticket, which tests run on many threads and in a plug-in.

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "OfficePrinterHost.h"
#include "OfficePrinterXmlRules.h"
#include "Testing/Tickets.h"
#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/ListOfFeaturesRef.h"
#include "orvane/FeatureRef/OptionCapability.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Translators/Xml/JotifTranslator.h"

namespace orvane {

namespace testing_office_job {

using testing_tickets::ReadTicket;
using testing_tickets::Ticket;

inline std::string Copies(FeatureServices& services) {
    std::int32_t value = 0;
    services.GetIntegerFeature(FEAT_COPIES).GetValue(value);
    return std::to_string(value);
}

inline std::string Sides(FeatureServices& services) {
    ValueId value;
    services.GetOptionFeature(FEAT_SIDES_IMAGED).GetValue(value);
    return value.GetAsSemtraString().ToUtf8();
}

/// "2 of 3": the sides that a rule greys, of those offered.
inline std::string GreyedSides(FeatureServices& services) {
    const std::unique_ptr<const OptionCapability> sides =
        services.GetOptionFeature(FEAT_SIDES_IMAGED).GetOptionCapabilities();
    std::int32_t greyed = 0;
    for (std::int32_t i = 0; i < sides->GetNumberOfValues(); ++i) {
        greyed += sides->GetOptionWithState(static_cast<std::uint32_t>(i)).GetInterpretedState().IsDisabled();
    }
    return std::to_string(greyed) + " of " + std::to_string(sides->GetNumberOfValues());
}

}  // namespace testing_office_job

/// What a print dialog does with a printer's data model of its own, from its start to the job ticket: changes through
/// handles, a rule of the printer that follows them, a ticket read back by the printer's own data model, and undo.
/// Says what it saw, a clause for each step:
///
///     "3 copies, two-sided; on labels one-sided, 2 of 3 sides greyed; the ticket reads back the same; undone to 3
///     copies, two-sided"
///
/// Nothing in it is shared with another job, so that jobs may run on many threads at once.
inline std::string RunOfficeJob(std::int32_t copies) {
    using namespace testing_office_job;
    example::OfficePrinterXmlRules rulesFromFile;
    example::OfficePrinterHost dialog({&rulesFromFile});
    dialog.GetIntegerFeature(FEAT_COPIES).SetValue(copies);
    dialog.GetOptionFeature(FEAT_SIDES_IMAGED).SetValue(VAL_SIDES_TWO_SIDED_FLIP_LONG_EDGE);
    dialog.NotifyObservers();
    std::string seen = Copies(dialog) + " copies, " + Sides(dialog);

    dialog.GetListOfFeatures(FEAT_MEDIA_COL).GetOptionFeature(FEAT_MEDIA_TYPE).SetValue(VAL_MEDIA_TYPE_LABELS);
    dialog.NotifyObservers();
    seen += "; on labels " + Sides(dialog) + ", " + GreyedSides(dialog) + " sides greyed";

    const std::string sent = Ticket(dialog);
    example::OfficePrinterHost printer;
    ReadTicket(printer, sent);
    seen += Ticket(printer) == sent ? "; the ticket reads back the same" : "; the ticket reads back otherwise";

    dialog.UndoLastTransaction();
    dialog.NotifyObservers();
    return seen + "; undone to " + Copies(dialog) + " copies, " + Sides(dialog);
}

}  // namespace orvane
