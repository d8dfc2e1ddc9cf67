#pragma once

#include "banking/BKInquiryConfirmation.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferFromAccountToCardStepOneServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// What the server answers to an account-to-card inquiry.
struct BKAccountToCardInquiry {
    // The source account's type letter and code digit, as the server sent them.
    std::string accountCode;
    std::string accountCodeNo;
    // The source account number, 13 digits.
    std::string accountNo;
    // The destination card, 16 digits.
    std::string pan;
    // The amount as sent (leading zeros kept).
    BKAmount amount;
    std::string destinationAccountOwner;
    BKInquiryConfirmation confirmation;
    // The reply's message key, whose template words the inquiry.
    std::string messageKey;

    bool operator==(const BKAccountToCardInquiry&) const = default;
};

// "ct1": the inquiry of a transfer from one of the customer's accounts to a card. It moves no money: it
// sends the source's `accountcode`, the 16-digit card and the amount digits, and the server names the
// card's owner and says how to confirm.
//
// A data reply: field 0 is the source's type letter followed by a marked packed number (the code digit,
// the 13-digit account, the 16-digit card, then the amount), field 1 the owner's name; optionally field 2
// the confirmation mode, field 3 the duplicate marker and, in mode "1", field 4 the token types. A data
// reply shorter than this layout is "ERR_BAD_FORMAT". The text is the template of the reply's key with the
// amount digits, the number of the registered account whose code begins with the letter and digit (""
// when none does), the card and the owner. Every fresh reply is archived with the type "transfer".
class BKTransferFromAccountToCardStepOneService final
    : public BKCommand<BKTransferFromAccountToCardStepOneService,
                       BKTransferFromAccountToCardStepOneServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKTransferFromAccountToCardStepOneService", "ct1").archivedAs(BKArchiving::Transfer);

    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // 16 digits, no separators.
    const std::string& DestinationCardNumber() const { return destinationCardNumber_; }
    void setDestinationCardNumber(std::string value) { destinationCardNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The token types of the last decoded reply that offered them; nothing until one did.
    const std::optional<std::vector<std::string>>& tokenArray() const { return tokenArray_; }

    std::vector<std::string> requestFields() const {
        return {accountCode_, destinationCardNumber_, amount_.digits()};
    }
    BKDecoded<BKAccountToCardInquiry> decode(const BKReply& reply) const;
    void keep(const BKAccountToCardInquiry& inquiry) {
        if (inquiry.confirmation.tokenArray) {
            tokenArray_ = inquiry.confirmation.tokenArray;
        }
    }
    // Reads the registered accounts for the source's number.
    std::string shownText(const BKAccountToCardInquiry& inquiry) const;
    void report(BKTransferFromAccountToCardStepOneServiceDelegate& delegate,
                const BKDecoded<BKAccountToCardInquiry>& decoded);

private:
    friend BKCommand;
    BKTransferFromAccountToCardStepOneService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKTransferFromAccountToCardStepOneService::accountCode_;
    std::string destinationCardNumber_;
    BKAmount amount_;
    std::optional<std::vector<std::string>> tokenArray_;
};
