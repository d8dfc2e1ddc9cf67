#pragma once

#include "accounts/BKDeleteAccountServiceDelegate.h"
#include "core/commands/BKAccountListCommand.h"

#include <string>
#include <vector>

// "rmv": removes an account from mobile banking: sends the row's account number. Its data reply is
// worded as the localised message key used as a format over the first message parameter, and also over
// the second when it is there and not empty; the account list in it is stored.
class BKDeleteAccountService final
    : public BKAccountListCommand<BKDeleteAccountService, BKDeleteAccountServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKDeleteAccountService", "rmv");
    static constexpr auto kDelegateMessage =
        &BKDeleteAccountServiceDelegate::deleteAccountServiceSeccessWithString;

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_}; }
    static std::optional<std::string> successText(const BKReply& reply) {
        return BKMessageKeyWordedWithParameters(reply.parts, BKSecondParameter::UsedWhenPresent);
    }

private:
    friend BKCommand;
    BKDeleteAccountService() = default;

    std::string accountNumber_;
};
