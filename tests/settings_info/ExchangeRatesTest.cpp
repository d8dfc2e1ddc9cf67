// The exchange-rate command: its reply decoded from texts alone, and as the exchange screen meets it:
// the code sent as chosen or typed, the text told to the screen, and a stored reply read again through
// the registry.
#include "core/BKServiceRegistry.h"
#include "settings_info/BKExchangeRateService.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace exchange_rates_test {
namespace {

using testing_support::ScriptedReply;

// Nine groups of six digits: rate, day and time of the first, second and third rate.
std::string rates(const std::string& first, const std::string& second, const std::string& third) {
    return first + "030521" + "103015" + second + "030520" + "103000" + third + "030519" + "093000";
}

std::string curReply(const std::string& code, const std::string& digits) {
    return "cur0|" + code + "|" + *test_bank::packDigitPairs(digits) + "|";
}

class ExchangeRatesDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"cur.a", "%@|%@|%@|%@|%@|%@|%@|%@|%@|%@"},
                             {"USD", "US dollar"},
                             {"cur.unknown", "No rates"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
};

// The name comes from the code in upper case; each rate loses its padding zeros and is grouped; days and
// times keep the zero of each pair; the third rate comes before the second; digits after the 54th are
// not read.
TEST_F(ExchangeRatesDecodingTest, RatesAreLaidIntoTheTemplateFirstThirdSecond) {
    const std::string usual = rates("000000", "012345", "123456");
    const std::vector<std::pair<std::string, BKDecoded<std::string>>> cases = {
        {curReply("usd", usual),
         std::string("US dollar|0|03/05/21|10:30:15|123,456|03/05/19|09:30:00|12,345|03/05/20|10:30:00")},
        {curReply("USD", rates("012345", "000001", "100000") + "99"),
         std::string("US dollar|12,345|03/05/21|10:30:15|100,000|03/05/19|09:30:00|1|03/05/20|10:30:00")},
        {curReply("xyz", usual),
         std::string("XYZ|0|03/05/21|10:30:15|123,456|03/05/19|09:30:00|12,345|03/05/20|10:30:00")},
        {"cur1cur.unknown", BKReplyError::message("No rates")},
        {curReply("USD", usual.substr(0, 52)), BKReplyError::badFormat()},
        {"cur0|USD|", BKReplyError::badFormat()},
        {"cur0||", BKReplyError::badFormat()},
    };
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(BKDecodeExchangeRates(ok(reply)), decoded) << reply;
    }
    EXPECT_EQ(BKReplyError::badFormat().text, "BAD");
}

using ExchangeScreen = testing_support::RecordingDelegateOf<BKExchangeRateServiceDelegate>;

class ExchangeRateCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(
            {{"cur.a", "%@: %@ %@ %@, %@ %@ %@, %@ %@ %@"}, {"EUR", "Euro"}, {"cur.unknown", "No rates"}});
    }

    std::string send(const std::string& code, const std::string& reply) {
        auto command = BKExchangeRateService::create();
        command->setExchangeCode(code);
        command->setDelegate(screen);
        network->expect(std::string(kPrefix) + "cur " + code + "|" + kVersion, ScriptedReply::ok(reply));
        EXPECT_EQ(command->sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    std::shared_ptr<ExchangeScreen> screen = std::make_shared<ExchangeScreen>();
};

// The code goes as the customer chose or typed it, lower case too; rates and refusals reach the one
// message, and a stored reply reads again into the same text without a delegate or a new row.
TEST_F(ExchangeRateCommandTest, TheCodeGoesAsTypedAndAStoredReplyReadsAgain) {
    const std::string text =
        "Euro: 640,000 03/05/21 10:30:15, 645,000 03/05/19 09:30:00, 637,500 03/05/20 10:30:00";
    const std::string reply = curReply("EUR", rates("640000", "637500", "645000"));
    EXPECT_EQ(send("eur", reply), "exchangeRateServiceSeccessWithString: " + text);
    EXPECT_EQ(send("EUR", "cur1cur.unknown"), "exchangeRateServiceSeccessWithString: No rates");

    const auto rows = messageRows();
    ASSERT_EQ(rows.size(), 2u);
    const auto rates = std::find_if(rows.begin(), rows.end(), [&](const auto& row) {
        return row->message() == std::vector<std::uint8_t>(reply.begin(), reply.end());
    });
    ASSERT_NE(rates, rows.end());
    EXPECT_EQ((*rates)->classname(), "BKExchangeRateService");
    EXPECT_EQ((*rates)->type(), 0);
    const auto& registry = BKServiceRegistry::shared();
    for (const auto& stored :
         {registry.serviceForClassName("BKExchangeRateService"), registry.serviceForCommandWord("cur")}) {
        ASSERT_TRUE(stored);
        stored->replayStoredReply((*rates)->message(), (*rates)->statuscode());
        EXPECT_EQ(stored->parsedMessage(), text);
    }
    EXPECT_EQ(messageRows().size(), 2u);
}

} // namespace
} // namespace exchange_rates_test
