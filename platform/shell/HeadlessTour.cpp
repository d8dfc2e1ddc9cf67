#include "platform/shell/HeadlessTour.h"

#include "platform/render/ImageFiles.h"
#include "platform/render/Snapshot.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/shell/DeviceInput.h"
#include "platform/shell/ScreenFramePainter.h"
#include "platform/shell/TourScript.h"
#include "platform/shell/TourTime.h"
#include "platform/view/AlertPanel.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Keyboard.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace platform {

namespace {

// The longest the application may take to come to rest after a step, in its own time: a request to
// the bank and the transitions that follow its answer.
constexpr double kRestLimitSeconds = 20.0;

// The first button a person could tap, depth first, front-most window first.
std::shared_ptr<Button> findFirstButton(const std::shared_ptr<View>& view) {
    if (view->isHidden() || view->alpha() < 0.01)
        return nullptr;
    if (auto button = std::dynamic_pointer_cast<Button>(view);
        button && button->isEnabled() && isShownOnScreen(*button))
        return button;
    for (const auto& subview : view->subviews())
        if (auto found = findFirstButton(subview))
            return found;
    return nullptr;
}

std::shared_ptr<Button> firstButtonOnScreen() {
    const auto windows = Application::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (auto button = findFirstButton(*it))
            return button;
    return nullptr;
}

bool writePicture(const std::filesystem::path& folder, const std::string& name) {
    const auto image = snapshotScreen(DeviceProfile::current().screenScale);
    const auto picture = folder / (name + ".png");
    if (!image || !writeImageFile(imagePNGRepresentation(*image), picture)) {
        std::fprintf(stderr, "headless: cannot write %s\n", picture.c_str());
        return false;
    }
    std::ofstream tree(folder / (name + ".txt"), std::ios::trunc);
    tree << deviceScreenDump();
    std::printf("headless: %s\n", picture.c_str());
    return true;
}

void terminateApplication() {
    Application::shared().terminate();
    RunLoop::main().runUntilIdle();
}

// The longest the first screen may take to come after launch, in the machine's time.
constexpr std::chrono::seconds kFirstScreenLimit{10};

// Runs the application on the run loop's real clock until a screen stands in front, at most `limit`;
// the screen, or null.
std::shared_ptr<ViewController> runUntilAScreenIsInFront(std::chrono::steady_clock::duration limit) {
    auto& loop = RunLoop::main();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        loop.runUntilIdle();
        if (auto screen = visibleScreen())
            return screen;
        if (std::chrono::steady_clock::now() >= deadline)
            return nullptr;
        // Work posted from another thread (the keychain's answer) wakes the loop at once; a timer falls
        // due within one look.
        loop.waitForWork(std::chrono::milliseconds(5));
    }
}

} // namespace

std::optional<std::filesystem::path> makeSnapshotsFolder() {
    std::error_code error;
    const auto base = std::filesystem::temp_directory_path(error);
    if (error)
        return std::nullopt;
    std::string pattern = (base / "rovanta-snapshots-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return std::nullopt;
    return std::filesystem::path(pattern);
}

int runHeadlessTour(const std::filesystem::path& folder) {
    std::printf("headless: no window; pictures go to %s\n", folder.c_str());
    std::fflush(stdout);
    // An application that ends itself cuts the tour short.
    Application::shared().setTerminationHook([] { RunLoop::main().stop(); });
    bool written = true;

    settleTour(seconds(kRestLimitSeconds));
    written = writePicture(folder, "01-first-screen") && written;

    if (auto button = firstButtonOnScreen();
        button && Application::shared().state() != Application::State::Terminated) {
        const std::string title = button->currentTitle();
        const std::string named = title.empty() ? "without a title" : "\"" + title + "\"";
        std::printf("headless: tapping the button %s\n", named.c_str());
        deviceTap(screenCentreOf(*button));
        settleTour(seconds(kRestLimitSeconds));
        written = writePicture(folder, "02-after-tap") && written;
    } else {
        std::printf("headless: no button on the first screen to tap\n");
    }

    terminateApplication();
    std::fflush(stdout);
    return written ? 0 : 1;
}

namespace {

// Runs the application until `done` holds, at most `limit` seconds of its time; whether it held.
bool runUntil(double limit, const std::function<bool()>& done) {
    return runTourUntil(seconds(limit), done);
}

bool alertShows(std::string_view text) {
    const auto alert = AlertQueue::shared().visibleAlert();
    if (!alert)
        return false;
    if (alert->title == text || alert->message == text)
        return true;
    for (const auto& title : alert->buttonTitles)
        if (title == text)
            return true;
    return false;
}

// Taps the centre of the view, which must be what a tap there reaches (or inside it); "" when done,
// otherwise why not.
std::string tapView(const std::shared_ptr<View>& view, std::string_view what) {
    if (auto window = view->window())
        window->layoutIfNeeded();
    const Point centre = screenCentreOf(*view);
    const auto receiver = viewReceivingTapAt(centre);
    if (!receiver || !receiver->isDescendantOfView(view.get()))
        return std::string(what) + " is covered: a tap there reaches " +
               (receiver ? receiver->className() : std::string("nothing"));
    deviceTap(centre);
    return {};
}

std::string formatNumber(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

std::string formatPoint(double x, double y) {
    return formatNumber(x) + "," + formatNumber(y);
}

// Taps the screen at the point as a finger does: the front-most window that has something there hit
// tests it. "" when a view took the tap, otherwise why not.
std::string tapScreenPoint(Point point) {
    const std::string named = formatPoint(point.x, point.y);
    if (!Application::screenBounds().contains(point)) {
        const Size screen = Application::screenBounds().size;
        return named + " is off the screen (" + formatPoint(screen.width, screen.height) + " points)";
    }
    for (const auto& window : Application::shared().windows())
        window->layoutIfNeeded();
    const auto receiver = viewReceivingTapAt(point);
    if (!receiver || !deviceTap(point))
        return "nothing on screen takes a tap at " + named;
    std::printf("headless: the tap at %s reached %s\n", named.c_str(), receiver->className().c_str());
    return {};
}

// A finger put down at `from`, moved straight to `to` in steps of a few points and lifted there, as the
// device window's pointer does. "" when something was under its start, otherwise why not.
std::string dragOnScreen(Point from, Point to) {
    const std::string named = formatPoint(from.x, from.y) + " to " + formatPoint(to.x, to.y);
    const auto screen = Application::screenBounds();
    if (!screen.contains(from) || !screen.contains(to))
        return "the drag " + named + " leaves the screen (" +
               formatPoint(screen.size.width, screen.size.height) + " points)";
    for (const auto& window : Application::shared().windows())
        window->layoutIfNeeded();
    if (!devicePress(from)) {
        deviceRelease(from);
        return "nothing on screen is under a drag from " + formatPoint(from.x, from.y);
    }
    const int moves = std::max(1, static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / 5));
    for (int i = 1; i < moves; ++i) {
        const double part = static_cast<double>(i) / moves;
        deviceDrag(Point{from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    }
    const char* ended = "took nothing";
    switch (deviceRelease(to)) {
    case TouchEnd::Scroll:
        ended = "scrolled";
        break;
    case TouchEnd::Swipe:
        ended = "swiped";
        break;
    case TouchEnd::Tap:
        ended = "tapped";
        break;
    case TouchEnd::Followed:
        ended = "dragged a slider";
        break;
    case TouchEnd::Nothing:
        break;
    }
    std::printf("headless: the drag %s %s\n", named.c_str(), ended);
    return {};
}

// The Nth (from 1) shown text input, front-most window first.
std::shared_ptr<View> nthTextInput(int number) {
    int seen = 0;
    return findShownView([&](const View& view) {
        return dynamic_cast<const KeyInput*>(&view) != nullptr && ++seen == number;
    });
}

class ScriptedTour {
public:
    ScriptedTour(const std::filesystem::path& folder, TourTextLookup lookup)
        : folder_(folder), lookup_(std::move(lookup)) {}

    // "" when the step was done, otherwise why not.
    std::string perform(const TourStep& step) {
        const std::string text = resolved(step.text);
        switch (step.action) {
        case TourStep::Action::Picture:
            return writePicture(folder_, step.text) ? "" : "the picture could not be written";
        case TourStep::Action::Tap: {
            const auto view = findViewShowingText(text);
            if (!view)
                return "nothing on screen shows \"" + text + "\"";
            return tapView(tapTargetFor(view), "\"" + text + "\"");
        }
        case TourStep::Action::TapAt:
            return tapScreenPoint(Point{step.x, step.y});
        case TourStep::Action::Drag:
            return dragOnScreen(Point{step.x, step.y}, Point{step.toX, step.toY});
        case TourStep::Action::TapField: {
            const auto field = nthTextInput(step.first);
            if (!field)
                return "there is no text field " + std::to_string(step.first);
            return tapView(field, "text field " + std::to_string(step.first));
        }
        case TourStep::Action::TapRow: {
            const auto table = std::dynamic_pointer_cast<TableView>(findShownView(
                [](const View& view) { return dynamic_cast<const TableView*>(&view) != nullptr; }));
            if (!table)
                return "no table on screen";
            const std::string row = "row " + std::to_string(step.first) + "." + std::to_string(step.second);
            const auto cell = bringRowIntoView(*table, {step.first, step.second});
            if (!cell)
                return "the table has no " + row;
            return tapView(cell, row);
        }
        case TourStep::Action::TapAlertButton:
            if (!AlertQueue::shared().visibleAlert())
                return "no alert on screen";
            // As a person does, wait until the alert has appeared and its buttons answer.
            runTourFor(AlertQueue::shared().visiblePanel()->untilButtonsAnswer());
            return AlertQueue::shared().tapButtonAtIndex(step.first)
                       ? ""
                       : "the alert has no button " + std::to_string(step.first) + " that takes a tap";
        case TourStep::Action::TapBack: {
            // Back buttons often show no title, so the step finds the button itself.
            const auto button = shownBackButton();
            if (!button)
                return "no back button on screen";
            return tapView(button, "the back button");
        }
        case TourStep::Action::Type:
            return deviceTypeText(text) ? "" : "nothing with the focus took \"" + text + "\"";
        case TourStep::Action::Wait:
            runTourFor(seconds(step.seconds));
            return {};
        case TourStep::Action::WaitForText:
            return runUntil(step.seconds, [&] { return findViewShowingText(text) || alertShows(text); })
                       ? ""
                       : "\"" + text + "\" did not show";
        case TourStep::Action::WaitForScreen:
            return runUntil(step.seconds,
                            [&] {
                                const auto screen = visibleScreen();
                                return screen && screen->className() == text;
                            })
                       ? ""
                       : "the screen on top is " + topScreenName() + ", not " + text;
        case TourStep::Action::WaitForAlert:
            return runUntil(step.seconds, [] { return AlertQueue::shared().visibleAlert().has_value(); })
                       ? ""
                       : "no alert showed";
        }
        return "unknown step";
    }

private:
    std::string resolved(const std::string& text) const {
        if (!text.starts_with('@') || !lookup_)
            return text;
        return lookup_(std::string_view(text).substr(1));
    }

    static std::string topScreenName() {
        const auto screen = visibleScreen();
        return screen ? screen->className() : std::string("nothing");
    }

    std::filesystem::path folder_;
    TourTextLookup lookup_;
};

std::string describe(const TourStep& step) {
    std::string text(tourActionName(step.action));
    switch (step.action) {
    case TourStep::Action::TapField:
    case TourStep::Action::TapAlertButton:
        return text + " " + std::to_string(step.first);
    case TourStep::Action::TapRow:
        return text + " " + std::to_string(step.first) + " " + std::to_string(step.second);
    case TourStep::Action::TapAt:
        return text + " " + formatPoint(step.x, step.y);
    case TourStep::Action::Drag:
        return text + " " + formatPoint(step.x, step.y) + " to " + formatPoint(step.toX, step.toY);
    case TourStep::Action::Type:
        // What is typed may be a passcode: the log says how much, not what.
        return text + " (" + std::to_string(step.text.size()) + " bytes)";
    case TourStep::Action::Wait:
    case TourStep::Action::WaitForAlert:
        return text + " " + formatNumber(step.seconds);
    case TourStep::Action::WaitForText:
    case TourStep::Action::WaitForScreen:
        return text + " " + formatNumber(step.seconds) + " " + step.text;
    default:
        return step.text.empty() ? text : text + " " + step.text;
    }
}

} // namespace

int runScriptedTour(const std::filesystem::path& folder, const TourScript& script,
                    const TourTextLookup& lookup) {
    std::printf("headless: no window; pictures go to %s\n", folder.c_str());
    std::fflush(stdout);
    Application::shared().setTerminationHook([] { RunLoop::main().stop(); });
    ScriptedTour tour(folder, lookup);
    int status = 0;
    settleTour(seconds(kRestLimitSeconds));
    for (const auto& step : script.steps) {
        if (Application::shared().state() == Application::State::Terminated) {
            std::fprintf(stderr, "headless: the application ended before line %d\n", step.line);
            status = 1;
            break;
        }
        std::printf("headless: line %d: %s\n", step.line, describe(step).c_str());
        std::fflush(stdout);
        std::string failure = tour.perform(step);
        // What the step started (a transition, a request and the screens its answer brings) ends
        // before the next step looks at the screen.
        if (failure.empty() && !settleTour(seconds(kRestLimitSeconds)))
            failure = "the application did not come to rest within " + formatNumber(kRestLimitSeconds) + " s";
        if (!failure.empty()) {
            std::fprintf(stderr, "headless: line %d failed: %s\n", step.line, failure.c_str());
            writePicture(folder, "failed");
            status = 1;
            break;
        }
    }
    terminateApplication();
    std::fflush(stdout);
    return status;
}

int drawFirstFrameAndReport() {
    // The window is shown at launch, but its first screen may come a moment later (the application
    // may wait for an answer from another thread first): a frame before it is an empty window.
    const auto screen = runUntilAScreenIsInFront(kFirstScreenLimit);
    if (!screen) {
        std::fprintf(stderr, "first frame: no screen came within %lld s\n",
                     static_cast<long long>(kFirstScreenLimit.count()));
        terminateApplication();
        return 1;
    }
    ScreenFramePainter painter(DeviceProfile::current().screenScale);
    const PixelBuffer frame = painter.paint();
    const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::printf("first frame at monotonic ns %lld (%dx%d pixels, %s)\n", static_cast<long long>(at.count()),
                frame.width, frame.height, screen->className().c_str());
    std::fflush(stdout);
    terminateApplication();
    return 0;
}

} // namespace platform
