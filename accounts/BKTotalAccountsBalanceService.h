#pragma once

#include "accounts/BKTotalAccountsBalanceServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "ctb": asks for the total balance of the customer's accounts, authenticated by one account's
// `accountcode` and password. A data reply carries the date and time (a marked packed number), the
// signed total as plain digits (shown as sent, never grouped) and an account number (a marked packed
// number) whose currency digits choose "ctb.b" for rial or "ctb.b.not.rial" with the total worded in
// that currency. A reply too short for this layout is "ERR_BAD_FORMAT".
class BKTotalAccountsBalanceService final
    : public BKCommand<BKTotalAccountsBalanceService, BKTotalAccountsBalanceServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTotalAccountsBalanceService", "ctb");
    static constexpr auto kDelegateMessage =
        &BKTotalAccountsBalanceServiceDelegate::totalAccountsBalanceServiceSuccessWithString;

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountPassword_, accountNumber_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKTotalAccountsBalanceService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKTotalAccountsBalanceService::accountNumber_;
};
