#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace platform {
class ManagedObject;
class ManagedObjectContext;
struct Error;
} // namespace platform

// Makes `change` in the context and saves it on its own, so that a failure undoes this change and
// nothing else. Whatever others left pending is saved first; when that fails, `change` is not run,
// their changes stay pending for the next save and the result is false. When `change` answers false
// (it could not be made whole) or its save fails, only the change is rolled back and the result is
// false. True when the change is stored. When a save failed, `failure` (if given) takes the store's
// error, which tells a busy file or a full disk from other causes; a change that could not be made
// whole leaves it empty.
bool BKSaveChangeOnItsOwn(platform::ManagedObjectContext& context, const std::function<bool()>& change,
                          platform::Error* failure = nullptr);

// Deletes every row of each entity in `entities` as one change saved on its own (BKSaveChangeOnItsOwn):
// all of them go, or, when a fetch or the save fails, none does and nothing of it stays pending. True
// when the rows are gone, also when there were none. `also`, when given, makes one more change in the
// same save, and answers false when it could not be made whole.
bool BKDeleteEveryRowOnItsOwn(platform::ManagedObjectContext& context,
                              std::initializer_list<std::string_view> entities,
                              const std::function<bool()>& also = {});

// Deletes the one row `row` of the context as a change saved on its own (BKSaveChangeOnItsOwn): true once
// the file no longer holds it; otherwise the row stays, and nothing of its deletion stays pending for
// another change to save later.
bool BKDeleteRowOnItsOwn(platform::ManagedObjectContext& context,
                         const std::shared_ptr<platform::ManagedObject>& row);
