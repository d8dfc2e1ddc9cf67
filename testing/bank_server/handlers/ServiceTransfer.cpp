#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// "srp NUMBER PASSWORD": moves every one-way service of the customer's accounts onto this account. The
// client shows the text of "srp.done"; the one data field, the account, marks the reply as one the
// client words itself.
BankReply handleServiceTransfer(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found =
        accountByNumber(context, "srp", context.fields[0], context.fields[1], true);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const std::string& number = std::get<Account*>(found)->number;
    // One service of a kind per account: a kind the account runs already keeps its own settings.
    std::vector<OneWayService> kept;
    for (OneWayService service : context.data.oneWayServices) {
        const Account* from = context.data.findAccount(service.accountNumber);
        if (from != nullptr && from->ownerMobile == context.customer->mobile) {
            service.accountNumber = number;
        }
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const OneWayService& other) {
            return other.accountNumber == service.accountNumber && other.kind == service.kind;
        });
        if (!duplicate) {
            kept.push_back(std::move(service));
        }
    }
    context.data.oneWayServices = std::move(kept);
    return {200, replyText("srp", kActionDone, "srp.done", {}, {number})};
}

} // namespace test_bank
