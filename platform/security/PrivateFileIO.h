#pragma once

#include "platform/security/SecretBytes.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

namespace platform {

// Small files that hold secrets or sealed secrets: the keychain's key and its items.

// The modes of what is private to the user: folders 0700, files 0600 (the store's files too).
inline constexpr mode_t kPrivateFolderMode = 0700;
inline constexpr mode_t kPrivateFileMode = 0600;

enum class PrivateFileRead { Read, Missing, Refused };
enum class OwnerCheck {
    // Any regular file will do (its content is authenticated elsewhere).
    None,
    // The file must belong to this user and be closed to group and others, or it is refused.
    PrivateToUser,
};

// Reads the whole regular file at `file` into `out`, refusing a symbolic link, anything that is not
// a regular file, and a file larger than `maxSize`. Missing when there is no file; Refused (with
// `reason` set, when given) for every other failure. `out` is left empty unless Read.
PrivateFileRead readPrivateFile(const std::filesystem::path& file, std::size_t maxSize, OwnerCheck check,
                                SecretBytes& out, std::string* reason = nullptr);

enum class ExistingFile { Replace, Keep };

// Writes `bytes` to a new 0600 file beside `file` and moves it into place in one step, so that a
// reader sees the old content or the new, never a part. With ExistingFile::Keep an existing file
// wins and the call fails with `reason` "exists". The folder must exist. Returns false on failure,
// leaving no temporary file behind.
bool writePrivateFileAtomically(const std::filesystem::path& file, std::span<const unsigned char> bytes,
                                ExistingFile existing, std::string* reason = nullptr);

// Creates the missing folders of `folder` with mode 0700; folders that exist are left as they are.
bool createMissingPrivateFolders(const std::filesystem::path& folder);

} // namespace platform
