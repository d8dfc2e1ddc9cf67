#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <string>
#include <variant>

namespace test_bank {

// Either pair authorises: the card and its second PIN, or the account code and its password; the other
// pair comes empty. Both pairs or neither is a malformed request. The bank keeps no record of it.
BankReply handleDeactivateFinancialServices(const CommandContext& context) {
    if (context.fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& secondPin = context.fields[0];
    const std::string& cardNumber = context.fields[1];
    const std::string& accountPassword = context.fields[2];
    const std::string& accountCode = context.fields[3];
    const bool byCard = !cardNumber.empty() || !secondPin.empty();
    const bool byAccount = !accountCode.empty() || !accountPassword.empty();
    if (byCard == byAccount) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (byCard) {
        const Card* card = context.data.findCard(cardNumber);
        if (card == nullptr || card->ownerMobile != context.customer->mobile ||
            card->secondPin != secondPin) {
            return {200, replyText("dfs", kActionRefused, "reset.wrongcard")};
        }
    } else {
        const AccountOrRefusal found = accountByCode(context, "dfs", accountCode, accountPassword);
        if (const auto* refusal = std::get_if<BankReply>(&found)) {
            return *refusal;
        }
    }
    return {200, replyText("dfs", kActionDone, "dfs.done")};
}

} // namespace test_bank
