#include "orvane/Platform/Xml/XmlOutputCallback.h"

#include <algorithm>

namespace orvane {

std::string ToPjlCommentLines(std::string_view text) {
    constexpr std::string_view kLineEnd = "\r\n";
    std::string lines;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of(kLineEnd), text.size());
        lines.append(kPjlCommentPrefix).append(text.substr(0, length)).append(kLineEnd);
        text.remove_prefix(length);
        text.remove_prefix(text.starts_with(kLineEnd) ? kLineEnd.size() : std::min<std::size_t>(text.size(), 1));
    }
    return lines;
}

}  // namespace orvane
