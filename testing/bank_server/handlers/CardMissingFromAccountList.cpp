#include "testing/bank_server/handlers/CardAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// Blocks a card picked from its account's list; the text names the card by its last four digits through
// "[0]", which the client fills from the one message parameter.
BankReply handleCardMissingFromAccountList(const CommandContext& context) {
    const CardOrRefusal found = cardOfRequest(context, "bc2", CardPassword::SecondPinOrPin);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    Card& card = *std::get<Card*>(found);
    card.blocked = true;
    return {200, replyText("bc2", kActionDone, "bc2.done", {card.number.substr(card.number.size() - 4)})};
}

} // namespace test_bank
