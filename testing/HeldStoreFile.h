#pragma once

#include <string>

struct sqlite3;

namespace testing_support {

// Another program's connection on a store file that holds a lock on it until release() or its end.
class StoreFileHold {
public:
    enum class Reach {
        // The write lock: reads go on (the store keeps a write-ahead log), and every write of another
        // connection waits for it and, past its wait, fails as busy. A lock that cannot be taken fails
        // the test.
        Writes,
        // All of the file, so that no other connection may even read it, as the last connection does
        // while it writes the log back on closing. Taken at once or not at all: held() says whether it
        // was, that is, whether no other connection was open on the file.
        WholeFile,
    };

    StoreFileHold(const std::string& path, Reach reach);
    ~StoreFileHold() { release(); }
    StoreFileHold(const StoreFileHold&) = delete;
    StoreFileHold& operator=(const StoreFileHold&) = delete;

    bool held() const { return held_; }
    // Closing the connection lets go of whatever it holds.
    void release();

private:
    sqlite3* database_ = nullptr;
    bool held_ = false;
};

} // namespace testing_support
