#pragma once

#include "testing/FullDisk.h"
#include "testing/HeldStoreFile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class ManagedObjectContext;
} // namespace platform

namespace testing_support {

// What keeps the application's saves from reaching its store file on a device.
enum class SaveFailure {
    // Another program holds the file's write lock past the wait.
    WriteLock,
    // The device has no room left.
    FullDisk,
    // The run has no store (it could not be opened at launch): the settings hold no context.
    NoStore,
};

// The cause in words, for a test's trace.
std::string describe(SaveFailure cause);

// The saved entry that savedEntriesAfterAnUnrelatedSave writes, as savedEntriesInTheFile reads it.
inline constexpr const char* kUnrelatedSavedEntry = "5022291234567890|<null>|0";

// Saves an unrelated card number through the application's own silent save and answers the saved entries
// the file then holds. Called once saves go through again: a refused change left pending would ride in
// with it and show here.
std::vector<std::string> savedEntriesAfterAnUnrelatedSave();

// Makes the application's saves fail for one cause at a time, and takes the cause away again. Made before
// any store is opened (a base listed before the fixture's own): every store file opened then sits on a
// disk that can fill, and every connection fails at once on another connection's lock rather than wait
// for it on the real clock. One at a time, as FullDisk is. A fixture lets saves through in its TearDown,
// while the settings it may have taken the context from are still there.
class SaveFailures {
public:
    SaveFailures();
    ~SaveFailures();
    SaveFailures(const SaveFailures&) = delete;
    SaveFailures& operator=(const SaveFailures&) = delete;

    // Brings `cause` about for the store file of the current data folder and the settings' context.
    void makeSavesFail(SaveFailure cause);
    // Takes the cause away: the lock let go, room made, or the settings given their context back (a run
    // never gets back a store it could not open; the context stands for one that can be written again).
    void letSavesThrough();

private:
    FullDisk disk_;
    std::optional<StoreFileHold> lock_;
    std::shared_ptr<platform::ManagedObjectContext> withdrawn_;
    std::optional<SaveFailure> cause_;
};

} // namespace testing_support
