/*
 * Opens the transfer receipt from the storyboard screen "transferReceiptTableViewController" and
 * passes each value of BKTransferReceiptValues to it through its setters.
 */
#include "transfers/BKTransferReceiptPush.h"

#include "transfers/BKTransferReceiptTableViewController.h"
#include "ui/BKStoryboardPush.h"

void BKPushTransferReceipt(platform::ViewController& screen, BKTransferReceiptValues values) {
    BKPushStoryboardScreen<BKTransferReceiptTableViewController>(
        screen, "transferReceiptTableViewController", [&](BKTransferReceiptTableViewController& receipt) {
            // The texts are moved out of `values`, which this function holds by value, so each one
            // is handed over only once.
            receipt.setSource(std::move(values.source));
            receipt.setDestination(std::move(values.destination));
            receipt.setOwnerName(std::move(values.ownerName));
            receipt.setAmount(std::move(values.amount));
            receipt.setTime(std::move(values.time));
            receipt.setTraceNo(std::move(values.traceNo));
            receipt.setSrcTransferType(values.srcTransferType);
            receipt.setDestTransferType(values.destTransferType);
            receipt.setSmsContent(std::move(values.smsContent));
        });
}
