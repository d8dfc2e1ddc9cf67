#include "testing/bank_server/handlers/TransferChecks.h"

#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/handlers/AccountAccess.h"
#include "testing/bank_server/handlers/AccountListReply.h"

#include <algorithm>

namespace test_bank {

namespace {

constexpr std::size_t kTokenPasswordLength = 6;
constexpr std::size_t kTraceDigits = 4;
// Trace numbers of the booked transfers count from here, four digits each.
constexpr std::size_t kFirstTrace = 7001;

// Up to 15 digits fit an int64 with room for any balance it is added to.
constexpr std::size_t kLongestAmount = 15;

bool isTransferAmount(std::string_view text) {
    return !text.empty() && text.size() <= kLongestAmount &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// How many of the smallest unit make one main unit of the currency: balances are kept in the smallest
// unit, transfer amounts come in main units.
std::int64_t smallestUnitsPerUnit(std::string_view currencyCode) {
    if (currencyCode == "00") {
        return 1;
    }
    // The Kuwaiti dinar has three decimals; the other foreign currencies of the data set two.
    return currencyCode == "17" ? 1000 : 100;
}

} // namespace

std::string nextTrace(const BankData& data) {
    std::string trace = std::to_string((kFirstTrace + data.bookedTransfers.size()) % 10000);
    return std::string(kTraceDigits - trace.size(), '0') + trace;
}

BankReply bookedTransferReply(std::string_view replyCommand, BankData& data, const TransferOrder& order) {
    if (order.movedUnits > order.source->balance - order.source->held) {
        return transferRefusal(replyCommand, "tn.balance.insufficient");
    }
    order.source->balance -= order.movedUnits;
    order.destination->balance += order.movedUnits;
    const std::string trace = nextTrace(data);
    data.bookedTransfers.push_back({order.source->number, order.destination->number, order.amount, trace});
    const std::int64_t balance = order.source->balance;
    return {200, replyText(replyCommand, kActionDone, "", {},
                           {markedNumber(order.source->number + order.destination->number +
                                         data.businessDate + trace + std::to_string(order.amount)),
                            (balance < 0 ? "-" : "+") + markedNumber(digitsOf(balance))})};
}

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

BankReply transferRefusal(std::string_view replyCommand, std::string_view key) {
    return {200, replyText(replyCommand, kActionRefused, key)};
}

TransferOrderOrRefusal checkTransferOrder(const CommandContext& context, std::string_view replyCommand,
                                          std::string_view accountCode, std::string_view destination,
                                          std::string_view amount) {
    Account* source = ownAccountWithCode(context.data, *context.customer, accountCode);
    if (source == nullptr) {
        return transferRefusal(replyCommand, "acc.unknown");
    }
    if (accountCode.size() != 2) {
        return transferRefusal(replyCommand, "tn.source.notallowed");
    }
    if (!hasValidCheckDigit(destination)) {
        return transferRefusal(replyCommand, "tn.dest.badnumber");
    }
    Account* target = context.data.findAccount(destination);
    if (target == nullptr) {
        return transferRefusal(replyCommand, "tn.dest.unknown");
    }
    if (target == source) {
        return transferRefusal(replyCommand, "tn.dest.same");
    }
    if (target->currencyCode() != source->currencyCode()) {
        return transferRefusal(replyCommand, "tn.currency.mismatch");
    }
    if (!isTransferAmount(amount)) {
        return transferRefusal(replyCommand, "tn.amount.bad");
    }
    const std::int64_t units = std::stoll(std::string(amount));
    return TransferOrder{source,
                         target,
                         units,
                         units * smallestUnitsPerUnit(source->currencyCode()),
                         std::string(accountCode.substr(0, 1)),
                         std::string(accountCode.substr(1))};
}

} // namespace test_bank
