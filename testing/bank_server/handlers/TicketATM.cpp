#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CardAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

namespace {

// ATMs pay out whole notes of this size only.
constexpr std::int64_t kTicketAmountStep = 50000;
// Digits beyond this would not fit the bank's amounts.
constexpr std::size_t kMostTicketAmountDigits = 15;
// The withdraw field: six digits of the bank's own, then the code the customer types at the ATM.
constexpr std::string_view kTicketPrefix = "604555";
// A ticket is good until the end of this day.
constexpr std::string_view kTicketExpiry = "14030601";

bool isTicketAmount(std::string_view amount) {
    if (amount.empty() || amount.size() > kMostTicketAmountDigits ||
        !std::all_of(amount.begin(), amount.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    const std::int64_t value = std::stoll(std::string(amount));
    return value > 0 && value % kTicketAmountStep == 0;
}

} // namespace

// The card and its second PIN as every card command, then the amount in steps of 50000 and the mobile
// number. The ticket's code is the card's last four digits and the mobile number's, so a test knows it.
BankReply handleTicketATM(const CommandContext& context) {
    if (context.fields.size() != 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::vector<std::string> cardFields(context.fields.begin(), context.fields.begin() + 2);
    const CommandContext cardContext{context.data,        context.customer, context.mobile, context.userCode,
                                     context.commandWord, cardFields,       context.version};
    const CardOrRefusal found = cardOfRequest(cardContext, "wpa", CardPassword::SecondPin);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const std::string& amount = context.fields[2];
    const std::string& mobile = context.fields[3];
    if (!isTicketAmount(amount)) {
        return {200, replyText("wpa", kActionRefused, "wpa.amount")};
    }
    if (mobile.size() < 4) {
        return {200, std::string(kRequestIncorrect)};
    }
    const Card& card = *std::get<Card*>(found);
    // The ticket is paid out at the ATM, so nothing leaves the account now; it is still an order the
    // card funds.
    context.data.recordBooking(card.accountNumber, card.number, std::stoll(amount));
    const std::string code = std::string(kTicketPrefix) + card.number.substr(card.number.size() - 4) +
                             mobile.substr(mobile.size() - 4);
    return {200,
            replyText("wpa", kActionDone, "wpa.done", {},
                      {markedNumber(card.number), markedNumber(code), markedNumber(kTicketExpiry),
                       markedNumber(amount), context.data.businessDate + " " + context.data.businessTime})};
}

} // namespace test_bank
