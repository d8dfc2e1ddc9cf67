#pragma once

#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepOneServiceDelegate.h"
#include "cheques_loans_insurance/BKLoanNumberEntry.h"
#include "cheques_loans_insurance/BKLoanRecord.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// A loan record as the first step of a payment reads it: the values for the next screen, and the text
// that a replay shows in their place.
struct BKLoanPaymentInquiry {
    BKLoanRecord record;
    std::string text;

    bool operator==(const BKLoanPaymentInquiry&) const = default;
};

// "il1" fetches one loan of the own bank before paying it from one of the customer's accounts: the loan
// number, the account's code and its password go out; the loan record comes back (BKDecodeLoanRecord).
// Its kind picks the delegate message, and so the screen of the second step: the fee payment or the
// loan's details. The text kept for a replay lists the remaining debt where the loan information lists
// the instalment amount. A record whose remaining debt is no number is "ERR_BAD_FORMAT": the payment
// would send it back. A fresh record keeps the asked number as a saved loan entry.
class BKFacilitiesBankPaymentStepOneService final
    : public BKCommand<BKFacilitiesBankPaymentStepOneService, BKFacilitiesBankPaymentStepOneServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKFacilitiesBankPaymentStepOneService", "il1");

    const std::string& FacilitiesID() const { return facilitiesID_; }
    void setFacilitiesID(std::string value) { facilitiesID_ = std::move(value); }
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // Set by this command's own reply when the loan owes only a fee.
    bool karmozdeTashilateGharzolHasane() const { return feeOnly_; }

    std::vector<std::string> requestFields() const { return {facilitiesID_, accountCode_, accountPassword_}; }
    BKDecoded<BKLoanPaymentInquiry> decode(const BKReply& reply) const;
    bool apply(const BKLoanPaymentInquiry&) { return BKKeepInquiredLoanNumber(facilitiesID_); }
    void keep(const BKLoanPaymentInquiry& inquiry) {
        feeOnly_ = inquiry.record.kind == BKLoanRecord::Kind::FeeOnly;
    }
    std::string shownText(const BKLoanPaymentInquiry& inquiry) const { return inquiry.text; }
    void report(BKFacilitiesBankPaymentStepOneServiceDelegate& delegate,
                const BKDecoded<BKLoanPaymentInquiry>& decoded);

private:
    friend BKCommand;
    BKFacilitiesBankPaymentStepOneService() = default;

    std::string facilitiesID_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKFacilitiesBankPaymentStepOneService::accountCode_;
    std::string accountPassword_;
    bool feeOnly_ = false;
};
