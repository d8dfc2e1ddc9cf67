#pragma once

#include <functional>

namespace platform {
class ManagedObjectContext;
}

// Makes `change` in the context and saves it on its own, so that a failure undoes this change and
// nothing else. Whatever others left pending is saved first; when that fails, `change` is not run,
// their changes stay pending for the next save and the result is false. When `change` answers false
// (it could not be made whole) or its save fails, only the change is rolled back and the result is
// false. True when the change is stored.
bool BKSaveChangeOnItsOwn(platform::ManagedObjectContext& context, const std::function<bool()>& change);
