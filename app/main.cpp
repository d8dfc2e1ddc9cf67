// The client's entry point: reads the options, puts the application together, launches it in its
// data folder and hands it to the device. With a display the device is a window a person uses;
// without one (or with --headless) it is the headless tour (built in, or the script given by --tour),
// which writes pictures of the screens into a folder it prints and ends by itself.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/net/URLTransport.h"
#include "platform/net/UnusedTlsLibrary.h"
#include "platform/render/PangoTextMetrics.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/shell/DeviceWindow.h"
#include "platform/shell/DisplayAvailability.h"
#include "platform/shell/HeadlessTour.h"
#include "platform/shell/ShellOptions.h"
#include "platform/shell/TourScript.h"
#include "platform/shell/TourTime.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "platform/view/Application.h"
#include "platform/view/TextMetrics.h"

#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The device of this run; its vendor identifier comes from the data folder, so the folder's root
// must be settled first.
void useDevice(platform::ShellDevice device) {
    auto profile = device == platform::ShellDevice::Tablet ? platform::DeviceProfile::tablet()
                                                           : platform::DeviceProfile::phone();
    profile.identifierForVendor = platform::loadOrMakeVendorIdentifier();
    platform::DeviceProfile::setCurrent(std::move(profile));
}

// A window when the environment names a display and SDL can open a window there; null otherwise
// (said on stderr when a display was named but could not be used).
std::unique_ptr<platform::DeviceWindow> openWindowIfPossible(const platform::ShellOptions& options) {
    if (options.backEnd != platform::ShellBackEnd::WindowWhenDisplay || !platform::environmentNamesADisplay())
        return nullptr;
    std::string whyNot;
    auto window = platform::DeviceWindow::open("Rovanta", whyNot);
    if (!window)
        std::fprintf(stderr, "rovanta: cannot open a window (%s); running headless\n", whyNot.c_str());
    return window;
}

std::optional<std::filesystem::path> snapshotsFolder(const platform::ShellOptions& options) {
    if (!options.snapshotsFolder)
        return platform::makeSnapshotsFolder();
    std::error_code error;
    std::filesystem::create_directories(*options.snapshotsFolder, error);
    if (error)
        return std::nullopt;
    return options.snapshotsFolder;
}

// Screen-sized pixel buffers (about 3 MB at scale 2) are made and freed with every frame, overlay and
// blur. glibc raises its mmap threshold past the size of the first such block freed, after which they
// come from the heap, where the freed ones stay resident. A fixed threshold keeps every large buffer
// in a mapping of its own, which goes back to the system when the buffer is freed.
void returnLargeBuffersToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
}

std::shared_ptr<BKAppDelegate> launchApplication() {
    BKAssembleApplication();
    BKInstallToolkitBackEnds();
    auto delegate = BKAppDelegate::create();
    platform::Application::shared().launch(delegate);
    platform::RunLoop::main().runUntilIdle();
    return delegate;
}

void printSummary(BKAppDelegate& delegate) {
    const auto& utility = BKUtility::sharedUtility();
    std::printf("Rovanta %s\n", utility.Version().c_str());
    std::printf("data folder:  %s\n", platform::DataFolder::root().c_str());
    std::printf("store:        %s\n",
                delegate.managedObjectContext() ? "open" : "unavailable (settings kept in memory)");
    std::printf("language:     %s\n", utility.Language() == 0 ? "Persian (fa)" : "English (en)");
    std::printf("first screen: %s\n", delegate.rootScreenIdentifier().c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    returnLargeBuffersToTheSystem();
    platform::leaveUnusedTlsLibraryUninitialised();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const auto parsed = platform::parseShellOptions(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "rovanta: %s\n%s", parsed.error.c_str(), platform::shellUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.helpRequested) {
        std::fputs(platform::shellUsage().c_str(), stdout);
        return 0;
    }

    if (options.dataFolder)
        platform::DataFolder::setRoot(*options.dataFolder);
    if (!platform::DataFolder::makePrivateFolder(platform::DataFolder::root())) {
        std::fprintf(stderr, "rovanta: cannot use the data folder %s\n",
                     platform::DataFolder::root().c_str());
        return 1;
    }

    platform::RunLoop::main(); // this thread runs the application
    useDevice(options.device);
    platform::TextMetrics::setShared(std::make_shared<platform::PangoTextMetrics>());

    auto window = openWindowIfPossible(options);
    std::optional<std::filesystem::path> pictures;
    std::optional<platform::TourScript> tour;
    if (!window && !options.firstFrameOnly && options.tourScript) {
        auto loaded = platform::loadTourScript(*options.tourScript);
        if (!loaded.ok()) {
            std::fprintf(stderr, "rovanta: tour %s: %s\n", options.tourScript->c_str(), loaded.error.c_str());
            return 2;
        }
        tour = std::move(loaded.script);
    }
    if (!window && !options.firstFrameOnly) {
        platform::useTourTime();
        pictures = snapshotsFolder(options);
        if (!pictures) {
            std::fprintf(stderr, "rovanta: cannot make a folder for the pictures\n");
            return 1;
        }
    }

    const auto delegate = launchApplication();
    int status = 0;
    if (options.firstFrameOnly) {
        status = platform::drawFirstFrameAndReport();
    } else {
        printSummary(*delegate);
        if (window)
            window->run();
        else if (tour)
            status = platform::runScriptedTour(*pictures, *tour,
                                               [](std::string_view key) { return BKLocalizedString(key); });
        else
            status = platform::runHeadlessTour(*pictures);
    }

    window.reset();
    platform::RunLoop::main().runUntilIdle();
    // Replies archived in the background are on disk before the process ends.
    if (const auto& coordinator = delegate->persistentStoreCoordinator())
        coordinator->waitForBackgroundWrites();
    // The transport's worker thread ends here, while the TLS library is still whole: the library
    // tears itself down at exit before static objects go, and would leave that thread's state behind.
    platform::URLTransport::setShared(nullptr);
    platform::shutDownDispatchQueues();
    return status;
}
