#include "orvane/Settings/Import/MergeIndex.h"

#include <algorithm>
#include <cstdint>

#include "orvane/Attributes/ListValue.h"

namespace orvane {

bool MergeIndex::HasEqualItem(const ListValue& list, const AttributeValue& value) {
    auto& items = m_lists[&list];
    while (items.size() < list.GetSize()) {
        items.insert(list.GetAttributeByIndex(static_cast<std::uint32_t>(items.size())).GetValue());
    }
    const auto [firstTie, lastTie] = items.equal_range(&value);
    return std::any_of(firstTie, lastTie, [&](const AttributeValue* tie) { return tie->IsEqual(value); });
}

}  // namespace orvane
