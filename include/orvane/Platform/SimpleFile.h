#pragma once

#include <utility>

#include "orvane/Platform/ByteBuffer.h"
#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// A file that is read and written whole, byte for byte. Every failure raises `CPExceptionOSApiError`.
class ORVANE_API SimpleFile {
public:
    explicit SimpleFile(CXString path) noexcept : m_path(std::move(path)) {}

    /// False for a folder.
    bool FileExists() const;
    ByteBuffer ReadTheFile() const;
    /// Writes a temporary file beside this one and renames it, so a failure leaves the old contents as they were.
    void WriteTheFile(const ByteBuffer& contents) const;

private:
    CXString m_path;
};

}  // namespace orvane
