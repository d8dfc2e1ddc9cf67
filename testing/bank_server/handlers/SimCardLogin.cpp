#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// "mssplgn": accepted once the SIM-card login is active ("mssplgns"), otherwise "NOTACTIVATED" asks the
// client for the passcode ("mssplgna").
BankReply handleSimCardLogin(const CommandContext& context) {
    if (!context.fields.empty() || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    if (context.customer->passcodeLocked) {
        return {200, "password.locked"};
    }
    return {200, context.customer->simCardLoginActive ? "OK" : "NOTACTIVATED"};
}

} // namespace test_bank
