#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferToMyAccountServiceDelegate.h"

#include <string>
#include <string_view>
#include <vector>

// "tn0": a transfer from one of the customer's accounts to an account of the bank in one step, confirmed
// by the source account's password. It sends the password, the source's `accountcode`, the 13-digit
// destination, the amount's digits and the settlement text ("-" when there is none).
//
// A data reply: field 0 is a marked packed number of the source (13 digits), the destination (13), the
// date yyyymmdd, the trace (4) and then the amount, which must have at least one digit; an optional field
// 1 is the source's new balance: a first character that is its sign when it is "+" or "-" (and is skipped
// whatever it is), then a marked packed number of at least one digit. The text is "tn20b" with the
// balance, or "tn2.a.bal" without one, the amount worded in the source's currency; the trace is kept
// beside the text. A reply that does not fit is "ERR_BAD_FORMAT". Every fresh reply is archived without a
// type: the inbox's transfer filter leaves own-account transfers out.
class BKTransferToMyAccountService final
    : public BKCommand<BKTransferToMyAccountService, BKTransferToMyAccountServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {
        "acc.unknown",          "acc.wrongpassword", "tn.source.notallowed",
        "tn.dest.badnumber",    "tn.dest.unknown",   "tn.dest.same",
        "tn.currency.mismatch", "tn.amount.bad",     "tn.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKTransferToMyAccountService", "tn0")
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToAccount)
                                       .refusedWith(kBankRefusals);
    static constexpr auto kDelegateMessage =
        &BKTransferToMyAccountServiceDelegate::transferToMyAccountServiceSeccessWithString;

    // The source account's 4-character password.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The settlement identifier or description; empty or "-" when there is none. Sent as it is given:
    // the form has checked that it fits one request field.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKTracedText> decode(const BKReply& reply) const;

    BKOrderParties orderParties() const {
        return {accountNumber_, destinationAccountNumber_, amount_.digits()};
    }

private:
    friend BKCommand;
    BKTransferToMyAccountService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKTransferToMyAccountService::accountNumber_;
    std::string destinationAccountNumber_;
    BKAmount amount_;
    std::string settlementID_;
};
