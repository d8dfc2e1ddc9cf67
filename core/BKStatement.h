#pragma once

#include <string>
#include <vector>

// A decoded mini statement: the header with the account and its balance, the parallel lists with one
// entry per movement in the server's order, and the whole statement as text.
struct BKStatement {
    std::string header;
    std::vector<std::string> amounts;
    std::vector<std::string> times;
    std::vector<std::string> descriptions;
    std::string text;

    bool operator==(const BKStatement&) const = default;
};
