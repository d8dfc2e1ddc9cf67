#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/PasscodeCheck.h"

#include <algorithm>

namespace test_bank {

namespace {

// The reply that carries a user code: the client takes the value of the first pair.
BankReply userCodeReply(const std::string& userCode, std::string_view mobile) {
    return {200, "user=" + userCode + "&mobile=" + std::string(mobile)};
}

} // namespace

// Ends a confirmed registration. A customer the bank knows already must type the existing passcode
// (three wrong ones lock it); anyone else becomes a new customer, without accounts, with this passcode.
// Either way the device gets a new user code, which replaces the customer's old one.
BankReply handleSave(const CommandContext& context) {
    if (context.fields.size() != 1) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string mobile(context.mobile);
    const std::string& passcode = context.fields.front();
    const Registration* registration = context.data.findRegistration(mobile);
    if (registration == nullptr || !registration->confirmed) {
        return {400, "register.notconfirmed"};
    }
    Customer* customer = context.data.findCustomer(mobile);
    if (customer != nullptr) {
        switch (checkPasscode(*customer, passcode)) {
        case PasscodeCheck::Locked:
            return {200, "password.locked"};
        case PasscodeCheck::Wrong:
            return {400, "password.wrong"};
        case PasscodeCheck::Accepted:
            break;
        }
    } else {
        if (passcode.empty()) {
            return {400, "password.wrong"};
        }
        context.data.customers.push_back({mobile, {}, passcode, "New customer"});
        customer = &context.data.customers.back();
    }
    customer->userCode = context.data.makeUserCode();
    std::erase_if(context.data.registrations, [&](const Registration& r) { return r.mobile == mobile; });
    return userCodeReply(customer->userCode, mobile);
}

} // namespace test_bank
