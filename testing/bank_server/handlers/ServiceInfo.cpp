#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// "sif": the service information is one fixed text, named by its key.
BankReply handleServiceInfo(const CommandContext& context) {
    if (!context.fields.empty()) {
        return {200, std::string(kRequestIncorrect)};
    }
    return {200, replyText("sif", kActionDone, "sif.info")};
}

} // namespace test_bank
