#pragma once

#include "platform/foundation/StringsFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

namespace testing_support {

// The words of `key` in the shipped string table of the settings' language now (the "fa" or "en" table of
// the project's resources), failing the test when that table lacks the key. What she is shown compared
// with this is compared with her words: BKLocalizedString hands a missing key back as itself, so a test
// that compares with it passes for a key that was never written.
std::string shippedWords(std::string_view key);

// The string table shipped for `language` ("fa" or "en") in the resources folder `resources`, as the
// application reads it. An unreadable file gives an empty table.
inline platform::StringsFileParse shippedStringTable(const std::filesystem::path& resources,
                                                     const std::string& language) {
    std::ifstream in(resources / "strings" / (language + ".strings"));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::parseStringsFile(text);
}

// The arguments a text takes: each "%@", and each numbered "%N$@" once however often it is used.
inline std::size_t templateArgumentCount(const std::string& text) {
    std::size_t plain = 0;
    std::set<std::string> numbered;
    for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        if (text.compare(at, 2, "%@") == 0) {
            ++plain;
            continue;
        }
        const auto dollar = text.find("$@", at);
        if (dollar != std::string::npos && dollar > at + 1 &&
            text.find_first_not_of("0123456789", at + 1) == dollar) {
            numbered.insert(text.substr(at + 1, dollar - at - 1));
        }
    }
    return plain + numbered.size();
}

} // namespace testing_support
