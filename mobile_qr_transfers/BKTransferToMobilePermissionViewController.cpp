/*
 * Sends "tmp" from the account-and-password form and hands the server's text, including an empty
 * one, to showReply.
 */
#include "mobile_qr_transfers/BKTransferToMobilePermissionViewController.h"

#include "mobile_qr_transfers/BKTransferToMobilePermissionService.h"

void BKTransferToMobilePermissionViewController::sendAccountRequest(const std::string& accountCode,
                                                                    const std::string& password) {
    // Each send makes a new command that replaces the one kept. The account code goes in as its
    // account field and is also passed to sendFormCommand as an extra value.
    transferToMobilePermissionService_ = BKTransferToMobilePermissionService::create();
    transferToMobilePermissionService_->setAccountNumber(accountCode);
    transferToMobilePermissionService_->setAccountPassword(password);
    sendFormCommand(*transferToMobilePermissionService_, {accountCode});
}

void BKTransferToMobilePermissionViewController::transferToMobilePermissionServiceSuccessWithString(
    BKTransferToMobilePermissionService&, const std::string& text) {
    showReply(text);
}
