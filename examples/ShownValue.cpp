#include "ShownValue.h"

#include <cstdint>

#include "orvane/FeatureRef/IntegerFeatureRef.h"
#include "orvane/FeatureRef/OptionFeatureRef.h"

namespace orvane::example {
namespace {

std::string Text(std::int32_t value) {
    return std::to_string(value);
}

std::string Text(const ValueId& value) {
    return value.GetAsSemtraString().ToUtf8();
}

// [snippet shown-value]
/// Each handle answers whether what it reads is specified: the stored value, and the default.
template <typename Handle, typename Value>
std::string Shown(const Handle& setting, Value value) {
    if (setting.GetValue(value)) {
        return Text(value);
    }
    if (setting.GetDefaultValue(value)) {
        return Text(value) + " (default)";
    }
    return kPrintersDefault;
}
// [end snippet shown-value]

}  // namespace

std::string ShownValue(const IntegerFeatureRef& setting) {
    return Shown(setting, std::int32_t{0});
}

std::string ShownValue(const OptionFeatureRef& setting) {
    return Shown(setting, ValueId());
}

}  // namespace orvane::example
