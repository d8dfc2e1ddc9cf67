#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The application's resources: a folder of files beside the program (images, sounds, string
// tables, fonts) and its Info values.
//
// The folder is, in order: the one set with setMainResourcesPath, $ROVANTA_RESOURCES, or the
// project's resources/ folder known at build time.
//
// String tables are files "<table>.strings" in the folder's strings/ sub-folder, read once and
// kept. Info values are the entries of "Info.strings" in the folder.
class Bundle {
public:
    static Bundle& main();
    // Points the main bundle at another folder (tests, installed layouts) and drops cached tables.
    static void setMainResourcesPath(std::filesystem::path path);

    explicit Bundle(std::filesystem::path resourcePath);

    const std::filesystem::path& resourcePath() const { return resourcePath_; }

    // "tap", "mp3" -> <resources>/tap.mp3 when that file exists. Names holding "/" or ".." are refused.
    std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type) const;

    // The Info value of `key`, or "" when there is none.
    std::string objectForInfoDictionaryKey(std::string_view key) const;

    // The text of `key` in the table; a missing key or table yields the key itself.
    std::string localizedString(std::string_view key, std::string_view table) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    const Table& table(std::string_view name) const;

    std::filesystem::path resourcePath_;
    mutable std::mutex mutex_;
    mutable std::map<std::string, Table, std::less<>> tables_;
};

} // namespace platform
