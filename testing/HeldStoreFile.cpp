#include "testing/HeldStoreFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

StoreWriteLock::StoreWriteLock(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        held_ = sqlite3_exec(database_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!held_) {
        ADD_FAILURE() << "cannot take the write lock of " << path;
        release();
    }
}

void StoreWriteLock::release() {
    if (held_)
        sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
    held_ = false;
    sqlite3_close(database_);
    database_ = nullptr;
}

WholeStoreFileHold::WholeStoreFileHold(const std::string& path) {
    // The system's own file access, whatever a test made the default.
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE, "unix") == SQLITE_OK) {
        held_ = sqlite3_exec(database_, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                             nullptr, nullptr) == SQLITE_OK;
    }
    if (!held_)
        release();
}

void WholeStoreFileHold::release() {
    sqlite3_close(database_);
    database_ = nullptr;
}

} // namespace testing_support
