/*
 * Keeps the entries of a list in order, duplicates included, together with the depth to which
 * lists are nested in it. Append is where both change, so the depth limit holds for each list
 * built through it.
 */
#include "orvane/Platform/AttributeBytes/AttributeBytesList.h"

#include <algorithm>
#include <utility>

#include "Platform/Throw.h"

namespace orvane {

void AttributeBytesList::Append(AttributeBytes entry) {
    const auto* list = std::get_if<AttributeBytesListValue>(&entry.value);
    // An entry that holds a list of depth 2 makes this list at least 3 deep; a plain value leaves
    // the depth alone.
    const std::size_t depth = list != nullptr ? std::max(m_depth, list->members.m_depth + 1) : m_depth;
    if (depth > kMaxDepth) {
        Throw<CPExceptionInvalidArgument>("Binary attribute lists are nested too deeply.");
    }
    // The depth was checked first and is stored last, so a refused entry or a failed allocation
    // leaves the list as it was.
    m_entries.push_back(std::move(entry));
    m_depth = depth;
}

bool AttributeBytesList::IsEmpty() const noexcept {
    return m_entries.empty();
}

std::size_t AttributeBytesList::size() const noexcept {
    return m_entries.size();
}

const AttributeBytes* AttributeBytesList::begin() const noexcept {
    return m_entries.data();
}

const AttributeBytes* AttributeBytesList::end() const noexcept {
    return m_entries.data() + m_entries.size();
}

bool AttributeBytesList::operator==(const AttributeBytesList& other) const {
    return m_entries == other.m_entries;
}

}  // namespace orvane
