#pragma once

#include "cheques_loans_insurance/BKInsurancePayoutServiceDelegate.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <string>
#include <string_view>
#include <vector>

// A premium payment as the bank confirmed it, and its confirmation text.
struct BKInsurancePayment {
    // The paying account's 13 digits.
    std::string source;
    std::string insuranceName;
    std::string insuranceId;
    // Bare digits, as the bank booked them.
    std::string amount;
    // "yyyy/mm/dd".
    std::string time;
    std::string trace;
    // "ipo.a" filled with the values above: shown, kept for a replay and offered as an SMS.
    std::string text;

    bool operator==(const BKInsurancePayment&) const = default;
};

// "ipo" pays an insurance premium from one of the customer's accounts: the account's password, its
// `accountcode`, the amount's digits, the insurance type's identifier from the "gil" list and the
// typed insurance identifier go out, in that order. The confirmation is a marked packed number (the
// account's 13 digits, the day yyyymmdd, a four-digit trace, then the amount) followed by the insurance's
// name and identifier; anything shorter is "ERR_BAD_FORMAT". Nothing on the device changes.
class BKInsurancePayoutService final
    : public BKCommand<BKInsurancePayoutService, BKInsurancePayoutServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"acc.unknown", "acc.wrongpassword",
                                                         "ins.unknown", "ins.badid",
                                                         "ins.amount",  "ins.balance.insufficient"};
    static constexpr auto kFacts =
        BKCommandFacts("BKInsurancePayoutService", "ipo").bookingAnOrder().refusedWith(kBankRefusals);

    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The chosen account's `accountcode`.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& InsuranceType() const { return insuranceType_; }
    void setInsuranceType(std::string value) { insuranceType_ = std::move(value); }
    const std::string& InsuranceId() const { return insuranceId_; }
    void setInsuranceId(std::string value) { insuranceId_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountPassword_, accountNumber_, amount_.digits(), insuranceType_, insuranceId_};
    }
    BKDecoded<BKInsurancePayment> decode(const BKReply& reply) const;
    std::string shownText(const BKInsurancePayment& payment) const { return payment.text; }
    void report(BKInsurancePayoutServiceDelegate& delegate, const BKDecoded<BKInsurancePayment>& decoded);

    BKOrderParties orderParties() const { return {accountNumber_, insuranceId_, amount_.digits()}; }

private:
    friend BKCommand;
    BKInsurancePayoutService() = default;

    std::string accountPassword_;
    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKInsurancePayoutService::accountNumber_;
    BKAmount amount_;
    std::string insuranceType_;
    std::string insuranceId_;
};
