// The transfer-limit ("gtl") and transfer-ceiling ("mtn") commands: decoded from texts alone, and as a
// sender meets them, replayed through the registry.
#include "banking/BKGetTransferLimitService.h"
#include "core/BKServiceRegistry.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "tests/core/ServiceTestSupport.h"
#include "transfers/BKSetTransferCeilingService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace transfer_limit_commands_test {
namespace {

using testing_support::ScriptedReply;
using Records = BKGetTransferLimitService::Records;

class TransferLimitDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        // One table serves as both the Persian and the English table, so these cases decode the
        // same whichever language is active; the table holds the "gtl.none" text and the
        // bad-format text.
        const Table table = {{"gtl.none", "No limits"}, {"ERR_BAD_FORMAT", "BAD"}};
        writeTables(table, table);
    }
    // Builds a fresh service for each reply, so no decoded state carries from one case to the
    // next.
    static BKDecoded<Records> decode(const std::string& reply) {
        return BKGetTransferLimitService::create()->decode(ok(reply));
    }
};

// Packs each value as a marked digit field and ends it with "|", so {"11", "22"} becomes two
// consecutive reply fields; the dereference assumes packing never fails for these digit strings.
std::string group(const std::vector<std::string>& digits) {
    std::string fields;
    for (const auto& value : digits)
        fields += *test_bank::packMarkedDigitPairs(value) + "|";
    return fields;
}

// Each group of seven is a record: the account, each maximum beside its available amount, two empty
// texts. A "p" marker drops its padding digit.
TEST_F(TransferLimitDecodingTest, GroupsOfSevenBecomeRecordsWithEachMaximumBesideItsAvailableAmount) {
    // The reply gives the account, then the three maxima, then the three available amounts; the
    // record interleaves them, so fields 11,22,33,44,55,66 become "11","44","22","55","33","66",
    // followed by two empty texts.
    const std::string first = group({"0100123456000", "11", "22", "33", "44", "55", "66"});
    const std::string second = group({"0200001001009", "1", "2", "3", "4", "5", "6"});
    // The second case packs its account behind "u" without the helper, so "05" arrives whole; an
    // empty body yields no records; an eighth field, or a group of six, leaves an incomplete group
    // and is bad format.
    const std::vector<std::pair<std::string, BKDecoded<Records>>> cases = {
        {"gtl0|" + first + second, Records{{"0100123456000", "11", "44", "22", "55", "33", "66", "", ""},
                                           {"0200001001009", "1", "4", "2", "5", "3", "6", "", ""}}},
        {"gtl0|" + std::string("u") + *test_bank::packDigitPairs("05") + "|" +
             group({"1", "2", "3", "4", "5", "6"}),
         Records{{"05", "1", "4", "2", "5", "3", "6", "", ""}}},
        {"gtl0|", Records{}},
        {"gtl1gtl.none", BKReplyError::message("No limits")},
        {"gtl0|" + first + group({"0200001001009"}), BKReplyError::badFormat()},
        {"gtl0|" + group({"1", "2", "3", "4", "5", "6"}), BKReplyError::badFormat()},
    };
    // Each failure message carries its reply, so a failing case can be told apart.
    for (const auto& [reply, decoded] : cases) {
        EXPECT_EQ(decode(reply), decoded) << reply;
    }
}

TEST_F(TransferLimitDecodingTest, CeilingsSendTheKindAsGiven) {
    // The transfer type goes out as its decimal text, a negative one included, after the password,
    // the account code and the amount.
    for (const auto& [type, sent] : std::vector<std::pair<std::int32_t, std::string>>{{2, "2"}, {-1, "-1"}}) {
        auto command = BKSetTransferCeilingService::create();
        command->setAccountPassword("7391");
        command->setAccountCode("j1");
        command->setAmount(BKAmount::fromDigits("50000000").value());
        command->setTransferType(type);
        EXPECT_EQ(command->requestFields(), (std::vector<std::string>{"7391", "j1", "50000000", sent}));
    }
}

using LimitScreen = testing_support::RecordingDelegateOf<BKGetTransferLimitServiceDelegate,
                                                         BKSetTransferCeilingServiceDelegate>;

// Sends each command over a scripted network and records what reaches the delegate, so a test sees
// both the request line and the callback.
class TransferLimitCommandsTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"gtl.none", "No limits"}, {"mtn.done", "Ceiling set"}});
    }

    // The delegate is set before sending so the callback reaches the screen; the network accepts
    // only prefix, body, "|" and version; running the loop until idle delivers the reply before
    // the last callback is taken.
    std::string answer(BKService& command, const std::string& body, const std::string& reply) {
        command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(screen));
        network->expect(std::string(kPrefix) + body + "|" + kVersion, ScriptedReply::ok(reply));
        EXPECT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
        return screen->takeLast();
    }

    // One recorder is shared by every command in a test; takeLast yields only the newest callback.
    std::shared_ptr<LimitScreen> screen = std::make_shared<LimitScreen>();
};

// The list and the text reach their own messages; the shown text stays the base's, so a replayed list
// shows nothing and a replayed text its text.
TEST_F(TransferLimitCommandsTest, OutcomesReachTheirMessagesAndReplayIntoTheBaseText) {
    const auto limits = BKGetTransferLimitService::create();
    EXPECT_EQ(answer(*limits, "gtl", "gtl0|" + group({"0100123456000", "11", "22", "33", "44", "55", "66"})),
              "getTransferLimitServiceSuccessInList: [[0100123456000;11;44;22;55;33;66;;;];]");
    // A list outcome leaves the service's shown text empty.
    EXPECT_EQ(limits->parsedMessage(), "");
    EXPECT_EQ(answer(*BKGetTransferLimitService::create(), "gtl", "gtl0|"),
              "getTransferLimitServiceSuccessInList: []");
    EXPECT_EQ(answer(*BKGetTransferLimitService::create(), "gtl", "gtl1gtl.none"),
              "getTransferLimitServiceSuccessWithString: No limits");
    auto ceiling = BKSetTransferCeilingService::create();
    ceiling->setAccountPassword("7391");
    ceiling->setAccountCode("j1");
    ceiling->setAmount(BKAmount::fromDigits("500").value());
    ceiling->setTransferType(2);
    EXPECT_EQ(answer(*ceiling, "mtn 7391 j1 500 2", "mtn0mtn.done"),
              "setTransferCeilingServiceSeccessWithString: Ceiling set");
    // With no transfer type set the request sends "0"; the reply "mtn0|x|" has no text key, so the
    // callback carries an empty string.
    auto dataOnly = BKSetTransferCeilingService::create();
    dataOnly->setAccountPassword("7391");
    dataOnly->setAccountCode("j1");
    dataOnly->setAmount(BKAmount::fromDigits("500").value());
    EXPECT_EQ(answer(*dataOnly, "mtn 7391 j1 500 0", "mtn0|x|"),
              "setTransferCeilingServiceSeccessWithString: ");

    // Each of the five answers stored one row; row 0 is the first list reply and row 3 the worded
    // ceiling reply.
    const auto rows = messageRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0]->type(), 0);
    // Replay looks each service up by its command word and feeds it the stored message and status
    // code, as a sender meeting a stored reply would.
    const auto& registry = BKServiceRegistry::shared();
    const auto storedList = registry.serviceForCommandWord("gtl");
    ASSERT_TRUE(storedList);
    storedList->replayStoredReply(rows[0]->message(), rows[0]->statuscode());
    EXPECT_EQ(storedList->parsedMessage(), "");
    const auto storedCeiling = registry.serviceForCommandWord("mtn");
    ASSERT_TRUE(storedCeiling);
    storedCeiling->replayStoredReply(rows[3]->message(), rows[3]->statuscode());
    EXPECT_EQ(storedCeiling->parsedMessage(), "Ceiling set");
    // Replaying stores nothing, so the row count is unchanged.
    EXPECT_EQ(messageRows().size(), 5u);
}

} // namespace
} // namespace transfer_limit_commands_test
