// Runs a fuzz target once on each file that it is given, and on each file in a folder it is given, in name order.
// A fault stops the program as it stops the fuzzer; a clean run says how many cases it replayed.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

std::vector<std::filesystem::path> CasesIn(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> cases;
    if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::directory_iterator(place)) {
            if (entry.is_regular_file()) {
                cases.push_back(entry.path());
            }
        }
        std::ranges::sort(cases);
    } else if (std::filesystem::exists(place)) {
        cases.push_back(place);
    }
    return cases;
}

void Replay(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Named before it runs, so that a fault shows which case it was.
    std::fprintf(stderr, "%s\n", file.string().c_str());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::filesystem::path& file : CasesIn(argv[i])) {
            Replay(file);
            ++replayed;
        }
    }
    std::printf("replayed %zu cases\n", replayed);
    // A target whose cases went missing would otherwise pass without testing anything.
    return replayed == 0 ? 1 : 0;
}
