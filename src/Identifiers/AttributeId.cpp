#include "orvane/Identifiers/AttributeId.h"

#include "Identifiers/DebugNames.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"

namespace orvane {

std::unique_ptr<AttributeId> AttributeId::ResolveToSpecificAttributeId(OrvUniquePtr<ListOfValuesItemId>& item) const {
    if (m_kind == AttributeIdEnum::kListItem && item != nullptr) {
        return std::move(item);
    }
    return Clone();
}

CXString AttributeId::GetDebugDisplayString(AttributeIdEnum kind) {
    return DebugName(kind, AttributeIdEnum::kFeature, {L"Feature", L"Capability", L"ItemId", L"ValueId"});
}

}  // namespace orvane
