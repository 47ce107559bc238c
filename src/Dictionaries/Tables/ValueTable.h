#pragma once

#include <span>
#include <vector>

#include "orvane/Identifiers/FeatureEnum.h"
#include "orvane/Identifiers/ValueEnum.h"

namespace orvane {

struct ValueRow {
    /// Stands for its whole sharing group, if it is in one.
    tagFeatureEnum owner;
    tagValueEnum value;
    const wchar_t* keyword;
};

std::span<const ValueRow> BuiltInValues() noexcept;
std::vector<const ValueRow*> ValueRowsOwnedBy(tagFeatureEnum owner);
std::vector<const ValueRow*> ValueRowsOf(tagValueEnum value);

}  // namespace orvane
