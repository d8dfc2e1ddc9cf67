#pragma once

#include <string>

namespace platform {

// A failure reported as a value: the domain names who reported it, the code is that domain's own.
struct Error {
    std::string domain;
    long code = 0;
    std::string description;

    bool operator==(const Error&) const = default;
};

} // namespace platform
