/// The names of the feature and value enumerators, for diagnostics.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "orvane/Identifiers/FeatureId.h"
#include "orvane/Identifiers/ValueId.h"

namespace orvane {
namespace {

struct Enumerator {
    std::int32_t number;
    const char* name;
};

constexpr Enumerator kFeatures[] = {
#define ORVANE_FEATURE(name, number) {number, #name},
#include "orvane/Identifiers/FeatureEnum.def"
#undef ORVANE_FEATURE
};

constexpr Enumerator kValues[] = {
#define ORVANE_VALUE(name, number) {number, #name},
#include "orvane/Identifiers/ValueEnum.def"
#undef ORVANE_VALUE
};

/// Names by number. The texts are made on first use and never change, so threads may share them.
class NameTable {
public:
    /// The enumerators are in ascending order.
    explicit constexpr NameTable(std::span<const Enumerator> enumerators) : m_enumerators(enumerators) {}

    const CXString& GetName(std::int32_t number) {
        std::call_once(m_made, [this] { MakeNames(); });
        return m_names[IndexOf(number)];
    }

private:
    /// One more name than there are enumerators: the last is empty, and stands for any other number.
    void MakeNames() {
        m_names = std::make_unique<CXString[]>(m_enumerators.size() + 1);
        std::transform(m_enumerators.begin(), m_enumerators.end(), m_names.get(),
                       [](const Enumerator& row) { return CXString(row.name); });
    }

    std::size_t IndexOf(std::int32_t number) const {
        const auto found = std::partition_point(m_enumerators.begin(), m_enumerators.end(),
                                                [number](const Enumerator& row) { return row.number < number; });
        const bool isListed = found != m_enumerators.end() && found->number == number;
        return isListed ? static_cast<std::size_t>(found - m_enumerators.begin()) : m_enumerators.size();
    }

    std::span<const Enumerator> m_enumerators;
    std::once_flag m_made;
    std::unique_ptr<CXString[]> m_names;
};

// Not function-local: these exist from the library's load, so they outlast the static objects of a host.
constinit NameTable g_featureNames(kFeatures);
constinit NameTable g_valueNames(kValues);

}  // namespace

const CXString& FeatureId::GetFeatureEnumString(tagFeatureEnum feature, bool) {
    return g_featureNames.GetName(feature);
}

tagFeatureEnum FeatureId::GetFeatureEnumFromSymbolString(const CXString& name, bool) {
    const std::string wanted = name.ToUtf8();
    for (const Enumerator& feature : kFeatures) {
        if (wanted == feature.name) {
            return static_cast<tagFeatureEnum>(feature.number);
        }
    }
    return tagFeatureEnum{};
}

const CXString& ValueId::GetValueEnumString(tagValueEnum value, bool) {
    return g_valueNames.GetName(value);
}

}  // namespace orvane
