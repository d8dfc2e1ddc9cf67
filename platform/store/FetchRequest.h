#pragma once

#include "platform/store/Forward.h"
#include "platform/store/Predicate.h"
#include "platform/store/SortDescriptor.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a fetch asks for: the objects of one entity that satisfy the predicate (all of them when
// there is none), in the order of the sort descriptors, at most fetchLimit of them (0: no limit),
// after skipping the first fetchOffset of that order. Offset and limit together read one page of a
// long list; with sort descriptors on indexed attributes the file hands over only that page.
//
// With fetchAfter (a saved object of the entity) the order starts just after that object, as its
// values place it now: the next page of a list is read from the last object of the page before, so
// rows that come or go in front of it since do not shift the page.
struct FetchRequest {
    std::string entityName;
    std::optional<Predicate> predicate;
    std::vector<SortDescriptor> sortDescriptors;
    std::size_t fetchLimit = 0;
    std::size_t fetchOffset = 0;
    std::shared_ptr<const ManagedObject> fetchAfter = nullptr;
};

} // namespace platform
