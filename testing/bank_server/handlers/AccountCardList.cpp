#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The account's cards, once the account's password and the PIN of one of its cards are right. A card
// blocked as lost is neither listed nor taken as the PIN's card: there is nothing left to block on it.
BankReply handleAccountCardList(const CommandContext& context) {
    if (context.fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "bc1", context.fields[0], context.fields[1]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Account& account = *std::get<Account*>(found);
    std::vector<std::string> numbers;
    bool pinFits = false;
    for (const Card& card : context.data.cards) {
        if (card.accountNumber == account.number && !card.blocked) {
            numbers.push_back(markedNumber(card.number));
            pinFits = pinFits || (!card.pin.empty() && card.pin == context.fields[2]);
        }
    }
    if (!pinFits) {
        return {200, replyText("bc1", kActionRefused, "reset.wrongcard")};
    }
    return {200, replyText("bc1", kActionDone, "bc1.cards", {}, numbers)};
}

} // namespace test_bank
