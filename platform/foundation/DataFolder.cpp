/*
 * Resolves the user's data root once, under a mutex, from an explicit setting or the environment,
 * and derives the documents and defaults paths from it. makePrivateFolder builds a folder chain
 * with mode 0700 and reports failures through an optional error_code.
 */
#include "platform/foundation/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

namespace platform {

namespace {

std::mutex& rootMutex() {
    static std::mutex m;
    return m;
}

std::filesystem::path& rootSlot() {
    static std::filesystem::path root;
    return root;
}

// Each variable counts only when set and non-empty; with none, a relative "rovanta-data" under the
// working directory is used.
std::filesystem::path defaultRoot() {
    if (const char* dir = std::getenv("ROVANTA_DATA_DIR"); dir && *dir)
        return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "rovanta";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "rovanta";
    return std::filesystem::path("rovanta-data");
}

} // namespace

std::filesystem::path DataFolder::root() {
    std::lock_guard lock(rootMutex());
    // An empty slot means not yet resolved, so setRoot with an empty path makes the next call
    // resolve the default again.
    if (rootSlot().empty())
        rootSlot() = defaultRoot();
    return rootSlot();
}

void DataFolder::setRoot(std::filesystem::path root) {
    std::lock_guard lock(rootMutex());
    rootSlot() = std::move(root);
}

std::filesystem::path DataFolder::documents() {
    return root() / "Documents";
}

std::filesystem::path DataFolder::userDefaultsFile() {
    return root() / "Library" / "Preferences" / "defaults.strings";
}

bool DataFolder::makePrivateFolder(const std::filesystem::path& folder, std::error_code* reason) {
    const auto fail = [reason](int errorNumber) {
        if (reason != nullptr)
            *reason = std::error_code(errorNumber, std::generic_category());
        return false;
    };
    std::error_code ec;
    if (folder.empty())
        return fail(EINVAL);
    if (!std::filesystem::is_directory(folder, ec)) {
        // Missing parents are made first by recursion, each with mode 0700; the parent_path checks
        // stop at a filesystem root or a bare name.
        if (folder.has_parent_path() && folder.parent_path() != folder && !folder.parent_path().empty() &&
            !std::filesystem::exists(folder.parent_path(), ec)) {
            if (!makePrivateFolder(folder.parent_path(), reason))
                return false;
        }
        if (::mkdir(folder.c_str(), 0700) != 0) {
            const int refused = errno;
            // mkdir may fail because the folder appeared meanwhile; only a failure that leaves no
            // directory is reported, with the errno saved before later calls could change it.
            if (!std::filesystem::is_directory(folder, ec))
                return fail(refused);
        }
    }
    // Runs for new and existing folders alike, so a folder with wider permissions is narrowed.
    return ::chmod(folder.c_str(), 0700) == 0 || fail(errno);
}

} // namespace platform
