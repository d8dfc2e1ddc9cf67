#pragma once

#include <string>

namespace platform {

// Orders fetch results by one attribute (see compareForSort); several descriptors apply in turn.
// Sorting is stable: rows that tie on every descriptor keep their unsorted order.
struct SortDescriptor {
    std::string key;
    bool ascending = true;
};

} // namespace platform
