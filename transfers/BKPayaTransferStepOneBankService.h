#pragma once

#include "banking/BKInquiryConfirmation.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKPayaTransferStepOneBankServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// What the server answers to an IBAN transfer inquiry.
struct BKIbanInquiry {
    // The source account, 13 digits.
    std::string accountNo;
    // "IR" and the destination's digits.
    std::string sheba;
    // As the server echoed it.
    std::string paymentId;
    BKAmount amount;
    // "-" when the reply names none.
    std::string destinationAccountOwner;
    // "" when the reply carries no field 6.
    std::string tokenOrPin;
    BKDuplicateMarker duplicate;
    // Set only in mode "1" with a field 8.
    std::optional<std::vector<std::string>> tokenArray;
    // The template of the reply's key with the grouped amount, the account, the owner and the IBAN.
    std::string text;

    bool operator==(const BKIbanInquiry&) const = default;
};

// "tn6": the inquiry of a transfer from one of the customer's accounts to another bank's account named by
// its IBAN. It moves no money: it sends the source's `accountcode`, the IBAN's 24 digits, the amount
// digits and the payment identifier ("-" when there is none).
//
// A data reply has fields 0 to 5: field 0 unused, field 1 the source account (a marked packed number),
// field 2 the IBAN's digits packed without a marker, field 3 the amount (a marked packed number), field 4
// the owner, field 5 the payment identifier; optionally field 6 the confirmation mode, field 7 the
// duplicate marker and, in mode "1", field 8 the token types. Fields 1 and 3 must give a digit, a field 7
// other than "0" a flag and a trace; anything shorter is "ERR_BAD_FORMAT". Every fresh reply is archived
// with the type "transfer".
class BKPayaTransferStepOneBankService final
    : public BKCommand<BKPayaTransferStepOneBankService, BKPayaTransferStepOneBankServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKPayaTransferStepOneBankService", "tn6").archivedAs(BKArchiving::Transfer);

    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The IBAN's 24 digits, without "IR".
    const std::string& SHEBACode() const { return shebaCode_; }
    void setSHEBACode(std::string value) { shebaCode_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none. Sent as it is given: the form screens it first.
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    // The token types of the last decoded reply that offered them; nothing until one did.
    const std::optional<std::vector<std::string>>& tokenArray() const { return tokenArray_; }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKIbanInquiry> decode(const BKReply& reply) const;
    void keep(const BKIbanInquiry& inquiry) {
        if (inquiry.tokenArray) {
            tokenArray_ = inquiry.tokenArray;
        }
    }
    std::string shownText(const BKIbanInquiry& inquiry) const { return inquiry.text; }
    void report(BKPayaTransferStepOneBankServiceDelegate& delegate, const BKDecoded<BKIbanInquiry>& decoded);

private:
    friend BKCommand;
    BKPayaTransferStepOneBankService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKPayaTransferStepOneBankService::accountCode_;
    std::string shebaCode_;
    BKAmount amount_;
    std::string paymentID_;
    std::optional<std::vector<std::string>> tokenArray_;
};
