/*
 * The customer-number screen's side of "aci": each send builds a new command from the form's
 * account code and password and passes it to the form's send path. Whatever text the command
 * reports goes to showReply.
 */
#include "accounts/BKGetCustomerIDViewController.h"

#include "accounts/BKGetCustomerIDService.h"

void BKGetCustomerIDViewController::sendAccountRequest(const std::string& accountCode,
                                                       const std::string& password) {
    // The new command replaces the one from the previous send, so only the last send's command is
    // kept here.
    getCustomerIDService_ = BKGetCustomerIDService::create();
    getCustomerIDService_->setAccountNumber(accountCode);
    getCustomerIDService_->setAccountPassword(password);
    sendFormCommand(*getCustomerIDService_, {accountCode});
}

void BKGetCustomerIDViewController::getCustomerIDServiceSuccessWithString(BKGetCustomerIDService&,
                                                                          const std::string& text) {
    showReply(text);
}
