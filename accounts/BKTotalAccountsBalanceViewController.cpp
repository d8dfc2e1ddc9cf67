/*
 * The total-balance screen's side of "ctb": each send replaces the owned command with a new one
 * holding the form's account code and password. Whatever text it reports goes to showReply.
 */
#include "accounts/BKTotalAccountsBalanceViewController.h"

#include "accounts/BKTotalAccountsBalanceService.h"

void BKTotalAccountsBalanceViewController::sendAccountRequest(const std::string& accountCode,
                                                              const std::string& password) {
    totalAccountsBalanceService_ = BKTotalAccountsBalanceService::create();
    // The account code goes into the field named AccountNumber, and requestFields sends the
    // password before it.
    totalAccountsBalanceService_->setAccountNumber(accountCode);
    totalAccountsBalanceService_->setAccountPassword(password);
    sendFormCommand(*totalAccountsBalanceService_, {accountCode});
}

void BKTotalAccountsBalanceViewController::totalAccountsBalanceServiceSuccessWithString(
    BKTotalAccountsBalanceService&, const std::string& text) {
    showReply(text);
}
