/*
 * Looks up the page sizes for a width and length and, on request, keeps only those among the
 * integrator's media size options.
 */
#include <vector>

#include "orvane/Capabilities/ICapabilitiesIntegrator.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/Settings/ListOfValuesSettingsReference.h"

namespace orvane {

std::vector<PageSize> PageSizeDictionary::GetPageSizes(const Dimension& width, const Dimension& length,
                                                       bool onlySupported, const ICapabilitiesIntegrator* integrator) {
    std::vector<PageSize> sizes = GetPageSizesOfLengths(width, length);
    // Without an integrator the full list is returned, even when only supported sizes are wanted.
    if (onlySupported && integrator != nullptr) {
        const ListOfValuesSettingsReference offered =
            integrator->GetOptions(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION));
        std::erase_if(sizes, [&](const PageSize& size) { return !offered.IsValueIdInList(size.GetValueId()); });
    }
    return sizes;
}

}  // namespace orvane
