/*
 * Exercises the generic dictionary with trays that are filed by number, by level and, in some
 * tests, by name. The dictionary owns the entries, and its indexes lead to the same objects, so
 * tests compare addresses as well as values. Number and name admit one entry per key, whereas a
 * level may hold several in filing order. The failure tests check that a refused insertion, index
 * or refiling leaves the earlier state in place.
 */
#include "orvane/Dictionaries/Dictionary.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Testing/Trays.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

using ::testing::StrEq;
using ::testing::ThrowsMessage;

class DictionaryOfTrays : public ::testing::Test {
protected:
    // The tray is copied to the heap and handed over, so the returned reference is to the stored
    // object and not to the argument.
    Tray& Add(const Tray& tray) { return m_trays.AddEntry(std::make_unique<Tray>(tray)); }

    std::string NamesOnLevel(std::int32_t level) const {
        std::string names;
        for (const Tray* tray : m_byLevel.Find(level)) {
            names += (names.empty() ? "" : " ") + tray->name.ToUtf8();
        }
        return names;
    }

    // The dictionary must be declared before the two references, because their initializers call
    // AddIndex on it and members are initialized in order of declaration.
    Dictionary<Tray> m_trays;
    TrayNumberIndex& m_byNumber = m_trays.AddIndex<TrayNumberIndex>();
    TrayLevelIndex& m_byLevel = m_trays.AddIndex<TrayLevelIndex>();
};

TEST_F(DictionaryOfTrays, AnyNumberIsAKeyAndItsNeighbourIsNot) {
    using Limits = std::numeric_limits<std::int32_t>;
    // No number in the list is one more than an earlier one, so the neighbour is absent at each
    // step. The largest is max - 1, because adding one to max would overflow.
    for (const std::int32_t number : {0, 64, 65534, 65536, -2, Limits::max() - 1, Limits::min()}) {
        EXPECT_FALSE(m_byNumber.Contains(number)) << number;
        const Tray& tray = Add({number, L"tray", 1});
        EXPECT_EQ(m_byNumber.Find(number), &tray) << number;
        EXPECT_FALSE(m_byNumber.Contains(number + 1)) << number;
    }
}

TEST_F(DictionaryOfTrays, ALateIndexHoldsEarlierAndLaterEntriesAndMindsCase) {
    Add({1, L"top", 1});
    // Adding the index files the entries that are already present; tray 2 then reaches it through
    // the ordinary insertion.
    const TrayNameIndex& byName = m_trays.AddIndex<TrayNameIndex>();
    Add({2, L"Top", 1});

    EXPECT_EQ(byName.GetEntryRef(L"top").number, 1);
    EXPECT_EQ(byName.GetEntryRef(L"Top").number, 2);
    EXPECT_EQ(byName.Find(L"TOP"), nullptr);
}

TEST_F(DictionaryOfTrays, AnAbsentKeyIsNamedInTheFailure) {
    Add({1, L"top", 1});
    EXPECT_THAT([&] { m_byNumber.GetEntryRef(-7); }, ThrowsMessage<CPExceptionUnknownKeyRequest>(
                                                         StrEq("Could not find the requested entry with key=-7\r\n")));
    EXPECT_THROW(m_byLevel.GetEntryRefs(2), CPExceptionUnknownKeyRequest);
}

TEST_F(DictionaryOfTrays, AnEntryThatThePrimaryIndexRefusesIsDestroyed) {
    Add({1, L"top", 1});
    // The tray holds a share of the witness. A count of one afterwards proves that both the
    // temporary tray and its heap copy are gone.
    const auto witness = std::make_shared<int>();

    const auto addTwin = [&] { Add({1, L"twin", 1, witness}); };
    EXPECT_THAT(addTwin, ThrowsMessage<CPExceptionDuplicateDictionaryIndexEntry>(
                             StrEq("An entry already exists in this index with the key=1! Insertion failed!\r\n")));

    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_EQ(m_byNumber.GetEntryRef(1).name, L"top");
    EXPECT_EQ(NamesOnLevel(1), "top");
}

TEST_F(DictionaryOfTrays, AnIndexThatRefusesThePresentEntriesIsNotKept) {
    Add({1, L"top", 1});
    Add({2, L"top", 1});
    EXPECT_THROW(m_trays.AddIndex<TrayNameIndex>(), CPExceptionDuplicateDictionaryIndexEntry);
    // A third tray named top would be refused if the failed name index were still attached.
    EXPECT_NO_THROW(Add({3, L"top", 1}));
}

TEST_F(DictionaryOfTrays, ARefiledEntryComesLastUnderItsNewKeys) {
    Tray& top = Add({1, L"top", 1});
    Add({2, L"middle", 1});
    Tray& side = Add({3, L"side", 2});

    // Refiling under unchanged keys still moves the entry to the end: level 1 goes from "top
    // middle" to "middle top", and side then joins as bypass.
    m_trays.Refile(top, top);
    m_trays.Refile(side, {4, L"bypass", 1});

    EXPECT_EQ(NamesOnLevel(1), "middle top bypass");
    EXPECT_FALSE(m_byLevel.Contains(2));
    EXPECT_FALSE(m_byNumber.Contains(3));
    EXPECT_EQ(m_byNumber.Find(4), &side);
}

TEST_F(DictionaryOfTrays, RefilingUnderATakenKeyChangesNothing) {
    Tray& top = Add({1, L"top", 1});
    Add({2, L"middle", 1});

    // The new number 2 belongs to middle. The level must not change either, and top even keeps its
    // place in front.
    EXPECT_THROW(m_trays.Refile(top, {2, L"side", 2}), CPExceptionDuplicateDictionaryIndexEntry);

    EXPECT_EQ(m_byNumber.Find(1), &top);
    EXPECT_EQ(NamesOnLevel(1), "top middle");
}

}  // namespace
}  // namespace orvane
