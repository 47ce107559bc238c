/*
 * Holds raw bytes and converts them to and from hexadecimal text, and from wide text by way of
 * UTF-8.
 */
#include "orvane/Platform/ByteBuffer.h"

#include <charconv>
#include <string>

#include "Platform/AsciiText.h"

namespace orvane {
namespace {

constexpr std::wstring_view kHexDigits = L"0123456789ABCDEF";
constexpr int kHexBase = 16;
constexpr std::size_t kDigitsPerByte = 2;

}  // namespace

void ByteBuffer::Append(std::string_view bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

CXString ByteBuffer::ConvertByteBufferToHexBinaryString() const {
    std::wstring digits;
    digits.reserve(size() * kDigitsPerByte);
    for (const std::size_t byte : m_bytes) {
        // The byte 0xAF is 175: 175 / 16 = 10 gives A, and 175 % 16 = 15 gives F.
        digits += kHexDigits[byte / kHexBase];
        digits += kHexDigits[byte % kHexBase];
    }
    return digits;
}

bool ByteBuffer::ConvertHexBinaryStringToByteBuffer(const CXString& digits) {
    std::string text = digits.ToUtf8();
    std::erase_if(text, IsAsciiWhiteSpace);
    if (text.size() % kDigitsPerByte != 0) {
        return false;
    }
    std::vector<std::uint8_t> bytes(text.size() / kDigitsPerByte);
    const char* pair = text.data();
    for (std::uint8_t& byte : bytes) {
        const char* const next = pair + kDigitsPerByte;
        // Both characters must be consumed: "4G" stops after the 4 and is refused. Lower-case
        // digits are accepted, a sign is not.
        if (std::from_chars(pair, next, byte, kHexBase).ptr != next) {
            return false;
        }
        pair = next;
    }
    // Replaced only once all pairs are converted, so a failure leaves the old content. Empty text
    // succeeds and empties the buffer.
    m_bytes = std::move(bytes);
    return true;
}

ByteBuffer ByteBuffer::createByteBufferWithUtf8EncodedStringData(const CXString& text) {
    return ByteBuffer(text.ToUtf8());
}

}  // namespace orvane
