#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device without a display. Both run after the application has launched, on the main thread,
// with the main run loop on the tour's clock (TourTime.h), and end by terminating the application.

// A new temporary folder, private to the user, for the tour's pictures; nothing when it cannot be
// made.
std::optional<std::filesystem::path> makeSnapshotsFolder();

// The tour: lets the first screen settle, writes its picture ("01-first-screen.png", the view tree
// beside it as ".txt"), taps the first button on screen (if any) and writes what follows
// ("02-after-tap.png"). Prints the folder and each picture. Returns 0 when every picture was
// written, 1 otherwise (the reason on stderr). The folder must exist.
int runHeadlessTour(const std::filesystem::path& folder);

struct TourScript;

// The text of a key of the application's string tables, for the "@KEY" texts of a tour script.
using TourTextLookup = std::function<std::string(std::string_view key)>;

// A scripted tour (see TourScript.h): lets the first screen settle, then does each step in order,
// printing it (typed text only by its length) and letting the application come to rest after it. The
// first step that cannot be done, or after which the application does not come to rest, ends the
// tour: its line and reason go to stderr with a picture "failed". Returns 0 when every step was done, 1
// otherwise. The folder must exist.
int runScriptedTour(const std::filesystem::path& folder, const TourScript& script,
                    const TourTextLookup& lookup);

// Runs the application on its real clock until its first screen stands in front, draws the first
// frame that shows it, prints the monotonic clock at that moment ("first frame at monotonic ns N",
// then the frame's size and the screen's class), for the start-up benchmark, and terminates. Returns
// 0; 1 when no screen came within 10 s (said on stderr).
int drawFirstFrameAndReport();

} // namespace platform
