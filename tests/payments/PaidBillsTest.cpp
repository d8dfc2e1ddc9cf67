// The paid-bills list: its reply decoded from texts alone, and the command sent, answered and read
// again from the inbox.
#include "core/BKServiceRegistry.h"
#include "payments/BKBillPaidService.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace paid_bills_test {
namespace {

// One paid bill as the bank sends it: type, day, number, "#", amount.
std::string paidBill(const std::string& type, const std::string& day, const std::string& number,
                     const std::string& amount) {
    return type + day + *test_bank::packMarkedDigitPairs(number) + "#" +
           *test_bank::packMarkedDigitPairs(amount);
}

const std::string kWater = paidBill("01", "14030521", "1234567", "1250000");
const std::string kGas = paidBill("03", "14030602", "8812", "90000");

class PaidBillsDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        const Table table = {{"pgs.a", "<%@><%@><%@><%@>"},
                             {"b01", "Water"},
                             {"b03", "Gas"},
                             {"pgs.none", "No bills"},
                             {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
};

BKDecoded<std::string> text(std::string shown) {
    return shown;
}

// Each bill worded in order and followed by a blank line; the "#" that packed digits "35" make in the
// number is not taken for the separator; one field that cannot be split spoils the whole list.
TEST_F(PaidBillsDecodingTest, EveryBillIsWordedOrTheWholeReplyIsBad) {
    const auto bad = BKReplyError::badFormat();
    // The number "3512" packs to "u#\x0c": a "#" at position 11 that no amount marker follows.
    const std::string numberWithHash = paidBill("01", "13991230", "3512", "700");
    const std::vector<std::pair<std::string, BKDecoded<std::string>>> cases = {
        {"pgs0|" + kWater + "|" + kGas + "|",
         text("<Water><1,250,000><1403/05/21><1234567>\n\n<Gas><90,000><1403/06/02><8812>\n\n")},
        {"pgs0|" + numberWithHash + "|", text("<Water><700><1399/12/30><3512>\n\n")},
        {"pgs0|" + paidBill("01", "14030521", "123", "35") + "|", text("<Water><35><1403/05/21><123>\n\n")},
        // No amount marker anywhere: the first "#" from position 11 splits.
        {"pgs0|0114030521u\x0c#x\x05|", text("<Water><05><1403/05/21><12>\n\n")},
        {"pgs0|", text("")},
        {"pgs1pgs.none", BKReplyError::message("No bills")},
        {"pgs0|" + kWater + "|0114030521u\x0c\x22|", bad},
        {"pgs0|0114030521#u\x05|", bad},
        {"pgs0|0114030521u\x0c#|", bad},
        {"pgs0|01#|", bad},
    };
    const auto command = BKBillPaidService::create();
    for (const auto& [body, decoded] : cases)
        EXPECT_EQ(command->decode(ok(body)), decoded) << body;
}

class PaidBillsCommandTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"pgs.a", "%@ %@ %@ %@"}, {"b01", "Water"}, {"b03", "Gas"}});
    }
};

// The two days go in order; the list reaches the delegate, and a replay through the registry, by class
// name and by word and without a delegate, leaves the same text.
TEST_F(PaidBillsCommandTest, SendsBothDaysAndReadsTheStoredReplyAgain) {
    const std::string reply = "pgs0|" + kWater + "|" + kGas + "|";
    const std::string expected = "Water 1,250,000 1403/05/21 1234567\n\nGas 90,000 1403/06/02 8812\n\n";
    auto command = BKBillPaidService::create();
    command->setDate1("14030501");
    command->setDate2("14030630");
    auto screen = std::make_shared<testing_support::RecordingDelegateOf<BKBillPaidServiceDelegate>>();
    command->setDelegate(screen);
    network->expect(std::string(kPrefix) + "pgs 14030501 14030630|" + kVersion,
                    testing_support::ScriptedReply::ok(reply));
    ASSERT_EQ(command->sendData(), BKSendResult::Sent);
    env.runLoop().runUntilIdle();
    EXPECT_EQ(screen->events,
              (std::vector<std::string>{"start", "billPaidServiceSeccessWithString: " + expected}));

    const auto& registry = BKServiceRegistry::shared();
    for (const auto& replay :
         {registry.serviceForClassName("BKBillPaidService"), registry.serviceForCommandWord("pgs")}) {
        ASSERT_TRUE(replay);
        replay->replayStoredReply(bytes(reply), 200);
        EXPECT_EQ(replay->parsedMessage(), expected);
    }
}

} // namespace
} // namespace paid_bills_test
