#pragma once

#include "cards/BKTicketATMServiceDelegate.h"
#include "core/BKAmount.h"
#include "core/BKCommand.h"

#include <string>
#include <string_view>
#include <vector>

// A cardless withdrawal ticket as it is shown and shared.
struct BKATMTicket {
    std::string sourceCard;
    // The code typed at the ATM: the withdraw field without its first six digits.
    std::string withdrawCode;
    // Grouped by thousands.
    std::string amount;
    // "yyyy/mm/dd".
    std::string expiry;
    // The moment of the request: the bank's "yyyymmdd hhmmss" written "yyyy/mm/dd hh:mm:ss", as
    // receipts write a date and a time; a text of another shape as the server sent it.
    std::string transactionDate;
    // "wpa.share.msg" filled with the card, amount, code, expiry and date; also the parsed message.
    std::string smsText;
    // Always "": the reply names no trace, and the withdraw code is the customer's to keep, never one.
    std::string trace;

    bool operator==(const BKATMTicket&) const = default;
};

// "wpa": asks for a cardless ATM withdrawal ticket for a card, its second password, an amount and a
// mobile number. A data reply carries five non-empty fields: the source card, the withdraw field, the
// expiry (yyyymmdd), the amount (all marked packed numbers) and the moment of the request as text. A reply
// with fewer fields, an empty one, or a withdraw or expiry field of fewer than six digits is
// "ERR_BAD_FORMAT". Fresh replies are archived without a type.
class BKTicketATMService final : public BKCommand<BKTicketATMService, BKTicketATMServiceDelegate> {
public:
    static constexpr std::string_view kBankRefusals[] = {"reset.wrongcard", "card.blocked", "wpa.amount"};
    static constexpr auto kFacts =
        BKCommandFacts("BKTicketATMService", "wpa").bookingAnOrderFromCard().refusedWith(kBankRefusals);

    const std::string& CardNumber() const { return cardNumber_; }
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardSecondPassword() const { return cardSecondPassword_; }
    void setCardSecondPassword(std::string value) { cardSecondPassword_ = std::move(value); }
    const BKAmount& Amount() const { return amount_; }
    void setAmount(BKAmount value) { amount_ = std::move(value); }
    const std::string& MobileNumber() const { return mobileNumber_; }
    void setMobileNumber(std::string value) { mobileNumber_ = std::move(value); }

    std::vector<std::string> requestFields() const {
        return {cardNumber_, cardSecondPassword_, amount_.digits(), mobileNumber_};
    }
    BKDecoded<BKATMTicket> decode(const BKReply& reply) const;
    std::string shownText(const BKATMTicket& ticket) const { return ticket.smsText; }
    void report(BKTicketATMServiceDelegate& delegate, const BKDecoded<BKATMTicket>& decoded) {
        if (!decoded) {
            delegate.ticketATMServiceSuccessWithString(*this, decoded.error().text);
            return;
        }
        const BKATMTicket& ticket = decoded.value();
        delegate
            .ticketATMServiceSuccessNShareFromSourceWithWithdrawCodeWithAmountAndExpireTimeInTransactionDateAndSMSContent(
                *this, ticket.sourceCard, ticket.withdrawCode, ticket.amount, ticket.expiry,
                ticket.transactionDate, ticket.smsText);
    }

    BKOrderParties orderParties() const { return {cardNumber_, mobileNumber_, amount_.digits()}; }

private:
    friend BKCommand;
    BKTicketATMService() = default;

    std::string cardNumber_;
    std::string cardSecondPassword_;
    BKAmount amount_;
    std::string mobileNumber_;
};
