/// A settings tree of integers, collections and lists as a plain value, to predict and to compare a store's contents.

#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvane/Attributes/ScalarValues.h"
#include "orvane/Settings/Settings.h"

namespace orvane {

struct PlainTree {
    /// Also checks that every item carries its position.
    static PlainTree Of(const AttributeValue& value, tagFeatureEnum feature = FEAT_JOB) {
        PlainTree tree{feature, value.GetAttributeValueType(), value.IsSpecified()};
        if (!value.IsList()) {
            tree.number = value.As<IntegerValue>()->GetValue();
            return tree;
        }
        for (const Attribute& child : value.GetListValue()) {
            const FeatureId* member = child.GetAttributeId().As<FeatureId>();
            if (member == nullptr) {
                EXPECT_EQ(child.GetAttributeId().As<ListOfValuesItemId>()->GetItemIndex(), tree.children.size());
            }
            tree.children.push_back(Of(*child.GetValue(), member != nullptr ? member->GetFeatureEnum() : feature));
        }
        return tree;
    }

    bool IsList() const { return syntax == AVTE_LISTOFVALUES; }

    // Each gives null for what is missing.

    const PlainTree* Member(tagFeatureEnum member) const {
        const auto found = std::ranges::find(children, member, &PlainTree::feature);
        return found != children.end() ? &*found : nullptr;
    }
    const PlainTree* Item(std::uint32_t index) const { return index < children.size() ? &children[index] : nullptr; }
    const PlainTree* Find(const SettingIdentifier& path) const {
        const PlainTree* node = this;
        for (const SettingPathElement& element : path.GetElements()) {
            node = node != nullptr ? node->Member(element.feature) : nullptr;
            node = node != nullptr && element.HasItem() ? node->Item(element.GetItemIndex()) : node;
        }
        return node;
    }

    /// Creates what is missing on the way. An item may be at most one beyond the last of its list.
    PlainTree& Reach(const SettingIdentifier& path) {
        PlainTree* node = this;
        for (const SettingPathElement& element : path.GetElements()) {
            const FeatureId id(element.feature);
            node = &node->FoundOrAdded(node->Member(element.feature), element.feature, id.GetUniqueSyntax());
            if (element.HasItem()) {
                node = &node->FoundOrAdded(node->Item(element.GetItemIndex()), element.feature, id.GetSyntax());
            }
        }
        return *node;
    }
    PlainTree& FoundOrAdded(const PlainTree* found, tagFeatureEnum child, AttributeValueEnum childSyntax) {
        return found != nullptr ? const_cast<PlainTree&>(*found) : children.emplace_back(PlainTree{child, childSyntax});
    }

    /// "{copies=2 pages-per-subset=[7 ?8]}", where "?" marks what is not specified.
    std::string Show() const {
        const std::string mark = isSpecified ? "" : "?";
        if (syntax == AVTE_INTEGER) {
            return mark + std::to_string(number);
        }
        std::string text;
        for (const PlainTree& child : children) {
            text += text.empty() ? "" : " ";
            text += (IsList() ? "" : FeatureId(child.feature).GetUniqueName().ToUtf8() + "=") + child.Show();
        }
        return IsList() ? mark + "[" + text + "]" : mark + "{" + text + "}";
    }
    friend void PrintTo(const PlainTree& tree, std::ostream* stream) { *stream << tree.Show(); }

    bool operator==(const PlainTree&) const = default;

    /// For an item, that of its list.
    tagFeatureEnum feature = FEAT_JOB;
    AttributeValueEnum syntax = AVTE_LISTOFATTRIBUTES;
    bool isSpecified = true;
    std::int32_t number = 0;
    std::vector<PlainTree> children = {};
};

}  // namespace orvane
