#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/CommandHandlers.h"
#include "testing/bank_server/handlers/TransferChecks.h"

#include <algorithm>
#include <optional>

namespace test_bank {

namespace {

constexpr std::size_t kTokenPasswordLength = 6;
constexpr std::size_t kTraceDigits = 4;
// Trace numbers of the booked transfers count from here, four digits each.
constexpr std::size_t kFirstTrace = 7001;

// The refusal key when the password (and token type) do not confirm a transfer from the account, or
// nothing when they do.
std::optional<std::string> confirmationRefusal(const BankData& data, const Account& source,
                                               const std::string& password,
                                               const std::optional<std::string>& tokenType) {
    const TransferConfirmation* confirmation = data.transferConfirmationOf(source.number);
    const std::string mode = confirmation == nullptr ? "0" : confirmation->mode;
    const bool byToken = mode == "1" || (mode == "2" && password.size() == kTokenPasswordLength);
    if (!byToken) {
        if (tokenType) {
            return "tn.token.type";
        }
        return password == source.password ? std::nullopt : std::optional<std::string>("acc.wrongpassword");
    }
    const auto& types = confirmation->tokenTypes;
    const bool typeAccepted =
        tokenType ? std::find(types.begin(), types.end(), *tokenType) != types.end() : mode == "2";
    if (!typeAccepted) {
        return "tn.token.type";
    }
    return password == confirmation->tokenPassword ? std::nullopt
                                                   : std::optional<std::string>("tn.token.wrong");
}

std::string nextTrace(const BankData& data) {
    std::string trace = std::to_string((kFirstTrace + data.bookedTransfers.size()) % 10000);
    return std::string(kTraceDigits - trace.size(), '0') + trace;
}

} // namespace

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
    const std::optional<std::string> tokenType =
        fields.size() == 6 ? std::optional<std::string>(fields[5]) : std::nullopt;
    if (const auto refusal = confirmationRefusal(context.data, *order.source, fields[0], tokenType)) {
        return transferRefusal("tn2", *refusal);
    }
    if (order.movedUnits > order.source->balance - order.source->held) {
        return transferRefusal("tn2", "tn.balance.insufficient");
    }
    order.source->balance -= order.movedUnits;
    order.destination->balance += order.movedUnits;
    const std::string trace = nextTrace(context.data);
    context.data.bookedTransfers.push_back(
        {order.source->number, order.destination->number, order.amount, trace});
    // The new balance always carries a sign, "+" for zero too: the client reads its first character as
    // the sign.
    const std::int64_t balance = order.source->balance;
    return {200, replyText("tn2", kActionDone, "", {},
                           {markedNumber(order.source->number + order.destination->number +
                                         context.data.businessDate + trace + std::to_string(order.amount)),
                            (balance < 0 ? "-" : "+") + markedNumber(digitsOf(balance))})};
}

} // namespace test_bank
