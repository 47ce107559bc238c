// A walk of a settings tree that lets observers hear of something between two of its steps holds no reference into the
// tree across that step: what an observer changes may take a list, or a list on the way to it, out of the tree. It
// finds the list again, from a list that stays, by the identities of the members on the way.

#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "orvane/Attributes/Attribute.h"
#include "orvane/Attributes/ListValue.h"
#include "orvane/Identifiers/AttributeId.h"

namespace orvane {

class ListLocator {
public:
    /// `root` must outlive the locator and every locator made from it.
    explicit ListLocator(const ListValue& root) : m_findRoot([&root] { return &root; }) {}
    /// For a list that may itself go: `findRoot` finds it again, or gives null.
    explicit ListLocator(std::function<const ListValue*()> findRoot) : m_findRoot(std::move(findRoot)) {}
    /// The list that is the value of the member of the parent's list. The parent must outlive this one.
    ListLocator(const ListLocator& parent, const AttributeId& member) : m_parent(&parent), m_member(member.Clone()) {}

    /// Null once the list, or one on the way to it, has gone or is no longer a list.
    const ListValue* Find() const {
        if (m_parent == nullptr) {
            return m_findRoot();
        }
        const ListValue* parent = m_parent->Find();
        const Attribute* member = parent != nullptr ? parent->FindAttribute(*m_member) : nullptr;
        const AttributeValue* value = member != nullptr ? member->GetValue() : nullptr;
        return value != nullptr && value->IsList() ? &value->GetListValue() : nullptr;
    }

    const AttributeId& GetMemberId() const noexcept { return *m_member; }

private:
    std::function<const ListValue*()> m_findRoot;
    const ListLocator* m_parent = nullptr;
    std::unique_ptr<AttributeId> m_member;
};

/// The identities of the members whose values are lists, as the list stands now: a walk goes through them and finds
/// each again before it steps in.
inline std::vector<std::unique_ptr<AttributeId>> IdsOfListMembers(const ListValue& list) {
    std::vector<std::unique_ptr<AttributeId>> ids;
    for (const Attribute& member : list) {
        if (const AttributeValue* value = member.GetValue(); value != nullptr && value->IsList()) {
            ids.push_back(member.GetAttributeId().Clone());
        }
    }
    return ids;
}

}  // namespace orvane
