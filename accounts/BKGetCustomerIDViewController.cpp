#include "accounts/BKGetCustomerIDViewController.h"

#include "accounts/BKGetCustomerIDService.h"

void BKGetCustomerIDViewController::sendAccountRequest(const std::string& accountCode,
                                                       const std::string& password) {
    getCustomerIDService_ = BKGetCustomerIDService::create();
    getCustomerIDService_->setDelegate(
        std::static_pointer_cast<BKGetCustomerIDViewController>(shared_from_this()));
    getCustomerIDService_->setAccountNumber(accountCode);
    getCustomerIDService_->setAccountPassword(password);
    if (passesScreening({accountCode, password}))
        getCustomerIDService_->sendData();
}

void BKGetCustomerIDViewController::getCustomerIDServiceSuccessWithString(BKGetCustomerIDService&,
                                                                          const std::string& text) {
    showReply(text);
}
