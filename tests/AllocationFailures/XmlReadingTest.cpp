#include "Testing/XmlReading.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"

namespace orvane {
namespace {

using testing_xml::kRefused;
using testing_xml::ReadCompact;

TEST(XmlReading, AFailedAllocationWhileReadingACompactTreeReachesTheCaller) {
    // The first is read by the plain reader, the second, with a reference, the long way and then copied.
    for (const char* text : {"<a x=\"1\"><b>t</b><c/></a>", "<a x=\"1\"><b>t&amp;u</b><c/></a>"}) {
        const CPString document(text);
        FailEachAllocation([&](std::uint64_t allocation) {
            const FailingAllocation failing(allocation);
            const std::string got = Caught([&] {
                const XmlCompactTree tree = OrvaneXmlParser::parseCompact(document);
                EXPECT_NE(tree.GetRoot(), nullptr);
            });
            EXPECT_TRUE(got.empty() || got == "std::bad_alloc") << got;
            return failing.HasFailed();
        });
    }
}

TEST(XmlReading, ATreeWhoseAttributesMoveWhileItGrowsIsWholeOrNotMadeAtAll) {
    // Enough elements with attributes that the tree's slots grow, and move, while the tree is read.
    constexpr int kElements = 40;
    std::string text = "<a>";
    for (int index = 0; index < kElements; ++index) {
        text += "<b x='" + std::to_string(index) + "' y='i'>t</b>";
    }
    text += "</a>";
    const std::string whole = ReadCompact(text);
    ASSERT_EQ(whole.find(kRefused), std::string::npos) << whole;
    FailEachAllocation([&](std::uint64_t allocation) {
        const FailingAllocation failing(allocation);
        std::string got;
        const std::string failure = Caught([&] { got = ReadCompact(text); });
        if (failure.empty()) {
            EXPECT_EQ(got, whole);
        } else {
            EXPECT_EQ(failure, "std::bad_alloc");
        }
        return failing.HasFailed();
    });
}

}  // namespace
}  // namespace orvane
