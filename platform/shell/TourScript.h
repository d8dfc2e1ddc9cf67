#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A scripted headless tour: what a person would do on the device, one step a line, so that a run
// without a display can go through the screens (the first run, a balance) and leave pictures. After
// every step the tour lets the application come to rest (TourTime.h) before the next one.
//
//   # a comment; blank lines are skipped
//   picture NAME                  writes NAME.png and NAME.txt (NAME: letters, digits, "-", "_")
//   tap TEXT                      taps what shows exactly TEXT (a label's control, a button, a field)
//   tap at X,Y                    taps the screen at X,Y in points from its top left, as a finger does
//                                 (for a control that shows no text, such as an image-only button)
//   drag X,Y to X,Y               puts a finger down at the first point, moves it straight to the
//                                 second and lifts it there, as the device window's pointer does
//                                 (DeviceInput.h): it scrolls the content under it, or swipes, and
//                                 taps nothing; a drag of less than ten points is a tap
//   tap-field N                   taps the Nth shown text field, from 1, front-most window first
//   tap-row SECTION ROW           taps a row of the front-most shown table (from 0)
//   tap-alert-button N            taps button N of the alert on screen (from 0, in index order)
//   tap-back                      taps the back button of the navigation bar on top
//   type TEXT                     types TEXT into the input that has the focus
//   wait SECONDS                  lets the application run for SECONDS of its own time
//   wait-for-text SECONDS TEXT    runs until TEXT shows (on screen or in the alert), at most SECONDS
//   wait-for-screen SECONDS NAME  runs until the screen on top is of class NAME, at most SECONDS
//   wait-for-alert SECONDS        runs until an alert or action sheet is on screen, at most SECONDS
//
// TEXT is the rest of the line. A TEXT that starts with "@" names a key of the application's string
// tables instead ("@APPLICATION_UI_OK"), so that a script works in either language. A "tap" whose
// text starts with the word "at" is always a tap at a point; a control whose text starts that way is
// tapped by its "@KEY".
struct TourStep {
    enum class Action {
        Picture,
        Tap,
        TapAt,
        TapField,
        TapRow,
        TapAlertButton,
        TapBack,
        Type,
        Wait,
        WaitForText,
        WaitForScreen,
        WaitForAlert,
        Drag
    };
    Action action = Action::Wait;
    // The picture's name, the text to tap, type or wait for, or the screen's class name.
    std::string text;
    // The field's number, the row's section and row, or the alert button's index.
    int first = 0;
    int second = 0;
    // The point a "tap at" taps, or where a drag begins, in screen points.
    double x = 0;
    double y = 0;
    // Where a drag ends.
    double toX = 0;
    double toY = 0;
    // How long to wait, or the longest wait.
    double seconds = 0;
    // Where the step stands in the script, from 1, for messages.
    int line = 0;
};

struct TourScript {
    std::vector<TourStep> steps;
};

// The script, or why it was refused ("line N: ...", then `script` is empty).
struct TourScriptParse {
    TourScript script;
    std::string error;
    bool ok() const { return error.empty(); }
};

TourScriptParse parseTourScript(std::string_view source);

// The word that names the action in a script ("tap-row").
std::string_view tourActionName(TourStep::Action action);

// Reads and parses the file; an unreadable file is refused with its name.
TourScriptParse loadTourScript(const std::filesystem::path& file);

} // namespace platform
