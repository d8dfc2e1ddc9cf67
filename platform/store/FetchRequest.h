#pragma once

#include "platform/store/Predicate.h"
#include "platform/store/SortDescriptor.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a fetch asks for: the objects of one entity that satisfy the predicate (all of them when
// there is none), in the order of the sort descriptors, at most fetchLimit of them (0: no limit),
// after skipping the first fetchOffset of that order. Offset and limit together read one page of a
// long list; with sort descriptors on indexed attributes the file hands over only that page.
struct FetchRequest {
    std::string entityName;
    std::optional<Predicate> predicate;
    std::vector<SortDescriptor> sortDescriptors;
    std::size_t fetchLimit = 0;
    std::size_t fetchOffset = 0;
};

} // namespace platform
