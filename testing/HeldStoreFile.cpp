#include "testing/HeldStoreFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace testing_support {

StoreFileHold::StoreFileHold(const std::string& path, Reach reach) {
    const bool wholeFile = reach == Reach::WholeFile;
    // The whole file is taken through the system's own file access, whatever a test made the default.
    if (sqlite3_open_v2(path.c_str(), &database_, SQLITE_OPEN_READWRITE, wholeFile ? "unix" : nullptr) ==
        SQLITE_OK) {
        const char* take =
            wholeFile ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT" : "BEGIN EXCLUSIVE";
        held_ = sqlite3_exec(database_, take, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    if (!held_) {
        if (!wholeFile)
            ADD_FAILURE() << "cannot take the write lock of " << path;
        release();
    }
}

void StoreFileHold::release() {
    sqlite3_close(database_);
    database_ = nullptr;
}

} // namespace testing_support
