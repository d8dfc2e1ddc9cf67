#pragma once

#include <string>

namespace platform {

// A failure reported as a value: the domain names who reported it, the code is that domain's own.
struct Error {
    std::string domain;
    long code = 0;
    std::string description;
    // The code of the library the domain wraps, when the failure came from one (the store puts
    // SQLite's extended result code here); 0 otherwise. Lets a caller tell kinds of failure apart
    // without reading the description.
    long underlyingCode = 0;

    bool operator==(const Error&) const = default;
};

} // namespace platform
