/// One element of a setting path: a feature and, where that feature is a list, the position of one of its items.

#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/ListOfValuesItemId.h"

namespace orvane {

/// An item's position as a path takes it: any integer or a `ListOfValuesItemId`, but never an enumerator, so that a
/// feature, a value or a capability type cannot be mistaken for an index. Only the low 16 bits are kept.
class PathItemIndex {
public:
    template <std::integral Integer>
    constexpr PathItemIndex(Integer index) noexcept : m_index(static_cast<std::int16_t>(index)) {}
    PathItemIndex(const ListOfValuesItemId& item) : PathItemIndex(item.GetItemIndex()) {}

    constexpr std::int16_t Get() const noexcept { return m_index; }

private:
    std::int16_t m_index;
};

/// Elements order by feature, then by item, with "no item" before item 0.
struct SettingPathElement {
    /// 65535 when read unsigned, so that item cannot be addressed.
    static constexpr std::int16_t kNoItem = -1;
    /// The last position that reads back as it was given; a larger one would name another item, or none.
    static constexpr std::uint32_t kLargestItemIndex = INT16_MAX;

    constexpr bool HasItem() const noexcept { return itemIndex != kNoItem; }
    /// The index sign-extended: items from 32768 upwards do not read back as they were given.
    constexpr std::uint32_t GetItemIndex() const noexcept { return static_cast<std::uint32_t>(itemIndex); }

    friend constexpr auto operator<=>(const SettingPathElement&, const SettingPathElement&) = default;

    tagFeatureEnum feature = FEAT_JOB;
    std::int16_t itemIndex = kNoItem;
};

}  // namespace orvane
