#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

namespace {

bool isAccountPassword(std::string_view text) {
    return text.size() == 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// "pin OLD NEW CONFIRM ACCOUNTCODE": the account is named by the code the client keeps for it. Every
// reply is a message the client shows as it is.
BankReply handleChangeAccountPassword(const CommandContext& context) {
    if (context.fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& oldPassword = context.fields[0];
    const std::string& newPassword = context.fields[1];
    const std::string& confirmPassword = context.fields[2];
    Account* account = ownAccountWithCode(context.data, *context.customer, context.fields[3]);
    if (account == nullptr) {
        return {200, replyText("pin", kActionRefused, "acc.unknown")};
    }
    if (account->password != oldPassword) {
        return {200, replyText("pin", kActionRefused, "acc.wrongpassword")};
    }
    if (newPassword != confirmPassword) {
        return {200, replyText("pin", kActionRefused, "pin.mismatch")};
    }
    if (!isAccountPassword(newPassword)) {
        return {200, replyText("pin", kActionRefused, "pin.format")};
    }
    account->password = newPassword;
    return {200, replyText("pin", kActionDone, "pin.done")};
}

} // namespace test_bank
