#include "transfers/BKIBANTransferReceipt.h"

#include "core/BKAccountLookup.h"
#include "core/model/Account.h"
#include "transfers/BKTransferReceiptTableViewController.h"
#include "ui/BKStoryboardPush.h"

void BKPushIBANTransferReceipt(platform::ViewController& screen, BKIBANTransferBooked booked) {
    BKPushStoryboardScreen<BKTransferReceiptTableViewController>(
        screen, "transferReceiptTableViewController", [&](BKTransferReceiptTableViewController& receipt) {
            const auto account = getAccountNumberFromAccCode(booked.accountCode);
            receipt.setSource(account ? account->accountnumber() : std::string());
            receipt.setDestination(std::move(booked.destination));
            receipt.setOwnerName(std::move(booked.ownerName));
            receipt.setAmount(std::move(booked.amount));
            receipt.setTime(std::move(booked.time));
            receipt.setTraceNo(std::move(booked.traceNo));
            receipt.setSrcTransferType(BKTransferReceiptTableViewController::kAccount);
            receipt.setDestTransferType(BKTransferReceiptTableViewController::kIBAN);
            receipt.setSmsContent(std::move(booked.smsContent));
        });
}
