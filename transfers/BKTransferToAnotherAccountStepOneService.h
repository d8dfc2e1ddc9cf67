#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferToAnotherAccountStepOneServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// What the server answers to a transfer inquiry: the transfer as it will be booked and how it is to be
// confirmed, with the readable text of the reply.
struct BKTransferToAnotherAccountInquiry {
    // The source account's type letter, as the server sent it.
    std::string accountCode;
    // The source account's code digit.
    std::string accountCodeNo;
    // The destination account number, 13 digits.
    std::string accountNo;
    // The amount as booked.
    BKAmount amount;
    std::string destinationAccountOwner;
    // "0", "1" or another value; "" when the reply carries no confirmation fields.
    std::string tokenOrPin;
    // Whether the same transfer was made before; its trace number then, else "".
    bool allowDuplicate = false;
    std::string trace;
    // The token types offered; set only when the confirmation asks for a token (tokenOrPin "1").
    std::optional<std::vector<std::string>> tokenArray;
    // The reply key's template worded with the amount in the destination's currency and the owner.
    std::string text;

    bool operator==(const BKTransferToAnotherAccountInquiry&) const = default;
};

// "tn1": the first step of a transfer to another account of the bank. It moves no money: it sends the
// source account's `accountcode`, the 13-digit destination, the amount digits and the language field
// ("3" from the form), and the server names the destination's owner and says how to confirm.
//
// A data reply: field 0 is the source's type letter followed by a marked packed number (the code digit,
// the 13-digit destination, then the amount), field 1 the owner's name; optionally field 2 the
// confirmation mode and field 3 the duplicate marker ("0", or a flag, a marker and the packed trace of
// the earlier transfer), and in mode "1" field 4 the offered token types separated by ",". The readable
// text is the template of the reply's key with the amount worded in the currency of the booked
// destination (its digits 10 and 11) and the owner's name. A data reply shorter than this layout is
// "ERR_BAD_FORMAT". Every fresh reply is archived with the type "transfer".
class BKTransferToAnotherAccountStepOneService final
    : public BKCommand<BKTransferToAnotherAccountStepOneService,
                       BKTransferToAnotherAccountStepOneServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKTransferToAnotherAccountStepOneService", "tn1").archivedAs(BKArchiving::Transfer);

    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& DestinationAccountNumber() const { return destinationAccountNumber_; }
    void setDestinationAccountNumber(std::string value) { destinationAccountNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& Language() const { return language_; }
    void setLanguage(std::string value) { language_ = std::move(value); }
    // The token types of the last decoded reply that offered them; nothing until one did.
    const std::optional<std::vector<std::string>>& tokenArray() const { return tokenArray_; }

    std::vector<std::string> requestFields() const {
        return {accountNumber_, destinationAccountNumber_, amount_.digits(), language_};
    }
    BKDecoded<BKTransferToAnotherAccountInquiry> decode(const BKReply& reply) const;
    // The offered token types are read by the form after the data message, a replayed reply's too.
    void keep(const BKTransferToAnotherAccountInquiry& inquiry) {
        if (inquiry.tokenArray) {
            tokenArray_ = inquiry.tokenArray;
        }
    }
    std::string shownText(const BKTransferToAnotherAccountInquiry& inquiry) const { return inquiry.text; }
    void report(BKTransferToAnotherAccountStepOneServiceDelegate& delegate,
                const BKDecoded<BKTransferToAnotherAccountInquiry>& decoded);

private:
    friend BKCommand;
    BKTransferToAnotherAccountStepOneService() = default;

    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKTransferToAnotherAccountStepOneService::accountNumber_;
    std::string destinationAccountNumber_;
    BKAmount amount_;
    std::string language_;
    std::optional<std::vector<std::string>> tokenArray_;
};
