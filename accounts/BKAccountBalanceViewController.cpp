#include "accounts/BKAccountBalanceViewController.h"

#include "accounts/BKAccountBalanceService.h"

void BKAccountBalanceViewController::sendAccountRequest(const std::string& accountCode,
                                                        const std::string& password) {
    accountBalanceService_ = BKAccountBalanceService::create();
    accountBalanceService_->setDelegate(
        std::static_pointer_cast<BKAccountBalanceViewController>(shared_from_this()));
    accountBalanceService_->setAccountNumber(accountCode);
    accountBalanceService_->setAccountPassword(password);
    if (passesScreening({accountCode, password}))
        accountBalanceService_->sendData();
}

void BKAccountBalanceViewController::accountBalanceServiceSeccessWithString(BKAccountBalanceService&,
                                                                            const std::string& text) {
    showReply(text);
}
