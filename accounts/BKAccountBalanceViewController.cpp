#include "accounts/BKAccountBalanceViewController.h"

#include "accounts/BKAccountBalanceService.h"

void BKAccountBalanceViewController::sendAccountRequest(const std::string& accountCode,
                                                        const std::string& password) {
    accountBalanceService_ = BKAccountBalanceService::create();
    accountBalanceService_->setAccountNumber(accountCode);
    accountBalanceService_->setAccountPassword(password);
    sendCommand(*accountBalanceService_, {accountCode, password});
}

void BKAccountBalanceViewController::accountBalanceServiceSeccessWithString(BKAccountBalanceService&,
                                                                            const std::string& text) {
    showReply(text);
}
