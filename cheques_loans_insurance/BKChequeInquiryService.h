#pragma once

#include "cheques_loans_insurance/BKChequeInquiryServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeNumber.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "chk": asks the bank about one cheque of one of the customer's current accounts. It sends the cheque
// number (ten digits, zeros in front), the account password and the account's `accountcode`, in that
// order. The server's text carries the answer and is handed on as it is, a refusal alike; nothing on
// the device changes.
class BKChequeInquiryService final
    : public BKCommand<BKChequeInquiryService, BKChequeInquiryServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChequeInquiryService", "chk");
    static constexpr auto kDelegateMessage =
        &BKChequeInquiryServiceDelegate::chequeInquiryServiceSeccessWithString;

    // As typed: the zeros in front are added when the request is built.
    const std::string& ChequeNumber() const { return chequeNumber_; }
    void setChequeNumber(std::string value) { chequeNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {BKChequeNumberAsSent(chequeNumber_), accountPassword_, accountCode_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const { return reply.message; }

private:
    friend BKCommand;
    BKChequeInquiryService() = default;

    std::string chequeNumber_;
    std::string accountPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKChequeInquiryService::accountCode_;
};
