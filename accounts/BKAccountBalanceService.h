#pragma once

#include "accounts/BKAccountBalanceServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "bal": asks for the balance of one account. The fields are the account password and the account's
// `accountcode` (not its 13-digit number). A data reply carries the account number with the date and
// time of the figure (a marked packed number) and one or two signed amounts; two data fields are worded
// by "bal.rial" / "bal.not.rial", three by "ba2.rial" / "ba2.not.rial", by the currency in the account
// number. A data reply with four or more fields adds no sentence (the text stays empty); one with fewer
// than two fields, an account field of fewer than 27 digits, or an amount with nothing after its sign
// becomes "ERR_BAD_FORMAT". The text is complete before the delegate is told, so a replay without a
// delegate reads it from parsedMessage(). The base archives every fresh reply with the type "balance".
class BKAccountBalanceService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKAccountBalanceService";
    static constexpr std::string_view kCommandName = "bal";

    static std::shared_ptr<BKAccountBalanceService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKAccountBalanceServiceDelegate.
    std::shared_ptr<BKAccountBalanceServiceDelegate> delegate() const {
        return delegateAs<BKAccountBalanceServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKAccountBalanceServiceDelegate> delegate) {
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
    BKAccountBalanceService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
};
