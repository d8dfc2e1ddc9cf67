#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The bank lists every account of a customer for mobile banking, so adding one only proves the
// customer knows the account's password; the reply carries the list as it stands.
BankReply handleAddAccount(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const Account* account = ownAccount(context.data, *context.customer, context.fields[0]);
    if (account == nullptr) {
        return {200, replyText("new", kActionRefused, "acc.unknown")};
    }
    if (account->password != context.fields[1]) {
        return {200, replyText("new", kActionRefused, "acc.wrongpassword")};
    }
    return {200, replyText("new", kActionDone, "acc.new", {account->number},
                           accountListFields(context.data, *context.customer))};
}

} // namespace test_bank
