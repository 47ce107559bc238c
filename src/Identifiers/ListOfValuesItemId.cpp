/*
 * Identifies one item of a list by its index, which the dump shows, as "[3]" for 3, while the
 * semtra text is "value" for every item.
 */
#include "orvane/Identifiers/ListOfValuesItemId.h"

#include "orvane/Support/Formatter.h"

namespace orvane {

CXString ListOfValuesItemId::GetAsSemtraString() const {
    return L"value";
}

std::unique_ptr<AttributeId> ListOfValuesItemId::Clone() const {
    return std::make_unique<ListOfValuesItemId>(*this);
}

CXString ListOfValuesItemId::GetDumpDisplayString(bool /*verbose*/) const {
    return formatToCXString("[%ld]", m_index);
}

}  // namespace orvane
