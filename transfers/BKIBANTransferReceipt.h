#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ViewController;
}

// A booked transfer by IBAN, as "tn5" reports it.
struct BKIBANTransferBooked {
    // The source account's code as the request carried it.
    std::string accountCode;
    // "IR" and the 24 digits.
    std::string destination;
    // Unset when the sending screen named nobody.
    std::optional<std::string> ownerName;
    // Grouped by thousands.
    std::string amount;
    // Unset (the reply carries none): the receipt shows the moment it is displayed.
    std::optional<std::string> time;
    std::string trace;
    std::string smsContent;
};

// Pushes the transfer receipt ("transferReceiptTableViewController" of `screen`'s storyboard) over
// `screen` for a booked IBAN transfer: from the account whose code begins with the one sent (an empty
// source when no stored account has it), to an IBAN (which the receipt's save action keeps as a saved
// IBAN). Nothing happens without a storyboard or a navigation stack.
void BKPushIBANTransferReceipt(platform::ViewController& screen, BKIBANTransferBooked booked);
