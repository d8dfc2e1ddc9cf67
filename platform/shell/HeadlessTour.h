#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The device without a display. Both run after the application has launched, on the main thread,
// with the main run loop on the real clock, and end by terminating the application.

// A new temporary folder, private to the user, for the tour's pictures; nothing when it cannot be
// made.
std::optional<std::filesystem::path> makeSnapshotsFolder();

// The tour: lets the first screen settle, writes its picture ("01-first-screen.png", the view tree
// beside it as ".txt"), taps the first button on screen (if any) and writes what follows
// ("02-after-tap.png"). Prints the folder and each picture. Returns 0 when every picture was
// written, 1 otherwise (the reason on stderr). The folder must exist.
int runHeadlessTour(const std::filesystem::path& folder);

// Draws the first frame of the screen as it stands, prints the monotonic clock at that moment
// ("first frame at monotonic ns N"), for the start-up benchmark, and terminates. Returns 0.
int drawFirstFrameAndReport();

} // namespace platform
