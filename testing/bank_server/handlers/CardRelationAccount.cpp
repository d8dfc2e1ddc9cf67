#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CardAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

namespace {

constexpr std::size_t kRelatedCardDigits = 4;

} // namespace

// The card's last four digits, then the account the card is tied to.
BankReply handleCardRelationAccount(const CommandContext& context) {
    const CardOrRefusal found = cardOfRequest(context, "cal", CardPassword::SecondPin);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Card& card = *std::get<Card*>(found);
    return {200, replyText("cal", kActionDone, "", {},
                           {markedNumber(card.number.substr(card.number.size() - kRelatedCardDigits)),
                            markedNumber(card.accountNumber)})};
}

} // namespace test_bank
