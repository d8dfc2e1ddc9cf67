#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

namespace test_bank {

namespace {

// The statement shows the account by its last seven digits: the serial, the currency (which the client
// reads at characters 4 and 5) and the check digit.
constexpr std::size_t kStatementAccountFrom = 6;

} // namespace

// Field 0 is the balance's size (marked packed); then one field per movement of the account in data-set
// order: its three-digit code, MMDD and the amount's size as one marked packed number, then the
// movement's sign; then the account's last seven digits (marked packed); last the balance's sign, left
// out for a balance of 0.
BankReply handleMiniStatement(const CommandContext& context) {
    if (context.fields.size() != 2 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const AccountOrRefusal found = accountByCode(context, "trn", context.fields[1], context.fields[0]);
    if (const auto* refusal = std::get_if<BankReply>(&found)) {
        return *refusal;
    }
    const Account& account = *std::get<Account*>(found);
    std::vector<std::string> fields = {markedNumber(digitsOf(account.balance))};
    for (const StatementMovement* movement : context.data.movementsOf(account.number)) {
        fields.push_back(movement->code + markedNumber(movement->monthDay + digitsOf(movement->amount)) +
                         signOf(movement->amount));
    }
    fields.push_back(markedNumber(account.number.substr(kStatementAccountFrom)));
    if (account.balance != 0) {
        fields.push_back(signOf(account.balance));
    }
    return {200, replyText("trn", kActionDone, "", {}, fields)};
}

} // namespace test_bank
