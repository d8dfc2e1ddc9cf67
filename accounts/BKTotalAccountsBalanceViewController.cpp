#include "accounts/BKTotalAccountsBalanceViewController.h"

#include "accounts/BKTotalAccountsBalanceService.h"

void BKTotalAccountsBalanceViewController::sendAccountRequest(const std::string& accountCode,
                                                              const std::string& password) {
    totalAccountsBalanceService_ = BKTotalAccountsBalanceService::create();
    totalAccountsBalanceService_->setDelegate(
        std::static_pointer_cast<BKTotalAccountsBalanceViewController>(shared_from_this()));
    totalAccountsBalanceService_->setAccountNumber(accountCode);
    totalAccountsBalanceService_->setAccountPassword(password);
    if (passesScreening({password, accountCode}))
        totalAccountsBalanceService_->sendData();
}

void BKTotalAccountsBalanceViewController::totalAccountsBalanceServiceSuccessWithString(
    BKTotalAccountsBalanceService&, const std::string& text) {
    showReply(text);
}
