#include "testing/FullDisk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace testing_support {

namespace {

std::atomic<bool> fullDiskIsFull{false};
std::atomic<bool> fullDiskRefusesNewFolders{false};

// The default file system's layer, and the one in front of it (named "full-disk").
sqlite3_vfs* fullDiskUnderlying = nullptr;
sqlite3_vfs fullDiskLayer;

// A file of the layer: ours first, the underlying file's state right behind it.
struct FullDiskFile {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FullDiskFile& fullDiskFile(sqlite3_file* file) {
    return *reinterpret_cast<FullDiskFile*>(file);
}

int fullDiskClose(sqlite3_file* file) {
    return fullDiskFile(file).real()->pMethods->xClose(fullDiskFile(file).real());
}
int fullDiskRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return fullDiskFile(file).real()->pMethods->xRead(fullDiskFile(file).real(), buffer, amount, offset);
}
int fullDiskWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (fullDiskIsFull) {
        return SQLITE_FULL;
    }
    return fullDiskFile(file).real()->pMethods->xWrite(fullDiskFile(file).real(), buffer, amount, offset);
}
int fullDiskTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return fullDiskFile(file).real()->pMethods->xTruncate(fullDiskFile(file).real(), size);
}
int fullDiskSync(sqlite3_file* file, int flags) {
    return fullDiskFile(file).real()->pMethods->xSync(fullDiskFile(file).real(), flags);
}
int fullDiskFileSize(sqlite3_file* file, sqlite3_int64* size) {
    return fullDiskFile(file).real()->pMethods->xFileSize(fullDiskFile(file).real(), size);
}
int fullDiskLock(sqlite3_file* file, int level) {
    return fullDiskFile(file).real()->pMethods->xLock(fullDiskFile(file).real(), level);
}
int fullDiskUnlock(sqlite3_file* file, int level) {
    return fullDiskFile(file).real()->pMethods->xUnlock(fullDiskFile(file).real(), level);
}
int fullDiskCheckReservedLock(sqlite3_file* file, int* reserved) {
    return fullDiskFile(file).real()->pMethods->xCheckReservedLock(fullDiskFile(file).real(), reserved);
}
int fullDiskFileControl(sqlite3_file* file, int operation, void* argument) {
    return fullDiskFile(file).real()->pMethods->xFileControl(fullDiskFile(file).real(), operation, argument);
}
int fullDiskSectorSize(sqlite3_file* file) {
    return fullDiskFile(file).real()->pMethods->xSectorSize(fullDiskFile(file).real());
}
int fullDiskDeviceCharacteristics(sqlite3_file* file) {
    return fullDiskFile(file).real()->pMethods->xDeviceCharacteristics(fullDiskFile(file).real());
}
int fullDiskShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
    return fullDiskFile(file).real()->pMethods->xShmMap(fullDiskFile(file).real(), region, size, extend,
                                                        mapped);
}
int fullDiskShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return fullDiskFile(file).real()->pMethods->xShmLock(fullDiskFile(file).real(), offset, count, flags);
}
void fullDiskShmBarrier(sqlite3_file* file) {
    fullDiskFile(file).real()->pMethods->xShmBarrier(fullDiskFile(file).real());
}
int fullDiskShmUnmap(sqlite3_file* file, int deleteFlag) {
    return fullDiskFile(file).real()->pMethods->xShmUnmap(fullDiskFile(file).real(), deleteFlag);
}
int fullDiskFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return fullDiskFile(file).real()->pMethods->xFetch(fullDiskFile(file).real(), offset, amount, page);
}
int fullDiskUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return fullDiskFile(file).real()->pMethods->xUnfetch(fullDiskFile(file).real(), offset, page);
}

// Version 3 of the methods, the unix layer's own; a file of an older version is refused on open.
const sqlite3_io_methods fullDiskMethods = {
    3,
    fullDiskClose,
    fullDiskRead,
    fullDiskWrite,
    fullDiskTruncate,
    fullDiskSync,
    fullDiskFileSize,
    fullDiskLock,
    fullDiskUnlock,
    fullDiskCheckReservedLock,
    fullDiskFileControl,
    fullDiskSectorSize,
    fullDiskDeviceCharacteristics,
    fullDiskShmMap,
    fullDiskShmLock,
    fullDiskShmBarrier,
    fullDiskShmUnmap,
    fullDiskFetch,
    fullDiskUnfetch,
};

int fullDiskOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto& layered = fullDiskFile(file);
    layered.base.pMethods = nullptr;
    const int result = fullDiskUnderlying->xOpen(fullDiskUnderlying, name, layered.real(), flags, outFlags);
    if (result != SQLITE_OK) {
        return result;
    }
    if (layered.real()->pMethods == nullptr || layered.real()->pMethods->iVersion < 3) {
        if (layered.real()->pMethods != nullptr) {
            layered.real()->pMethods->xClose(layered.real());
        }
        return SQLITE_CANTOPEN;
    }
    layered.base.pMethods = &fullDiskMethods;
    return SQLITE_OK;
}

} // namespace

FullDisk::FullDisk() {
    if (fullDiskUnderlying == nullptr) {
        fullDiskUnderlying = sqlite3_vfs_find(nullptr);
        fullDiskLayer = *fullDiskUnderlying;
        fullDiskLayer.pNext = nullptr;
        fullDiskLayer.zName = "full-disk";
        fullDiskLayer.szOsFile = static_cast<int>(sizeof(FullDiskFile)) + fullDiskUnderlying->szOsFile;
        fullDiskLayer.xOpen = fullDiskOpen;
    }
    fullDiskIsFull = false;
    EXPECT_EQ(sqlite3_vfs_register(&fullDiskLayer, 1), SQLITE_OK);
}

// The layer stays registered, not the default: files it opened may outlive this object.
FullDisk::~FullDisk() {
    makeRoom();
    sqlite3_vfs_register(fullDiskUnderlying, 1);
}

void FullDisk::fill() {
    fullDiskIsFull = true;
}

void FullDisk::refuseNewFolders() {
    fullDiskRefusesNewFolders = true;
}

void FullDisk::makeRoom() {
    fullDiskIsFull = false;
    fullDiskRefusesNewFolders = false;
}

} // namespace testing_support

// A sanitizer's runtime calls mkdir while it starts (ThreadSanitizer for the folder of its log_path),
// before it can take the calls its own instrumentation adds: the replacement is left uninstrumented where
// the compiler knows how. (Excluding one sanitizer's checks is not enough: the function would still be
// instrumented.) GCC knows no such attribute, and its ThreadSanitizer is not used here.
#if defined(__has_attribute)
#if __has_attribute(disable_sanitizer_instrumentation)
#define ROVANTA_FULL_DISK_UNINSTRUMENTED __attribute__((disable_sanitizer_instrumentation))
#endif
#endif
#ifndef ROVANTA_FULL_DISK_UNINSTRUMENTED
#define ROVANTA_FULL_DISK_UNINSTRUMENTED
#endif

// The process's mkdir, in front of the C library's: while a FullDisk refuses new folders, a folder that
// is not there yet cannot be made, as on a disk without room; one that is there gives the system's own
// answer (EEXIST). Programs that link the test support take this one for every caller, the C++
// library's and SQLite's included, and so does a sanitizer's runtime while it starts, before the
// dynamic loader may be asked for the library's mkdir: so this one asks the kernel itself, and
// syscall() sets errno as the library would.
extern "C" ROVANTA_FULL_DISK_UNINSTRUMENTED int mkdir(const char* path, mode_t mode) noexcept {
    struct stat status {};
    if (testing_support::fullDiskRefusesNewFolders && lstat(path, &status) != 0 && errno == ENOENT) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(syscall(SYS_mkdirat, AT_FDCWD, path, mode));
}
