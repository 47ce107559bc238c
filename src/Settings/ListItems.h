/// Reading the items of a list of values, and forgetting what was concluded from them once they change.

#pragma once

#include <cstddef>
#include <vector>

#include "orvane/Attributes/ListOfValues.h"
#include "orvane/Attributes/OptionValue.h"
#include "orvane/Identifiers/SharedFeatureIdSet.h"

namespace orvane {

class Settings;
class SettingIdentifier;

/// Stands in for a list that does not exist. It is never changed, so all threads share it.
const ListOfValues& GetEmptyList();

/// Null for an item without a value or with one of another class.
template <typename Value>
const Value* GetItemValue(const Attribute& item) noexcept {
    return item.GetValue() != nullptr ? item.GetValue()->As<Value>() : nullptr;
}

/// Null unless the item is an option that holds this kind of identifier.
template <typename Id>
const Id* GetItemOption(const Attribute& item) noexcept {
    const OptionValue* option = GetItemValue<OptionValue>(item);
    return option != nullptr ? option->GetValue().As<Id>() : nullptr;
}

/// Replaces the vector's contents by what `read` makes of each item that holds a `Value`.
template <typename Value, typename Element, typename Read>
void ReadItems(const ListOfValues& list, std::vector<Element>& elements, Read read) {
    elements.clear();
    elements.reserve(list.GetSize());
    for (const Attribute& item : list) {
        if (const Value* value = GetItemValue<Value>(item)) {
            elements.push_back(read(*value));
        }
    }
}

/// Raises `CPExceptionIndexOutOfBounds` for a list at `path` that would hold more items than a path names.
void RequireNameableItems(const SettingIdentifier& path, std::size_t size);

/// A new set of the features that the items name. Other items are skipped, and null counts as an empty list.
SharedFeatureIdSet CollectFeatures(const ListValue* list);

/// After a change of the list at `path`, or of one of its items. The list may be one of features; if it is one of
/// collections, those in its items may move to other paths. Whoever drew conclusions from the lists of features
/// forgets them too: such a change tells it nothing else.
void ForgetCachedFeatures(const Settings& settings, const SettingIdentifier& path, const ListOfValues& list);
/// The same, for a list whose items are collections or not, as it was before observers may have removed it.
void ForgetCachedFeatures(const Settings& settings, const SettingIdentifier& path, bool itemsAreCollections);

}  // namespace orvane
