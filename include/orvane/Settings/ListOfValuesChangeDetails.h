#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "orvane/Identifiers/SettingId.h"
#include "orvane/Identifiers/SettingIdentifier.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// Which items of a list are alike, for a host that edits them.
///
/// The records are a snapshot. The store never touches them again until it is asked to compute them anew, so the host
/// may keep track of its own edits in them.
struct ListOfValuesChangeDetails {
    struct ItemDetails {
        /// Both start as the item's position.
        std::uint32_t oldIndex = 0;
        std::uint32_t newIndex = 0;
        bool isMarked = true;
        /// One list, shared by all records of equal items and holding them in their order. Null for a unique item.
        OrvSharedPtr<std::list<ItemDetails*>> equalItems;
    };

    SettingIdentifier listPath;
    /// The members that do not count when two items are compared.
    std::vector<OrvSharedPtr<SettingId>> excludedSettings;
    bool isComputed = false;
    /// One for each item, in the list's order.
    std::vector<OrvSharedPtr<ItemDetails>> items;
};

}  // namespace orvane
