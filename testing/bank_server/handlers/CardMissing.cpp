#include "testing/bank_server/handlers/CardAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// Blocks the card; from then on every card command on it is refused until the bank is reset.
BankReply handleCardMissing(const CommandContext& context) {
    const CardOrRefusal found = cardOfRequest(context, "lca", CardPassword::SecondPinOrPin);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    std::get<Card*>(found)->blocked = true;
    return {200, replyText("lca", kActionDone, "lca.done")};
}

} // namespace test_bank
