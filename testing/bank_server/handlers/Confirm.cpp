#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

namespace {

constexpr int kWrongCodesBeforeLock = 3;

} // namespace

// "OK3" tells the client that the number belongs to a customer of the bank already, who then types the
// existing passcode with "save"; "OK2" that a new customer is to choose one.
BankReply handleConfirm(const CommandContext& context) {
    if (context.fields.size() != 1) {
        return {200, std::string(kRequestIncorrect)};
    }
    Registration* registration = context.data.findRegistration(context.mobile);
    if (registration == nullptr) {
        return {200, "No registration is waiting for this number."};
    }
    if (registration->locked) {
        return {200, "OK5"};
    }
    if (registration->code.empty() || context.fields.front() != registration->code) {
        if (++registration->failedCodes >= kWrongCodesBeforeLock) {
            registration->locked = true;
            return {200, "OK5"};
        }
        return {200, "The verification code is wrong."};
    }
    registration->failedCodes = 0;
    registration->confirmed = true;
    return {200, context.data.findCustomer(context.mobile) != nullptr ? "OK3" : "OK2"};
}

} // namespace test_bank
