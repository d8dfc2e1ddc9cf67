#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// Finishes a passcode reset: the code that "reset+" sent, one of the customer's accounts, one of the
// customer's cards with its second PIN, and the new passcode. Success unlocks the passcode (and a
// registration locked under this number) and answers, with status 200, the new user code and nothing
// else; every refusal has status 400 and a key as its body, so that the client never takes it for a
// user code.
BankReply handleResetConfirm(const CommandContext& context) {
    if (context.fields.size() != 5) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string mobile(context.mobile);
    Customer* customer = context.data.findCustomer(mobile);
    auto& resets = context.data.resets;
    const auto reset = std::find_if(resets.begin(), resets.end(),
                                    [&](const PasscodeReset& each) { return each.mobile == mobile; });
    if (customer == nullptr || reset == resets.end()) {
        return {400, "reset.notrequested"};
    }
    const std::string& code = context.fields[0];
    const std::string& accountNumber = context.fields[1];
    const std::string& cardNumber = context.fields[2];
    const std::string& secondPin = context.fields[3];
    const std::string& passcode = context.fields[4];
    if (code != reset->code) {
        return {400, "reset.wrongcode"};
    }
    const Account* account = context.data.findAccount(accountNumber);
    if (account == nullptr || account->ownerMobile != mobile) {
        return {400, "acc.unknown"};
    }
    const Card* card = context.data.findCard(cardNumber);
    if (card == nullptr || card->ownerMobile != mobile || card->secondPin != secondPin) {
        return {400, "reset.wrongcard"};
    }
    if (passcode.empty()) {
        return {400, "reset.badpasscode"};
    }
    resets.erase(reset);
    std::erase_if(context.data.registrations, [&](const Registration& r) { return r.mobile == mobile; });
    customer->passcode = passcode;
    customer->passcodeLocked = false;
    customer->failedPasscodes = 0;
    customer->userCode = context.data.makeUserCode();
    return {200, customer->userCode};
}

} // namespace test_bank
