// The exchange-rate command answered by the local bank's own handler over its shipped data set, worded by
// the shipped string tables.
#include "settings_info/BKExchangeRateService.h"
#include "tests/transfers/LocalBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace local_bank_exchange_rate_test {
namespace {

using ExchangeScreen = testing_support::RecordingDelegateOf<BKExchangeRateServiceDelegate>;

class LocalBankExchangeRateTest : public LocalBankTest<ExchangeScreen> {};

TEST_F(LocalBankExchangeRateTest, TheBanksRatesAreShownThirdBeforeSecond) {
    const auto rates = [](const std::string& code) {
        return [code] {
            auto command = BKExchangeRateService::create();
            command->setExchangeCode(code);
            return command;
        };
    };
    EXPECT_EQ(exchange(rates("jpy")).second,
              "exchangeRateServiceSeccessWithString: Rates of Japanese yen:\n3,950 Rial, 03/05/21 10:30:15\n"
              "0 Rial, 03/05/19 09:30:00\n12,345 Rial, 03/05/20 10:30:00");
    EXPECT_EQ(exchange(rates("GBP")).second,
              "exchangeRateServiceSeccessWithString: The bank has no rates for this currency.");
}

} // namespace
} // namespace local_bank_exchange_rate_test
