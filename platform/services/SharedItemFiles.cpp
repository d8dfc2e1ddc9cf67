#include "platform/services/SharedItemFiles.h"

#include "platform/foundation/DataFolder.h"
#include "platform/security/PrivateFileIO.h"

#include <span>

namespace platform {

namespace {

// Far more saves than anyone keeps; past it the folder is treated as full rather than searched on.
constexpr int kMaxSharedFiles = 100000;

std::span<const unsigned char> bytesOf(const ActivityItem& item) {
    if (item.kind == ActivityItem::Kind::JpegImage)
        return {item.jpegData.data(), item.jpegData.size()};
    return {reinterpret_cast<const unsigned char*>(item.text.data()), item.text.size()};
}

} // namespace

std::filesystem::path sharedItemsFolder() {
    return DataFolder::root() / "Shared";
}

std::optional<std::filesystem::path> saveSharedItem(const ActivityItem& item, std::string* reason) {
    const auto folder = sharedItemsFolder();
    if (!DataFolder::makePrivateFolder(folder)) {
        if (reason)
            *reason = "cannot make " + folder.string();
        return std::nullopt;
    }
    const char* extension = item.kind == ActivityItem::Kind::JpegImage ? ".jpg" : ".txt";
    for (int n = 1; n <= kMaxSharedFiles; ++n) {
        const auto file = folder / ("shared-" + std::to_string(n) + extension);
        std::error_code ec;
        // A cheap look first, so that many earlier saves do not cost a written copy each.
        if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found)
            continue;
        std::string why;
        // Keep: a name already taken (also by a save running at the same moment) moves on to the next.
        if (writePrivateFileAtomically(file, bytesOf(item), ExistingFile::Keep, &why))
            return file;
        if (why != "exists") {
            if (reason)
                *reason = why;
            return std::nullopt;
        }
    }
    if (reason)
        *reason = "no free file name in " + folder.string();
    return std::nullopt;
}

} // namespace platform
