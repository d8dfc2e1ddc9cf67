#pragma once

#include "banking/BKChangeAccountPasswordServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "pin": replaces the 4-character password of one of the customer's accounts. The fields are the old
// password, the new one, the new one again and the account's `accountcode`. Every reply goes to the
// delegate with the text the base worded (empty for a data reply). It stores nothing.
class BKChangeAccountPasswordService final
    : public BKCommand<BKChangeAccountPasswordService, BKChangeAccountPasswordServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChangeAccountPasswordService", "pin");
    static constexpr auto kDelegateMessage =
        &BKChangeAccountPasswordServiceDelegate::changeAccountPasswordServiceSeccessWithString;

    const std::string& OldPassword() const { return oldPassword_; }
    void setOldPassword(std::string password) { oldPassword_ = std::move(password); }
    const std::string& NewPassword() const { return newPassword_; }
    void setNewPassword(std::string password) { newPassword_ = std::move(password); }
    const std::string& ConfirmPassword() const { return confirmPassword_; }
    void setConfirmPassword(std::string password) { confirmPassword_ = std::move(password); }
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string code) { accountCode_ = std::move(code); }

    std::vector<std::string> requestFields() const {
        return {oldPassword_, newPassword_, confirmPassword_, accountCode_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const {
        if (!reply.isDataReply()) {
            return BKReplyError::message(reply.message);
        }
        return std::string();
    }

private:
    friend BKCommand;
    BKChangeAccountPasswordService() = default;

    std::string oldPassword_;
    std::string newPassword_;
    std::string confirmPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKChangeAccountPasswordService::accountCode_;
};
