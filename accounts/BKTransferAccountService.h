#pragma once

#include "accounts/BKTransferAccountServiceDelegate.h"
#include "core/BKLocalization.h"
#include "core/commands/BKAccountListCommand.h"
#include "platform/foundation/Format.h"

#include <string>
#include <vector>

// "rep": the account transfer list. Sends an account number and its password; a data reply carries the
// customer's account list in the layout of the other account-list commands, and its text is the
// localised message key used as a format over the key itself. No screen sends it: the last-reply
// command makes it by the word "rep" to read a stored reply again.
class BKTransferAccountService final
    : public BKAccountListCommand<BKTransferAccountService, BKTransferAccountServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferAccountService", "rep");
    static constexpr auto kDelegateMessage =
        &BKTransferAccountServiceDelegate::transferAccountServiceSeccessWithString;

    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_, accountPassword_}; }
    static std::optional<std::string> successText(const BKReply& reply) {
        const std::string& key = reply.parts.messageKey;
        return platform::formatTemplate(BKLocalizedString(key), {key});
    }

private:
    friend BKCommand;
    BKTransferAccountService() = default;

    std::string accountNumber_;
    std::string accountPassword_;
};
