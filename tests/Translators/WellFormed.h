/// Whether xmllint reads a text as XML, without fetching anything a document names; true where there is no xmllint.
///
///     EXPECT_TRUE(IsWellFormed(text));

#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

#include "Testing/TemporaryFolder.h"

namespace orvane {

inline bool IsWellFormed(const std::string& text) {
    if (std::system("xmllint --version > /dev/null 2>&1") != 0) {
        return true;
    }
    const TemporaryFolder folder;
    std::ofstream(folder.NativePath() / "document.xml", std::ios::binary) << text;
    const std::string command = "xmllint --noout --nonet '" + (folder.NativePath() / "document.xml").string() + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace orvane
