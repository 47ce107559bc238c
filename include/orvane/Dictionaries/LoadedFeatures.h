#pragma once

#include <bitset>
#include <cstddef>

#include "orvane/Identifiers/FeatureEnum.h"

namespace orvane {

/// The features whose rows of a built-in table a dictionary has turned into entries.
class LoadedFeatures {
public:
    /// Marks the feature. False when there is nothing to load: it is marked already, or beyond the built-in numbers.
    bool Insert(tagFeatureEnum feature) noexcept {
        const auto number = static_cast<std::size_t>(feature);
        if (number >= m_marks.size() || m_marks[number]) {
            return false;
        }
        m_marks[number] = true;
        return true;
    }

private:
    std::bitset<FEAT_FIRST_PRIV_DYNAMIC_ENUM_VALUE> m_marks;
};

}  // namespace orvane
