#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// Field 0 is the account number with the bank's date and time (a marked packed number of 27 digits);
// field 1 the signed balance; an account with a held part gets field 2, the signed available amount.
BankReply handleAccountBalance(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "bal", context.fields[1], context.fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Account& account = *std::get<Account*>(found);
    std::vector<std::string> fields = {
        markedNumber(account.number + context.data.businessDate + context.data.businessTime),
        signedMarkedNumber(account.balance)};
    if (account.held != 0) {
        fields.push_back(signedMarkedNumber(account.balance - account.held));
    }
    return {200, replyText("bal", kActionDone, "", {}, fields)};
}

} // namespace test_bank
