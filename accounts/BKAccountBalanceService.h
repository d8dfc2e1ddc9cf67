#pragma once

#include "accounts/BKAccountBalanceServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "bal": asks for the balance of one account. The fields are the account password and the account's
// `accountcode` (not its 13-digit number). A data reply carries the account number with the date and
// time of the figure (a marked packed number) and one or two signed amounts; two data fields are worded
// by "bal.rial" / "bal.not.rial", three by "ba2.rial" / "ba2.not.rial", by the currency in the account
// number. A data reply with four or more fields adds no sentence (the text stays empty); one with fewer
// than two fields, an account field of fewer than 27 digits, or an amount with nothing after its sign
// is "ERR_BAD_FORMAT". Every fresh reply is archived with the type "balance".
class BKAccountBalanceService final
    : public BKCommand<BKAccountBalanceService, BKAccountBalanceServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKAccountBalanceService", "bal").archivedAs(BKArchiving::Balance);
    static constexpr auto kDelegateMessage =
        &BKAccountBalanceServiceDelegate::accountBalanceServiceSeccessWithString;

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountPassword_, accountNumber_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKAccountBalanceService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKAccountBalanceService::accountNumber_;
};
