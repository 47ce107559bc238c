#include "orvane/Identifiers/AttributeValueEnum.h"

#include "Identifiers/DebugNames.h"

namespace orvane {

CXString GetSyntaxDebugDisplayString(AttributeValueEnum syntax, bool shortForm) {
    if (shortForm) {
        return DebugName(syntax, AVTE_UNSPECIFIED,
                         {L"AVTE_UNSPECIFIED", L"Option", L"Integer", L"Dimension", L"String", L"Boolean",
                          L"RangeOfInt", L"RangeOfDimension", L"PageSize", L"Resolution", L"ListOfValues",
                          L"ListOfAttributes", L"Bytes", L"DateTime"});
    }
    return DebugName(
        syntax, AVTE_UNSPECIFIED,
        {L"AVTE_UNSPECIFIED", L"AVTE_OPTION", L"AVTE_INTEGER", L"AVTE_DIMENSION", L"AVTE_STRING", L"AVTE_BOOLEAN",
         L"AVTE_RANGEOFINTEGER", L"AVTE_RANGEOFDIMENSION", L"AVTE_PAGESIZE", L"AVTE_RESOLUTION", L"AVTE_LISTOFVALUES",
         L"AVTE_LISTOFATTRIBUTES", L"AVTE_BYTES", L"AVTE_DATETIME"});
}

}  // namespace orvane
