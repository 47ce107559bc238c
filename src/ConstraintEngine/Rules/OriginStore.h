#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "orvane/ConstraintEngine/Rules/ConstraintMkII.h"
#include "orvane/Support/OrvSharedPtr.h"

namespace orvane {

/// The origins of the definitions read from constraint documents, with their texts, in a few large blocks that they
/// all share: the relationships' texts, packed one after another, and the origins with their locations and macros
/// after them, so that an origin costs its texts and needs no allocation of its own. A store lives while any of its
/// origins does, also after the import, the document and the other definitions are gone.
///
/// A reader of constraint documents makes one for its imports, packs each document's relationships into it and adds
/// the origin of each definition it reads. The blocks are made larger up to a most. A text that outgrows the last
/// block moves whole to a new one, a few times what the text needs when that is more than a new block's usual size,
/// so that a long text moves only a few times; the room left unused at the end of a block is less than the room that
/// the text which moved out of it needed, and a block that held only the moving text is freed.
class ConstraintMkII::Origin::Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Where the next text to keep starts: texts are packed, line by line through `PackLine`, straight into the store.
    char* NextText() const noexcept { return m_free; }
    /// Room for `size` more bytes after `end`, where the text packed so far ends, which is returned. When the last
    /// block is full, the text so far moves to a new one, and the end returned is its end there.
    char* Reserve(char* end, std::size_t size) {
        return static_cast<std::size_t>(m_end - end) >= size ? end : MoveToNewBlock(end, size);
    }
    /// Keeps the text packed from `NextText()` up to `end`; it lives as long as the store.
    std::string_view KeepUpTo(char* end) noexcept;
    /// A new origin that shares the store; its XML text is `packedXml`, a part of a text that the store keeps.
    static OrvSharedPtr<const Origin> Add(const OrvSharedPtr<Store>& store, std::string_view location,
                                          std::string_view macro, std::string_view packedXml);

private:
    char* MoveToNewBlock(char* end, std::size_t size);
    /// Room for `size` bytes aligned for an origin, kept at once.
    void* Room(std::size_t size);

    std::vector<std::unique_ptr<char[]>> m_blocks;
    /// The free room of the last block.
    char* m_free = nullptr;
    char* m_end = nullptr;
    /// The usual size reckoned for the last new block; the next is twice as large, up to a most.
    std::size_t m_lastBlockSize = 0;
};

}  // namespace orvane
