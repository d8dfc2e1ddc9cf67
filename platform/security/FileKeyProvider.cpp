/*
 * Finds, reads and, when asked, creates the keychain's key file. key() refuses a path inside the
 * data folder, then reads the file through the private-file reader with an owner check. Only when
 * the file is missing and the caller asked for creation does it make the folders, write 32 random
 * bytes without replacing an existing file, and read the file back. The mutex keeps those steps
 * from interleaving within one process.
 */
#include "platform/security/FileKeyProvider.h"

#include "platform/foundation/DataFolder.h"
#include "platform/foundation/Log.h"
#include "platform/security/AesGcm.h"
#include "platform/security/PrivateFileIO.h"

#include <openssl/rand.h>

#include <cstdlib>

namespace platform {

namespace {

// Both paths are made absolute and weakly canonical, so that symlinks in their existing parts are
// resolved before they are compared. For example, /data/a/key relative to /data is a/key, which is
// inside, and /other/key gives ../other/key, which is outside. The folder itself gives ".", so it
// counts as inside.
bool isInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto canonicalFile = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
    const auto canonicalFolder = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    const auto relative = canonicalFile.lexically_relative(canonicalFolder);
    return !relative.empty() && *relative.begin() != "..";
}

void refuse(const std::filesystem::path& file, const std::string& why) {
    log("keychain: key file " + file.string() + " refused: " + why);
}

} // namespace

FileKeyProvider::FileKeyProvider(std::filesystem::path file) : file_(std::move(file)) {}

// Tried in order. An empty value counts as unset, so an empty variable falls through to the next
// choice.
std::filesystem::path FileKeyProvider::defaultFile() {
    if (const char* file = std::getenv("ROVANTA_KEY_FILE"); file && *file)
        return file;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "rovanta" / "keychain.key";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "rovanta" / "keychain.key";
    return {};
}

std::optional<SecretBytes> FileKeyProvider::key(KeyRequest request) {
    std::lock_guard lock(mutex_);
    if (file_.empty())
        return std::nullopt;
    if (isInside(file_, DataFolder::root())) {
        refuse(file_, "it lies inside the data folder");
        return std::nullopt;
    }
    bool missing = false;
    auto key = read(missing);
    // Only a missing file together with CreateIfMissing goes on to creation. A refused or wrongly
    // sized file comes back as nothing, and so does a missing one with Existing.
    if (key || !missing || request != KeyRequest::CreateIfMissing)
        return key;
    if (!create())
        return std::nullopt;
    // Reading back rather than returning the bytes just made means the caller gets exactly what is
    // on disk, including a key that another process wrote first.
    return read(missing);
}

std::optional<SecretBytes> FileKeyProvider::read(bool& missing) {
    SecretBytes bytes;
    std::string reason;
    // One byte more than a key, so that a longer file is seen for what it is.
    switch (readPrivateFile(file_, kAesGcmKeySize + 1, OwnerCheck::PrivateToUser, bytes, &reason)) {
    case PrivateFileRead::Missing:
        missing = true;
        return std::nullopt;
    case PrivateFileRead::Refused:
        refuse(file_, reason);
        return std::nullopt;
    case PrivateFileRead::Read:
        break;
    }
    if (bytes.size() != kAesGcmKeySize) {
        refuse(file_, "it does not hold a 32-byte key");
        return std::nullopt;
    }
    return bytes;
}

bool FileKeyProvider::create() {
    if (!createMissingPrivateFolders(file_.parent_path())) {
        refuse(file_, "its folder cannot be made");
        return false;
    }
    SecretBytes key(kAesGcmKeySize);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) {
        log("keychain: no random source for a new key");
        return false;
    }
    std::string reason;
    // Keep never replaces an existing file, so two racing creators end up sharing whichever key
    // landed first.
    if (writePrivateFileAtomically(file_, key.bytes(), ExistingFile::Keep, &reason) || reason == "exists")
        return true; // made now, or by another process a moment ago
    refuse(file_, "it cannot be written: " + reason);
    return false;
}

} // namespace platform
