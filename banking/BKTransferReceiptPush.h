#pragma once

#include <optional>
#include <string>

namespace platform {
class ViewController;
}

// A booked transfer as its receipt shows it (see BKTransferReceiptTableViewController for each value).
struct BKTransferReceiptValues {
    std::string source;
    std::string destination;
    std::optional<std::string> ownerName;
    std::string amount;
    // Unset: the receipt shows the moment it is displayed.
    std::optional<std::string> time;
    std::string trace;
    // BKTransferReceiptTableViewController::TransferKind of each end.
    int srcTransferType = 0;
    int destTransferType = 0;
    std::optional<std::string> smsContent;
};

// Pushes the transfer receipt ("transferReceiptTableViewController" of `screen`'s storyboard) over
// `screen`, filled with `values`. Nothing happens without a storyboard or a navigation stack.
void BKPushTransferReceipt(platform::ViewController& screen, BKTransferReceiptValues values);

// The receipt of a booked transfer from one account to another, its values in the order a second
// step's command reports them; the time is shown as given.
void BKPushAccountTransferReceipt(platform::ViewController& screen, const std::string& source,
                                  const std::string& destination, const std::string& ownerName,
                                  const std::string& amount, const std::string& time,
                                  const std::string& traceNo, const std::string& smsContent);
