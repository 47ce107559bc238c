/*
 * Imports one document of eighty relationships over and over with a different allocation failing
 * each time, then checks the texts of whatever definitions were added. A second import with memory
 * back must add them all. The expected texts are built beside the document and matched by
 * position.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConstraintEngine/XmlConstraintFakes.h"
#include "Testing/FailingAllocation.h"

namespace orvane::testing_xml {
namespace {

class ConstraintImport : public XmlConstraintFixture {};

TEST_F(ConstraintImport, AFailedAllocationLeavesEveryDefinitionAddedSoFarWithItsOwnTexts) {
    // Enough relationships that their packed texts fill more than one block of the store, some of them with blanks
    // at the ends of their lines.
    constexpr int kRelationships = 80;
    std::vector<std::string> relationships;
    std::string all;
    for (int index = 0; index < kRelationships; ++index) {
        const std::string opening =
            "<inter-attribute-relationship relationship-type=\"restriction\" id=\"" + std::to_string(index) + "\">";
        const std::string rest =
            "\n    <if><attribute attribute-name=\"sides\"/><operation test-value=\"equal-to\">"
            "<value syntax=\"keyword\">two-sided-long-edge</value></operation></if>\n"
            "    <then><attribute attribute-name=\"copies\"/><operation test-value=\"less-than\">"
            "<value syntax=\"integer\">10</value></operation></then>\n"
            "</inter-attribute-relationship>";
        // The scan keeps no white space at the ends of lines.
        relationships.push_back(opening + rest);
        // Indexes 0, 3, 6 and so on get two blanks between the opening tag and the line break. The
        // text pushed above has none, so these match only if the import drops the blanks.
        all += opening + (index % 3 == 0 ? "  " : "") + rest + "\n";
    }
    const std::string document = Document(all);
    // Checks only as many definitions as were added, so an import that failed before the first one
    // passes. The colon keeps position 1 from accepting "restriction 12:".
    const auto checkAdded = [&] {
        for (std::size_t position = 0; position < Added().size(); ++position) {
            EXPECT_EQ(Added()[position]->GetXmlDebugOutputString().ToUtf8(), relationships[position]) << position;
            EXPECT_TRUE(Added()[position]->GetDebugOriginMacroString().ToUtf8().starts_with(
                "restriction " + std::to_string(position) + ":"))
                << position;
        }
    };
    FailEachAllocation([&](std::uint64_t allocation) {
        Integrator().added.clear();
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            const std::string got = Caught([&] { Import(document); });
            EXPECT_TRUE(got.empty() || got == "std::bad_alloc") << got;
            hasFailed = failing.HasFailed();
        }
        checkAdded();
        // Without this, definitions kept from the failed import would push the count past eighty
        // and shift the positions.
        Integrator().added.clear();
        EXPECT_TRUE(Import(document));
        EXPECT_EQ(Added().size(), static_cast<std::size_t>(kRelationships));
        checkAdded();
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane::testing_xml
