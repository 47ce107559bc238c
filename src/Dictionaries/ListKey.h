#pragma once

#include <memory>

#include "orvane/Identifiers/NestedAttributeId.h"

namespace orvane {

/// What documents call one item of a list feature or a list capability.
inline constexpr wchar_t kListItemName[] = L"value";

/// The key of a list's dictionary entry: the first item, with the setting nested in it under its keyword.
inline NestedAttributeId ListKey(const SettingId& setting, const CXString& keyword) {
    constexpr std::uint32_t kFirstItem = 0;
    NestedAttributeId key(kFirstItem);
    key.SetNestedAttribute(setting.CloneSettingId(), keyword);
    return key;
}

}  // namespace orvane
