// The client's entry point. Until the window exists it performs the launch in the data folder it
// is given, says where it stands and ends as the application would on termination.
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/ManagedObjectContext.h"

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
    auto delegate = BKAppDelegate::create();
    delegate->applicationDidFinishLaunchingWithOptions();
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

    delegate->applicationWillTerminate();
    platform::shutDownDispatchQueues();
    return 0;
}
