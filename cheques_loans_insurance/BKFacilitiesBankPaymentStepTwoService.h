#pragma once

#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoServiceDelegate.h"
#include "cheques_loans_insurance/BKLoanPaymentReceipt.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <string>
#include <string_view>
#include <vector>

// "il2" pays a loan of the own bank from an account: the account's code, the loan number, the account's
// password, the amount and the payable amount go out, amounts as their digits. A loan with instalments
// sends its remaining debt as the payable amount; a fee payment has no debt to send and sends the fixed
// feePayableAmount in its place. Every reply reaches the one delegate message
// (BKDecodeLoanPaymentReceipt).
class BKFacilitiesBankPaymentStepTwoService final
    : public BKCommand<BKFacilitiesBankPaymentStepTwoService, BKFacilitiesBankPaymentStepTwoServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"acc.unknown", "acc.wrongpassword", "loan.unknown",
                                                         "loan.amount", "loan.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKFacilitiesBankPaymentStepTwoService", "il2")
                                       .bookingAnOrder()
                                       .refusedWith(kBankRefusals);
    static constexpr auto kDelegateMessage =
        &BKFacilitiesBankPaymentStepTwoServiceDelegate::facilitiesBankPaymentStepTwoServiceSuccessWithString;
    // The payable amount of a fee payment.
    static BKAmount feePayableAmount() { return BKAmount::fromDigits("999999999").value_or(BKAmount()); }

    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& FacilitiesID() const { return facilitiesID_; }
    void setFacilitiesID(std::string value) { facilitiesID_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const BKAmount& GhabelePardakhtAmount() const { return ghabelePardakhtAmount_; }
    void setGhabelePardakhtAmount(BKAmount value) { ghabelePardakhtAmount_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountCode_, facilitiesID_, accountPassword_, amount_.digits(),
                ghabelePardakhtAmount_.digits()};
    }
    BKDecoded<BKTracedText> decode(const BKReply& reply) const { return BKDecodeLoanPaymentReceipt(reply); }

    BKOrderParties orderParties() const { return {accountCode_, facilitiesID_, amount_.digits()}; }

private:
    friend BKCommand;
    BKFacilitiesBankPaymentStepTwoService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKFacilitiesBankPaymentStepTwoService::accountCode_;
    std::string facilitiesID_;
    std::string accountPassword_;
    BKAmount amount_;
    BKAmount ghabelePardakhtAmount_;
};
