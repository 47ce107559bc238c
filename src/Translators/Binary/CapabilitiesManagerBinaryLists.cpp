/// The capabilities manager's translator, defined here because it builds one of this floor.

#include <memory>
#include <utility>

#include "orvane/Capabilities/CapabilitiesManager.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {

std::unique_ptr<AttributeBytesListTranslator> CapabilitiesManager::GetAttributeBytesListTranslator(
    std::unique_ptr<AttributeFilter> filter) {
    return std::make_unique<AttributeBytesListTranslator>(std::move(filter), GetCapabilitiesSettingsRef());
}

}  // namespace orvane
