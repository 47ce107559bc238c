#pragma once

#include <cstdint>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// The syntax of a value: which class of value a feature or capability holds.
enum AttributeValueEnum : std::int32_t {
    AVTE_UNSPECIFIED = 1,  ///< No value class has this syntax.
    AVTE_OPTION,
    AVTE_INTEGER,
    AVTE_DIMENSION,
    AVTE_STRING,
    AVTE_BOOLEAN,
    AVTE_RANGEOFINTEGER,
    AVTE_RANGEOFDIMENSION,
    AVTE_PAGESIZE,
    AVTE_RESOLUTION,
    AVTE_LISTOFVALUES,
    AVTE_LISTOFATTRIBUTES,
    AVTE_BYTES,
    AVTE_DATETIME,
};

/// "AVTE_OPTION", or "Option" in the short form; "UNKNOWN!" for a number that is no syntax.
ORVANE_API CXString GetSyntaxDebugDisplayString(AttributeValueEnum syntax, bool shortForm);

}  // namespace orvane
