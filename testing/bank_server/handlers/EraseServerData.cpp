#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>
#include <string>
#include <variant>

namespace test_bank {

// Authorised by one of the customer's accounts, the bank forgets every account of that customer until
// the next reset, so a later "lif" lists none. The reference it sends is the bank's date and time.
BankReply handleEraseServerData(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "rmd", context.fields[1], context.fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const std::string mobile = context.customer->mobile;
    std::erase_if(context.data.accounts, [&](const Account& each) { return each.ownerMobile == mobile; });
    return {200, replyText("rmd", kActionDone, "", {},
                           {markedNumber(context.data.businessDate + context.data.businessTime)})};
}

} // namespace test_bank
