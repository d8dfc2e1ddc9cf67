// Makes the numbered saves of a StoreCrashWorkload on the store of a data folder, for a test that kills
// this process at any moment. Each save that returned is reported at once on standard output as a
// line "saved N", so that the killer knows which saves must be in the store; an archived reply or a
// settled order is reported "shown N" once it is handed over (when the customer would see it) and
// "synced N" once the store's background writer has it on disk.
//
//   StoreCrashChild FOLDER SEED FIRST COUNT [after N | inside N ROW]
//
// "after N" stops once save N has been reported; "inside N ROW" stops in the middle of save N, once
// its transaction has written ROW rows, and reports "inside N". For an archived reply or a settled
// order that is the background writer's next transaction: the writer stops there while this process goes on
// handing over replies (and stops at its next other save, which waits for the writer). A stopped child, or
// one done with its saves ("done"), waits for the end of its standard input and then ends; the test
// kills it first.
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "testing/StoreCrashWorkload.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

void report(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
        if (n <= 0)
            std::_Exit(3);
        written += static_cast<std::size_t>(n);
    }
}

[[noreturn]] void waitForTheEnd() {
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    std::_Exit(0);
}

std::int64_t numberArgument(const char* text) {
    return std::strtoll(text, nullptr, 10);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 && !(argc == 7 && std::string_view(argv[5]) == "after") &&
        !(argc == 8 && std::string_view(argv[5]) == "inside")) {
        report("usage: StoreCrashChild FOLDER SEED FIRST COUNT [after N | inside N ROW]");
        return 2;
    }
    const testing_support::StoreCrashWorkload workload(static_cast<std::uint64_t>(numberArgument(argv[2])));
    const std::int64_t first = numberArgument(argv[3]);
    const std::int64_t count = numberArgument(argv[4]);
    const std::string_view stop = argc > 5 ? argv[5] : "";
    const std::int64_t stopAt = argc > 6 ? numberArgument(argv[6]) : -1;
    const std::size_t stopRow = argc > 7 ? static_cast<std::size_t>(numberArgument(argv[7])) : 0;

    platform::RunLoop::main(); // this thread is the main thread, as the store wants
    platform::DataFolder::setRoot(argv[1]);
    // The store part of a launch: the settings row made on a first run, the context handed to the
    // settings and read.
    const auto delegate = BKAppDelegate::create();
    delegate->initilizeDatabase();
    auto& utility = BKUtility::sharedUtility();
    utility.setManagedObjectContext(delegate->managedObjectContext());
    utility.loadFromManageObject();
    const auto context = utility.managedObjectContext();
    if (!context) {
        report("no store");
        return 2;
    }
    report("ready");

    for (std::int64_t number = first; number < first + count; ++number) {
        const bool archived =
            testing_support::StoreCrashWorkload::writtenInBackground(workload.kindOf(number));
        if (stop == "inside" && number == stopAt) {
            const auto stopInside = [number, stopRow](std::size_t rowsWritten) {
                if (rowsWritten == stopRow) {
                    report("inside " + std::to_string(number));
                    waitForTheEnd();
                }
            };
            if (!archived) {
                context->setSaveStepHookForTesting(stopInside);
            } else if (auto* writer = context->persistentStoreCoordinator()->backgroundWriter(nullptr)) {
                // Left in place: the writer may take the reply after this loop has gone on.
                writer->setStepHookForTesting(stopInside);
            }
        }
        const auto synced = [number] { report("synced " + std::to_string(number)); };
        if (!workload.perform(number, synced)) {
            report("failed " + std::to_string(number));
            return 1;
        }
        context->setSaveStepHookForTesting({});
        report((archived ? "shown " : "saved ") + std::to_string(number));
        if (stop == "after" && number == stopAt)
            waitForTheEnd();
    }
    report("done");
    waitForTheEnd();
}
