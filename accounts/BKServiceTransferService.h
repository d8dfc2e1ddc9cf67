#pragma once

#include "accounts/BKServiceTransferServiceDelegate.h"
#include "core/BKCommand.h"
#include "core/BKLocalization.h"

#include <string>
#include <vector>

// "srp": the service transfer on an account. The fields are the account number and its password. A
// data reply is worded as the localised message key, with no arguments. No screen sends it; the reply
// replay makes it by the word "srp".
class BKServiceTransferService final
    : public BKCommand<BKServiceTransferService, BKServiceTransferServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKServiceTransferService", "srp");
    static constexpr auto kDelegateMessage =
        &BKServiceTransferServiceDelegate::serviceTransferServiceSeccessWithString;

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_, accountPassword_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return BKLocalizedString(reply.parts.messageKey);
    }

private:
    friend BKCommand;
    BKServiceTransferService() = default;

    std::string accountNumber_;
    std::string accountPassword_;
};
