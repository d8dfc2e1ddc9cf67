#pragma once

#include "accounts/BKGetCustomerIDServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// "aci": asks for the customer number of an account's holder, authenticated by the account's
// `accountcode` and password. A data reply carries the number as plain text in its first data field
// (further fields are ignored); it is worded by "aci0a" exactly as sent. A data reply without any
// field becomes "ERR_BAD_FORMAT". The text is complete before the delegate is told.
class BKGetCustomerIDService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKGetCustomerIDService";
    static constexpr std::string_view kCommandName = "aci";

    static std::shared_ptr<BKGetCustomerIDService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKGetCustomerIDServiceDelegate.
    std::shared_ptr<BKGetCustomerIDServiceDelegate> delegate() const {
        return delegateAs<BKGetCustomerIDServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKGetCustomerIDServiceDelegate> delegate) {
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
    BKGetCustomerIDService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
};
