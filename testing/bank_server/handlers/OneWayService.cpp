#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/OneWayKinds.h"

#include <vector>

#include <algorithm>

namespace test_bank {

// "srv [KIND] NUMBER PASSWORD [AMOUNT]": starts a one-way service of a kind on one of the customer's
// accounts, replacing one of the same kind; only "max" carries an amount (digits). The client words
// "srv.done" with the kind's localised name, the account and the amount (parameters 0 to 2); the one
// data field, the account, marks the reply as one the client words itself.
BankReply handleOneWayService(const CommandContext& context) {
    const std::vector<std::string>& fields = context.fields;
    const bool hasKind = !fields.empty() && isOneWayKind(fields[0]);
    const std::string kind = hasKind ? fields[0] : std::string();
    const std::size_t expected = kind == "max" ? 4 : hasKind ? 3 : 2;
    if (fields.size() != expected || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::size_t at = hasKind ? 1 : 0;
    const std::string amount = kind == "max" ? fields[3] : std::string();
    if (kind == "max" && (amount.empty() || !std::all_of(amount.begin(), amount.end(),
                                                         [](char c) { return c >= '0' && c <= '9'; }))) {
        return {200, replyText("srv", kActionRefused, "srv.badamount")};
    }
    const AccountOrRefusal found = accountByNumber(context, "srv", fields[at], fields[at + 1], true);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const std::string& number = std::get<Account*>(found)->number;
    std::erase_if(context.data.oneWayServices, [&](const OneWayService& service) {
        return service.accountNumber == number && service.kind == kind;
    });
    context.data.oneWayServices.push_back({number, kind, amount});
    return {200, replyText("srv", kActionDone, "srv.done", {oneWayKindKey(kind), number, amount}, {number})};
}

} // namespace test_bank
