/*
 * Gives a test a randomly named folder under the system's temporary directory for as long as the
 * object lives.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/XFolder.h"

namespace orvane {

/// An empty folder of a test's own, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        // create_directory returns false when the folder already exists, so a name in use is drawn
        // again.
        do {
            m_path = std::filesystem::temp_directory_path() / ("orvane-test-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_path));
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path& NativePath() const { return m_path; }
    CXString Path() const { return m_path.native(); }
    CXString PathOf(const CXString& name) const { return XFolder::XPathCombine(Path(), name); }

private:
    std::filesystem::path m_path;
};

}  // namespace orvane
