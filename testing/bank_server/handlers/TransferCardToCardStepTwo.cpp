#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>

namespace test_bank {

namespace {

constexpr std::size_t kDateDigits = 4;

// The card that the inquiry gave this number, or "" for a number it never gave (the card's own number
// included).
std::string cardOfToken(const BankData& data, std::string_view token) {
    const auto known = std::find_if(data.cardTokens.begin(), data.cardTokens.end(),
                                    [&](const CardToken& candidate) { return candidate.token == token; });
    return known == data.cardTokens.end() ? std::string() : known->cardNumber;
}

bool isDate(std::string_view text) {
    return text.size() == kDateDigits &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// Checks the source card by its inquiry number, its second PIN, its CVV2 and, for another bank's card,
// its expiry (for one of the bank's cards the client sends the current month instead), then books the
// transfer from the card's account.
BankReply handleTransferCardToCardOrder(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 7 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const SourceCardOrRefusal source = checkSourceCard(context, "ct4", cardOfToken(context.data, fields[0]));
    if (const auto* refusal = std::get_if<BankReply>(&source)) {
        return *refusal;
    }
    const Card& card = *std::get<Card*>(source);
    const CardDestinationOrRefusal checked = checkCardDestination(context.data, "ct4", fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const CardDestination& destination = std::get<CardDestination>(checked);
    if (destination.number == card.number) {
        return transferRefusal("ct4", "ct.card.same");
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return transferRefusal("ct4", "tn.amount.bad");
    }
    if (fields[3] != card.secondPin) {
        return transferRefusal("ct4", "reset.wrongcard");
    }
    if (card.cvv2.empty() || fields[4] != card.cvv2) {
        return transferRefusal("ct4", "ct.cvv2.wrong");
    }
    const bool toAnotherBank = destination.account == nullptr;
    if (!isDate(fields[5]) || (toAnotherBank && fields[5] != card.expiry)) {
        return transferRefusal("ct4", "ct.expiry.wrong");
    }
    Account* account = context.data.findAccount(card.accountNumber);
    const auto trace = bookTransfer(context.data, *account, destination.account,
                                    {card.number, destination.number, *amount, ""}, *amount, card.number);
    if (!trace) {
        return transferRefusal("ct4", "tn.balance.insufficient");
    }
    const std::string& date = context.data.businessDate;
    const std::string& time = context.data.businessTime;
    return {200, replyText("ct4", kActionDone, "", {},
                           {card.number, destination.number,
                            date.substr(0, 4) + "/" + date.substr(4, 2) + "/" + date.substr(6, 2) + " " +
                                time.substr(0, 2) + ":" + time.substr(2, 2),
                            markedNumber(std::to_string(*amount)), markedNumber(*trace), "-"})};
}

} // namespace test_bank
