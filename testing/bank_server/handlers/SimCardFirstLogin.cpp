#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// The first SIM-card login of a new installation ("msspsave"): the bank takes the SIM card's signature
// as proof of the number (it has no mobile line to ask) and issues a new user code to a customer it
// knows, in the "key=value" form whose first value the client keeps.
BankReply handleSimCardFirstLogin(const CommandContext& context) {
    if (!context.fields.empty()) {
        return {200, std::string(kRequestIncorrect)};
    }
    Customer* customer = context.data.findCustomer(context.mobile);
    if (customer == nullptr) {
        return {400, "sim.unknown"};
    }
    if (customer->passcodeLocked) {
        return {400, "password.locked"};
    }
    customer->userCode = context.data.makeUserCode();
    return {200, "user=" + customer->userCode + "&mobile=" + customer->mobile};
}

} // namespace test_bank
