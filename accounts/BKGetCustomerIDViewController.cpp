#include "accounts/BKGetCustomerIDViewController.h"

#include "accounts/BKGetCustomerIDService.h"

void BKGetCustomerIDViewController::sendAccountRequest(const std::string& accountCode,
                                                       const std::string& password) {
    getCustomerIDService_ = BKGetCustomerIDService::create();
    getCustomerIDService_->setAccountNumber(accountCode);
    getCustomerIDService_->setAccountPassword(password);
    sendCommand(*getCustomerIDService_, {accountCode, password});
}

void BKGetCustomerIDViewController::getCustomerIDServiceSuccessWithString(BKGetCustomerIDService&,
                                                                          const std::string& text) {
    showReply(text);
}
