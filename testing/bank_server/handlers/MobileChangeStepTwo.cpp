#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>

namespace test_bank {

// Moves the customer, with the accounts and cards, to the new number and issues a new user code, which
// the data reply carries as its one field ("cm20cm2.done|CODE|"). The old number and user code stop
// working at once.
BankReply handleMobileChangeStepTwo(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string mobile = context.customer->mobile;
    const std::string& newMobile = context.fields[0];
    auto& changes = context.data.numberChanges;
    const auto change = std::find_if(changes.begin(), changes.end(), [&](const NumberChange& each) {
        return each.mobile == mobile && each.newMobile == newMobile;
    });
    if (change == changes.end()) {
        return {200, replyText("cm2", kActionRefused, "cm2.notrequested")};
    }
    if (change->code != context.fields[1]) {
        return {200, replyText("cm2", kActionRefused, "cm2.wrongcode")};
    }
    if (context.data.findCustomer(newMobile) != nullptr) {
        changes.erase(change);
        return {200, replyText("cm2", kActionRefused, "cm1.taken")};
    }
    changes.erase(change);
    for (Account& account : context.data.accounts) {
        if (account.ownerMobile == mobile) {
            account.ownerMobile = newMobile;
        }
    }
    for (Card& card : context.data.cards) {
        if (card.ownerMobile == mobile) {
            card.ownerMobile = newMobile;
        }
    }
    std::erase_if(context.data.resets, [&](const PasscodeReset& reset) { return reset.mobile == mobile; });
    const std::string userCode = context.data.makeUserCode();
    Customer* customer = context.data.findCustomer(mobile);
    customer->mobile = newMobile;
    customer->userCode = userCode;
    return {200, replyText("cm2", kActionDone, "cm2.done", {}, {userCode})};
}

} // namespace test_bank
