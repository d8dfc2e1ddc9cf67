#pragma once

#include "accounts/BKSetDefaultAccountServiceDelegate.h"
#include "core/commands/BKAccountListCommand.h"

#include <string>
#include <vector>

// "def": makes an account the default one: sends the row's account number. Its data reply is worded as
// the localised message key used as a format over the first message parameter; the account list in it
// is stored.
class BKSetDefaultAccountService final
    : public BKAccountListCommand<BKSetDefaultAccountService, BKSetDefaultAccountServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKSetDefaultAccountService", "def");
    static constexpr auto kDelegateMessage =
        &BKSetDefaultAccountServiceDelegate::setDefaultAccountServiceSeccessWithString;

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_}; }
    static std::optional<std::string> successText(const BKReply& reply) {
        return BKMessageKeyWordedWithParameters(reply.parts, BKSecondParameter::Ignored);
    }

private:
    friend BKCommand;
    BKSetDefaultAccountService() = default;

    std::string accountNumber_;
};
