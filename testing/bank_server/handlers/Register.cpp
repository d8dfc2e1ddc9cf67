#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/PasscodeCheck.h"

namespace test_bank {

// The registration's replies to "register" and "confirm" are shown to the user as they come (the
// client does not look them up), so refusals are sentences; a lock is "password.locked" with status
// 400, which the client reads as a permanent failure.
BankReply handleRegister(const CommandContext& context) {
    if (context.fields.empty() || context.fields.size() > 2) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string mobile(context.mobile);
    if (!isMobileNumber(mobile)) {
        return {200, "The mobile number is not valid."};
    }
    const Customer* customer = context.data.findCustomer(mobile);
    Registration* registration = context.data.findRegistration(mobile);
    if ((customer != nullptr && customer->passcodeLocked) ||
        (registration != nullptr && registration->locked)) {
        return {400, "password.locked"};
    }
    if (registration == nullptr) {
        context.data.registrations.push_back({mobile, {}, {}, 0, false, false});
        registration = &context.data.registrations.back();
    }
    registration->device =
        context.fields.front() + (context.fields.size() > 1 ? "+" + context.fields[1] : "");
    registration->code = context.data.sendVerificationCode(mobile);
    registration->confirmed = false;
    return {200, "OK"};
}

} // namespace test_bank
