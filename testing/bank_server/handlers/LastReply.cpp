/*
 * Resends the reply stored for the sender's mobile in lastReplies, taking the first matching
 * entry; with no entry, or with any fields given, it answers the incorrect-request reply.
 */
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <string>

namespace test_bank {

BankReply handleLastReply(const CommandContext& context) {
    if (!context.fields.empty() || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    for (const auto& [mobile, reply] : context.data.lastReplies) {
        if (mobile == context.customer->mobile) {
            return reply;
        }
    }
    return {200, std::string(kRequestIncorrect)};
}

} // namespace test_bank
