/*
 * Checks that values provided by the host can be read like registry values, and on Windows that
 * real ones are read too.
 */
#include "orvane/Platform/RegistryKey.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using enum RegistryKey::Hive;

constexpr std::uint32_t kDefault = 99;

TEST(RegistryKey, ReadsWhatTheHostProvidesUntilItIsTakenOut) {
    const CXString subKey = L"Software\\OrvaneRegistryTest";
    RegistryKey::Provide(kLocalMachine, subKey, L"Level", 1);
    // The later value replaces the first. Being 0, it also shows that a stored zero is not
    // mistaken for an absent value.
    RegistryKey::Provide(kLocalMachine, subKey, L"Level", 0);

    RegistryKey key(kLocalMachine);
    // Before a subkey is opened, a read gives the default.
    EXPECT_EQ(key.GetLongValue(L"Level", kDefault), kDefault);
    // Key and value names are matched without regard to case.
    EXPECT_TRUE(key.OpenRegistryKey(L"SOFTWARE\\orvaneregistrytest"));
    EXPECT_EQ(key.GetLongValue(L"level", kDefault), 0U);
    EXPECT_EQ(key.GetLongValue(L"Other", kDefault), kDefault);
    EXPECT_FALSE(RegistryKey(kCurrentUser).OpenRegistryKey(subKey));

    RegistryKey::Provide(kLocalMachine, subKey, L"Level", std::nullopt);
    // The open key notices the removal, and a subkey left without values can no longer be opened.
    EXPECT_EQ(key.GetLongValue(L"Level", kDefault), kDefault);
    EXPECT_FALSE(key.OpenRegistryKey(subKey));
}

#ifdef _WIN32
TEST(RegistryKey, ReadsNumbersFromTheRealRegistry) {
    RegistryKey key(kLocalMachine);
    ASSERT_TRUE(key.OpenRegistryKey(L"Hardware\\Description\\System\\CentralProcessor\\0"));
    EXPECT_NE(key.GetLongValue(L"~MHz", kDefault), kDefault);
    // This value is text, so a numeric read falls back to the default.
    EXPECT_EQ(key.GetLongValue(L"Identifier", kDefault), kDefault);
}
#endif

}  // namespace
}  // namespace orvane
