// The client's entry point: puts the application together, launches it in the data folder it is
// given and runs it. Until the device shell exists the run is headless: it prints where the
// application stands and the screen it shows, then ends as the application would on termination.
#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/ViewTreeDump.h"
#include "platform/view/Window.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

void printUsage() {
    std::puts("usage: rovanta [--data-dir FOLDER]");
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data-dir") == 0 && i + 1 < argc) {
            platform::DataFolder::setRoot(argv[++i]);
        } else {
            printUsage();
            return 2;
        }
    }
    if (!platform::DataFolder::makePrivateFolder(platform::DataFolder::root())) {
        std::fprintf(stderr, "rovanta: cannot use the data folder %s\n",
                     platform::DataFolder::root().c_str());
        return 1;
    }

    platform::RunLoop::main(); // this thread runs the application
    BKAssembleApplication();
    BKInstallToolkitBackEnds();
    auto delegate = BKAppDelegate::create();
    auto& application = platform::Application::shared();
    application.launch(delegate);
    platform::RunLoop::main().runUntilIdle();

    const auto& utility = BKUtility::sharedUtility();
    std::printf("Rovanta %s\n", utility.Version().c_str());
    std::printf("data folder:  %s\n", platform::DataFolder::root().c_str());
    std::printf("store:        %s\n",
                delegate->managedObjectContext() ? "open" : "unavailable (settings kept in memory)");
    std::printf("language:     %s\n", utility.Language() == 0 ? "Persian (fa)" : "English (en)");
    std::printf("storyboard:   %s\n", delegate->storyboardName().c_str());
    std::printf("first screen: %s\n", delegate->rootScreenIdentifier().c_str());
    std::printf("registered:   %s\n", utility.Code().empty() ? "no" : "yes");
    if (auto window = application.keyWindow()) {
        std::printf("\nscreen:\n%s", platform::dumpViewTree(*window).c_str());
    }

    application.terminate();
    platform::RunLoop::main().runUntilIdle();
    platform::shutDownDispatchQueues();
    return 0;
}
