/*
 * Owns the main SQLite connection and, once asked for, a background writer on the same file.
 * addSQLiteStoreAtPath must succeed before backgroundWriter can open anything, since the writer
 * opens the stored path. The failure observer is kept here, so it reaches the writer whichever of
 * the setter and backgroundWriter runs first.
 */
#include "platform/store/PersistentStoreCoordinator.h"

#include "platform/runloop/MainThread.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/ManagedObjectModel.h"
#include "platform/store/PrivateStoreFile.h"
#include "platform/store/StoreConnection.h"
#include "platform/store/StoreError.h"
#include "platform/store/StoreSchema.h"

#include <sqlite3.h>

namespace platform {

// A null model becomes an empty one, so model_ is never null.
PersistentStoreCoordinator::PersistentStoreCoordinator(std::shared_ptr<const ManagedObjectModel> model)
    : model_(model ? std::move(model) : std::make_shared<const ManagedObjectModel>()) {}

// Every connection to the file is closed when the coordinator is gone, so that the file opens again at
// once: the writer's too, though a block queued on its thread may still hold the writer.
PersistentStoreCoordinator::~PersistentStoreCoordinator() {
    // Draining first lets queued rows reach the file before the writer's connection closes;
    // sqlite3_close_v2 on a null handle, when no store was added, does nothing.
    waitForBackgroundWrites();
    if (writer_ != nullptr) {
        writer_->close();
    }
    sqlite3_close_v2(database_);
}

bool PersistentStoreCoordinator::addSQLiteStoreAtPath(const std::string& path, Error* error) {
    assertMainThread("PersistentStoreCoordinator::addSQLiteStoreAtPath");
    if (database_ != nullptr) {
        reportStoreError(error, StoreErrorCode::CannotOpenStore, "the coordinator already has a store");
        return false;
    }
    // The file is made private before SQLite opens it, so SQLite never creates it with the
    // process's own mode.
    if (!preparePrivateStoreFile(path, error)) {
        return false;
    }
    auto connection = openStoreConnection(path, StoreConnectionUse::Main, error);
    if (connection == nullptr) {
        return false;
    }
    // Any schema failure is reported as CannotOpenStore; the connection is not kept and database_
    // stays null, so a later call may try again.
    if (!prepareStoreSchema(connection.get(), *model_, error)) {
        if (error != nullptr) {
            error->code = static_cast<long>(StoreErrorCode::CannotOpenStore);
        }
        return false;
    }
    // Ownership passes to database_, which the destructor closes.
    database_ = connection.release();
    path_ = path;
    return true;
}

BackgroundStoreWriter* PersistentStoreCoordinator::backgroundWriter(Error* error) {
    assertMainThread("PersistentStoreCoordinator::backgroundWriter");
    if (writer_ == nullptr) {
        if (database_ == nullptr) {
            reportStoreError(error, StoreErrorCode::NoStore, "the coordinator has no store to write to");
            return nullptr;
        }
        // If opening fails, writer_ stays null and the next call tries again.
        writer_ = BackgroundStoreWriter::open(path_, error);
        if (writer_ != nullptr) {
            writer_->setFailureObserver(writeFailureObserver_);
        }
    }
    return writer_.get();
}

void PersistentStoreCoordinator::setBackgroundWriteFailureObserver(
    std::shared_ptr<BackgroundWriteFailureObserver> observer) {
    writeFailureObserver_ = std::move(observer);
    if (writer_ != nullptr) {
        writer_->setFailureObserver(writeFailureObserver_);
    }
}

void PersistentStoreCoordinator::waitForBackgroundWrites() {
    if (writer_ != nullptr) {
        writer_->waitUntilIdle();
    }
}

} // namespace platform
