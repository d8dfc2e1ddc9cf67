#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// The default account is the customer's first: the chosen account moves in front of the customer's
// other accounts, whose order is kept.
BankReply handleSetDefaultAccount(const CommandContext& context) {
    if (context.fields.size() != 1 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (ownAccount(context.data, *context.customer, context.fields[0]) == nullptr) {
        return {200, replyText("def", kActionRefused, "acc.unknown")};
    }
    auto& accounts = context.data.accounts;
    const auto chosen = std::find_if(accounts.begin(), accounts.end(),
                                     [&](const Account& each) { return each.number == context.fields[0]; });
    const auto firstOwn = std::find_if(accounts.begin(), accounts.end(), [&](const Account& each) {
        return each.ownerMobile == context.customer->mobile;
    });
    std::rotate(firstOwn, chosen, chosen + 1);
    return {200, replyText("def", kActionDone, "acc.def", {context.fields[0]},
                           accountListFields(context.data, *context.customer))};
}

} // namespace test_bank
