#pragma once

#include "core/BKCommand.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneServiceDelegate.h"

#include <optional>
#include <string>
#include <vector>

// What the server answers to the inquiry of a transfer to a mobile number.
struct BKTransferToMobileInquiry {
    // The source account's code as the server wrote it.
    std::string accountCode;
    std::string mobileNumber;
    BKAmount amount;
    std::string owner;
    // The owner's accounts that may receive the money, 13 digits each, in the server's order.
    std::vector<std::string> destinationAccounts;
    // "1" when the second step asks for a token.
    std::string tokenFlag;
    // The token type codes, only with the flag "1".
    std::optional<std::vector<std::string>> tokenArray;

    bool operator==(const BKTransferToMobileInquiry&) const = default;
};

// "tm1": the inquiry of a transfer from one of the customer's accounts to the account of a mobile
// number's owner. It moves no money: it sends the source's `accountcode`, the mobile number ("+" and the
// country code) and the amount's digits.
//
// A data reply of n fields (six or more): field 0 the account code, field 1 the mobile number and field
// 2 the amount (marked packed numbers), field 3 the owner's name, fields 4 to n-3 the owner's accounts
// (marked packed numbers), field n-2 the token flag and field n-1 the token types separated by ",",
// read only when the flag is "1". Fewer fields are "ERR_BAD_FORMAT". The text kept for the inbox is
// "tm1.approved" with the grouped amount. Every fresh reply is archived with the type "transfer".
class BKTransferToMobileStepOneService final
    : public BKCommand<BKTransferToMobileStepOneService, BKTransferToMobileStepOneServiceDelegate> {
public:
    static constexpr auto kFacts =
        BKCommandFacts("BKTransferToMobileStepOneService", "tm1").archivedAs(BKArchiving::Transfer);

    // The source account's `accountcode`.
    const std::string& AccountCode() const { return accountCode_; }
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    // "+", the country code and the number, as the send checks leave it.
    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string value) { mobileNumber_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    // The token types of the last decoded reply, when its flag asked for a token; nothing otherwise.
    const std::optional<std::vector<std::string>>& tokenArray() const { return tokenArray_; }

    std::vector<std::string> requestFields() const { return {accountCode_, mobileNumber_, amount_.digits()}; }
    BKDecoded<BKTransferToMobileInquiry> decode(const BKReply& reply) const;
    void keep(const BKTransferToMobileInquiry& inquiry) { tokenArray_ = inquiry.tokenArray; }
    std::string shownText(const BKTransferToMobileInquiry& inquiry) const;
    void report(BKTransferToMobileStepOneServiceDelegate& delegate,
                const BKDecoded<BKTransferToMobileInquiry>& decoded);

private:
    friend BKCommand;
    BKTransferToMobileStepOneService() = default;

    std::string accountCode_;
    static constexpr auto kAccountCodeField = &BKTransferToMobileStepOneService::accountCode_;
    std::string mobileNumber_;
    BKAmount amount_;
    std::optional<std::vector<std::string>> tokenArray_;
};
