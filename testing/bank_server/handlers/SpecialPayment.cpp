/*
 * Answers the two steps of a special payment. "sp1" checks the paying card without its second PIN,
 * finds the unpaid payment by its two identifiers and shows it; "sp2" makes the same checks with
 * the PIN, takes the amount and records the payment as paid. Each step checks the card before the
 * payment, so a bad card is refused even for an unknown or paid payment. The list of paid special
 * payments is the state both steps share: it decides "special.paid" and numbers the traces.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace test_bank {

namespace {

// Special payments are taken from rial accounts only.
constexpr std::string_view kSpecialCurrency = "00";
// Their traces count on their own, apart from the bills' and the transfers'.
constexpr std::int64_t kFirstSpecialTrace = 6001;
// A second PIN the bank cannot check (another bank's card, whose issuer checks it) must still look like one.
constexpr std::size_t kShortestSecondPin = 5;
// Both bounds are inclusive: 5 to 12 digits pass, while "1234" or "12a45" gives "reset.wrongcard".
constexpr std::size_t kLongestSecondPin = 12;

// Refusals of both steps keep status 200 and carry the step's own command word.
BankReply specialRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

// The server sends the three texts with their characters in reverse order; a character is one UTF-8
// sequence (a lead byte and its continuation bytes), moved whole.
std::string reversedCharacters(std::string_view text) {
    // Cuts the text before every byte that is not a continuation byte (10xxxxxx). The loop starts
    // at 1, so byte 0 always opens the first character, and i == size closes the last one.
    // Example: "aé" is 61 C3 A9; C3 opens a character and A9 does not, so the pieces are "a" and
    // "é" and the result is "éa". An empty text gives an empty result.
    std::vector<std::string_view> characters;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= text.size(); ++i) {
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            characters.push_back(text.substr(start, i - start));
            start = i;
        }
    }
    std::string reversed;
    reversed.reserve(text.size());
    std::for_each(characters.rbegin(), characters.rend(), [&](std::string_view c) { reversed += c; });
    return reversed;
}

// The card that pays: one of the customer's own cards that is not blocked (its second PIN checked when
// one is given), or another bank's debit card.
struct SpecialPayer {
    std::string number;
    // Null for another bank's card; otherwise the customer's card, whose account "sp2" debits.
    Card* ownCard = nullptr;
};

std::variant<SpecialPayer, BankReply> specialPayer(const CommandContext& context,
                                                   std::string_view replyCommand, const std::string& number,
                                                   const std::string* secondPin) {
    // Another bank's cards are searched first, so a number found there never reaches the
    // customer's own cards.
    if (const OtherBankCard* other = context.data.findOtherBankCard(number)) {
        if (other->isCreditCard()) {
            return specialRefusal(replyCommand, "special.card.credit");
        }
        if (secondPin != nullptr &&
            (secondPin->size() < kShortestSecondPin || secondPin->size() > kLongestSecondPin ||
             secondPin->find_first_not_of("0123456789") != std::string::npos)) {
            return specialRefusal(replyCommand, "reset.wrongcard");
        }
        return SpecialPayer{number, nullptr};
    }
    Card* card = context.data.findCard(number);
    // Unknown, someone else's, or given with a wrong PIN all get the same key; with a null PIN
    // (the inquiry) only ownership is checked.
    if (card == nullptr || card->ownerMobile != context.customer->mobile ||
        (secondPin != nullptr && card->secondPin != *secondPin)) {
        return specialRefusal(replyCommand, "reset.wrongcard");
    }
    // Checked only after the card passed, so "card.blocked" is told only about the customer's own
    // card.
    if (card->blocked) {
        return specialRefusal(replyCommand, "card.blocked");
    }
    return SpecialPayer{number, card};
}

// The special payment with the request's identifiers while it is unpaid.
std::variant<const SpecialPayment*, BankReply> unpaidSpecialPayment(const CommandContext& context,
                                                                    std::string_view replyCommand) {
    // Both callers have checked the field count, so fields 1 and 2 exist.
    const SpecialPayment* payment = context.data.findSpecialPayment(context.fields[1], context.fields[2]);
    if (payment == nullptr) {
        return specialRefusal(replyCommand, "special.unknown");
    }
    if (context.data.findPaidSpecialPayment(payment->serviceID, payment->paymentID) != nullptr) {
        return specialRefusal(replyCommand, "special.paid");
    }
    return payment;
}

} // namespace

BankReply handleSpecialPaymentInquiry(const CommandContext& context) {
    if (context.fields.size() != 3) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto payer = specialPayer(context, "sp1", context.fields[0], nullptr);
    if (const auto* refusal = std::get_if<BankReply>(&payer)) {
        return *refusal;
    }
    const auto checked = unpaidSpecialPayment(context, "sp1");
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const SpecialPayment& payment = *std::get<const SpecialPayment*>(checked);
    return {200,
            replyText("sp1", kActionDone, "", {},
                      {markedNumber(std::get<SpecialPayer>(payer).number), markedNumber(payment.serviceID),
                       markedNumber(payment.paymentID), std::to_string(payment.amount),
                       reversedCharacters(payment.orgName), reversedCharacters(payment.serviceName),
                       reversedCharacters(payment.description)})};
}

BankReply handleSpecialPayment(const CommandContext& context) {
    if (context.fields.size() != 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto checkedPayer = specialPayer(context, "sp2", context.fields[0], &context.fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&checkedPayer)) {
        return *refusal;
    }
    const auto checked = unpaidSpecialPayment(context, "sp2");
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const SpecialPayer& payer = std::get<SpecialPayer>(checkedPayer);
    // A copy, so nothing below reads through the pointer after the data has changed.
    const SpecialPayment payment = *std::get<const SpecialPayment*>(checked);
    // The missing account, the currency and the balance are each checked before anything is
    // recorded for this payment.
    if (payer.ownCard != nullptr) {
        Account* account = context.data.findAccount(payer.ownCard->accountNumber);
        if (account == nullptr) {
            return specialRefusal("sp2", "reset.wrongcard");
        }
        if (account->currencyCode() != kSpecialCurrency) {
            return specialRefusal("sp2", "special.account.notrial");
        }
        if (!context.data.debitOrder(*account, payment.amount, kSpecialPaymentMovementCode, payer.number)) {
            return specialRefusal("sp2", "special.balance.insufficient");
        }
    } else {
        // Another bank's card pays through its own bank: nothing leaves an account here.
        context.data.recordBooking("", payer.number, payment.amount);
    }
    // Counts every paid special payment, paid by own card or another bank's: the first gets 6001
    // and the next 6002. It is taken before this payment joins the list.
    const std::string trace = std::to_string(
        kFirstSpecialTrace + static_cast<std::int64_t>(context.data.paidSpecialPayments.size()));
    // Only the own-card path placed an order through debitOrder, so only that order gets the
    // trace.
    if (payer.ownCard != nullptr) {
        context.data.traceLastOrder(trace);
    }
    context.data.paidSpecialPayments.push_back(
        {payment.serviceID, payment.paymentID, payer.number, context.data.businessDate, trace});
    const std::string cardField = maskedCardField(payer.number);
    // All fields are marked except the payment's PIN, which comes last as it is.
    return {200,
            replyText("sp2", kActionDone, "", {},
                      {markedNumber(std::to_string(payment.amount)), markedNumber(context.data.businessDate),
                       markedNumber(trace), markedNumber(payment.serviceID), markedNumber(payment.paymentID),
                       markedNumber(cardField), payment.paymentPin})};
}

} // namespace test_bank
