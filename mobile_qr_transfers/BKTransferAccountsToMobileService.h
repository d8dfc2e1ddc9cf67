#pragma once

#include "core/BKLocalization.h"
#include "core/commands/BKAccountListCommand.h"
#include "mobile_qr_transfers/BKTransferAccountsToMobileServiceDelegate.h"
#include "platform/foundation/Format.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "rep" as the registration of accounts for transfers to a mobile number sends it: a 13-digit account
// number and its password. A data reply carries the customer's account list, which replaces the
// `Account` rows (in one save; a replay leaves them alone). Its text says the list was updated
// ("acc.lif"), or, under the key "rep.duplicate.mobile.nos", that the account was registered already
// (that key's text, worded over the key itself).
//
// The last-reply command knows the word "rep" by the account subsystem's own class; this one is found
// by its class name only, as the inbox finds it.
class BKTransferAccountsToMobileService final
    : public BKAccountListCommand<BKTransferAccountsToMobileService,
                                  BKTransferAccountsToMobileServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferAccountsToMobileService", "rep");
    static constexpr auto kDelegateMessage =
        &BKTransferAccountsToMobileServiceDelegate::transferAccountsToMobileServiceSuccessWithString;
    static constexpr std::string_view kDuplicateKey = "rep.duplicate.mobile.nos";

    // The typed 13-digit account number.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassoword() const { return accountPassoword_; }
    void setAccountPassoword(std::string value) { accountPassoword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_, accountPassoword_}; }
    static std::optional<std::string> successText(const BKReply& reply) {
        const std::string& key = reply.parts.messageKey;
        if (key == kDuplicateKey) {
            return platform::formatTemplate(BKLocalizedString(key), {key});
        }
        return BKLocalizedString("acc.lif");
    }

private:
    friend BKCommand;
    BKTransferAccountsToMobileService() = default;

    std::string accountNumber_;
    std::string accountPassoword_;
};
