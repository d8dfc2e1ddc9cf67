#pragma once

#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoServiceDelegate.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A paid loan of another bank as the confirmation words it.
struct BKOtherBankLoanReceipt {
    // The loan IBAN's 24 digits, without "IR".
    std::string sheba;
    std::string trace;
    // The amount digits grouped by thousands.
    std::string amount;
    // "lon.a.bal" with the IBAN digits, the amount and the trace: the text shown and the SMS body.
    std::string text;

    bool operator==(const BKOtherBankLoanReceipt&) const = default;
};

// "lon": pays a loan held in another bank, named by its IBAN, from one of the customer's accounts; the
// two-step screens send it after "ln1", the one-stage screen alone. It sends the paying account's
// `accountcode`, the IBAN's 24 digits, the amount's digits, the payment identifier ("-"
// when there is none), the password (the account password when one is given, else the token password)
// and, only when one was chosen, the token type.
//
// A data reply: field 0 is a marked packed number of the IBAN's 24 digits, the 6-digit trace and then the
// amount. A missing field 0, or one under 30 digits, is "ERR_BAD_FORMAT".
//
// Its money moves as an IBAN transfer's does: a payment whose outcome was lost and a transfer of the same
// amount from the same account to the same IBAN are the same money to her, so either asks after the other.
class BKFacilitiesPaymentStepTwoService final
    : public BKCommand<BKFacilitiesPaymentStepTwoService, BKFacilitiesPaymentStepTwoServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {
        "acc.unknown", "acc.wrongpassword", "ln1.iban.badnumber", "ln1.loan.unknown",         "ln1.currency",
        "loan.amount", "lon.token.type",    "tn.token.wrong",     "loan.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKFacilitiesPaymentStepTwoService", "lon")
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToIBAN)
                                       .refusedWith(kBankRefusals);

    // The paying account's `accountcode`.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The IBAN's 24 digits, without "IR".
    const std::string& SHEBA() const { return sheba_; }
    void setSHEBA(std::string value) { sheba_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none. Sent as it is given: the screen screens it first.
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    // The 4-character account password, or empty when a token confirms the payment.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The 6-character token, or empty when the account password confirms the payment.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // The two-digit token type code, or nothing when none was chosen (then the field is left out).
    const std::optional<std::string>& tokenType() const { return tokenType_; }
    void setTokenType(std::optional<std::string> value) { tokenType_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKOtherBankLoanReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKOtherBankLoanReceipt& receipt) const { return receipt.text; }
    void report(BKFacilitiesPaymentStepTwoServiceDelegate& delegate,
                const BKDecoded<BKOtherBankLoanReceipt>& decoded);

    BKOrderParties orderParties() const { return {accountCode_, sheba_, amount_.digits()}; }

private:
    friend BKCommand;
    BKFacilitiesPaymentStepTwoService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKFacilitiesPaymentStepTwoService::accountCode_;
    std::string sheba_;
    BKAmount amount_;
    std::string paymentID_;
    std::string accountPassword_;
    std::string tokenPassword_;
    std::optional<std::string> tokenType_;
};
