/*
 * Second step of a transfer to another account. It repeats checkTransferOrder, because balances
 * and accounts may have changed since the inquiry. It then checks the confirmation in fields[0],
 * with an optional token type as a sixth field, and hands the order to bookedTransferReply for
 * booking.
 */
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <optional>

namespace test_bank {

// Checks the transfer again, then its confirmation and the source's available balance, and books it.
BankReply handleTransferOrder(const CommandContext& context) {
    const auto& fields = context.fields;
    if ((fields.size() != 5 && fields.size() != 6) || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const TransferOrderOrRefusal checked =
        checkTransferOrder(context, "tn2", fields[1], fields[2], fields[3]);
    if (const auto* refusal = std::get_if<BankReply>(&checked)) {
        return *refusal;
    }
    const TransferOrder& order = std::get<TransferOrder>(checked);
    // Five fields mean no token type, which is passed as nullopt, not as an empty string, so
    // confirmationRefusal can tell the two apart.
    const std::optional<std::string> tokenType =
        fields.size() == 6 ? std::optional<std::string>(fields[5]) : std::nullopt;
    // Runs only after the order checks pass, so a malformed order is refused before any
    // confirmation is tried.
    if (const auto refusal = confirmationRefusal(context.data, *order.source, fields[0], tokenType)) {
        return transferRefusal("tn2", *refusal);
    }
    return bookedTransferReply("tn2", context.data, order);
}

} // namespace test_bank
