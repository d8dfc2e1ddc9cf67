#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

// The user's data folder of the application: the store, the user defaults and everything else the
// client keeps. It is private to the user: folders are made 0700 and files 0600.
//
// The root is the one set with setRoot, else $ROVANTA_DATA_DIR, else $XDG_DATA_HOME/rovanta, else
// ~/.local/share/rovanta.
class DataFolder {
public:
    static std::filesystem::path root();
    static void setRoot(std::filesystem::path root);

    // <root>/Documents, the application's documents directory.
    static std::filesystem::path documents();
    // <root>/Library/Preferences/defaults.strings
    static std::filesystem::path userDefaultsFile();

    // Creates the folder and its missing parents with mode 0700 and tightens an existing one to
    // 0700. Returns false when it cannot be made, with `reason` (when asked for) the system's error:
    // no_space_on_device for a disk without room.
    static bool makePrivateFolder(const std::filesystem::path& folder, std::error_code* reason = nullptr);
};

} // namespace platform
