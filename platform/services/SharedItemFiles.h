#pragma once

#include "platform/services/ActivityItem.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// <data folder>/Shared, where the share sheet keeps what the user saves.
std::filesystem::path sharedItemsFolder();

// Writes the item to a new file of the shared folder (made 0700 when missing): "shared-<n>.jpg" for a
// picture, "shared-<n>.txt" (UTF-8) for a text, with the first <n> from 1 that names no file yet.
// The file is 0600 and appears whole or not at all; an existing file is never replaced. Returns its
// path, or nothing (with `reason` set, when given) when it cannot be written.
std::optional<std::filesystem::path> saveSharedItem(const ActivityItem& item, std::string* reason = nullptr);

} // namespace platform
