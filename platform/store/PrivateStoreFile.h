#pragma once

#include "platform/foundation/Error.h"

#include <string>

namespace platform {

// Makes the store's file private to the user before SQLite opens it, whatever the process's umask:
// - missing parent folders are created 0700 (existing folders are left as they are: they are the
//   caller's);
// - the file is created 0600, or an existing one is set to 0600;
// - journal files left beside it ("-wal", "-shm", "-journal") are set to 0600 too. SQLite creates
//   new ones with the store file's own mode, so they are never more open than the file.
// A path that is a symbolic link or not a regular file is refused. On failure returns false with
// `error` saying what could not be done.
bool preparePrivateStoreFile(const std::string& path, Error* error);

} // namespace platform
