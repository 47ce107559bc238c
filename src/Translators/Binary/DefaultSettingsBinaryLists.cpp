/// The list form of overriding the defaults, defined here because it imports through a translator of this floor.

#include "orvane/Capabilities/DataModelServicesBase.h"
#include "orvane/Capabilities/DefaultSettings.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Translators/Binary/AttributeBytesListTranslator.h"

namespace orvane {

void DefaultSettings::ApplyChangesAfterEnsuringOverriddenDefaultsAreInitializedAndActive(
    FeaturesParticipatingInFormatEnum group, const AttributeBytesList& list) {
    // While the overridden defaults are active already, the list is not read.
    OverrideGroup(group, [&] {
        AttributeBytesListTranslator translator(
            m_services.CreateAttributeFilter(group, IOECONTEXT_INCLUSIVE, IOEFE_INCLUSIVE), m_overridden);
        translator.ImportSettings(list, AttributeTranslator::E_INTERNAL_DATA_CURRENT_VERSION,
                                  AttributeTranslator::E_ACTION_REPLACE);
    });
}

}  // namespace orvane
