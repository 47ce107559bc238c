#include <functional>
#include <vector>

#include "orvane/Capabilities/FeatureServices.h"
#include "orvane/Dictionaries/PageSizeDictionary.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane {
namespace {

/// A4 where the default media size units are millimetres, else Letter.
tagValueEnum GetSizeOfDefaultUnits(FeatureServices& services) {
    const ValueId units =
        services.GetOptionFeature(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_UNITS)).GetDefaultValue();
    return units.GetValueEnum() == VAL_UNITS_MILLIMETERS ? VAL_MEDIA_SIZE_OPTIONS_A4_210X297
                                                         : VAL_MEDIA_SIZE_OPTIONS_LETTER_8_5X11;
}

}  // namespace

OrvUniquePtr<PageSize> PageSizeDictionary::GetBestMatchPageSize(const Dimension& width, const Dimension& length,
                                                                const ValueId& mediaType, bool byDefaultUnits,
                                                                FeatureServices* services,
                                                                std::vector<PageSize>* candidates,
                                                                const ICapabilitiesIntegrator* /*integrator*/) {
    std::vector<PageSize> found;
    if (candidates == nullptr || candidates->empty()) {
        found = GetPageSizesOfLengths(width, length);
        candidates = &found;
    }
    if (candidates->empty()) {
        return nullptr;
    }
    if (candidates->size() > 1) {
        if (byDefaultUnits && services != nullptr) {
            candidates->front() = PageSize(*this, GetPageSizeEntryRef(GetSizeOfDefaultUnits(*services)));
        } else {
            std::function<ValueId()> readCurrentSize;
            if (services != nullptr) {
                readCurrentSize = [services] {
                    return services->GetOptionFeature(SettingIdentifier(FEAT_MEDIA_COL, FEAT_MEDIA_SIZE_OPTION))
                        .GetValue(UFA_USUAL_CHECK);
                };
            }
            PutBestCandidateFirst(*candidates, mediaType, readCurrentSize);
        }
    }
    return std::make_unique<PageSize>(candidates->front());
}

}  // namespace orvane
