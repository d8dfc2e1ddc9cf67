#include "testing/bank_server/handlers/TransferChecks.h"

#include "testing/bank_server/AccountNumber.h"
#include "testing/bank_server/handlers/AccountListReply.h"

#include <algorithm>

namespace test_bank {

namespace {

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
