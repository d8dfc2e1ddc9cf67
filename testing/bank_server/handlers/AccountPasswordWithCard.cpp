#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// "gap CARD SECONDPIN ACCOUNT": a customer who holds one of their cards and knows its second PIN learns
// the password of one of their accounts. The password is the reply's one message parameter, which the
// client puts in place of "[0]" in the text of "gap.done"; the action code "0" makes the client offer
// the change of the account password.
BankReply handleAccountPasswordWithCard(const CommandContext& context) {
    if (context.fields.size() != 3 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const Card* card = context.data.findCard(context.fields[0]);
    if (card == nullptr || card->ownerMobile != context.customer->mobile ||
        card->secondPin != context.fields[1]) {
        return {200, replyText("gap", kActionRefused, "reset.wrongcard")};
    }
    const AccountOrRefusal found = accountByNumber(context, "gap", context.fields[2], "", false);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    return {200, replyText("gap", kActionDone, "gap.done", {std::get<Account*>(found)->password})};
}

} // namespace test_bank
