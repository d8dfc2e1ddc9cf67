#pragma once

#include <string>

struct sqlite3;

namespace testing_support {

// Another program's connection on a store file that holds its write lock until release(): reads go on
// (the store keeps a write-ahead log), and every write of another connection waits for it and, past its
// wait, fails as busy. The lock is taken when made; a lock that cannot be taken fails the test.
class StoreWriteLock {
public:
    explicit StoreWriteLock(const std::string& path);
    ~StoreWriteLock() { release(); }
    StoreWriteLock(const StoreWriteLock&) = delete;
    StoreWriteLock& operator=(const StoreWriteLock&) = delete;

    bool held() const { return held_; }
    void release();

private:
    sqlite3* database_ = nullptr;
    bool held_ = false;
};

// Another connection on a store file that takes all of it, so that no other connection may even read
// it, as the last connection does while it writes the log back on closing; it holds the file until
// release(). It takes the file at once or not at all: held() says whether it did, that is, whether no
// other connection was open on the file.
class WholeStoreFileHold {
public:
    explicit WholeStoreFileHold(const std::string& path);
    ~WholeStoreFileHold() { release(); }
    WholeStoreFileHold(const WholeStoreFileHold&) = delete;
    WholeStoreFileHold& operator=(const WholeStoreFileHold&) = delete;

    bool held() const { return held_; }
    void release();

private:
    sqlite3* database_ = nullptr;
    bool held_ = false;
};

} // namespace testing_support
