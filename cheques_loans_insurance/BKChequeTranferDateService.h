#pragma once

#include "cheques_loans_insurance/BKChequeTranferDateServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "cht": the cheque transmission request of a current account given by its 13-digit number. It sends
// the account number and the account password. Every reply is a text handed on as it is, an acceptance
// and a refusal alike. Whatever the server answered, a fresh reply keeps the account number as an
// unnamed saved account entry, so the form's search list offers it next time; a replay keeps nothing
// (a stored reply carries no account number), and neither does a time-out or an expired login, which
// bring no reply.
class BKChequeTranferDateService final
    : public BKCommand<BKChequeTranferDateService, BKChequeTranferDateServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChequeTranferDateService", "cht");
    static constexpr auto kDelegateMessage =
        &BKChequeTranferDateServiceDelegate::chequeTranferDateServiceSeccessWithString;

    // The 13 digits, as typed or taken from the saved entries.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {accountNumber_, accountPassword_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const { return reply.message; }
    // Saving the entry is a convenience: a store that cannot take it does not change what is shown.
    bool apply(const std::string& text);

private:
    friend BKCommand;
    BKChequeTranferDateService() = default;

    std::string accountNumber_;
    std::string accountPassword_;
};
