#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/FilterEnums.h"

namespace orvane {

/// Builds the filter of a named group of features.
class ORVANE_API IAttributeFilterCreator {
public:
    virtual ~IAttributeFilterCreator() = default;

    /// Never null: an unknown group gets a filter that does not filter. That of `FPE_CUSTOM_FEATURES` is an empty
    /// `CustomAttributeFilter`, for the caller to fill.
    virtual std::unique_ptr<AttributeFilter> CreateAttributeFilter(FeaturesParticipatingInFormatEnum group,
                                                                   IncludeOrExcludeContextsEnum contexts,
                                                                   IncludeOrExcludeFeaturesEnum features) = 0;

protected:
    IAttributeFilterCreator() = default;
};

}  // namespace orvane
