#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "ConstraintEngine/Rules/OriginPacking.h"
#include "ConstraintEngine/Rules/OriginStore.h"
#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/Platform/CPException.h"
#include "orvane/Support/Failure.h"

namespace orvane {

namespace {

using Origin = ConstraintMkII::Origin;
using namespace origin_packing;

/// An origin with its control block; its texts follow it in the same allocation.
using OriginBlock = SharedPtrObjectBlock<Origin>;
constexpr std::size_t kOriginTextsOffset = offsetof(OriginBlock, storage) + sizeof(Origin);
/// The origin keeps the sizes of its texts in 32 bits.
constexpr std::uint32_t kMostTextBytes = std::numeric_limits<std::uint32_t>::max();

/// The blocks of a store start small, for the few rules of a typical printer, and grow with the document up to a size
/// at which the room left in the last block is a small part of what a document of a few hundred rules keeps.
constexpr std::size_t kFirstBlockSize = 2048;
constexpr std::size_t kMostBlockSize = 16384;
/// Each block of the usual size is this many times the one before, and a text that outgrows a block gets this many
/// times the room it needs, so that a long text moves only a few times.
constexpr std::size_t kGrowth = 2;

std::string Unpack(std::string_view packed) {
    std::string text;
    for (const char character : packed) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= kOneBlank && byte <= kMostBlanks) {
            text.append(byte - kOneBlank + 1, ' ');
        } else if (byte < kOneBlank && kWordOfCode[byte] != 0) {
            text.append(kPackedWords[kWordOfCode[byte] - 1].word);
        } else {
            text.push_back(character);
        }
    }
    return text;
}

void RequireSizesThatFit(std::size_t textSize) {
    if (textSize > kMostTextBytes) {
        Raise<CPExceptionInvalidArgument>("The debug texts of a constraint hold at most %u bytes, not %u.",
                                          kMostTextBytes, textSize);
    }
}

void DestroyOrigin(SharedPtrControlBlock* block) noexcept {
    ::operator delete(block);
}

static_assert(std::is_trivially_destructible_v<Origin>, "an origin is freed without its destructor");

}  // namespace

OrvSharedPtr<const Origin> Origin::Empty() {
    static const Origin empty(nullptr, 0, 0, 0, false);
    return OrvSharedPtr<const Origin>::NonOwning(&empty);
}

std::string Origin::Xml() const {
    const std::string_view kept(m_xml, m_xmlSize);
    return m_isXmlPacked ? Unpack(kept) : std::string(kept);
}

OrvSharedPtr<const Origin> Origin::Of(std::string_view location, std::string_view macro, std::string_view xml) {
    return Make(location, macro, xml, false);
}

OrvSharedPtr<const Origin> Origin::OfDocumentText(std::string_view location, std::string_view macro,
                                                  std::string_view xml) {
    const auto packed = std::make_unique_for_overwrite<char[]>(xml.size());
    char* out = packed.get();
    for (;;) {
        const std::size_t lineEnd = std::min(xml.find('\n'), xml.size());
        out = PackLine(xml.substr(0, lineEnd), out);
        if (lineEnd == xml.size()) {
            break;
        }
        *out++ = '\n';
        xml.remove_prefix(lineEnd + 1);
    }
    return Make(location, macro, {packed.get(), static_cast<std::size_t>(out - packed.get())}, true);
}

char* Origin::PackLine(std::string_view line, char* out) noexcept {
    return origin_packing::PackLine(line, out);
}

OrvSharedPtr<const Origin> Origin::Make(std::string_view location, std::string_view macro, std::string_view xml,
                                        bool isXmlPacked) {
    if (location.empty() && macro.empty() && xml.empty()) {
        return Empty();
    }
    const std::size_t textSize = location.size() + macro.size() + xml.size();
    RequireSizesThatFit(textSize);
    // Short texts end inside the block's own room, which is allocated whole all the same.
    void* const memory = ::operator new(std::max(kOriginTextsOffset + textSize, sizeof(OriginBlock)));
    auto* const made = static_cast<OriginBlock*>(memory);
    char* const texts = static_cast<char*>(memory) + kOriginTextsOffset;
    const auto* const origin = ::new (static_cast<void*>(made->storage))
        Origin(texts + location.size() + macro.size(), static_cast<std::uint32_t>(location.size()),
               static_cast<std::uint32_t>(macro.size()), static_cast<std::uint32_t>(xml.size()), isXmlPacked);
    char* next = texts;
    for (const std::string_view text : {location, macro, xml}) {
        next = CopyText(text, next);
    }
    ::new (static_cast<void*>(&made->block)) SharedPtrControlBlock{{}, origin, &DestroyOrigin, 1};
    return OrvSharedPtr<const Origin>(made);
}

OrvSharedPtr<const Origin> Origin::Of(const CXString& location, const CXString& macro, const CXString& xml) {
    const std::string locationInUtf8 = location.ToUtf8();
    const std::string macroInUtf8 = macro.ToUtf8();
    const std::string xmlInUtf8 = xml.ToUtf8();
    return Of(std::string_view(locationInUtf8), std::string_view(macroInUtf8), std::string_view(xmlInUtf8));
}

char* Origin::Store::MoveToNewBlock(char* end, std::size_t size) {
    const std::size_t kept = static_cast<std::size_t>(end - m_free);
    m_lastBlockSize = std::clamp(m_lastBlockSize * kGrowth, kFirstBlockSize, kMostBlockSize);
    const std::size_t needed = kept + size;
    const std::size_t blockSize = needed <= m_lastBlockSize ? m_lastBlockSize : needed * kGrowth;
    auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    CopyText({m_free, kept}, block.get());
    // A last block that keeps nothing yet held only the text that moves; it goes.
    if (!m_blocks.empty() && m_blocks.back().get() == m_free) {
        m_blocks.back() = std::move(block);
    } else {
        m_blocks.push_back(std::move(block));
    }
    m_free = m_blocks.back().get();
    m_end = m_free + blockSize;
    return m_free + kept;
}

std::string_view Origin::Store::KeepUpTo(char* end) noexcept {
    const std::string_view kept(m_free, static_cast<std::size_t>(end - m_free));
    m_free = end;
    return kept;
}

OrvSharedPtr<const Origin> Origin::Store::Add(const OrvSharedPtr<Store>& store, std::string_view location,
                                              std::string_view macro, std::string_view packedXml) {
    RequireSizesThatFit(location.size() + macro.size() + packedXml.size());
    void* const room = store->Room(sizeof(Origin) + location.size() + macro.size());
    const auto* const origin = ::new (room)
        Origin(packedXml.data(), static_cast<std::uint32_t>(location.size()), static_cast<std::uint32_t>(macro.size()),
               static_cast<std::uint32_t>(packedXml.size()), true);
    CopyText(macro, CopyText(location, static_cast<char*>(room) + sizeof(Origin)));
    return OrvSharedPtr<const Origin>(store, origin);
}

void* Origin::Store::Room(std::size_t size) {
    // Packed texts end anywhere; an origin starts where it may.
    const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(m_free) % alignof(Origin);
    const std::size_t padding = misalignment == 0 ? 0 : alignof(Origin) - misalignment;
    char* const last = m_free;
    char* const end = Reserve(m_free, padding + size);
    // A new block is aligned for any object, so the padding is needed only in the last one.
    char* const room = end == last ? end + padding : end;
    m_free = room + size;
    return room;
}

}  // namespace orvane
