#pragma once

namespace testing_support {

// A disk that can run out of room under the store. While one lives, every SQLite file opened after it
// was made goes through a thin layer that, while the disk is full, fails each write with SQLITE_FULL
// as a full disk does, on every connection (the application's context and its background writer
// alike); reads go on. Make it before the store is opened. One at a time.
class FullDisk {
public:
    FullDisk();
    // Makes room, and files opened from then on go straight to the disk again.
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void fill();
    // From now on a folder that is not there yet cannot be made either: mkdir fails with ENOSPC, whoever
    // calls it in the process (the documents folder of a first launch, the store's own folders), until
    // there is room.
    void refuseNewFolders();
    void makeRoom();
};

} // namespace testing_support
