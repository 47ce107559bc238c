// Any text, read as a caller reads it and again by Expat alone. Plain XML has a fast reader of its own, which must
// give up on every text that Expat refuses and give Expat's very tree for every text that it reads, in either kind of
// tree.

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "Testing/XmlReading.h"

namespace {

/// Unless a byte-order mark opens a text, Expat guesses its encoding from its first two bytes, which a NUL or a byte
/// beyond ASCII can make UTF-16; with the mark of the long way it would not. The plain reader reads no such text.
bool OpensInAscii(std::string_view text) {
    constexpr std::size_t kBytesThatTellTheEncoding = 2;
    constexpr unsigned kFirstBeyondAscii = 0x80;
    return text.size() >= kBytesThatTellTheEncoding &&
           std::ranges::all_of(text.substr(0, kBytesThatTellTheEncoding), [](char byte) {
               const auto code = static_cast<unsigned char>(byte);
               return code != 0 && code < kFirstBeyondAscii;
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string text = fuzz::AsText(data, size);
    if (!OpensInAscii(text)) {
        return 0;
    }
    const std::string read = testing_xml::Read(text);
    const std::string readTheLongWay = testing_xml::ReadTheLongWay(text);
    if (read != readTheLongWay) {
        std::fprintf(stderr, "read:\n%s\nread by Expat alone:\n%s\n", read.c_str(), readTheLongWay.c_str());
    }
    fuzz::Require(read == readTheLongWay, "a text gives the tree or the refusal that Expat alone gives");
    fuzz::Require(testing_xml::ReadCompact(text) == testing_xml::ReadNodes(text),
                  "a text gives a compact tree of the very nodes of its document, or the same refusal");
    return 0;
}
