#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The total is the sum of the balances of all the customer's accounts in the currency of the account
// that authenticated the request. Field 0 is the date and time (marked packed), field 1 the signed total
// in plain digits, field 2 that account's number (marked packed), whose currency digits the client reads.
BankReply handleTotalBalance(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "ctb", context.fields[1], context.fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Account& chosen = *std::get<Account*>(found);
    std::int64_t total = 0;
    for (const Account* account : context.data.accountsOf(context.customer->mobile)) {
        if (account->currencyCode() == chosen.currencyCode()) {
            total += account->balance;
        }
    }
    return {200, replyText("ctb", kActionDone, "", {},
                           {markedNumber(context.data.businessDate + context.data.businessTime),
                            signOf(total) + digitsOf(total), markedNumber(chosen.number)})};
}

} // namespace test_bank
