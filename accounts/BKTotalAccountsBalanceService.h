#pragma once

#include "accounts/BKTotalAccountsBalanceServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "ctb": asks for the total balance of the customer's accounts, authenticated by one account's
// `accountcode` and password. A data reply carries the date and time (a marked packed number), the
// signed total as plain digits (shown as sent, never grouped) and an account number (a marked packed
// number) whose currency digits choose "ctb.b" for rial or "ctb.b.not.rial" with the total worded in
// that currency. A reply too short for this layout becomes "ERR_BAD_FORMAT". The text is complete
// before the delegate is told, so a replay without a delegate reads it from parsedMessage().
class BKTotalAccountsBalanceService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKTotalAccountsBalanceService";
    static constexpr std::string_view kCommandName = "ctb";

    static std::shared_ptr<BKTotalAccountsBalanceService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKTotalAccountsBalanceServiceDelegate.
    std::shared_ptr<BKTotalAccountsBalanceServiceDelegate> delegate() const {
        return delegateAs<BKTotalAccountsBalanceServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKTotalAccountsBalanceServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKTotalAccountsBalanceService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
};
