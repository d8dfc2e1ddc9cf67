#pragma once

#include <map>
#include <string>
#include <string_view>

namespace platform {

struct StringsFileParse {
    std::map<std::string, std::string, std::less<>> entries;
    // Empty when the whole text was read; otherwise what went wrong and on which line. Entries
    // before the fault are kept.
    std::string error;
};

// Reads a table in the classic form, one entry a statement:
//     /* comment */  "key" = "value";  // comment
// Escapes in quoted text: \" \\ \n \t \r \' and \uXXXX. A later entry replaces an earlier one.
StringsFileParse parseStringsFile(std::string_view text);

} // namespace platform
