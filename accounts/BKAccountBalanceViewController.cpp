/*
 * Fills a new balance command with the form's chosen account code and password, sends it through
 * the form, and shows whatever text the command answers in the form's reply alert.
 */
#include "accounts/BKAccountBalanceViewController.h"

#include "accounts/BKAccountBalanceService.h"

void BKAccountBalanceViewController::sendAccountRequest(const std::string& accountCode,
                                                        const std::string& password) {
    // Each send makes a new command, and the screen drops its hold on the previous one.
    accountBalanceService_ = BKAccountBalanceService::create();
    accountBalanceService_->setAccountNumber(accountCode);
    accountBalanceService_->setAccountPassword(password);
    sendFormCommand(*accountBalanceService_, {accountCode});
}

void BKAccountBalanceViewController::accountBalanceServiceSeccessWithString(BKAccountBalanceService&,
                                                                            const std::string& text) {
    showReply(text);
}
