/*
 * Hands a booked transfer's values to the receipt screen made from the caller's storyboard.
 * BKPushTransferReceipt moves each value into the receipt's setters. BKPushAccountTransferReceipt
 * is the case where both ends are accounts and the time is given.
 */
#include "banking/BKTransferReceiptPush.h"

#include "banking/BKTransferReceiptTableViewController.h"
#include "ui/BKStoryboardPush.h"

// Moves each value out of `values`, so nothing in `values` may be read after a setter runs. The
// kinds must be set before the receipt's view loads, because viewDidLoad looks up their names only
// once.
void BKPushTransferReceipt(platform::ViewController& screen, BKTransferReceiptValues values) {
    BKPushStoryboardScreen<BKTransferReceiptTableViewController>(
        screen, "transferReceiptTableViewController", [&](BKTransferReceiptTableViewController& receipt) {
            receipt.setSource(std::move(values.source));
            receipt.setDestination(std::move(values.destination));
            receipt.setOwnerName(std::move(values.ownerName));
            receipt.setAmount(std::move(values.amount));
            receipt.setTime(std::move(values.time));
            receipt.setTraceNo(std::move(values.trace));
            receipt.setSrcTransferType(values.srcTransferType);
            receipt.setDestTransferType(values.destTransferType);
            receipt.setSmsContent(std::move(values.smsContent));
        });
}

void BKPushAccountTransferReceipt(platform::ViewController& screen, const std::string& source,
                                  const std::string& destination, const std::string& ownerName,
                                  const std::string& amount, const std::string& time,
                                  const std::string& traceNo, const std::string& smsContent) {
    // Both kinds are kAccount, and the time is always given, so the receipt never falls back to
    // the current clock. The owner name is always set, but an empty one still shows "-".
    BKPushTransferReceipt(screen, {.source = source,
                                   .destination = destination,
                                   .ownerName = ownerName,
                                   .amount = amount,
                                   .time = time,
                                   .trace = traceNo,
                                   .srcTransferType = BKTransferReceiptTableViewController::kAccount,
                                   .destTransferType = BKTransferReceiptTableViewController::kAccount,
                                   .smsContent = smsContent});
}
