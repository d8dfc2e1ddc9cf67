#pragma once

#include "cheques_loans_insurance/BKChequeDeterminAmountServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeNumber.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "caa": registers at the bank the amount of a cheque written on one of the customer's current
// accounts. It sends the cheque number (ten digits, zeros in front), the account password, the
// account's `accountcode` and the amount as bare digits. Every reply is a text handed on as it is,
// an acceptance and a refusal alike; nothing on the device changes.
class BKChequeDeterminAmountService final
    : public BKCommand<BKChequeDeterminAmountService, BKChequeDeterminAmountServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChequeDeterminAmountService", "caa");
    static constexpr auto kDelegateMessage =
        &BKChequeDeterminAmountServiceDelegate::chequeDeterminAmountServiceSeccessWithString;

    // As typed: the zeros in front are added when the request is built.
    const std::string& ChequeNumber() const { return chequeNumber_; }
    void setChequeNumber(std::string value) { chequeNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {BKChequeNumberAsSent(chequeNumber_), accountPassword_, accountCode_, amount_.digits()};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const { return reply.message; }

private:
    friend BKCommand;
    BKChequeDeterminAmountService() = default;

    std::string chequeNumber_;
    std::string accountPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKChequeDeterminAmountService::accountCode_;
    BKAmount amount_;
};
