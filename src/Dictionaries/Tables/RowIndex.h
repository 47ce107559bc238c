#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace orvane {

/// Finds the rows of a constant table by one field, a number or a keyword. The compiler builds it, so all threads share
/// it and it costs nothing at start-up.
template <typename Key, typename Row, std::size_t RowCount, typename Field>
class RowIndex {
public:
    constexpr RowIndex(const Row (&rows)[RowCount], Field Row::*field) : m_rows(rows), m_field(field) {
        m_firstInBucket.fill(kNone);
        for (Position row = RowCount; row-- > 0;) {
            Position& first = m_firstInBucket[BucketOf(rows[row].*field)];
            m_nextInBucket[row] = first;
            first = row;
        }
    }

    /// The rows with this key, in table order. Finding none allocates nothing.
    std::vector<const Row*> Find(Key key) const {
        std::vector<const Row*> found;
        for (Position row = m_firstInBucket[BucketOf(key)]; row != kNone; row = m_nextInBucket[row]) {
            if (m_rows[row].*m_field == key) {
                found.push_back(&m_rows[row]);
            }
        }
        return found;
    }

private:
    using Position = std::uint16_t;
    static constexpr Position kNone = std::numeric_limits<Position>::max();
    static constexpr std::uint32_t kBucketCount = 4096;
    static constexpr std::uint32_t kHashFactor = 31;
    static_assert(RowCount < kNone);

    static constexpr std::uint32_t BucketOf(std::int32_t number) {
        return static_cast<std::uint32_t>(number) % kBucketCount;
    }

    static constexpr std::uint32_t BucketOf(std::wstring_view keyword) {
        std::uint32_t hash = 0;
        for (const wchar_t unit : keyword) {
            hash = hash * kHashFactor + static_cast<std::uint32_t>(unit);
        }
        return hash % kBucketCount;
    }

    const Row* m_rows;
    Field Row::*m_field;
    std::array<Position, kBucketCount> m_firstInBucket{};
    std::array<Position, RowCount> m_nextInBucket{};
};

template <typename Row, std::size_t RowCount, typename Number>
RowIndex(const Row (&)[RowCount], Number Row::*) -> RowIndex<Number, Row, RowCount, Number>;

template <typename Row, std::size_t RowCount>
RowIndex(const Row (&)[RowCount], const wchar_t* Row::*) -> RowIndex<std::wstring_view, Row, RowCount, const wchar_t*>;

}  // namespace orvane
