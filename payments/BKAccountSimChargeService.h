#pragma once

#include "banking/BKChargeReplies.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "payments/BKAccountSimChargeServiceDelegate.h"

#include <string>
#include <string_view>
#include <vector>

// "sca": buys a charge code of one operator and amount, paid from an account. It sends the account's
// `accountcode`, the operator's index ("0" to "3"), the price's digits and the account's 4-character
// password; the reply is the code bought (see BKDecodeChargePurchase). Every fresh reply is archived with
// the type "charge".
class BKAccountSimChargeService final
    : public BKCommand<BKAccountSimChargeService, BKAccountSimChargeServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"acc.unknown", "acc.wrongpassword",
                                                         "charge.price.unknown", "charge.account.notrial",
                                                         "charge.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKAccountSimChargeService", "sca")
                                       .archivedAs(BKArchiving::Charge)
                                       .bookingAnOrder()
                                       .refusedWith(kBankRefusals);

    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& SIMType() const { return simType_; }
    void setSIMType(std::string value) { simType_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {accountCode_, simType_, amount_.digits(), accountPassword_};
    }
    BKDecoded<BKTracedText> decode(const BKReply& reply) const {
        return BKDecodeChargePurchase(reply, BKChargePayment::Account);
    }
    // A bought code goes to the message that offers it as an SMS; any other text to the plain one.
    void report(BKAccountSimChargeServiceDelegate& delegate, const BKDecoded<BKTracedText>& decoded) {
        if (decoded) {
            delegate.accountSimChargeServiceSeccessNSendSMSWithString(*this, parsedMessage());
        } else {
            delegate.accountSimChargeServiceSeccessWithString(*this, parsedMessage());
        }
    }

    BKOrderParties orderParties() const {
        return {accountCode_, simType_, amount_.digits(), BKOrderNaming::ChargeCode};
    }

private:
    friend BKCommand;
    BKAccountSimChargeService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKAccountSimChargeService::accountCode_;
    std::string simType_;
    BKAmount amount_;
    std::string accountPassword_;
};
