#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// Starts a passcode reset for the customer with the request's mobile number (the user code is not
// checked: a customer locked out during a new registration has none that works) and sends the code.
// The device description is not used. The client does not read the body of a status-200 reply.
BankReply handleResetPasscode(const CommandContext& context) {
    if (context.fields.size() > 1) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string mobile(context.mobile);
    if (context.data.findCustomer(mobile) == nullptr) {
        return {400, "reset.unknown"};
    }
    auto& resets = context.data.resets;
    std::erase_if(resets, [&](const PasscodeReset& reset) { return reset.mobile == mobile; });
    resets.push_back({mobile, context.data.sendVerificationCode(mobile)});
    return {200, "OK"};
}

} // namespace test_bank
