#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// Removes the account from the data set until the next reset; the reply's second parameter is sent
// empty, as the bank does when it has nothing to add.
BankReply handleDeleteAccount(const CommandContext& context) {
    if (context.fields.size() != 1 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const Account* account = ownAccount(context.data, *context.customer, context.fields[0]);
    if (account == nullptr) {
        return {200, replyText("rmv", kActionRefused, "acc.unknown")};
    }
    const std::string number = account->number;
    std::erase_if(context.data.accounts, [&](const Account& each) { return each.number == number; });
    return {200, replyText("rmv", kActionDone, "acc.rmv", {number, ""},
                           accountListFields(context.data, *context.customer))};
}

} // namespace test_bank
