#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// "mssplgns": turns the SIM-card login on, so that "mssplgn" is accepted without the passcode.
BankReply handleSimCardActivation(const CommandContext& context) {
    Customer* customer = context.data.findCustomer(context.mobile);
    if (!context.fields.empty() || customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (customer->passcodeLocked) {
        return {200, "password.locked"};
    }
    customer->simCardLoginActive = true;
    return {200, "OK"};
}

} // namespace test_bank
