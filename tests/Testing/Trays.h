#pragma once

#include <cstdint>
#include <memory>

#include "orvane/Dictionaries/DictionaryIndex.h"
#include "orvane/Platform/CXString.h"

namespace orvane {

/// The entries of a small dictionary that tests build at run time: paper trays, found by number, name or level.
struct Tray {
    std::int32_t number;
    CXString name;
    std::int32_t level = 0;
    /// Lets a test see when the dictionary lets go of its copy.
    std::shared_ptr<int> witness = nullptr;
};

struct ByNumber {
    using Key = std::int32_t;
    static Key GetKey(const Tray& tray) { return tray.number; }
};

struct ByName {
    using Key = TextKey;
    static Key GetKey(const Tray& tray) { return tray.name; }
};

struct ByLevel {
    using Key = std::int32_t;
    static Key GetKey(const Tray& tray) { return tray.level; }
};

using TrayNumberIndex = DictionaryIndexWithUnique<Tray, ByNumber>;
using TrayNameIndex = DictionaryIndexWithUnique<Tray, ByName>;
using TrayLevelIndex = DictionaryIndexWithDuplicate<Tray, ByLevel>;

}  // namespace orvane
