/*
 * Handles the first step of a mobile-number change. It checks the requested number against the
 * customer's current one and against the bank's customers, then records a pending NumberChange
 * holding the verification code that step two compares.
 */
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/PasscodeCheck.h"

#include <algorithm>

namespace test_bank {

// Sends a verification code to the new number; a later "cm1" of the same customer replaces the change
// under way.
BankReply handleMobileChangeStepOne(const CommandContext& context) {
    if (context.fields.size() != 1 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& newMobile = context.fields.front();
    const std::string mobile = context.customer->mobile;
    if (!isMobileNumber(newMobile)) {
        return {200, replyText("cm1", kActionRefused, "cm1.badmobile")};
    }
    if (newMobile == mobile) {
        return {200, replyText("cm1", kActionRefused, "cm1.same")};
    }
    if (context.data.findCustomer(newMobile) != nullptr) {
        return {200, replyText("cm1", kActionRefused, "cm1.taken")};
    }
    auto& changes = context.data.numberChanges;
    // Every refusal returns before this point, so a rejected request leaves an earlier pending
    // change and its code in place.
    std::erase_if(changes, [&](const NumberChange& change) { return change.mobile == mobile; });
    changes.push_back({mobile, newMobile, context.data.sendVerificationCode(newMobile)});
    return {200, replyText("cm1", kActionDone, "cm1.sent")};
}

} // namespace test_bank
