#pragma once

#include "accounts/BKChangeAccountPasswordServiceDelegate.h"
#include "core/BKService.h"

#include <memory>
#include <string>
#include <string_view>

// "pin": replaces the 4-character password of one of the customer's accounts. The fields are the old
// password, the new one, the new one again and the account's `accountcode`. The base parses and archives
// the reply; every reply goes to the delegate with the parsed message. It stores nothing.
class BKChangeAccountPasswordService final : public BKService {
public:
    static constexpr std::string_view kClassName = "BKChangeAccountPasswordService";
    static constexpr std::string_view kCommandName = "pin";

    static std::shared_ptr<BKChangeAccountPasswordService> create();

    std::string_view className() const override { return kClassName; }
    // The delegate if it is alive and implements BKChangeAccountPasswordServiceDelegate.
    std::shared_ptr<BKChangeAccountPasswordServiceDelegate> delegate() const {
        return delegateAs<BKChangeAccountPasswordServiceDelegate>();
    }
    void setDelegate(std::weak_ptr<BKChangeAccountPasswordServiceDelegate> delegate) {
        BKService::setDelegate(std::move(delegate));
    }

    const std::string& OldPassword() const { return oldPassword_; }
    void setOldPassword(std::string password) { oldPassword_ = std::move(password); }
    const std::string& NewPassword() const { return newPassword_; }
    void setNewPassword(std::string password) { newPassword_ = std::move(password); }
    const std::string& ConfirmPassword() const { return confirmPassword_; }
    void setConfirmPassword(std::string password) { confirmPassword_ = std::move(password); }
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string code) { accountCode_ = std::move(code); }

    void requestMessage() override;
    void responseData(const std::vector<std::uint8_t>& data) override;

private:
    BKChangeAccountPasswordService() = default;

    std::string oldPassword_;
    std::string newPassword_;
    std::string confirmPassword_;
    std::string accountCode_;
};
