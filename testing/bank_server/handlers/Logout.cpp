#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The client ignores what the reply says; the bank keeps no session, so there is nothing to end.
BankReply handleLogout(const CommandContext& context) {
    if (!context.fields.empty()) {
        return {200, std::string(kRequestIncorrect)};
    }
    return {200, replyText("lgt", kActionDone, "lgt.done")};
}

} // namespace test_bank
