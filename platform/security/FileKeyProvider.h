#pragma once

#include "platform/security/KeyProvider.h"

#include <filesystem>
#include <mutex>

namespace platform {

// The keychain's key in a file of its own: 32 random bytes, private to the user (0600), kept
// outside the data folder so that a copy of the data folder alone opens no item.
//
// A key file that is not a regular file, not owned by the user, open to group or others, or not
// exactly 32 bytes long is refused, never repaired: the keychain then reports itself unavailable.
// A key file inside the data folder is refused the same way. Thread-safe.
class FileKeyProvider final : public KeyProvider {
public:
    explicit FileKeyProvider(std::filesystem::path file);

    // $ROVANTA_KEY_FILE, else $XDG_CONFIG_HOME/rovanta/keychain.key, else
    // ~/.config/rovanta/keychain.key; empty when none of them is set.
    static std::filesystem::path defaultFile();

    const std::filesystem::path& file() const { return file_; }

    // With CreateIfMissing a missing file is made (its missing folders 0700) with a fresh random
    // key; when another process makes it first, that key is used.
    std::optional<SecretBytes> key(KeyRequest request) override;

private:
    std::optional<SecretBytes> read(bool& missing);
    bool create();

    std::filesystem::path file_;
    std::mutex mutex_;
};

} // namespace platform
