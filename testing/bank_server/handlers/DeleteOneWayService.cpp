#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/OneWayKinds.h"

namespace test_bank {

// "dis [KIND] NUMBER": stops the one-way services of a kind (every kind without one) on one of the
// customer's accounts. The client words "dis.done" with the kind's localised name and the account;
// "dis.none" refuses when nothing was running.
BankReply handleDeleteOneWayService(const CommandContext& context) {
    const std::vector<std::string>& fields = context.fields;
    const bool hasKind = !fields.empty() && isOneWayKind(fields[0]);
    if (fields.size() != (hasKind ? 2u : 1u) || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string kind = hasKind ? fields[0] : std::string();
    const AccountOrRefusal found = accountByNumber(context, "dis", fields.back(), "", false);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const std::string& number = std::get<Account*>(found)->number;
    if (stopOneWayServices(context.data, number, kind) == 0) {
        return {200, replyText("dis", kActionRefused, "dis.none")};
    }
    return {200, replyText("dis", kActionDone, "dis.done", {oneWayKindKey(kind), number}, {number})};
}

} // namespace test_bank
