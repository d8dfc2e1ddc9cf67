#pragma once

#include "accounts/BKAccountBillsServiceDelegate.h"
#include "core/BKCommand.h"
#include "core/BKStatement.h"

#include <string>
#include <vector>

// "trn": asks for the mini statement of one account, authenticated by the account's password and its
// `accountcode`. A data reply carries the balance (a marked packed number), the movement records, the
// account (a marked packed number) and, as its last field, the balance's sign when there is one. The
// command decodes it into a header ("trn.success.balance", or "trn.success.balance.not.rial" with the
// balance worded in the account's currency) and, per movement, a date, an amount in the currency and a
// description: the movement code's text in the particular-message table of the language, else in the
// main table, else "t.403" for a credit and "t.446" otherwise. parsedMessage() then holds the whole
// statement as text (what a replay shows). A statement too short for its layout (no balance or no
// account field, a balance without digits, an account of fewer than 6 digits, a movement without its
// code or its four date digits) is "ERR_BAD_FORMAT" and goes to accountBillsServiceSeccessWithString
// with empty lists.
class BKAccountBillsService final : public BKCommand<BKAccountBillsService, BKAccountBillsServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKAccountBillsService", "trn");

    // The account's `accountcode`: its type letter and one digit.
    const std::string& AccountNumber() const { return accountNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountPassword() const { return accountPassword_; }
    void setAccountPassword(std::string value) { accountPassword_ = std::move(value); }
    // When set, a decoded statement goes to the delegate as receipt lists; false when created.
    bool receipt() const { return receipt_; }
    void setReceipt(bool value) { receipt_ = value; }

    // The decoded statement, filled only by a data reply that fits (a replay's too).
    const std::vector<std::string>& amountsArray() const { return statement_.amounts; }
    const std::vector<std::string>& timesArray() const { return statement_.times; }
    const std::vector<std::string>& descriptionsArray() const { return statement_.descriptions; }
    const std::string& hearderOfReceipt() const { return statement_.header; }

    std::vector<std::string> requestFields() const { return {accountPassword_, accountNumber_}; }
    BKDecoded<BKStatement> decode(const BKReply& reply) const;
    void keep(const BKStatement& statement) { statement_ = statement; }
    std::string shownText(const BKStatement& statement) const { return statement.text; }
    // A statement goes to the receipt when one was asked for; otherwise it stays in the parsed message
    // (what a replay of the stored reply shows) and reaches nobody.
    void report(BKAccountBillsServiceDelegate& delegate, const BKDecoded<BKStatement>& decoded) {
        if (!decoded) {
            delegate.accountBillsServiceSeccessWithString(*this, decoded.error().text);
        } else if (receipt_) {
            delegate
                .accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
                    *this, decoded->amounts, decoded->times, decoded->descriptions, decoded->header);
        }
    }

private:
    friend BKCommand;
    BKAccountBillsService() = default;

    std::string accountNumber_;
    static constexpr auto kAccountCodeField = &BKAccountBillsService::accountNumber_;
    std::string accountPassword_;
    bool receipt_ = false;
    BKStatement statement_;
};
