/*
 * Turns a booked IBAN transfer into the fields of the shared transfer receipt and pushes it as an
 * account-to-IBAN transfer through BKPushTransferReceipt.
 */
#include "transfers/BKIBANTransferReceipt.h"

#include "banking/BKTransferReceiptPush.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKAccountLookup.h"
#include "core/model/Account.h"

void BKPushIBANTransferReceipt(platform::ViewController& screen, BKIBANTransferBooked booked) {
    // The stored account is found from the code the request carried; its full number becomes the
    // source.
    const auto account = getAccountNumberFromAccCode(booked.accountCode);
    // `booked` is taken by value, so its strings move into the receipt instead of being copied.
    BKPushTransferReceipt(screen, {.source = account ? account->accountnumber() : std::string(),
                                   .destination = std::move(booked.destination),
                                   .ownerName = std::move(booked.ownerName),
                                   .amount = std::move(booked.amount),
                                   .time = std::move(booked.time),
                                   .trace = std::move(booked.trace),
                                   .srcTransferType = BKTransferReceiptTableViewController::kAccount,
                                   .destTransferType = BKTransferReceiptTableViewController::kIBAN,
                                   .smsContent = std::move(booked.smsContent)});
}
