#pragma once

#include <memory>

#include "orvane/Settings/Filters/CustomAttributeFilter.h"

namespace orvane {

/// `FEAT_SAVED_SETTINGS_METADATA_COL` and all that lies below it, exported with a preset's provenance. An import
/// merges.
class ORVANE_API SavedSettingsStoreAttributeFilter final : public CustomAttributeFilter {
public:
    SavedSettingsStoreAttributeFilter(const FeaturePolicies& policies, IncludeOrExcludeContextsEnum contexts,
                                      IncludeOrExcludeFeaturesEnum features);

    std::unique_ptr<AttributeFilter> Clone() const override {
        return std::make_unique<SavedSettingsStoreAttributeFilter>(*this);
    }

    bool PreparesListsForImport() const override { return false; }
};

}  // namespace orvane
