#pragma once

#include "banking/BKAddAccountServiceDelegate.h"
#include "core/commands/BKAccountListCommand.h"

#include <string>
#include <vector>

// "new": registers an account for mobile banking: sends its 13-digit number and its password (at most 4
// characters). Its data reply is worded as the localised message key used as a format over the first
// message parameter; the account list in it is stored.
class BKAddAccountService final
    : public BKAccountListCommand<BKAddAccountService, BKAddAccountServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKAddAccountService", "new");
    static constexpr auto kDelegateMessage = &BKAddAccountServiceDelegate::addAccountServiceSeccessWithString;

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassoword() const { return accountPassoword_; }
    void setAccountPassoword(std::string value) { accountPassoword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_, accountPassoword_}; }
    static std::optional<std::string> successText(const BKReply& reply) {
        return BKMessageKeyWordedWithParameters(reply.parts, BKSecondParameter::Ignored);
    }

private:
    friend BKCommand;
    BKAddAccountService() = default;

    std::string accountNumber_;
    std::string accountPassoword_;
};
