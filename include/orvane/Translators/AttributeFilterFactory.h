#pragma once

#include <memory>

#include "orvane/Platform/Export.h"
#include "orvane/Settings/Filters/AttributeFilter.h"
#include "orvane/Settings/Filters/FilterEnums.h"

namespace orvane {

class DataModelServicesBase;

/// Builds the filter of a named group of features; the facade's `CreateAttributeFilter` is this.
///
/// Each call makes a fresh filter from what the facade answers at that moment: its feature policies, asked once; the
/// host's data-model mode for the groups that follow it; and, for the annotation groups, whether the application is in
/// fax mode. A group that names no filter, and the user preferences, get a filter that does not filter. What the facade
/// raises reaches the caller.
ORVANE_API std::unique_ptr<AttributeFilter> CreateAttributeFilterForGroup(DataModelServicesBase& services,
                                                                          FeaturesParticipatingInFormatEnum group,
                                                                          IncludeOrExcludeContextsEnum contexts,
                                                                          IncludeOrExcludeFeaturesEnum features);

}  // namespace orvane
