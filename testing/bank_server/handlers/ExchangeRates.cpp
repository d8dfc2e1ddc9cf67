/*
 * Answers the "cur" command for one currency. It takes the first rate entry whose code matches the
 * asked code, upper-casing only the asked code's lowercase letters, and replies with that code and
 * the entry's rates, days and times packed as digit pairs.
 */
#include "testing/bank_server/DigitPacking.h"
#include "testing/bank_server/handlers/CommandHandlers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace test_bank {

namespace {

constexpr std::size_t kRateDigits = 6;

bool isSameCurrencyCode(std::string_view asked, std::string_view code) {
    return asked.size() == code.size() &&
           std::equal(asked.begin(), asked.end(), code.begin(), [](char a, char c) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == c;
           });
}

} // namespace

BankReply handleExchangeRates(const CommandContext& context) {
    if (context.fields.size() != 1 || context.customer == nullptr) {
        return {200, std::string(kRequestIncorrect)};
    }
    const auto& rates = context.data.exchangeRates;
    const auto found = std::find_if(rates.begin(), rates.end(), [&](const ExchangeRate& rate) {
        return isSameCurrencyCode(context.fields[0], rate.code);
    });
    if (found == rates.end()) {
        return {200, replyText("cur", kActionRefused, "cur.unknown")};
    }
    std::string digits;
    for (std::size_t i = 0; i < found->rates.size(); ++i) {
        // Each rate is left-padded with zeros to six digits, so "1234" becomes "001234", and is
        // followed by its day and then its time.
        digits += std::string(kRateDigits - found->rates[i].size(), '0') + found->rates[i];
        digits += found->days[i] + found->times[i];
    }
    // When packDigitPairs returns no value, the digits field is sent empty.
    return {200, replyText("cur", kActionDone, "", {}, {found->code, packDigitPairs(digits).value_or("")})};
}

} // namespace test_bank
