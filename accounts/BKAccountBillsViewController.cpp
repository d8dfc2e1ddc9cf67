/*
 * Sends the mini-statement command for the chosen account with the receipt flag on, so a decoded
 * statement arrives as lists and opens the receipt screen on top of the form, while any text
 * answer is shown in the form's alert.
 */
#include "accounts/BKAccountBillsViewController.h"

#include "accounts/BKAccountBillsService.h"
#include "accounts/BKBillReceiptTableViewController.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"

void BKAccountBillsViewController::sendAccountRequest(const std::string& accountCode,
                                                      const std::string& password) {
    // Each send makes a new command; only the last one stays owned by the screen.
    accountBillsService_ = BKAccountBillsService::create();
    accountBillsService_->setAccountNumber(accountCode);
    accountBillsService_->setAccountPassword(password);
    // Without this flag the command reports a decoded statement to no delegate message, so the
    // form would show nothing for a good reply.
    accountBillsService_->setReceipt(true);
    sendFormCommand(*accountBillsService_, {accountCode});
}

void BKAccountBillsViewController::accountBillsServiceSeccessWithString(BKAccountBillsService&,
                                                                        const std::string& text) {
    showReply(text);
}

void BKAccountBillsViewController::
    accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
        BKAccountBillsService&, const std::vector<std::string>& amounts,
        const std::vector<std::string>& times, const std::vector<std::string>& descreptions,
        const std::string& titleDescreption) {
    // The receipt is made from the storyboard and filled by the lambda with the three parallel
    // lists (one entry per movement, in the same order) and the header with the account and its
    // balance.
    BKPushStoryboardScreen<BKBillReceiptTableViewController>(*this, "billReceiptTableViewController",
                                                             [&](BKBillReceiptTableViewController& receipt) {
                                                                 receipt.setDescreptions(descreptions);
                                                                 receipt.setAmounts(amounts);
                                                                 receipt.setTimes(times);
                                                                 receipt.setTitleDesc(titleDescreption);
                                                             });
}
