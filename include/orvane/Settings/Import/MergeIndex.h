#pragma once

#include <map>
#include <set>

#include "orvane/Attributes/AttributeValue.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// Finds a value among the items of a list without comparing it with each, so that a long merge stays fast.
///
/// It catches up with items that were appended since the last question. After any other change of a list that it was
/// asked about, that list's end included, it must be cleared.
class ORVANE_API MergeIndex {
public:
    bool HasEqualItem(const ListValue& list, const AttributeValue& value);
    void Clear() noexcept { m_lists.clear(); }

private:
    /// Null stands for an item whose value was taken away.
    struct ByValue {
        bool operator()(const AttributeValue* a, const AttributeValue* b) const {
            return b != nullptr && (a == nullptr || a->LessThan(*b));
        }
    };

    std::map<const ListValue*, std::multiset<const AttributeValue*, ByValue>> m_lists;
};

}  // namespace orvane
