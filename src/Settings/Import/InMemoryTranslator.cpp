#include "orvane/Settings/Import/InMemoryTranslator.h"

#include <utility>

#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

InMemoryTranslator::InMemoryTranslator(std::unique_ptr<AttributeFilter> filter, Settings& destination,
                                       SettingIdentifier startPath, bool startAncestorsUnspecified,
                                       ListValue& startList)
    : AttributeTranslator(std::move(filter)),
      m_destination(destination),
      m_startPath(std::move(startPath)),
      m_startAncestorsUnspecified(startAncestorsUnspecified),
      m_startList(startList) {}

std::unique_ptr<ImportState> InMemoryTranslator::CreateImportState(std::unique_ptr<AttributeFilter> filter) {
    return std::make_unique<SingleSettingsImportState>(this, std::move(filter), m_destination,
                                                       GetListOfAttributesFromSettings(m_destination), m_startPath,
                                                       m_startAncestorsUnspecified, m_startList);
}

SettingIdentifier InMemoryTranslator::GetUpdatedContextForAttribute(const SettingIdentifier& parentPath,
                                                                    const AttributeId& child,
                                                                    bool useParentOfContextFeature) const {
    return m_destination.GetUpdatedContextForAttribute(parentPath, child, useParentOfContextFeature);
}

CXString InMemoryTranslator::DescribeDestination() const {
    return m_destination.GetSettingsContext().GetSettingsInstanceDebugDisplayString();
}

void InMemoryTranslator::RunOperation(const std::function<void(SingleSettingsImportState&)>& change) {
    const std::unique_ptr<ImportState> state = CreateImportState(GetAttributeFilter().Clone());
    if (auto* single = dynamic_cast<SingleSettingsImportState*>(state.get())) {
        ImportAndReport(*single, DriverVersionAttributes::E_DRIVER_DATA_SETTINGS, [&] { change(*single); });
    }
}

}  // namespace orvane
