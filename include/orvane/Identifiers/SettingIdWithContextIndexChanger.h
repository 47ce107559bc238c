#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "orvane/Identifiers/SettingIdWithContextOperator.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Platform/Export.h"
#include "orvane/Support/OrvUniquePtr.h"

namespace orvane {

/// Replaces each visited path by the same path through another list item. A path without such an item stays.
class ORVANE_API SettingIdWithContextIndexChanger : public SettingIdWithContextOperator {
public:
    /// Changes the innermost item of every path.
    explicit SettingIdWithContextIndexChanger(std::uint32_t newIndex) : m_newIndex(newIndex) {}
    /// Changes the item of this list.
    SettingIdWithContextIndexChanger(SettingIdentifier list, std::uint32_t newIndex)
        : m_list(std::move(list)), m_newIndex(newIndex) {}

    using SettingIdWithContextOperator::operator();
    bool operator()(const SettingIdentifier& path, OrvUniquePtr<SettingIdentifier>& replacement) const override;

private:
    std::optional<SettingIdentifier> m_list;
    std::uint32_t m_newIndex;
};

}  // namespace orvane
