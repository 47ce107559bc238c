/*
 * Adds a second tray to a dictionary that already has two indexes, failing one allocation of the
 * addition at a time. After a failure the entry count and both indexes must show only the first
 * tray, and the same definition must then succeed.
 */
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Testing/FailingAllocation.h"
#include "Testing/Trays.h"
#include "orvane/Dictionaries/Dictionary.h"
#include "orvane/Dictionaries/DictionaryIndex.h"

namespace orvane {
namespace {

/// A dictionary of trays, defined at run time, found by number and by name.
class Trays {
public:
    // The members are initialised before this body runs, so both indexes are attached when the
    // first tray is added.
    Trays() { Define({1, L"upper"}); }

    void Define(const Tray& tray) { m_trays.AddEntry(std::make_unique<Tray>(tray)); }

    // Each look-up prints the other key, so tray 2 reads "envelope feeder by number, 2 by name"
    // only if both indexes lead to the right entry.
    std::string Describe(std::int32_t number, const wchar_t* name) const {
        const Tray* byNumber = m_byNumber.Find(number);
        const Tray* byName = m_byName.Find(name);
        return std::to_string(m_trays.GetAllEntries().size()) + " trays, " +
               (byNumber != nullptr ? byNumber->name.ToUtf8() : "none") + " by number, " +
               (byName != nullptr ? std::to_string(byName->number) : "none") + " by name";
    }

private:
    // Must stay declared before the references, whose initialisers call AddIndex on it.
    Dictionary<Tray> m_trays;
    TrayNumberIndex& m_byNumber = m_trays.AddIndex<TrayNumberIndex>();
    TrayNameIndex& m_byName = m_trays.AddIndex<TrayNameIndex>();
};

TEST(RunTimeDefinition, AnEntryThatCannotBeFiledIsInNoIndexAndCanBeDefinedAgain) {
    FailEachAllocation([](std::uint64_t allocation) {
        Trays trays;
        std::string got;
        bool hasFailed = false;
        {
            const FailingAllocation failing(allocation);
            got = Caught([&] { trays.Define({2, L"envelope feeder"}); });
            hasFailed = failing.HasFailed();
        }
        if (hasFailed) {
            EXPECT_EQ(got, "std::bad_alloc");
            EXPECT_EQ(trays.Describe(2, L"envelope feeder"), "1 trays, none by number, none by name");
            // A remnant of the failed attempt would make the count below differ from 2.
            trays.Define({2, L"envelope feeder"});
        }
        EXPECT_EQ(trays.Describe(2, L"envelope feeder"), "2 trays, envelope feeder by number, 2 by name");
        return hasFailed;
    });
}

}  // namespace
}  // namespace orvane
