#pragma once

#include <cstdint>

namespace orvane {
inline namespace DataModelIds {

/// Whether a read that finds neither a value nor a default may ask the capabilities if the feature is supported.
/// The answer never changes what is read.
enum UnsupportedFeatureAssertEnum : std::int32_t {
    /// Does not ask. The store reads its defaults in this way.
    UFA_NEVER_CHECK = 1,
    UFA_ALWAYS_CHECK,
    /// Does not ask either.
    UFA_SKIP_CHECK,
    /// Asks. The handles read in this way on their own behalf.
    UFA_USUAL_CHECK,
};

}  // namespace DataModelIds
}  // namespace orvane
