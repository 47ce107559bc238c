/*
 * Reads a file whole and writes it by replacement, so that a failed write leaves the old contents
 * in place. Replacement creates a temporary file in the target's folder, Commit fills it and
 * renames it over the target, and the destructor removes it if that did not succeed. Failures
 * travel as std::system_error up to the public methods, which rethrow them with the action and the
 * path.
 */
#include "orvane/Platform/SimpleFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "Platform/NativePath.h"
#include "Platform/Throw.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkSize = 16 * 1024;

struct CloseFile {
    void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

#ifdef _WIN32

File OpenForReading(const fs::path& path) {
    return File(_wfopen(path.c_str(), L"rbN"));
}

File CreateUnlessPresent(const fs::path& path) {
    const int descriptor =
        _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    return File(descriptor >= 0 ? _fdopen(descriptor, "wb") : nullptr);
}

bool FlushToDisk(std::FILE* file) {
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}

#else

File OpenForReading(const fs::path& path) {
    return File(std::fopen(path.c_str(), "rbe"));
}

File CreateUnlessPresent(const fs::path& path) {
    // The "x" makes an existing file an error, which the search for a free name relies on; the "e"
    // keeps the descriptor from programs started later.
    return File(std::fopen(path.c_str(), "wbxe"));
}

bool FlushToDisk(std::FILE* file) {
    // The first call hands the C library's buffer to the system, the second sends it to the disk;
    // fsync alone would miss the buffered bytes.
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}

#endif

// Reads errno, so it must directly follow the call it judges.
void Require(bool succeeded) {
    if (!succeeded) {
        throw std::system_error(errno, std::generic_category());
    }
}

/// A new file beside a target, which either takes the target's place or disappears.
class Replacement {
public:
    explicit Replacement(fs::path target) : m_target(std::move(target)) {
        static std::atomic<std::uint32_t> nextNumber = 0;
        do {
            m_path = m_target.parent_path() / (".orvane-" + std::to_string(nextNumber++) + ".tmp");
            m_file = CreateUnlessPresent(m_path);
        } while (m_file == nullptr && errno == EEXIST);
        Require(m_file != nullptr);
    }

    ~Replacement() {
        // Closed first, because Windows does not delete a file that is open this way.
        m_file.reset();
        if (!m_committed) {
            std::error_code ignored;
            fs::remove(m_path, ignored);
        }
    }

    void Commit(const ByteBuffer& contents) {
        // Comes before the first byte, so private contents are not written under wider
        // permissions.
        CopyPermissions();
        // An empty buffer skips fwrite, which returns 0 for a size of zero and would look like a
        // failure.
        Require(contents.empty() || std::fwrite(contents.data(), contents.size(), 1, m_file.get()) == 1);
        // Flushed before the rename, lest a crash leave the target's name on incomplete data.
        Require(FlushToDisk(m_file.get()));
        m_file.reset();
        fs::rename(m_path, m_target);
        m_committed = true;
    }

private:
    /// A ticket may hold a password, so a file that was private stays so. Windows takes the rights from the folder.
    void CopyPermissions() const {
#ifndef _WIN32
        std::error_code ignored;
        if (const fs::file_status old = fs::status(m_target, ignored); fs::is_regular_file(old)) {
            fs::permissions(m_path, old.permissions(), ignored);
        }
#endif
    }

    fs::path m_target;
    fs::path m_path;
    File m_file;
    bool m_committed = false;
};

ByteBuffer ReadAll(const fs::path& path) {
    const File file = OpenForReading(path);
    Require(file != nullptr);
    ByteBuffer contents;
    std::array<char, kChunkSize> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        contents.Append({chunk.data(), count});
    }
    // A count of zero ends the loop at the end of the file and on an error alike; this tells them
    // apart.
    Require(std::ferror(file.get()) == 0);
    return contents;
}

std::string Explain(const char* action, const CXString& path, const std::system_error& failure) {
    return std::string("Cannot ") + action + " the file '" + path.ToUtf8() + "': " + failure.code().message();
}

}  // namespace

bool SimpleFile::FileExists() const {
    std::error_code ignored;
    return fs::is_regular_file(ToNativePath(m_path), ignored);
}

ByteBuffer SimpleFile::ReadTheFile() const {
    try {
        return ReadAll(ToNativePath(m_path));
    } catch (const std::system_error& failure) {
        Throw<CPExceptionOSApiError>(Explain("read", m_path, failure));
    }
}

void SimpleFile::WriteTheFile(const ByteBuffer& contents) const {
    try {
        // The temporary object dies at the end of this statement, so its clean-up is done before a
        // handler runs.
        Replacement(ToNativePath(m_path)).Commit(contents);
    } catch (const std::system_error& failure) {
        Throw<CPExceptionOSApiError>(Explain("write", m_path, failure));
    }
}

}  // namespace orvane
