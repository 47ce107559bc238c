/*
 * Maps each syntax to a new, default-constructed value of the matching class, which the caller
 * owns and still has to fill.
 */
#include "orvane/Attributes/AttributeValueFactory.h"

#include "orvane/Attributes/CompoundValues.h"
#include "orvane/Attributes/ListOfAttributes.h"
#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Support/Failure.h"

namespace orvane {

std::unique_ptr<AttributeValue> AttributeValueFactory::CreateAttributeValue(AttributeValueEnum syntax) {
    switch (syntax) {
        case AVTE_OPTION: return std::make_unique<OptionValue>();
        case AVTE_INTEGER: return std::make_unique<IntegerValue>();
        case AVTE_DIMENSION: return std::make_unique<DimensionValue>();
        case AVTE_STRING: return std::make_unique<StringValue>();
        case AVTE_BOOLEAN: return std::make_unique<BooleanValue>();
        case AVTE_RANGEOFINTEGER: return std::make_unique<RangeOfIntegerValue>();
        case AVTE_RANGEOFDIMENSION: return std::make_unique<RangeOfDimensionValue>();
        case AVTE_PAGESIZE: return std::make_unique<PageSizeValue>();
        case AVTE_RESOLUTION: return std::make_unique<ResolutionValue>();
        case AVTE_LISTOFVALUES: return std::make_unique<ListOfValues>();
        case AVTE_LISTOFATTRIBUTES: return std::make_unique<ListOfAttributes>();
        case AVTE_BYTES: return std::make_unique<BytesValue>();
        case AVTE_DATETIME: return std::make_unique<DateTimeValue>();
        // No class stands for the unspecified syntax. It leaves the switch and ends in the
        // exception below, as does a number outside the enumeration. Without a default label, a
        // compiler that checks enum switches can point out a newly added syntax that has no case
        // here.
        case AVTE_UNSPECIFIED: break;
    }
    // The syntax is passed twice because the message shows it in decimal and in hexadecimal.
    // Nothing is returned after this call, so it must not come back.
    Raise<CPExceptionUnhandledSyntax>("Unhandled AttributeValue syntax (%ld/0x%lx).", syntax, syntax);
}

}  // namespace orvane
