#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CardAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

namespace {

constexpr std::size_t kCardHeadDigits = 4;

// Movements made with a card (codes 2xx: purchases, ATM withdrawals) go as card codes "c.", the others
// as transaction codes "t.".
std::string recordCodeOf(const std::string& code) {
    return (code.starts_with("2") ? "c." : "t.") + code;
}

} // namespace

// The balance ("-" for an account with nothing in it), one record per movement of the card's account,
// the card's first four digits, then the balance's sign unless the balance is zero.
BankReply handleCardStatement(const CommandContext& context) {
    const CardOrRefusal found = cardOfRequest(context, "cts", CardPassword::SecondPin);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Card& card = *std::get<Card*>(found);
    const Account& account = *context.data.findAccount(card.accountNumber);
    std::vector<std::string> fields = {account.balance == 0 ? std::string("-")
                                                            : markedNumber(digitsOf(account.balance))};
    for (const StatementMovement* movement : context.data.movementsOf(account.number)) {
        fields.push_back(recordCodeOf(movement->code) +
                         markedNumber(movement->monthDay + digitsOf(movement->amount)) +
                         signOf(movement->amount));
    }
    fields.push_back(markedNumber(card.number.substr(0, kCardHeadDigits)));
    if (account.balance != 0) {
        fields.push_back(signOf(account.balance));
    }
    return {200, replyText("cts", kActionDone, "", {}, fields)};
}

} // namespace test_bank
