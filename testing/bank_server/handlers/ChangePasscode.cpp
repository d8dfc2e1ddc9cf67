#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/PasscodeCheck.h"

namespace test_bank {

// The current passcode counts towards the lock like a login; the client tells the lock by the message
// key "password.locked".
BankReply handleChangePasscode(const CommandContext& context) {
    Customer* customer = context.data.findCustomer(context.mobile);
    if (context.fields.size() != 2 || customer == nullptr || context.fields[1].empty()) {
        return {200, std::string(kRequestIncorrect)};
    }
    switch (checkPasscode(*customer, context.fields[0])) {
    case PasscodeCheck::Locked:
        return {200, replyText("cpw", kActionRefused, "password.locked")};
    case PasscodeCheck::Wrong:
        return {200, replyText("cpw", kActionRefused, "password.wrong")};
    case PasscodeCheck::Accepted:
        break;
    }
    const std::string& newPasscode = context.fields[1];
    if (newPasscode == customer->passcode) {
        return {200, replyText("cpw", kActionRefused, "cpw.same")};
    }
    customer->passcode = newPasscode;
    return {200, replyText("cpw", kActionDone, "cpw.done")};
}

} // namespace test_bank
