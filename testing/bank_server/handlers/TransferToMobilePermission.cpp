#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// "tmp PASSWORD ACCOUNTCODE": allows the customer's account to receive transfers to the customer's mobile
// number, a permission kept per account until the bank is reset. The answer is a text: "tmp.done", or
// "tmp.already" for an account allowed before.
BankReply handleTransferToMobilePermission(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "tmp", context.fields[1], context.fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const std::string& number = std::get<Account*>(found)->number;
    auto& allowed = context.data.mobileTransferPermissions;
    if (std::find(allowed.begin(), allowed.end(), number) != allowed.end()) {
        return {200, replyText("tmp", kActionDone, "tmp.already")};
    }
    allowed.push_back(number);
    return {200, replyText("tmp", kActionDone, "tmp.done")};
}

} // namespace test_bank
