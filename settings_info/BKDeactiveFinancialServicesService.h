#pragma once

#include "core/BKCommand.h"
#include "settings_info/BKDeactiveFinancialServicesServiceDelegate.h"

#include <string>
#include <vector>

// "dfs": asks the bank to deactivate the customer's financial services, authorised either by a card of
// the bank and its second PIN or by a registered account's code and its password. All four fields are
// always sent, the pair not used as empty fields, so the bank reads each by its place. The reply's
// text is shown whatever it says; a data reply, whose fields are not read, shows the text of its reply
// key (command, action code and key together), so the customer never meets an empty alert. Nothing on
// the device changes.
class BKDeactiveFinancialServicesService final
    : public BKCommand<BKDeactiveFinancialServicesService, BKDeactiveFinancialServicesServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKDeactiveFinancialServicesService", "dfs");
    static constexpr auto kDelegateMessage =
        &BKDeactiveFinancialServicesServiceDelegate::deactiveFinancialServicesServiceSuccessWithString;

    // 16 digits without separators.
    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    // The card's second PIN.
    const std::string& CardPassword() const { return cardPassword_; }
    void setCardPassword(std::string value) { cardPassword_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's code (its type letter and digit, as the server lists it), not its display number.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {cardPassword_, cardNumber_, accountPassword_, accountNumber_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKDeactiveFinancialServicesService() = default;

    std::string cardNumber_;
    std::string cardPassword_;
    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKDeactiveFinancialServicesService::accountNumber_;
};
