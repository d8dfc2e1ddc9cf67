#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The customer number travels as plain text in field 0; a customer the data set gives no number is
// refused with "aci.unknown".
BankReply handleCustomerNumber(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "aci", context.fields[1], context.fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    if (context.customer->customerNumber.empty()) {
        return {200, replyText("aci", kActionRefused, "aci.unknown")};
    }
    return {200, replyText("aci", kActionDone, "", {}, {context.customer->customerNumber})};
}

} // namespace test_bank
