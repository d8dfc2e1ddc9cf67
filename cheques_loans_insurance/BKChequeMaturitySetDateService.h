#pragma once

#include "cheques_loans_insurance/BKChequeMaturitySetDateServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeNumber.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "chd": registers at the bank the maturity date and the amount of a cheque written on one of the
// customer's current accounts. It sends the account's `accountcode`, the cheque number (ten digits,
// zeros in front), the amount as bare digits and the date, in that order; no password. Every reply is
// a text handed on as it is, an acceptance and a refusal alike; nothing on the device changes.
class BKChequeMaturitySetDateService final
    : public BKCommand<BKChequeMaturitySetDateService, BKChequeMaturitySetDateServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKChequeMaturitySetDateService", "chd");
    static constexpr auto kDelegateMessage =
        &BKChequeMaturitySetDateServiceDelegate::chequeMaturitySetDateServiceSeccessWithString;

    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // As typed: the zeros in front are added when the request is built.
    const std::string& ChequeNumber() const { return chequeNumber_; }
    void setChequeNumber(std::string value) { chequeNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The Persian date as packDateYYYYMMDD writes it ("13960709").
    const std::string& Date() const { return date_; }
    void setDate(std::string value) { date_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountCode_, BKChequeNumberAsSent(chequeNumber_), amount_.digits(), date_};
    }
    BKDecoded<std::string> decode(const BKReply& reply) const { return reply.message; }

private:
    friend BKCommand;
    BKChequeMaturitySetDateService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKChequeMaturitySetDateService::accountCode_;
    std::string chequeNumber_;
    BKAmount amount_;
    std::string date_;
};
