/*
 * Checks whole-file reading and writing inside a temporary folder made for each test. Contents
 * must come back byte for byte, failures must raise an exception that names the file, and a write
 * must leave no other file in the folder, whether it succeeds or fails.
 */
#include "orvane/Platform/SimpleFile.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "Testing/TemporaryFolder.h"
#include "orvane/Platform/CPException.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SimpleFiles : public testing::Test {
protected:
    // The order of a directory listing is unspecified, so comparing the result with a sequence is
    // sound only for a single name.
    std::vector<fs::path> Names() const {
        std::vector<fs::path> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_folder.NativePath())) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    // Declared before the file, because members are initialised in this order and the file's path
    // comes from the folder.
    TemporaryFolder m_folder;
    const SimpleFile m_file{m_folder.PathOf(L"ticket.xml")};
};

TEST_F(SimpleFiles, WritingReplacesTheWholeFileByteForByte) {
    EXPECT_FALSE(m_file.FileExists());
    // The contents shrink from 100,000 bytes to none, so remains of a longer predecessor would
    // show. Carriage returns, 0x1A and null are bytes that text mode could alter or stop at.
    for (const ByteBuffer& contents :
         {ByteBuffer(std::string(100'000, 'x')), ByteBuffer{'\r', '\n', '\n', 0x1A, 0, 0xFF}, ByteBuffer()}) {
        m_file.WriteTheFile(contents);
        EXPECT_TRUE(m_file.FileExists());
        EXPECT_EQ(m_file.ReadTheFile(), contents);
    }
    EXPECT_THAT(Names(), ElementsAre("ticket.xml"));
}

TEST_F(SimpleFiles, ANameMayHoldAnyLetter) {
    // The wide name must reach the disk as the same letters that the UTF-8 path below spells.
    SimpleFile(m_folder.PathOf(L"\u00E9\u7D19.xml")).WriteTheFile({1});
    EXPECT_TRUE(fs::exists(m_folder.NativePath() / u8"\u00E9\u7D19.xml"));
}

TEST_F(SimpleFiles, AFailureRaisesAndNamesTheFile) {
    EXPECT_THAT([&] { m_file.ReadTheFile(); }, ThrowsMessage<CPExceptionOSApiError>(HasSubstr("ticket.xml")));
    // The parent folder does not exist, and writing does not create it.
    EXPECT_THAT([&] { SimpleFile(m_folder.PathOf(L"absent/new.xml")).WriteTheFile({1}); },
                ThrowsMessage<CPExceptionOSApiError>(HasSubstr("new.xml")));
}

TEST_F(SimpleFiles, AFolderIsNoFileAndAFailedWriteLeavesNothingBehind) {
    // A folder occupying the target's name makes both reading and writing fail. The listing
    // afterwards must hold that folder alone, with no half-written file beside it.
    fs::create_directory(m_folder.NativePath() / "ticket.xml");
    EXPECT_FALSE(m_file.FileExists());
    EXPECT_THROW(m_file.ReadTheFile(), CPExceptionOSApiError);
    EXPECT_THROW(m_file.WriteTheFile({1}), CPExceptionOSApiError);
    EXPECT_THAT(Names(), ElementsAre("ticket.xml"));
}

TEST_F(SimpleFiles, ThreadsWritingInOneFolderKeepToTheirOwnFiles) {
    // Each thread writes its own name as the contents, so any mixing of the two files, for
    // instance through a shared intermediate name, would show up on reading.
    const auto writeAndRead = [this](const std::string& name) {
        const SimpleFile file(m_folder.PathOf(name));
        for (int round = 0; round < 5; ++round) {
            file.WriteTheFile(ByteBuffer(name));
            EXPECT_EQ(file.ReadTheFile().View(), name);
        }
    };
    std::thread other(writeAndRead, "first");
    // Runs on this thread while the other one is writing; the join comes before the lambda and the
    // folder go away.
    writeAndRead("second");
    other.join();
}

#ifndef _WIN32
TEST_F(SimpleFiles, APrivateFileStaysPrivate) {
    const fs::path path = m_folder.NativePath() / "ticket.xml";
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    m_file.WriteTheFile({1});
    fs::permissions(path, ownerOnly);
    // Rewriting must keep the permissions set after the first write, not return to those a new
    // file would get.
    m_file.WriteTheFile({2});
    EXPECT_EQ(fs::status(path).permissions(), ownerOnly);
}
#endif

}  // namespace
}  // namespace orvane
