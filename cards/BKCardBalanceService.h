#pragma once

#include "cards/BKCardBalanceServiceDelegate.h"
#include "core/BKCommand.h"

#include <string>
#include <vector>

// "blc": asks for the balance of one card, authorised by its second password. A data reply's field 0
// is a marked packed number of the card's four digits, the date (yyyymmdd), the time (hhmmss) and, but
// with four fields, a six-digit key naming the bank. Two fields are worded by "blc" (one signed amount
// and the bank), three by "bl2" (two signed amounts), four by "bac" (three amounts without sign); five
// or more add no text. A signed amount is a sign followed by a marked packed number. A data reply with
// fewer than two fields, a field 0 too short for its layout or, but with four fields, an amount field
// with nothing after its sign is "ERR_BAD_FORMAT". Fresh replies are archived without a type.
class BKCardBalanceService final : public BKCommand<BKCardBalanceService, BKCardBalanceServiceDelegate> {
public:
    static constexpr auto kFacts = BKCommandFacts("BKCardBalanceService", "blc");
    static constexpr auto kDelegateMessage =
        &BKCardBalanceServiceDelegate::cardBalanceServiceSeccessWithString;

    // 16 digits without separators.
    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardSecondPassword() const { return cardSecondPassword_; }
    void setCardSecondPassword(std::string value) { cardSecondPassword_ = std::move(value); }

    std::vector<std::string> requestFields() const { return {cardNumber_, cardSecondPassword_}; }
    BKDecoded<std::string> decode(const BKReply& reply) const;

private:
    friend BKCommand;
    BKCardBalanceService() = default;

    std::string cardNumber_;
    std::string cardSecondPassword_;
};
