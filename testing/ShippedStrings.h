#pragma once

#include "platform/foundation/StringsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

// The string table shipped for `language` ("fa" or "en") in the resources folder `resources`, as the
// application reads it. An unreadable file gives an empty table.
inline platform::StringsFileParse shippedStringTable(const std::filesystem::path& resources,
                                                     const std::string& language) {
    std::ifstream in(resources / "strings" / (language + ".strings"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::parseStringsFile(text);
}

} // namespace testing_support
