// Stands for a client killed while it kept a money order's note: on the store of a data folder it writes
// the note the client writes before an order leaves, through the client's own code, settles it as the
// order's outcome says, reports "noted" once the disk holds it, and waits to be killed (or for the end of
// its standard input).
//
//   OrderInFlightChild FOLDER KIND SOURCE DESTINATION AMOUNT SENTAT CUSTOMER [OUTCOME [TEXT]]
//
// SENTAT is the wall-clock time of the sending, in seconds since 1970, so that the note fits the
// killer's clock; CUSTOMER the registered mobile number the order is sent under. OUTCOME is what came of
// the order before the end: "inflight" (the default: nothing yet), "booked" (TEXT: the bank's trace),
// "refused" (TEXT: the bank's words), "unknown" (the connection broke after it left) or "seen" (the
// customer has seen that it may have been booked).
#include "core/BKAppDelegate.h"
#include "core/BKServiceRegistry.h"
#include "core/BKUtility.h"
#include "core/orders/BKOrder.h"
#include "platform/foundation/DataFolder.h"
#include "platform/runloop/RunLoop.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/store/PersistentStoreCoordinator.h"
#include "testing/OrderNotesTestPeer.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

void reportOrderInFlight(const std::string& line) {
    const std::string text = line + "\n";
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

// Settles the order as `outcome` says; false for an outcome it does not know.
bool settleAsTold(BKOrder& order, const std::string& outcome, const std::string& text) {
    if (outcome == "inflight")
        return true;
    if (outcome == "booked")
        order.settle(BKOrderState::Booked, BKOrderCause::None, text);
    else if (outcome == "refused")
        order.settle(BKOrderState::NotBooked, BKOrderCause::BankRefused, {}, text);
    else if (outcome == "unknown")
        order.settle(BKOrderState::Unknown, BKOrderCause::ConnectionBroke);
    else if (outcome == "seen") {
        order.settle(BKOrderState::Unknown, BKOrderCause::ConnectionBroke);
        BKOrderNotesTestPeer::markSeen({*order.note()});
    } else
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 8 || argc > 10) {
        reportOrderInFlight("usage: OrderInFlightChild FOLDER KIND SOURCE DESTINATION AMOUNT SENTAT CUSTOMER "
                            "[OUTCOME [TEXT]]");
        return 2;
    }
    // This thread is the main thread, as the store wants; the clock reads the killer's wall time, and the
    // store's writer writes before each change returns, so that "noted" means on disk.
    platform::RunLoop::resetMain(
        std::make_shared<platform::VirtualClock>(platform::Date{std::strtod(argv[6], nullptr)}));
    platform::DataFolder::setRoot(argv[1]);
    const auto delegate = BKAppDelegate::create();
    delegate->initilizeDatabase();
    BKUtility::sharedUtility().setManagedObjectContext(delegate->managedObjectContext());
    BKUtility::sharedUtility().setMobileNumber(argv[7]);
    const auto order = BKOrder::create(argv[2], false, BKServiceRegistry::shared());
    if (!order->leave({argv[3], argv[4], argv[5]}) ||
        !settleAsTold(*order, argc > 8 ? argv[8] : "inflight", argc > 9 ? argv[9] : "")) {
        reportOrderInFlight("not noted");
        return 1;
    }
    delegate->managedObjectContext()->persistentStoreCoordinator()->waitForBackgroundWrites();
    reportOrderInFlight("noted");
    char byte = 0;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    return 0;
}
