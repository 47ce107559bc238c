#include "orvane/Platform/Xml/XmlCompactTree.h"

#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include "Testing/XmlReading.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"

namespace orvane {
namespace {

// A byte-order mark takes the text the long way, so that the tree holds copies of its texts, which a self-move must
// keep.
TEST(CompactTree, ATreeMovedOntoItselfStillReadsItsTexts) {
    const CPString kept(std::string(testing_xml::kUtf8ByteOrderMark) +
                        "<a x='a value longer than a short string'>a text longer than a short string</a>");
    XmlCompactTree tree = OrvaneXmlParser::parseCompact(kept);
    XmlCompactTree& same = tree;
    tree = std::move(same);
    ASSERT_NE(tree.GetRoot(), nullptr);
    std::string joined;
    EXPECT_EQ(tree.GetRoot()->GetAttribute("x"), "a value longer than a short string");
    EXPECT_EQ(tree.GetRoot()->GetTextView(joined), "a text longer than a short string");
}

// A node's attributes and links lie in its tree beside it, so a node is read only in place.
static_assert(!std::is_copy_constructible_v<XmlCompactNode> && !std::is_move_constructible_v<XmlCompactNode>);
static_assert(!std::is_copy_assignable_v<XmlCompactNode> && !std::is_move_assignable_v<XmlCompactNode>);
// A tree is moved onto another without a failure, so that a container of trees may move them.
static_assert(std::is_nothrow_move_assignable_v<XmlCompactTree>);

}  // namespace
}  // namespace orvane
