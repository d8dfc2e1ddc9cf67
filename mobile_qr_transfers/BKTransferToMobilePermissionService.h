#pragma once

#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKTransferToMobilePermissionServiceDelegate.h"

#include <string>
#include <vector>

// "tmp": asks the server to let one of the customer's accounts receive transfers to the customer's
// mobile number. It sends the account's password and its `accountcode`. The client keeps nothing of the
// answer: the server's text is the whole result, and a data reply, whatever its fields, is an empty
// text that is shown all the same.
class BKTransferToMobilePermissionService final
    : public BKCommand<BKTransferToMobilePermissionService, BKTransferToMobilePermissionServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferToMobilePermissionService", "tmp");
    static constexpr auto kDelegateMessage =
        &BKTransferToMobilePermissionServiceDelegate::transferToMobilePermissionServiceSuccessWithString;

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode` (its type letter and one digit), not its 13-digit number.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountPassword_, accountNumber_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return std::string();
    }

private:
    friend BKCommand;
    BKTransferToMobilePermissionService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKTransferToMobilePermissionService::accountNumber_;
};
