#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferFromAccountToCardStepTwoServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// A transfer to a card as the receipt shows it, with the texts made from it.
struct BKAccountToCardReceipt {
    // The source account number, 13 digits.
    std::string source;
    // The card, 16 digits.
    std::string card;
    // The amount digits grouped by thousands.
    std::string amount;
    // "Y/M/D".
    std::string date;
    std::string trace;
    // The "ct2.a" text, for an SMS.
    std::string smsContent;
    // "ct2.a.bal" with the source's new balance and its sign when the reply carries it, else the SMS text.
    std::string text;

    bool operator==(const BKAccountToCardReceipt&) const = default;
};

// "ct2": the second step of a transfer from an account to a card, which orders it. It sends the password
// (the account password when one is given, else the token password), the source's `accountcode`, the
// account number the inquiry returned, the 16-digit card, the amount digits, the settlement text ("-"
// when there is none) and, only when one was chosen, the token type.
//
// A data reply: field 0 is a marked packed number of the source (13 digits), the card (16), the date
// yyyymmdd, the trace (4) and then the amount; an optional field 1 is the new balance: a sign character,
// then a marked packed number. A field 0 under 41 digits, or a field 1 under two characters, is
// "ERR_BAD_FORMAT". Every fresh reply is archived with the type "transfer".
class BKTransferFromAccountToCardStepTwoService final
    : public BKCommand<BKTransferFromAccountToCardStepTwoService,
                       BKTransferFromAccountToCardStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferFromAccountToCardStepTwoService", "ct2")
                                       .archivedAs(BKArchiving::Transfer)
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::ToCard)
                                       .refusedWith(kBKTransferToCardRefusals);

    // The 4-character account password, or empty when a token confirms the transfer.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The 6-character token password, or empty when the account password confirms the transfer.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The 13-digit account number the inquiry returned.
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    // 16 digits, no separators.
    const std::string& DestinationCardNumber() const { return destinationCardNumber_; }
    void setDestinationCardNumber(std::string value) { destinationCardNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The settlement identifier or description; empty or "-" when there is none. Sent as it is given: the
    // screen has checked that it fits one request field.
    const std::string& DepositID() const { return depositID_; }
    void setDepositID(std::string value) { depositID_ = std::move(value); }
    // The card owner's name from the inquiry: not sent, handed back with the receipt.
    const std::string& cardOwnerName() const { return cardOwnerName_; }
    void setCardOwnerName(std::string value) { cardOwnerName_ = std::move(value); }
    // The two-digit token type code, or nothing when none was chosen.
    const std::optional<std::string>& tokenType() const { return tokenType_; }
    void setTokenType(std::optional<std::string> value) { tokenType_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKAccountToCardReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKAccountToCardReceipt& receipt) const { return receipt.text; }
    void report(BKTransferFromAccountToCardStepTwoServiceDelegate& delegate,
                const BKDecoded<BKAccountToCardReceipt>& decoded);

    BKOrderParties orderParties() const { return {accountCode_, destinationCardNumber_, amount_.digits()}; }

private:
    friend BKCommand;
    BKTransferFromAccountToCardStepTwoService() = default;

    std::string accountPassword_;
    std::string tokenPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKTransferFromAccountToCardStepTwoService::accountCode_;
    std::string destinationAccountNumber_;
    std::string destinationCardNumber_;
    BKAmount amount_;
    std::string depositID_;
    std::string cardOwnerName_;
    std::optional<std::string> tokenType_;
};
