#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferToAnotherAccountStepTwoServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// A booked transfer as the receipt shows it, with the texts made from it.
struct BKTransferToAnotherAccountReceipt {
    std::string source;
    std::string destination;
    // The amount worded in the source's currency.
    std::string amount;
    // "Y/M/D".
    std::string date;
    std::string trace;
    // The "tn2.a.bal" text, for an SMS.
    std::string smsContent;
    // "tn20b" with the source's new balance when the reply carries it, else the SMS text.
    std::string text;

    bool operator==(const BKTransferToAnotherAccountReceipt&) const = default;
};

// "tn2": the second step of a transfer to another account of the bank, which orders it. It sends the
// password (the account password when one is given, else the token password), the source's
// `accountcode`, the 13-digit destination, the amount's digits, the settlement text
// ("-" when there is none) and, only when one was chosen, the token type.
//
// A data reply: field 0 is a marked packed number of the source (13 digits), the destination (13), the
// date yyyymmdd, the trace (4) and then the amount; an optional field 1 is the source's new balance (a
// sign, then a marked packed number). A field 0 without amount digits, or a field 1 without a sign, a
// marker and a pair, is "ERR_BAD_FORMAT". Every fresh reply is archived with the type "transfer".
class BKTransferToAnotherAccountStepTwoService final
    : public BKCommand<BKTransferToAnotherAccountStepTwoService,
                       BKTransferToAnotherAccountStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferToAnotherAccountStepTwoService", "tn2")
                                       .archivedAs(BKArchiving::Transfer)
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToAccount)
                                       .refusedWith(kBKTransferToAccountRefusals);

    // The 4-character account password, or empty when a token confirms the transfer.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The 6-digit token password, or empty when the account password confirms the transfer.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The settlement identifier or description; empty or "-" when there is none. Sent as it is given: the
    // screen screens it first.
    const std::string& DepositID() const { return depositID_; }
    void setDepositID(std::string value) { depositID_ = std::move(value); }
    // The two-digit token type code, or nothing when none was chosen.
    const std::optional<std::string>& tokenType() const { return tokenType_; }
    void setTokenType(std::optional<std::string> value) { tokenType_ = std::move(value); }
    // The destination owner's name from the inquiry: not sent, handed back with the receipt.
    const std::string& destAccountOwner() const { return destAccountOwner_; }
    void setDestAccountOwner(std::string value) { destAccountOwner_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKTransferToAnotherAccountReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKTransferToAnotherAccountReceipt& receipt) const { return receipt.text; }
    void report(BKTransferToAnotherAccountStepTwoServiceDelegate& delegate,
                const BKDecoded<BKTransferToAnotherAccountReceipt>& decoded);

    BKOrderParties orderParties() const {
        return {accountCode_, destinationAccountNumber_, amount_.digits()};
    }

private:
    friend BKCommand;
    BKTransferToAnotherAccountStepTwoService() = default;

    std::string accountPassword_;
    std::string tokenPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKTransferToAnotherAccountStepTwoService::accountCode_;
    std::string destinationAccountNumber_;
    BKAmount amount_;
    std::string depositID_;
    std::optional<std::string> tokenType_;
    std::string destAccountOwner_;
};
