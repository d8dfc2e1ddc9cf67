/*
 * Counts passcode attempts on the Customer record and turns the outcome into login replies.
 * passcodeLoginReply looks the customer up by the context's mobile and relies on checkPasscode to
 * update the shared failure count and lock flag.
 */
#include "testing/bank_server/handlers/PasscodeCheck.h"

#include <algorithm>

namespace test_bank {

PasscodeCheck checkPasscode(Customer& customer, std::string_view passcode) {
    if (customer.passcodeLocked) {
        return PasscodeCheck::Locked;
    }
    // An empty passcode never matches, even against an empty stored one, and counts as a wrong
    // try.
    if (!passcode.empty() && passcode == customer.passcode) {
        customer.failedPasscodes = 0;
        return PasscodeCheck::Accepted;
    }
    ++customer.failedPasscodes;
    // With the limit at 3, counts 1 and 2 answer Wrong, and the third sets the lock.
    if (customer.failedPasscodes >= kWrongPasscodesBeforeLock) {
        customer.passcodeLocked = true;
        return PasscodeCheck::Locked;
    }
    return PasscodeCheck::Wrong;
}

bool isMobileNumber(std::string_view text) {
    return text.size() >= 8 && text.size() <= 15 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

BankReply passcodeLoginReply(const CommandContext& context, int refusalStatus) {
    Customer* customer = context.data.findCustomer(context.mobile);
    if (context.fields.size() != 1 || customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    switch (checkPasscode(*customer, context.fields.front())) {
    case PasscodeCheck::Accepted:
        return {200, "OK"};
    case PasscodeCheck::Wrong:
        return {refusalStatus, "password.wrong"};
    case PasscodeCheck::Locked:
        break;
    }
    return {refusalStatus, "password.locked"};
}

} // namespace test_bank
