#pragma once

#include "banking/BKOrderRefusals.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "transfers/BKTransferPayaStepTwoServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// An ordered IBAN transfer as the receipt shows it.
struct BKIbanReceipt {
    // "IR" and 24 digits.
    std::string sheba;
    // The trace number without the zeros that pad it to six digits.
    std::string trace;
    // The amount digits grouped by thousands.
    std::string amount;
    // "tn5.a.bal" with the IBAN, the amount and the trace: the text shown and the SMS text.
    std::string text;

    bool operator==(const BKIbanReceipt&) const = default;
};

// "tn5": orders a transfer to another bank's account named by its IBAN. It sends the source's
// `accountcode`, the IBAN's 24 digits, the amount's digits, the payment identifier ("-"
// when there is none), the password (the account password when one is given, else the token password)
// and, only when one was chosen, the token type.
//
// A data reply: field 0 is a marked packed number of the IBAN's 24 digits, the 6-digit trace and then the
// amount. A field 0 under 30 digits is "ERR_BAD_FORMAT". Every fresh reply is archived with the type
// "transfer".
class BKTransferPayaStepTwoService final
    : public BKCommand<BKTransferPayaStepTwoService, BKTransferPayaStepTwoServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKTransferPayaStepTwoService", "tn5")
                                       .archivedAs(BKArchiving::Transfer)
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToIBAN)
                                       .refusedWith(kBKTransferByIbanRefusals);

    // The source account's `accountcode`: its type letter and one digit.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The IBAN's 24 digits, without "IR".
    const std::string& SHEBACode() const { return shebaCode_; }
    void setSHEBACode(std::string value) { shebaCode_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // Empty when there is none. Sent as it is given: the screen screens it first.
    const std::string& PaymentID() const { return paymentID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    // The 4-character account password, or empty when a token confirms the transfer.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The 6-character token value, or empty when the account password confirms the transfer.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // The two-digit token type code, or nothing when none was chosen.
    const std::optional<std::string>& tokenType() const { return tokenType_; }
    void setTokenType(std::optional<std::string> value) { tokenType_ = std::move(value); }
    // The destination owner's name from the inquiry: not sent, handed back with the receipt.
    const std::optional<std::string>& OwnerName() const { return ownerName_; }
    void setOwnerName(std::optional<std::string> value) { ownerName_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKIbanReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKIbanReceipt& receipt) const { return receipt.text; }
    void report(BKTransferPayaStepTwoServiceDelegate& delegate, const BKDecoded<BKIbanReceipt>& decoded);

    BKOrderParties orderParties() const { return {accountCode_, shebaCode_, amount_.digits()}; }

private:
    friend BKCommand;
    BKTransferPayaStepTwoService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKTransferPayaStepTwoService::accountCode_;
    std::string shebaCode_;
    BKAmount amount_;
    std::string paymentID_;
    std::string accountPassword_;
    std::string tokenPassword_;
    std::optional<std::string> tokenType_;
    std::optional<std::string> ownerName_;
};
