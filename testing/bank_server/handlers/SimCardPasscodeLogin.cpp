#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/PasscodeCheck.h"

namespace test_bank {

// "mssplgna PASSCODE": the client accepts every status-200 reply of it, so refusals have status 400 and
// a key as their body. The passcode counts towards the lock like a login.
BankReply handleSimCardPasscodeLogin(const CommandContext& context) {
    return passcodeLoginReply(context, 400);
}

} // namespace test_bank
