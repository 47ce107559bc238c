#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "orvane/Platform/CPString.h"
#include "orvane/Platform/Xml/OrvaneXmlParser.h"
#include "orvane/Platform/Xml/XmlCompactTree.h"

namespace orvane {
namespace {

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

}  // namespace
}  // namespace orvane
