#include "testing/bank_server/handlers/AccountListReply.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The client words the reply with its own fixed text, so the key only names the outcome.
BankReply handleUpdateAccountInfo(const CommandContext& context) {
    if (!context.fields.empty() || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    return {200,
            replyText("lif", kActionDone, "acc.lif", {}, accountListFields(context.data, *context.customer))};
}

} // namespace test_bank
