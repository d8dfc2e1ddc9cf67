#pragma once

#include "cards/BKCardBillsServiceDelegate.h"
#include "core/BKCommand.h"
#include "core/BKStatement.h"

#include <string>
#include <vector>

// "cts": asks for the last transactions of one card, authorised by its second password. A data reply
// carries the balance (a marked packed number, or "-" when there is none to show), the records, the
// card head (a marked packed number) and, as its last field, the balance's sign when there is one. The
// header is "cts.success.credit" with the masked card when there is no balance, else
// "cts.success.balance" with the masked card and the signed balance. A record is a code (5 characters
// after "c." or "t.", else 3), a marked packed number of a date (two pairs) and the amount, and a last
// character that is its sign when it is "+" or "-"; a code without text is worded "t.447" for a credit
// and "t.446" otherwise. A reply without a card head, a record no longer than its code or a body of
// fewer than four digits is "ERR_BAD_FORMAT". Fresh replies are archived without a type.
class BKCardBillsService final : public BKCommand<BKCardBillsService, BKCardBillsServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCardBillsService", "cts");

    // 16 digits without separators.
    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardSecondPassword() const { return cardSecondPassword_; }
    void setCardSecondPassword(std::string value) { cardSecondPassword_ = std::move(value); }
    // When set, a decoded statement goes to the delegate as receipt lists; false when created.
    bool receipt() const { return receipt_; }
    void setReceipt(bool value) { receipt_ = value; }

    // The decoded statement, filled only by a data reply that fits (a replay's too).
    const std::vector<std::string>& amountsArray() const { return statement_.amounts; }
    const std::vector<std::string>& timesArray() const { return statement_.times; }
    const std::vector<std::string>& descriptionsArray() const { return statement_.descriptions; }
    const std::string& hearderOfReceipt() const { return statement_.header; }

    std::vector<std::string> requestFields() const { return {cardNumber_, cardSecondPassword_}; }
    BKDecoded<BKStatement> decode(const BKReply& reply) const;
    void keep(const BKStatement& statement) { statement_ = statement; }
    std::string shownText(const BKStatement& statement) const { return statement.text; }
    // A statement goes to the receipt when one was asked for; otherwise it stays in the parsed message
    // (what a replay of the stored reply shows) and reaches nobody.
    void report(BKCardBillsServiceDelegate& delegate, const BKDecoded<BKStatement>& decoded) {
        if (!decoded) {
            delegate.cardBillsServiceSeccessWithString(*this, decoded.error().text);
        } else if (receipt_) {
            delegate.cardBillsReceiptServiceSuccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
                *this, decoded->amounts, decoded->times, decoded->descriptions, decoded->header);
        }
    }

private:
    friend BKCommand;
    BKCardBillsService() = default;

    std::string cardNumber_;
    std::string cardSecondPassword_;
    bool receipt_ = false;
    BKStatement statement_;
};
