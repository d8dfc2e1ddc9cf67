#include "transfers/BKIBANTransferReceipt.h"

#include "core/BKAccountLookup.h"
#include "core/model/Account.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "transfers/BKTransferReceiptTableViewController.h"
#include "ui/BKTheme.h"

void BKPushIBANTransferReceipt(platform::ViewController& screen, BKIBANTransferBooked booked) {
    auto storyboard = BKStoryboardOf(screen);
    auto receipt = std::dynamic_pointer_cast<BKTransferReceiptTableViewController>(
        storyboard ? storyboard->instantiateViewControllerWithIdentifier("transferReceiptTableViewController")
                   : nullptr);
    auto navigation = screen.navigationController();
    if (!receipt || !navigation)
        return;
    const auto account = getAccountNumberFromAccCode(booked.accountCode);
    receipt->setSource(account ? account->accountnumber() : std::string());
    receipt->setDestination(std::move(booked.destination));
    receipt->setOwnerName(std::move(booked.ownerName));
    receipt->setAmount(std::move(booked.amount));
    receipt->setTime(std::move(booked.time));
    receipt->setTraceNo(std::move(booked.traceNo));
    receipt->setSrcTransferType(BKTransferReceiptTableViewController::kAccount);
    receipt->setDestTransferType(BKTransferReceiptTableViewController::kIBAN);
    receipt->setSmsContent(std::move(booked.smsContent));
    navigation->pushViewController(receipt, true);
}
