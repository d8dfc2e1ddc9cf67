#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

// "acn NUMBER": anyone may ask whose account a number of the bank is (it is how a payer checks an
// IBAN). The name travels in field 0: the owning customer's name for an account the bank holds, and an
// empty name for a well-formed number it holds no account under. A number without a valid check digit
// is refused with "acn.badnumber".
BankReply handleIbanOwnerName(const CommandContext& context) {
    if (context.fields.size() != 1 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const std::string& number = context.fields[0];
    if (!hasValidCheckDigit(number)) {
        return {200, replyText("acn", kActionRefused, "acn.badnumber")};
    }
    const Account* account = context.data.findAccount(number);
    const Customer* owner = account == nullptr ? nullptr : context.data.findCustomer(account->ownerMobile);
    return {200, replyText("acn", kActionDone, "", {}, {owner == nullptr ? std::string() : owner->name})};
}

} // namespace test_bank
