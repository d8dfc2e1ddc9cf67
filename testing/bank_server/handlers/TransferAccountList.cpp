#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// "rep NUMBER PASSWORD": registers the account to receive transfers to the customer's own mobile number
// (a `mobileaccount` record, which "tm1" then lists) once its password proves who asks, and answers the
// customer's account list, as "lif" sends it. An account registered already is answered under
// "rep.duplicate.mobile.nos" with the same list. The client words the key with the key itself as argument.
BankReply handleTransferAccountList(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found =
        accountByNumber(context, "rep", context.fields[0], context.fields[1], true);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Account& account = *std::get<Account*>(found);
    auto& receiving = context.data.mobileReceivingAccounts;
    const bool registered = std::any_of(receiving.begin(), receiving.end(), [&](const auto& record) {
        return record.mobile == context.customer->mobile && record.accountNumber == account.number;
    });
    if (!registered) {
        receiving.push_back({context.customer->mobile, account.number});
    }
    return {200, replyText("rep", kActionDone, registered ? "rep.duplicate.mobile.nos" : "rep.done", {},
                           accountListFields(context.data, *context.customer))};
}

} // namespace test_bank
