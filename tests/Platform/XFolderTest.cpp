/*
 * Checks how paths are joined and how folders are made, the latter on disk below a
 * TemporaryFolder.
 */
#include "orvane/Platform/XFolder.h"

#include <gtest/gtest.h>

#include "Testing/TemporaryFolder.h"
#include "orvane/Platform/SimpleFile.h"

namespace orvane {
namespace {

TEST(XFolder, PathsJoinWithOneSeparator) {
#ifdef _WIN32
    EXPECT_EQ(XFolder::XPathCombine(L"C:\\Data", L"Debug"), L"C:\\Data\\Debug");
    // A separator that already ends the first part is not doubled.
    EXPECT_EQ(XFolder::XPathCombine(L"C:\\", L"Debug"), L"C:\\Debug");
#else
    EXPECT_EQ(XFolder::XPathCombine(L"/data", L"Debug"), L"/data/Debug");
#endif
    EXPECT_EQ(XFolder::XPathCombine(L"data/", L"Debug"), L"data/Debug");
    EXPECT_EQ(XFolder::XPathCombine(L"", L"Debug"), L"Debug");
}

TEST(XFolder, AFolderIsMadeWithItsAncestors) {
    const TemporaryFolder root;
    const CXString folder = root.PathOf(L"a/b/c");
    EXPECT_FALSE(XFolder::DoesFolderExist(folder));
    EXPECT_TRUE(XFolder::CreateFolderAndItsAncestors(folder));
    EXPECT_TRUE(XFolder::DoesFolderExist(folder));
    // Making a folder that exists succeeds as well, so callers need not ask first.
    EXPECT_TRUE(XFolder::CreateFolderAndItsAncestors(folder));
}

TEST(XFolder, AFileInTheWayIsAnAnswerOfFalse) {
    const TemporaryFolder root;
    // The file takes the name that the folder a would need, so a/b cannot be made below it.
    SimpleFile(root.PathOf(L"a")).WriteTheFile({});
    EXPECT_FALSE(XFolder::DoesFolderExist(root.PathOf(L"a")));
    EXPECT_FALSE(XFolder::CreateFolderAndItsAncestors(root.PathOf(L"a/b")));
}

}  // namespace
}  // namespace orvane
