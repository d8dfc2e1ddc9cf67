/*
 * Brings about and removes one save failure at a time: a held write lock on the store file, a
 * filled disk, or the settings' context withdrawn with the store marked not opened. The
 * constructor sets the store lock wait to zero and the destructor restores it. makeSavesFail
 * records its cause so that letSavesThrough undoes exactly that one.
 */
#include "testing/SaveFailures.h"

#include "core/BKStoreContext.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/store/StoreConnection.h"
#include "testing/StoreFileSearch.h"

#include <gtest/gtest.h>

namespace testing_support {

std::string describe(SaveFailure cause) {
    switch (cause) {
    case SaveFailure::WriteLock:
        return "another program's write lock";
    case SaveFailure::FullDisk:
        return "a full disk";
    case SaveFailure::NoStore:
        return "no store";
    }
    // Reached only for a value outside the enum's named cases.
    return "?";
}

std::vector<std::string> savedEntriesAfterAnUnrelatedSave() {
    // The entry this save leaves in the file is the one kUnrelatedSavedEntry spells out.
    BKUtility::sharedUtility().saveUsedNumberWithType("5022291234567890", NumberStorage::Card);
    return savedEntriesInTheFile();
}

SaveFailures::SaveFailures() {
    platform::setStoreLockWaitForTesting(0);
}

SaveFailures::~SaveFailures() {
    platform::setStoreLockWaitForTesting(std::nullopt);
}

void SaveFailures::makeSavesFail(SaveFailure cause) {
    // ASSERT_FALSE returns from this function on failure, so a second cause neither replaces the
    // first nor piles onto it.
    ASSERT_FALSE(cause_) << "one cause at a time";
    cause_ = cause;
    switch (cause) {
    case SaveFailure::WriteLock:
        lock_.emplace(applicationStoreFile().string(), StoreFileHold::Reach::Writes);
        break;
    case SaveFailure::FullDisk:
        disk_.fill();
        break;
    case SaveFailure::NoStore:
        // Kept so letSavesThrough can hand the same context back.
        withdrawn_ = BKUtility::sharedUtility().managedObjectContext();
        BKUtility::sharedUtility().setManagedObjectContext(nullptr);
        BKStoreContext::shared().setStoreNotOpened(true);
        break;
    }
}

void SaveFailures::letSavesThrough() {
    // With no cause in force nothing is undone, so a second call, or one from TearDown after the
    // test already let saves through, has no effect.
    if (!cause_)
        return;
    switch (*cause_) {
    case SaveFailure::WriteLock:
        lock_.reset();
        break;
    case SaveFailure::FullDisk:
        disk_.makeRoom();
        break;
    case SaveFailure::NoStore:
        BKStoreContext::shared().setStoreNotOpened(false);
        BKUtility::sharedUtility().setManagedObjectContext(std::move(withdrawn_));
        // Reset after the move so the field is empty whatever the move left behind.
        withdrawn_.reset();
        break;
    }
    cause_.reset();
}

} // namespace testing_support
