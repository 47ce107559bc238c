#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/Platform/CXString.h"
#include "orvane/Platform/Export.h"

namespace orvane {

/// A run of bytes. Buffers sort by their bytes as unsigned numbers, a proper prefix first.
class ORVANE_API ByteBuffer {
public:
    using const_iterator = std::vector<std::uint8_t>::const_iterator;

    ByteBuffer() = default;
    ByteBuffer(std::initializer_list<std::uint8_t> bytes) : m_bytes(bytes) {}
    ByteBuffer(const std::uint8_t* bytes, std::size_t count) : m_bytes(bytes, bytes + count) {}
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) noexcept : m_bytes(std::move(bytes)) {}
    explicit ByteBuffer(std::string_view bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    const std::uint8_t* data() const noexcept { return m_bytes.data(); }
    std::size_t size() const noexcept { return m_bytes.size(); }
    bool empty() const noexcept { return m_bytes.empty(); }
    const_iterator begin() const noexcept { return m_bytes.begin(); }
    const_iterator end() const noexcept { return m_bytes.end(); }
    /// The same bytes as characters, valid until the buffer changes.
    std::string_view View() const noexcept { return {reinterpret_cast<const char*>(data()), size()}; }

    /// The bytes must not be this buffer's own.
    void Append(std::string_view bytes);
    void Clear() noexcept { m_bytes.clear(); }

    /// Two upper-case hexadecimal digits for each byte.
    CXString ConvertByteBufferToHexBinaryString() const;
    /// Replaces the bytes by those that the digits spell, in either case, passing over white space. Any other
    /// character, or an odd number of digits, gives false and leaves the buffer as it was.
    bool ConvertHexBinaryStringToByteBuffer(const CXString& digits);

    /// The text's UTF-8 bytes, without a byte-order mark and without a terminator.
    static ByteBuffer createByteBufferWithUtf8EncodedStringData(const CXString& text);
    CXString getAsCXStringFromUtf8Buffer() const { return CXString(View()); }

    friend auto operator<=>(const ByteBuffer&, const ByteBuffer&) = default;

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace orvane
