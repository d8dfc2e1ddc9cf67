/*
 * Turns the command line into ShellOptions in one left-to-right pass and holds the usage text for
 * the same options. Parsing stops at the first bad argument and then returns the defaults with the
 * reason, so a caller never sees half-read options.
 */
#include "platform/shell/ShellOptions.h"

namespace platform {

// A flag or folder given twice keeps the later one: "--snapshots a --snapshots b" gives b.
ParsedShellOptions parseShellOptions(std::span<const std::string_view> arguments) {
    ParsedShellOptions parsed;
    auto& options = parsed.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--tablet") {
            options.device = ShellDevice::Tablet;
        } else if (argument == "--headless") {
            options.backEnd = ShellBackEnd::Headless;
        } else if (argument == "--first-frame-only") {
            options.backEnd = ShellBackEnd::Headless;
            options.firstFrameOnly = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after help, so an unknown argument after --help still refuses the
            // line.
            options.helpRequested = true;
        } else if (argument == "--snapshots" || argument == "--data-dir" || argument == "--tour") {
            // Only a missing or empty next argument is refused: "--snapshots --tablet" takes
            // "--tablet" as the folder's name.
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                parsed.error =
                    std::string(argument) + (argument == "--tour" ? " needs a file" : " needs a folder");
                parsed.options = ShellOptions{};
                return parsed;
            }
            // The pre-increment consumes the value, so the loop's ++i moves past it.
            const std::filesystem::path named(arguments[++i]);
            if (argument == "--snapshots")
                options.snapshotsFolder = named;
            else if (argument == "--tour")
                options.tourScript = named;
            else
                options.dataFolder = named;
        } else {
            parsed.error = "unknown argument " + std::string(argument);
            parsed.options = ShellOptions{};
            return parsed;
        }
    }
    return parsed;
}

// Keep in step with the arguments parseShellOptions accepts.
std::string shellUsage() {
    return "usage: rovanta [--tablet] [--headless] [--snapshots DIR] [--data-dir DIR] [--tour FILE]\n"
           "  --tablet            a tablet's screen instead of a phone's\n"
           "  --headless          no window even when a display exists: run the headless tour\n"
           "  --snapshots DIR     where the headless tour writes its PNG pictures (default: a new\n"
           "                      temporary folder, printed)\n"
           "  --data-dir DIR      the application's data folder\n"
           "  --tour FILE         headless: follow this tour script instead of the built-in tour\n"
           "  --first-frame-only  headless: draw the first screen, print when it was drawn and end\n"
           "A window opens when DISPLAY or WAYLAND_DISPLAY names a display that can be opened;\n"
           "otherwise the headless tour runs and ends by itself. In the window a click is a tap,\n"
           "the wheel scrolls, keys type into the focused field (Backspace, Return, Ctrl+V to\n"
           "paste), F2 prints the view trees and closing the window ends the application.\n";
}

} // namespace platform
