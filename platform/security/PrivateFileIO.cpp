/*
 * Reads and writes small private files through raw POSIX descriptors, with Descriptor closing each
 * one on every return path. readPrivateFile opens without following links and runs every check on
 * the opened descriptor with fstat, so the file checked is the file read.
 * writePrivateFileAtomically writes a mkstemp sibling, syncs it, then links or renames it into
 * place and syncs the folder. createMissingPrivateFolders walks the path one prefix at a time.
 */
#include "platform/security/PrivateFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

namespace {

// Writes only when the caller passed a pointer, which keeps every `reason` argument optional.
void say(std::string* reason, std::string text) {
    if (reason)
        *reason = std::move(text);
}

std::string errnoText(int number) {
    return std::generic_category().message(number);
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool close() {
        // fd_ is cleared before closing so the destructor never closes the number a second time,
        // even when close fails.
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may take fewer bytes than asked, so it loops; EINTR retries, and a zero return counts as
// failure so the loop cannot spin forever.
bool writeAll(int fd, std::span<const unsigned char> bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    Descriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get()); // best effort: the rename itself is already atomic
}

} // namespace

PrivateFileRead readPrivateFile(const std::filesystem::path& file, std::size_t maxSize, OwnerCheck check,
                                SecretBytes& out, std::string* reason) {
    out = SecretBytes();
    // O_NONBLOCK keeps opening a FIFO from hanging before the S_ISREG check refuses it.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT)
            return PrivateFileRead::Missing;
        say(reason, errnoText(errno));
        return PrivateFileRead::Refused;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        say(reason, errnoText(errno));
        return PrivateFileRead::Refused;
    }
    if (!S_ISREG(status.st_mode)) {
        say(reason, "not a regular file");
        return PrivateFileRead::Refused;
    }
    // Any group or other bit fails the check: mode 0640 is refused, 0600 passes.
    if (check == OwnerCheck::PrivateToUser && (status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)) {
        say(reason, "not private to the user (it must be owned by the user with mode 0600)");
        return PrivateFileRead::Refused;
    }
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > maxSize) {
        say(reason, "too large");
        return PrivateFileRead::Refused;
    }
    // The buffer is sized once from fstat; if the file grew since, only the first st_size bytes
    // are read.
    SecretBytes bytes(static_cast<std::size_t>(status.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            say(reason, errnoText(errno));
            return PrivateFileRead::Refused;
        }
        if (n == 0)
            break; // the file shrank under us; what was read is all there is
        got += static_cast<std::size_t>(n);
    }
    // Wipes the unused tail when the file turned out shorter.
    bytes.shrink(got);
    out = std::move(bytes);
    return PrivateFileRead::Read;
}

bool writePrivateFileAtomically(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                                ExistingFile existing, std::string* reason) {
    // mkstemp replaces the six X's in place; the temporary sits in the target's own folder, so
    // link and rename act within one file system.
    std::string temporary = file.string() + ".XXXXXX";
    Descriptor fd(::mkstemp(temporary.data()));
    if (!fd.valid()) {
        say(reason, errnoText(errno));
        return false;
    }
    // The mode is set before any byte is written, and each step runs only if the one before
    // succeeded.
    bool ok =
        ::fchmod(fd.get(), kPrivateFileMode) == 0 && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    // close runs even after a failure, so the descriptor is always released, and an error it
    // reports late still fails the write.
    ok = fd.close() && ok;
    if (!ok) {
        say(reason, errnoText(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // link() never replaces what is there, rename() always does; both are atomic.
    const int moved = existing == ExistingFile::Keep ? ::link(temporary.c_str(), file.c_str())
                                                     : ::rename(temporary.c_str(), file.c_str());
    // Saved because the unlink below may overwrite errno.
    const int moveErrno = errno;
    // After link the content has two names, so the temporary one is dropped; after a successful
    // rename the temporary name no longer exists.
    if (existing == ExistingFile::Keep || moved != 0)
        ::unlink(temporary.c_str());
    if (moved != 0) {
        say(reason, moveErrno == EEXIST ? "exists" : errnoText(moveErrno));
        return false;
    }
    syncFolder(file.parent_path());
    return true;
}

bool createMissingPrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path prefix;
    // For "/a/b" the prefixes are "/", "/a" and "/a/b".
    for (const auto& component : folder) {
        prefix /= component;
        struct stat status {};
        if (::stat(prefix.c_str(), &status) == 0) {
            // A component that exists but is not a folder fails the whole call.
            if (!S_ISDIR(status.st_mode))
                return false;
            continue;
        }
        if (errno != ENOENT)
            return false;
        // EEXIST is accepted for a folder made by someone else between the stat and the mkdir.
        if (::mkdir(prefix.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST)
            return false;
        // mkdir's mode went through the umask; a folder we make is exactly private.
        if (::chmod(prefix.c_str(), kPrivateFolderMode) != 0)
            return false;
    }
    return true;
}

} // namespace platform
