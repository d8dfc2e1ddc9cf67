#include "accounts/BKDeleteOneWayService.h"
#include "accounts/BKOneWayService.h"
#include "accounts/BKServiceTransferService.h"
#include "core/BKServiceRegistry.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testing_support::ScriptedReply;

const std::string kAccount = "0100123456000";

// Takes the text of whichever of the three commands reports to it.
class OneWayScreen final : public RecordingServiceDelegate,
                           public BKOneWayServiceDelegate,
                           public BKDeleteOneWayServiceDelegate,
                           public BKServiceTransferServiceDelegate {
public:
    void oneWayServiceSeccessWithString(BKOneWayService&, const std::string& text) override {
        events.push_back("srv: " + text);
    }
    void deleteOneWayServiceSeccessWithString(BKDeleteOneWayService&, const std::string& text) override {
        events.push_back("dis: " + text);
    }
    void serviceTransferServiceSeccessWithString(BKServiceTransferService&,
                                                 const std::string& text) override {
        events.push_back("srp: " + text);
    }
};

std::shared_ptr<BKService> oneWay(int type, std::string amount = "5000000") {
    auto command = BKOneWayService::create();
    command->setType(type);
    command->setAccountNumber(kAccount);
    command->setAccountPassword("7391");
    command->setAmount(std::move(amount));
    return command;
}

std::shared_ptr<BKService> deleteOneWay(int type) {
    auto command = BKDeleteOneWayService::create();
    command->setType(type);
    command->setAccountNumber(kAccount);
    return command;
}

std::shared_ptr<BKService> serviceTransfer() {
    auto command = BKServiceTransferService::create();
    command->setAccountNumber(kAccount);
    command->setAccountPassword("7391");
    return command;
}

class OneWayServicesTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources({{"srv.done", "Service %@ of %@ set on %@."},
                        {"srv.kind.max", "withdrawal limit"},
                        {"dis.done", "Service %@ removed from %@."},
                        {"srp.done", "Service transfer done."},
                        {"acc.locked", "The account is locked."}});
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`.
    void sendAndAnswer(BKService& command, const std::string& fields, const std::string& reply) {
        command.setDelegate(screen);
        network->expect(std::string(kPrefix) + fields + "|" + kVersion, ScriptedReply::ok(reply));
        ASSERT_EQ(command.sendData(), BKSendResult::Sent);
        env.runLoop().runUntilIdle();
    }

    std::shared_ptr<OneWayScreen> screen = std::make_shared<OneWayScreen>();
};

// The type word leads the fields when the type has one; only "max" carries the amount.
TEST_F(OneWayServicesTest, RequestsCarryTheTypeWordAndTheFieldsOfTheirKind) {
    const std::vector<std::pair<std::shared_ptr<BKService>, std::string>> cases = {
        {oneWay(0), "srv max " + kAccount + " 7391 5000000"},
        {oneWay(1), "srv spl " + kAccount + " 7391"},
        {oneWay(2), "srv trn " + kAccount + " 7391"},
        {oneWay(3), "srv " + kAccount + " 7391"},
        {oneWay(-1), "srv " + kAccount + " 7391"},
        {deleteOneWay(2), "dis trn " + kAccount},
        {deleteOneWay(0), "dis max " + kAccount},
        {deleteOneWay(7), "dis " + kAccount},
        {serviceTransfer(), "srp " + kAccount + " 7391"},
    };
    for (const auto& [command, fields] : cases) {
        SCOPED_TRACE(fields);
        command->requestMessage();
        EXPECT_EQ(command->requestBody(), std::string(kPrefix) + fields + "|" + kVersion);
    }
}

// A data reply is worded from its message key and parameters (missing ones empty); a text reply
// passes unchanged; either way the delegate is told the text once, after the start.
TEST_F(OneWayServicesTest, RepliesAreWordedAndReachTheDelegate) {
    struct Case {
        std::function<std::shared_ptr<BKService>()> make;
        std::string fields;
        std::string reply;
        std::string event;
    };
    const std::vector<Case> cases = {
        {[] { return oneWay(1); }, "srv spl " + kAccount + " 7391",
         "srv0srv.done~srv.kind.max~20~" + kAccount + "~|1|",
         "srv: Service withdrawal limit of 20 set on " + kAccount + "."},
        {[] { return oneWay(1); }, "srv spl " + kAccount + " 7391", "srv0srv.done~srv.kind.max~|1|",
         "srv: Service withdrawal limit of  set on ."},
        {[] { return oneWay(1); }, "srv spl " + kAccount + " 7391", "srv1acc.locked",
         "srv: The account is locked."},
        {[] { return deleteOneWay(0); }, "dis max " + kAccount,
         "dis0dis.done~srv.kind.max~" + kAccount + "~|1|",
         "dis: Service withdrawal limit removed from " + kAccount + "."},
        {[] { return deleteOneWay(0); }, "dis max " + kAccount, "dis1acc.locked",
         "dis: The account is locked."},
        {serviceTransfer, "srp " + kAccount + " 7391", "srp0srp.done|1|", "srp: Service transfer done."},
        {serviceTransfer, "srp " + kAccount + " 7391", "srp1acc.locked", "srp: The account is locked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        screen->events.clear();
        auto command = c.make();
        sendAndAnswer(*command, c.fields, c.reply);
        EXPECT_EQ(screen->events, (std::vector<std::string>{"start", c.event}));
    }
    EXPECT_EQ(messageRows().size(), cases.size()) << "every reply is kept for the inbox";
}

// The inbox and the last-reply command find the commands by their words and read the text from the
// stored reply alone: no delegate, no new archive row.
TEST_F(OneWayServicesTest, AStoredReplyIsWordedAgainByItsCommandWord) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"srv0srv.done~srv.kind.max~20~" + kAccount + "~|1|",
         "Service withdrawal limit of 20 set on " + kAccount + "."},
        {"dis0dis.done~srv.kind.max~" + kAccount + "~|1|",
         "Service withdrawal limit removed from " + kAccount + "."},
        {"srp0srp.done|1|", "Service transfer done."},
        {"srp1acc.locked", "The account is locked."},
    };
    for (const auto& [reply, text] : cases) {
        SCOPED_TRACE(reply);
        auto command = BKServiceRegistry::shared().serviceForCommandWord(reply.substr(0, 3));
        ASSERT_TRUE(command);
        command->replayStoredReply(bytes(reply), 200);
        EXPECT_EQ(command->parsedMessage(), text);
    }
    EXPECT_TRUE(messageRows().empty());
}

} // namespace
