#pragma once

#include "accounts/BKGetCustomerIDServiceDelegate.h"
#include "core/BKCommand.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"

#include <string>
#include <vector>

// "aci": asks for the customer number of an account's holder, authenticated by the account's
// `accountcode` and password. A data reply carries the number as plain text in its first data field
// (further fields are ignored); it is worded by "aci0a" exactly as sent. A data reply without any
// field is "ERR_BAD_FORMAT".
class BKGetCustomerIDService final
    : public BKCommand<BKGetCustomerIDService, BKGetCustomerIDServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKGetCustomerIDService", "aci");
    static constexpr auto kDelegateMessage =
        &BKGetCustomerIDServiceDelegate::getCustomerIDServiceSuccessWithString;

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountPassword_, accountNumber_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        const auto number = reply.parts.dataField(0);
        if (!number) {
            return BKReplyError::badFormat();
        }
        return platform::formatTemplate(BKLocalizedString("aci0a"), {*number});
    }

private:
    friend BKCommand;
    BKGetCustomerIDService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKGetCustomerIDService::accountNumber_;
};
