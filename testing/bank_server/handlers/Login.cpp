#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/PasscodeCheck.h"

namespace test_bank {

// The login's reply is a bare text: "OK", "password.locked" or a key the client looks up.
BankReply handleLogin(const CommandContext& context) {
    return passcodeLoginReply(context, 200);
}

} // namespace test_bank
