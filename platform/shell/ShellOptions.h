#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

enum class ShellDevice { Phone, Tablet };

// Where the screen goes: a window when the machine has a display (otherwise the headless tour), or
// the headless tour in any case.
enum class ShellBackEnd { WindowWhenDisplay, Headless };

// What the program was asked for on its command line.
struct ShellOptions {
    ShellDevice device = ShellDevice::Phone;
    ShellBackEnd backEnd = ShellBackEnd::WindowWhenDisplay;
    // The folder the headless tour writes its pictures to; a new temporary folder when not given.
    std::optional<std::filesystem::path> snapshotsFolder;
    // Headless: the tour script to follow (see TourScript.h) instead of the built-in tour.
    std::optional<std::filesystem::path> tourScript;
    // The application's data folder; the platform's default when not given.
    std::optional<std::filesystem::path> dataFolder;
    // Headless: draw the first frame that shows the first screen, print when it was done (monotonic
    // clock) and end.
    bool firstFrameOnly = false;
    bool helpRequested = false;
};

// The options, or the reason the command line was refused (then `options` holds the defaults).
struct ParsedShellOptions {
    ShellOptions options;
    std::string error;
    bool ok() const { return error.empty(); }
};

// Reads the arguments after the program's name:
//   --tablet  --headless  --snapshots DIR  --data-dir DIR  --tour FILE  --first-frame-only  --help
// An unknown argument, a missing folder or file, or an empty name is refused.
ParsedShellOptions parseShellOptions(std::span<const std::string_view> arguments);

// The usage text, one option a line.
std::string shellUsage();

} // namespace platform
