// Stands for a client killed while a money order is in flight: on the store of a data folder it writes
// the note the client writes before an order leaves, through the client's own code, reports "noted"
// and waits to be killed (or for the end of its standard input).
//
//   OrderInFlightChild FOLDER KIND SOURCE DESTINATION AMOUNT SENTAT CUSTOMER
//
// SENTAT is the wall-clock time of the sending, in seconds since 1970, so that the note fits the
// killer's clock; CUSTOMER the registered mobile number the order is sent under.
#include "core/BKAppDelegate.h"
#include "core/BKOrderNotes.h"
#include "core/BKUtility.h"
#include "platform/foundation/DataFolder.h"
#include "platform/runloop/RunLoop.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

void reportOrderInFlight(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        reportOrderInFlight(
            "usage: OrderInFlightChild FOLDER KIND SOURCE DESTINATION AMOUNT SENTAT CUSTOMER");
        return 2;
    }
    platform::RunLoop::main(); // this thread is the main thread, as the store wants
    platform::DataFolder::setRoot(argv[1]);
    const auto delegate = BKAppDelegate::create();
    delegate->initilizeDatabase();
    BKUtility::sharedUtility().setManagedObjectContext(delegate->managedObjectContext());
    BKUtility::sharedUtility().setMobileNumber(argv[7]);
    const platform::Date sentAt{std::strtod(argv[6], nullptr)};
    if (!BKOrderNotes::noteOrderLeaving(argv[2], {argv[3], argv[4], argv[5]}, sentAt)) {
        reportOrderInFlight("not noted");
        return 1;
    }
    reportOrderInFlight("noted");
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}
