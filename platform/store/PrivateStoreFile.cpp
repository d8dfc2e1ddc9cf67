/*
 * Prepares the store path before SQLite sees it: parent folders are created one component at a
 * time, the file and its journal companions are brought to the private file mode, and the file is
 * opened with creation so that it exists. Every failure goes through fail, which wraps an errno as
 * a store file error and returns false, so each step can return its result directly.
 */
#include "platform/store/PrivateStoreFile.h"

#include "platform/security/PrivateFileIO.h"
#include "platform/store/StoreError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

bool fail(Error* error, const std::string& what, int errorNumber) {
    if (error != nullptr) {
        *error = makeStoreFileError(what, std::error_code(errorNumber, std::generic_category()));
    }
    return false;
}

bool createMissingFolders(const std::filesystem::path& folder, Error* error) {
    std::filesystem::path prefix;
    // Walks from the root, e.g. /a/b visits /, /a, /a/b; stat follows links, so a link to a folder
    // counts as an existing folder.
    for (const auto& component : folder) {
        prefix /= component;
        struct stat status {};
        if (stat(prefix.c_str(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) {
                return fail(error, "cannot create folder " + prefix.string(), ENOTDIR);
            }
            continue;
        }
        if (errno != ENOENT) {
            return fail(error, "cannot reach folder " + prefix.string(), errno);
        }
        // EEXIST is accepted, as when the folder appears between stat and mkdir; the chmod below
        // still runs then.
        if (mkdir(prefix.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            return fail(error, "cannot create folder " + prefix.string(), errno);
        }
        // mkdir's mode passed through the umask; the folder must be exactly private.
        if (chmod(prefix.c_str(), kPrivateFolderMode) != 0) {
            return fail(error, "cannot make folder private " + prefix.string(), errno);
        }
    }
    return true;
}

// Sets an existing regular file to 0600; a missing one is fine.
bool tightenIfPresent(const std::string& path, Error* error) {
    struct stat status {};
    // lstat does not follow links, so a link standing in for the file is not regular and is
    // refused.
    if (lstat(path.c_str(), &status) != 0) {
        return errno == ENOENT ? true : fail(error, "cannot reach " + path, errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return fail(error, "not a regular file: " + path, EINVAL);
    }
    // Masking with 07777 compares the permission and special bits only, and chmod runs only when
    // they differ.
    if ((status.st_mode & 07777) != kPrivateFileMode && chmod(path.c_str(), kPrivateFileMode) != 0) {
        return fail(error, "cannot make file private " + path, errno);
    }
    return true;
}

} // namespace

bool preparePrivateStoreFile(const std::string& path, Error* error) {
    if (path.empty()) {
        return fail(error, "no store path", EINVAL);
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !createMissingFolders(folder, error)) {
        return false;
    }
    if (!tightenIfPresent(path, error)) {
        return false;
    }
    // O_NOFOLLOW makes open fail when the path itself is a link; O_CREAT creates a missing file.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kPrivateFileMode);
    if (descriptor < 0) {
        return fail(error, "cannot open store file " + path, errno);
    }
    struct stat status {};
    const bool statusKnown = fstat(descriptor, &status) == 0;
    // errno is saved at once, before fchmod or close can change it, for the error below.
    const int statusErrno = errno;
    bool ok = statusKnown && S_ISREG(status.st_mode);
    // A new file came out of open() through the umask; make sure it is exactly 0600.
    if (ok && (status.st_mode & 07777) != kPrivateFileMode && fchmod(descriptor, kPrivateFileMode) != 0) {
        // The error is recorded before close, so close cannot replace the errno it reports.
        fail(error, "cannot make store file private " + path, errno);
        close(descriptor);
        return false;
    }
    close(descriptor);
    if (!ok) {
        // A non-regular file reports EINVAL, a failed fstat its own errno.
        return fail(error, "not a regular file: " + path, statusKnown ? EINVAL : statusErrno);
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (!tightenIfPresent(path + suffix, error)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
