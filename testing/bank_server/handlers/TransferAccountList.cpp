#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// "rep NUMBER PASSWORD": the customer's account list, as "lif" sends it, once the password of one of
// the customer's accounts proves who asks. The client words the key with the key itself as argument.
BankReply handleTransferAccountList(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found =
        accountByNumber(context, "rep", context.fields[0], context.fields[1], true);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    return {200, replyText("rep", kActionDone, "rep.done", {},
                           accountListFields(context.data, *context.customer))};
}

} // namespace test_bank
