/*
 * Copies and assigns a constraint definition while one allocation after another fails. A copy that
 * throws must not use up a definition number, and an assignment that throws must leave its target
 * unchanged, which is judged by the text that Describe makes of it.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkIIDefinition.h"

namespace orvane {
namespace {

/// A definition with a record and a location of its own.
ConstraintMkIIDefinition Defined(const wchar_t* stack, const wchar_t* location) {
    ConstraintMkIIDefinition definition;
    definition.SetConstraintMetaData(MakeShared<ConstraintMetaData>(CXString(stack)));
    definition.SetDebugOriginLocationString(CXString(location));
    return definition;
}

/// The record, the location and whose options the definition holds.
std::string Describe(const ConstraintMkIIDefinition& definition, const ConstraintMkIIDefinition& source) {
    // The record is null in a definition that was given none. Options are compared by address, so
    // "the source's options" means one shared object and not two equal ones.
    const OrvSharedPtr<ConstraintMetaData>& record = definition.GetConstraintMetaData();
    return (record ? record->GetConstraintStackString().ToUtf8() : std::string("no record")) + ", " +
           definition.GetDebugOriginLocationString().ToUtf8() + ", " +
           (&definition.GetConstraintOptions() == &source.GetConstraintOptions() ? "the source's options"
                                                                                 : "its own options");
}

TEST(DefinitionCopy, AFailedCopyTakesNoNumber) {
    const ConstraintMkIIDefinition source = Defined(L"added here", L"in the source");
    FailEachAllocation([&](std::uint64_t allocation) {
        // Read afresh each round, since a copy that succeeds may move the number on. Reading must
        // not itself take a number, or the comparison below would fail after every failed copy.
        const std::uint32_t next = ConstraintMkIIDefinition::GetNextConstraintDefinitionId();
        const FailingAllocation failing(allocation);
        const std::string got = Caught([&] { const ConstraintMkIIDefinition copy(source); });
        EXPECT_TRUE(got.empty() || ConstraintMkIIDefinition::GetNextConstraintDefinitionId() == next) << got;
        return failing.HasFailed();
    });
}

TEST(DefinitionCopy, AFailedAssignmentLeavesTheDefinitionAsItWas) {
    const ConstraintMkIIDefinition source = Defined(L"added there", L"in the source");
    FailEachAllocation([&](std::uint64_t allocation) {
        ConstraintMkIIDefinition definition;
        // With a location of its own and no record, the target differs from the source in all
        // three parts of the description, so an assignment that stopped halfway shows.
        definition.SetDebugOriginLocationString(CXString(L"in the definition"));
        std::string got;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { definition = source; });
            hasFailed = failing.HasFailed();
        }
        // Once the failure has struck, the assignment must have thrown; an absorbed failure is not
        // accepted here. Assigning again with memory back lets the last check hold in every round,
        // failed or not.
        if (hasFailed) {
            EXPECT_EQ(got, "std::bad_alloc");
            EXPECT_EQ(Describe(definition, source), "no record, in the definition, its own options");
            definition = source;
        }
        EXPECT_EQ(Describe(definition, source), "added there, in the source, the source's options");
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
