/*
 * Finds money orders in kMoneyOrders by their registered word and checks a refusal reply against
 * the keys listed for that order. A refusal with a listed key passes unchanged, and one with an
 * unlisted key becomes a 500 reply naming the word and the key.
 */
#include "testing/bank_server/MoneyOrders.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace test_bank {

namespace {

const MoneyOrder* moneyOrderOf(std::string_view commandWord) {
    // A linear search that returns the first entry whose word equals commandWord exactly.
    const auto found = std::find_if(std::begin(kMoneyOrders), std::end(kMoneyOrders),
                                    [&](const MoneyOrder& order) { return order.word == commandWord; });
    return found == std::end(kMoneyOrders) ? nullptr : &*found;
}

} // namespace

bool isMoneyOrder(std::string_view commandWord) {
    return moneyOrderOf(commandWord) != nullptr;
}

std::span<const std::string_view> refusalKeysOf(std::string_view commandWord) {
    const MoneyOrder* order = moneyOrderOf(commandWord);
    return order == nullptr ? std::span<const std::string_view>() : order->refusalKeys;
}

BankReply heldToRefusalKeys(std::string_view commandWord, BankReply reply) {
    // For "tq2" this is "tq21", the opening a refusal of that order has.
    const std::string refused = replyCommandOf(commandWord) + kActionRefused;
    // Replies to other commands, replies with a status other than 200, and replies that do not
    // open with this refusal prefix are returned untouched.
    if (!isMoneyOrder(commandWord) || reply.status != 200 || !reply.body.starts_with(refused)) {
        return reply;
    }
    const std::string_view rest = std::string_view(reply.body).substr(refused.size());
    // The key runs to the first "~" or "|", or to the end. "tn21acc.wrongpassword" gives
    // "acc.wrongpassword", and "tn21x~a~|" gives "x".
    const std::string_view key = rest.substr(0, rest.find_first_of("~|"));
    const auto keys = refusalKeysOf(commandWord);
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
        return reply;
    }
    return {500, "the test bank refused " + std::string(commandWord) + " with \"" + std::string(key) +
                     "\", which its list of refusal keys (MoneyOrders.h) lacks"};
}

} // namespace test_bank
