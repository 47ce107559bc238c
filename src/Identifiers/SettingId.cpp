#include "orvane/Identifiers/SettingId.h"

#include "orvane/Identifiers/NestedAttributeId.h"

namespace orvane {

const AttributeId& SettingId::GetAttributeId() const {
    return GetNestedAttributeId().GetAttributeId();
}

}  // namespace orvane
