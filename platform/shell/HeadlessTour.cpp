#include "platform/shell/HeadlessTour.h"

#include "platform/render/ImageFiles.h"
#include "platform/render/Snapshot.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/services/DeviceProfile.h"
#include "platform/shell/DeviceInput.h"
#include "platform/shell/ScreenFramePainter.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace platform {

namespace {

// Long enough for a push (0.35 s) or a modal presentation (0.3 s) and the work that follows it.
constexpr double kSettleSeconds = 0.8;
// After a tap: a transition, or a request to a local server and its alert.
constexpr double kAfterTapSeconds = 2.0;

// Runs the main run loop on the real clock for `seconds`, or until the application terminates.
void runFor(double seconds) {
    if (Application::shared().state() == Application::State::Terminated)
        return;
    auto stop =
        Timer::scheduled(platform::seconds(seconds), Timer::Repeats::No, [] { RunLoop::main().stop(); });
    RunLoop::main().run();
    stop->invalidate();
}

bool isShown(const View& view) {
    for (const View* v = &view; v; v = v->superview().get())
        if (v->isHidden() || v->alpha() < 0.01)
            return false;
    return true;
}

// The first button a person could tap, depth first, front-most window first.
std::shared_ptr<Button> findFirstButton(const std::shared_ptr<View>& view) {
    if (view->isHidden() || view->alpha() < 0.01)
        return nullptr;
    if (auto button = std::dynamic_pointer_cast<Button>(view);
        button && button->isEnabled() && isShown(*button))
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

// Converting to no view goes up through the window's own frame, which is in screen coordinates.
Point screenCentre(View& view) {
    const Rect bounds = view.bounds();
    return view.convertPointToView(
        Point{bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2}, nullptr);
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

    runFor(kSettleSeconds);
    written = writePicture(folder, "01-first-screen") && written;

    if (auto button = firstButtonOnScreen();
        button && Application::shared().state() != Application::State::Terminated) {
        const std::string title = button->currentTitle();
        const std::string named = title.empty() ? "without a title" : "\"" + title + "\"";
        std::printf("headless: tapping the button %s\n", named.c_str());
        deviceTap(screenCentre(*button));
        runFor(kAfterTapSeconds);
        written = writePicture(folder, "02-after-tap") && written;
    } else {
        std::printf("headless: no button on the first screen to tap\n");
    }

    terminateApplication();
    std::fflush(stdout);
    return written ? 0 : 1;
}

int drawFirstFrameAndReport() {
    ScreenFramePainter painter(DeviceProfile::current().screenScale);
    const PixelBuffer frame = painter.paint();
    const auto at = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    std::printf("first frame at monotonic ns %lld (%dx%d pixels)\n", static_cast<long long>(at.count()),
                frame.width, frame.height);
    std::fflush(stdout);
    terminateApplication();
    return 0;
}

} // namespace platform
