/*
 * Checks that packing a run of lines in one call gives the same bytes as packing its lines
 * separately. One helper builds the expected text with PackLine, the other gets the actual text
 * from PackLines, and both put a line feed before each line, the first included. The first test
 * compares them over generated indents, heads, lengths and amounts of readable memory; the second
 * expects PackLines to return null for runs it does not take.
 */
#include "ConstraintEngine/Rules/OriginPacking.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace orvane::origin_packing {
namespace {

/// Each line after a line feed, packed on its own: what packing a run of lines in one go must write.
std::string PackedOneByOne(const std::vector<std::string>& lines) {
    std::string packed;
    for (const std::string& line : lines) {
        // The buffer is as long as the line, so this relies on packing never making a line longer.
        // PackLine's result is the number of bytes to append.
        std::string room(line.size(), '\0');
        packed += '\n';
        packed.append(room.data(), PackLine(line, room.data()));
    }
    return packed;
}

/// `lines` packed in one go from a heap block of exactly their size and `readableAfter` bytes more, so that a read
/// past what may be read is a read past the block; none when the packing gives up.
std::optional<std::string> PackedInOneGo(const std::vector<std::string>& lines, std::size_t readableAfter) {
    std::string joined = lines.front();
    for (std::size_t index = 1; index < lines.size(); ++index) {
        joined += "\n" + lines[index];
    }
    const std::string readable = joined + std::string(readableAfter, 'x');
    // A std::string keeps a terminator after its last character, so reading one byte too far there
    // would go unnoticed; this array ends exactly with the readable bytes.
    const auto text = std::make_unique_for_overwrite<char[]>(readable.size());
    readable.copy(text.get(), readable.size());
    // The joined text counts the line feeds between lines, and the 1 adds the one written before
    // the first. For "<if>" and "x" that is 6 + 1 = 7 bytes, plus the slack.
    const auto room = std::make_unique_for_overwrite<char[]>(joined.size() + 1 + kPackLinesSlack);
    const char* const end = PackLines({text.get(), joined.size()}, text.get() + readable.size(), room.get());
    if (end == nullptr) {
        return std::nullopt;
    }
    return std::string(room.get(), static_cast<std::size_t>(end - room.get()));
}

/// `sizes` and each of `edges` with the sizes one below and one above it: where packing moves from one step to the
/// next.
std::vector<std::size_t> AroundEdges(std::vector<std::size_t> sizes, std::initializer_list<std::size_t> edges) {
    for (const std::size_t edge : edges) {
        // An edge of 8 adds 7, 8 and 9. Edges must be at least 1, because 0 - 1 wraps around in
        // std::size_t.
        sizes.insert(sizes.end(), {edge - 1, edge, edge + 1});
    }
    return sizes;
}

TEST(OriginPacking, ARunOfLinesPacksInOneGoAsEachLinePacksOnItsOwn) {
    constexpr std::size_t kDeepIndent = 40;
    const std::vector<std::size_t> indents =
        AroundEdges({0, 1, 2, kDeepIndent},
                    {kWordBytes, kMostBlanksInOneByte, kIndentationReadAtOnce, kIndentationReadAtOnce + kWordBytes});
    const std::vector<std::string> heads = {"<inter-attribute-relationship relationship-type=\"restriction\">",
                                            "</inter-attribute-relationship>",
                                            "<inter-attribute-relationships>",
                                            "</inter-attribute-relationships>",
                                            "<if>",
                                            "</if>",
                                            "<",
                                            "x"};
    const std::vector<std::size_t> readableAfter =
        AroundEdges({0, 1, kReadableAfterLineStart + kLineWindow}, {kLineWindow, kReadableAfterLineStart});
    constexpr std::size_t kLongestLine = 100;
    constexpr std::size_t kMostLinesInARun = 3;
    std::vector<std::string> lines;
    for (const std::size_t indent : indents) {
        for (const std::string& head : heads) {
            for (std::size_t size = indent + 1; size <= kLongestLine; ++size) {
                std::string line = std::string(indent, ' ') + head;
                // Cuts the head short or pads it: with indent 2 and "<if>", size 3 gives "  <" and
                // size 8 gives "  <if>yy". Starting at indent + 1 keeps at least one character of
                // the head.
                line.resize(size, 'y');
                // Cutting the first head at 30 characters leaves a blank at the end, which would
                // make PackLines give up; the added "z" prevents that.
                lines.push_back(line.back() == ' ' ? line + "z" : line);
            }
        }
    }
    for (std::size_t first = 0; first < lines.size(); ++first) {
        for (std::size_t count = 1; count <= kMostLinesInARun && first + count <= lines.size(); ++count) {
            const std::vector<std::string> run(lines.begin() + first, lines.begin() + first + count);
            for (const std::size_t after : readableAfter) {
                const std::optional<std::string> packed = PackedInOneGo(run, after);
                // This has to come before the comparison: a failed ASSERT leaves the test, so an
                // empty optional is never dereferenced.
                ASSERT_TRUE(packed.has_value()) << run.front() << ", " << count << " lines, " << after << " after";
                ASSERT_EQ(*packed, PackedOneByOne(run))
                    << run.front() << ", " << count << " lines, " << after << " after";
            }
        }
    }
}

TEST(OriginPacking, ARunWithALineThatIsBlankOrEndsInWhiteSpaceIsLeftToBePackedLineByLine) {
    // The offending line stands alone, first or last, since one such line must make the whole run
    // be declined.
    const std::vector<std::vector<std::string>> runs = {{""},          {"<if>", ""},        {"", "</if>"},   {"<if> "},
                                                        {"  </if>\t"}, {"<if>", "</if>\r"}, {"<if>", "    "}};
    for (const auto& run : runs) {
        EXPECT_FALSE(PackedInOneGo(run, 0).has_value()) << run.front();
        EXPECT_FALSE(PackedInOneGo(run, kReadableAfterLineStart + kLineWindow).has_value()) << run.front();
    }
}

}  // namespace
}  // namespace orvane::origin_packing
