#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CardAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

namespace {

// The bank's key in the client's string tables: the card's first six digits.
constexpr std::size_t kBankKeyDigits = 6;
constexpr std::size_t kShownCardDigits = 4;

// A signed amount field of "blc": a sign always, "+" for zero too.
std::string alwaysSigned(std::int64_t amount) {
    return (amount < 0 ? "-" : "+") + markedNumber(digitsOf(amount));
}

} // namespace

// Field 0 packs the card's last four digits, the bank's date and time and, but for a card of four
// fields, the bank key; the amounts follow by the card's kind.
BankReply handleCardBalance(const CommandContext& context) {
    const CardOrRefusal found = cardOfRequest(context, "blc", CardPassword::SecondPin);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Card& card = *std::get<Card*>(found);
    const Account& account = *context.data.findAccount(card.accountNumber);
    const std::int64_t available = account.balance - account.held;
    std::string stamp = card.number.substr(card.number.size() - kShownCardDigits) +
                        context.data.businessDate + context.data.businessTime;
    std::vector<std::string> fields;
    if (card.balanceFields == 4) {
        fields = {markedNumber(stamp), markedNumber(digitsOf(account.balance)),
                  markedNumber(digitsOf(available)), markedNumber(digitsOf(available < 0 ? 0 : available))};
    } else {
        fields = {markedNumber(stamp + card.number.substr(0, kBankKeyDigits)), alwaysSigned(account.balance)};
        if (card.balanceFields == 3) {
            fields.push_back(alwaysSigned(available));
        }
    }
    return {200, replyText("blc", kActionDone, "", {}, fields)};
}

} // namespace test_bank
