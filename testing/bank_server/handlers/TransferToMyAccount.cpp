#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

namespace test_bank {

// One step: the checks of a transfer to another account, the source account's own password, the
// available balance, and the booking.
BankReply handleTransferToMyAccount(const CommandContext& context) {
    const auto& fields = context.fields;
    if (fields.size() != 5 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const TransferOrderOrRefusal checked =
        checkTransferOrder(context, "tn0", fields[1], fields[2], fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const TransferOrder& order = std::get<TransferOrder>(checked);
    if (fields[0] != order.source->password) {
        return transferRefusal("tn0", "acc.wrongpassword");
    }
    return bookedTransferReply("tn0", context.data, order);
}

} // namespace test_bank
