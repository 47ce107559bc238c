#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// What kind of paper a page size is, and who defined it.
enum PageSizeTypeEnum : std::int32_t {
    PAGE_SIZE_TYPE_ORV_STD = 25001,  ///< A standard sheet.
    PAGE_SIZE_TYPE_ORV_ENV,          ///< An envelope.
    PAGE_SIZE_TYPE_ORV_CUSTOM,       ///< A size added with `PageSizeDictionary::AddCustomSize`.
    PAGE_SIZE_TYPE_MS_STD,
    PAGE_SIZE_TYPE_MS_CUSTOM,
    PAGE_SIZE_TYPE_PRIVATE,  ///< The dictionary's custom entry.
    PAGE_SIZE_TYPE_TRANSIENT,
    PAGE_SIZE_TYPE_MS_DEVICE_CAPS,

    // Groups of the kinds above, which constraints may name.
    PAGE_SIZE_TYPE_ANY_CUSTOM,
    PAGE_SIZE_TYPE_ANY_ORV_NAMED,
    PAGE_SIZE_TYPE_ANY_ORV_OR_MS_NAMED,
    PAGE_SIZE_TYPE_ANY_STANDARD_SIZE,
};

/// The kinds that `PAGE_SIZE_TYPE_ANY_CUSTOM` stands for.
inline constexpr PageSizeTypeEnum kCustomPageSizeTypes[] = {PAGE_SIZE_TYPE_ORV_CUSTOM, PAGE_SIZE_TYPE_TRANSIENT,
                                                            PAGE_SIZE_TYPE_MS_CUSTOM};

}  // namespace DataModelIds
}  // namespace orvane
