#pragma once

#include "cheques_loans_insurance/BKFacilitiesPaymentServiceDelegate.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <optional>
#include <string>
#include <vector>

// What the server answers to the inquiry about a loan held in another bank.
struct BKOtherBankLoanInquiry {
    // The paying account's code as the reply echoes it.
    std::string accountCode;
    // The paying account, 13 digits.
    std::string accountNo;
    // "IR" and the loan's IBAN digits.
    std::string sheba;
    // As the server echoed it.
    std::string paymentId;
    // What the payment will send.
    BKAmount amount;
    std::string destinationAccountOwner;
    // "" when the reply carries no field 6.
    std::string tokenOrPin;
    // Set only in mode "1".
    std::optional<std::vector<std::string>> tokenArray;
    // The template of the reply's key with the amount, the account, the owner and the IBAN.
    std::string text;

    bool operator==(const BKOtherBankLoanInquiry&) const = default;
};

// "ln1": the inquiry before paying a loan held in another bank, named by its IBAN, from one of the
// customer's accounts. It moves no money: it sends the paying account's `accountcode`, the IBAN's 24
// digits, the amount's digits and the payment identifier ("-" when there is none).
//
// A data reply has fields 0 to 5: field 0 the account code, field 1 the paying account (a marked packed
// number), field 2 the IBAN's digits packed without a marker, field 3 the amount (a marked packed
// number), field 4 the loan's owner, field 5 the payment identifier; optionally field 6 the confirmation
// mode and, in mode "1", field 7 the token types joined by ",". Fewer than six fields, a field 1 or 3
// that gives no digit, or mode "1" without its token types is "ERR_BAD_FORMAT".
class BKFacilitiesPaymentStepOneService final
    : public BKCommand<BKFacilitiesPaymentStepOneService, BKFacilitiesPaymentServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKFacilitiesPaymentStepOneService", "ln1");

    // The paying account's `accountcode`.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The IBAN's 24 digits, without "IR" and without blanks.
    const std::string& SHEBA() const { return sheba_; }
    void setSHEBA(std::string value) { sheba_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none. Sent as it is given: the screen screens it first.
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    // The token types of the last decoded reply in token mode, in the server's order; nothing until one.
    const std::optional<std::vector<std::string>>& tokenArray() const { return tokenArray_; }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKOtherBankLoanInquiry> decode(const BKReply& reply) const;
    void keep(const BKOtherBankLoanInquiry& inquiry) {
        if (inquiry.tokenArray) {
            tokenArray_ = inquiry.tokenArray;
        }
    }
    std::string shownText(const BKOtherBankLoanInquiry& inquiry) const { return inquiry.text; }
    void report(BKFacilitiesPaymentServiceDelegate& delegate,
                const BKDecoded<BKOtherBankLoanInquiry>& decoded);

private:
    friend BKCommand;
    BKFacilitiesPaymentStepOneService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKFacilitiesPaymentStepOneService::accountCode_;
    std::string sheba_;
    BKAmount amount_;
    std::string paymentID_;
    std::optional<std::vector<std::string>> tokenArray_;
};
