#pragma once

#include <set>
#include <string>

namespace platform {
class ManagedObjectContext;
} // namespace platform

namespace testing_support {

// Makes reads of one entity through `context` fail as they fail while another program holds all of the
// store file (busy, past the wait), where no condition of the file could single out one read: the reads
// numbered in `which` (1 is the first read of the entity from now on), or every read when it is empty.
// Reads of other entities go through.
void makeReadsFail(platform::ManagedObjectContext& context, std::string entityName, std::set<int> which = {});

// Lets every read of `context` through again.
void letReadsThrough(platform::ManagedObjectContext& context);

} // namespace testing_support
