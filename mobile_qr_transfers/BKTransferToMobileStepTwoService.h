#pragma once

#include "core/BKAmount.h"
#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoServiceDelegate.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A transfer to a mobile number's owner as the receipt shows it, with the text made from it.
struct BKTransferToMobileReceipt {
    // 13 digits each.
    std::string source;
    std::string destination;
    // The localised kind of the destination account ("" for a type code the client does not know).
    std::string typeText;
    // "Y/M/D".
    std::string date;
    std::string trace;
    // The eleven digits between the trace and the amount: only in the text.
    std::string reference;
    // Grouped by thousands.
    std::string amount;
    // "tm2.a": the text shown, archived and offered as an SMS.
    std::string text;
    // The second field when there is one: its sign character and the digits behind it. Kept, not shown.
    std::optional<std::string> balanceSign;
    std::optional<std::string> balance;

    bool operator==(const BKTransferToMobileReceipt&) const = default;
};

// "tm2": the second step of a transfer to a mobile number's owner, which orders it. It sends the
// password (the account password when one is given, else the token password), the source's code as the
// inquiry returned it, the chosen destination account, the amount, the mobile number, the settlement
// identifier ("-" when there is none) and, only when one was chosen, the token type.
//
// A data reply: field 0 is a marked packed number of 49 digits or more: the source (13), the destination
// (13), the date yyyymmdd, the trace (4), eleven further digits and then the amount. An optional field 1
// is a signed amount (a sign character, then a marked packed number), decoded and not shown. A field 0
// under 49 digits is "ERR_BAD_FORMAT". Every fresh reply is archived with the type "transfer".
class BKTransferToMobileStepTwoService final
    : public BKCommand<BKTransferToMobileStepTwoService, BKTransferToMobileStepTwoServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {
        "acc.unknown",     "acc.wrongpassword",    "tm.mobile.unknown",
        "tm.dest.unknown", "tn.currency.mismatch", "tn.amount.bad",
        "tn.token.type",   "tn.token.wrong",       "tn.balance.insufficient"};
    static constexpr auto kFacts = BKCommandFacts("BKTransferToMobileStepTwoService", "tm2")
                                       .archivedAs(BKArchiving::Transfer)
                                       .bookingAnOrder()
                                       .movingMoney(BKMoneyWay::AccountToAccount)
                                       .refusedWith(kBankRefusals);

    // The 4-character account password, or empty when a token confirms the transfer.
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // The 6-character token password, or empty when the account password confirms the transfer.
    const std::string& TokenPassword() const { return tokenPassword_; }
    void setTokenPassword(std::string value) { tokenPassword_ = std::move(value); }
    // The source account's code as the inquiry returned it.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // The chosen destination, as the inquiry listed it.
    const std::string& destAccNumber() const { return destAccNumber_; }
    void setDestAccNumber(std::string value) { destAccNumber_ = std::move(value); }
    // As the inquiry returned it.
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& destMobileNumber() const { return destMobileNumber_; }
    void setDestMobileNumber(std::string value) { destMobileNumber_ = std::move(value); }
    // Empty or "-" when there is none.
    const std::string& settlementID() const { return settlementID_; }
    void setSettlementID(std::string value) { settlementID_ = std::move(value); }
    // The owner's name from the inquiry: not sent, handed back with the receipt.
    const std::string& mobileOwnerName() const { return mobileOwnerName_; }
    void setMobileOwnerName(std::string value) { mobileOwnerName_ = std::move(value); }
    // The two-digit token type code, or nothing when none applies (then the field is left out).
    const std::optional<std::string>& tokenType() const { return tokenType_; }
    void setTokenType(std::optional<std::string> value) { tokenType_ = std::move(value); }

    std::vector<std::string> requestFields() const;
    BKDecoded<BKTransferToMobileReceipt> decode(const BKReply& reply) const;
    std::string shownText(const BKTransferToMobileReceipt& receipt) const { return receipt.text; }
    void report(BKTransferToMobileStepTwoServiceDelegate& delegate,
                const BKDecoded<BKTransferToMobileReceipt>& decoded);

    // The bank books it from her account to the owner's account she chose, as a transfer to that account:
    // the mobile number only names it in her words.
    BKOrderParties orderParties() const {
        return {accountCode_, destAccNumber_ + "/" + destMobileNumber_, amount_.digits(),
                BKOrderNaming::MobileNumber};
    }

private:
    friend BKCommand;
    BKTransferToMobileStepTwoService() = default;

    std::string accountPassword_;
    std::string tokenPassword_;
    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKTransferToMobileStepTwoService::accountCode_;
    std::string destAccNumber_;
    BKAmount amount_;
    std::string destMobileNumber_;
    std::string settlementID_;
    std::string mobileOwnerName_;
    std::optional<std::string> tokenType_;
};
