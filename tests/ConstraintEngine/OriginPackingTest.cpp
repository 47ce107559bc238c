#include "ConstraintEngine/Rules/OriginPacking.h"

#include <cstddef>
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
    const auto text = std::make_unique_for_overwrite<char[]>(readable.size());
    readable.copy(text.get(), readable.size());
    const auto room = std::make_unique_for_overwrite<char[]>(joined.size() + 1 + kPackLinesSlack);
    const char* const end = PackLines({text.get(), joined.size()}, text.get() + readable.size(), room.get());
    if (end == nullptr) {
        return std::nullopt;
    }
    return std::string(room.get(), static_cast<std::size_t>(end - room.get()));
}

TEST(OriginPacking, ARunOfLinesPacksInOneGoAsEachLinePacksOnItsOwn) {
    const std::vector<std::size_t> indents = {0, 1, 2, 7, 8, 9, 14, 15, 16, 17, 18, 19, 24, 40};
    const std::vector<std::string> heads = {"<inter-attribute-relationship relationship-type=\"restriction\">",
                                            "</inter-attribute-relationship>",
                                            "<inter-attribute-relationships>",
                                            "</inter-attribute-relationships>",
                                            "<if>",
                                            "</if>",
                                            "<",
                                            "x"};
    const std::vector<std::size_t> readableAfter = {0, 1, 47, 48, 49, 95, 96, 150};
    constexpr std::size_t kLongestLine = 100;
    constexpr std::size_t kMostLinesInARun = 3;
    std::vector<std::string> lines;
    for (const std::size_t indent : indents) {
        for (const std::string& head : heads) {
            for (std::size_t size = indent + 1; size <= kLongestLine; ++size) {
                std::string line = std::string(indent, ' ') + head;
                line.resize(size, 'y');
                lines.push_back(line.back() == ' ' ? line + "z" : line);
            }
        }
    }
    for (std::size_t first = 0; first < lines.size(); ++first) {
        for (std::size_t count = 1; count <= kMostLinesInARun && first + count <= lines.size(); ++count) {
            const std::vector<std::string> run(lines.begin() + first, lines.begin() + first + count);
            for (const std::size_t after : readableAfter) {
                const std::optional<std::string> packed = PackedInOneGo(run, after);
                ASSERT_TRUE(packed.has_value()) << run.front() << ", " << count << " lines, " << after << " after";
                ASSERT_EQ(*packed, PackedOneByOne(run))
                    << run.front() << ", " << count << " lines, " << after << " after";
            }
        }
    }
}

TEST(OriginPacking, ARunWithALineThatIsBlankOrEndsInWhiteSpaceIsLeftToBePackedLineByLine) {
    const std::vector<std::vector<std::string>> runs = {{""},          {"<if>", ""},        {"", "</if>"},   {"<if> "},
                                                        {"  </if>\t"}, {"<if>", "</if>\r"}, {"<if>", "    "}};
    for (const auto& run : runs) {
        EXPECT_FALSE(PackedInOneGo(run, 0).has_value()) << run.front();
        EXPECT_FALSE(PackedInOneGo(run, kLineWindow * 3).has_value()) << run.front();
    }
}

}  // namespace
}  // namespace orvane::origin_packing
