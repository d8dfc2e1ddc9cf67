/*
 * Two handlers over per-account transfer limits: one lists the limits of the customer's accounts,
 * the other changes one kind's maximum on one account. Both answer kRequestIncorrect when the
 * field count is wrong or there is no customer. The listing skips accounts with no limit record.
 * The setter finds the account through accountByCode, checks the kind and the amount, then
 * recomputes the available amount from what was already used.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>

namespace test_bank {

// Seven marked packed numbers per account of the customer that has limits, in list order: the account,
// the three maximums, the three available amounts.
BankReply handleTransferLimits(const CommandContext& context) {
    if (!context.fields.empty() || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    std::vector<std::string> fields;
    // Accounts with no limit record add no fields, so the reply holds only accounts that have
    // limits.
    for (const Account* account : context.data.accountsOf(context.customer->mobile)) {
        const TransferLimit* limit = context.data.transferLimitOf(account->number);
        if (limit == nullptr) {
            continue;
        }
        fields.push_back(markedNumber(account->number));
        // All maximums come before all available amounts, which gives the order the reply expects.
        for (const auto* amounts : {&limit->maximum, &limit->available}) {
            for (const std::int64_t amount : *amounts) {
                fields.push_back(markedNumber(std::to_string(amount)));
            }
        }
    }
    // Empty when the customer has no account with a limit, and that is refused rather than sent as
    // an empty list.
    if (fields.empty()) {
        return {200, replyText("gtl", kActionRefused, "gtl.none")};
    }
    return {200, replyText("gtl", kActionDone, "", {}, fields)};
}

// Sets one kind's maximum; what was used of the old maximum stays used.
BankReply handleSetTransferCeiling(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 4 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal checked = accountByCode(context, "mtn", fields[1], fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    TransferLimit* limit = context.data.transferLimitOf(std::get<Account*>(checked)->number);
    if (limit == nullptr) {
        return {200, replyText("mtn", kActionRefused, "gtl.none")};
    }
    const std::string& kind = fields[3];
    // Kinds are the single characters "1" to "3". Anything else, including "01", is refused here
    // before it is used as an index.
    if (kind != "1" && kind != "2" && kind != "3") {
        return {200, replyText("mtn", kActionRefused, "mtn.badtype")};
    }
    const auto amount = transferAmountOf(fields[2]);
    if (!amount) {
        return transferRefusal("mtn", "tn.amount.bad");
    }
    // Maps "1"→0, "2"→1 and "3"→2.
    const std::size_t index = static_cast<std::size_t>(kind[0] - '1');
    // Example: maximum 1000 and available 400 give used 600. A new maximum of 2000 leaves 1400
    // available; a new maximum of 500 gives -100, which is clamped to 0.
    const std::int64_t used = limit->maximum[index] - limit->available[index];
    limit->maximum[index] = *amount;
    limit->available[index] = std::max<std::int64_t>(0, *amount - used);
    return {200, replyText("mtn", kActionDone, "mtn.done")};
}

} // namespace test_bank
