/*
 * Tests BKOneWayService, BKDeleteOneWayService and BKServiceTransferService (plus
 * BKUpdateServiceInfoService for decoding) on three paths: decoding a reply into text, building a
 * request body from type, account, password and amount, and sending through a scripted network so
 * that a recording delegate hears the result. A stored reply can also be worded again through
 * BKServiceRegistry. Decoding tests write kTexts as both language tables. Sending tests write
 * kTexts as resources, expect the exact body and drain the run loop after each send.
 */
#include "accounts/BKDeleteOneWayService.h"
#include "accounts/BKOneWayService.h"
#include "accounts/BKServiceTransferService.h"
#include "core/BKServiceRegistry.h"
#include "settings_info/BKUpdateServiceInfoService.h"
#include "tests/accounts/DecoderTestSupport.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

namespace one_way_services_test {
namespace {

using testing_support::ScriptedReply;

// Used by the builders and by the expected texts, so request fields and worded replies compare by
// plain concatenation.
const std::string kAccount = "0100123456000";

// Hears whichever of the three commands reports to it.
using OneWayScreen =
    testing_support::RecordingDelegateOf<BKOneWayServiceDelegate, BKDeleteOneWayServiceDelegate,
                                         BKServiceTransferServiceDelegate>;

// Builds an unsent BKOneWayService. The default amount "5000000" reaches the request only for type
// 0, whose word is "max"; the other types drop it.
std::shared_ptr<BKService> oneWay(int type, std::string_view amount = "5000000") {
    auto command = BKOneWayService::create();
    command->setType(type);
    command->setAccountNumber(kAccount);
    command->setAccountPassword("7391");
    command->setAmount(BKAmount::fromDigits(amount).value());
    return command;
}

// The delete command gets no password or amount, so its body is just the optional type word and
// the account.
std::shared_ptr<BKService> deleteOneWay(int type) {
    auto command = BKDeleteOneWayService::create();
    command->setType(type);
    command->setAccountNumber(kAccount);
    return command;
}

// Has no type, so its body never carries a type word.
std::shared_ptr<BKService> serviceTransfer() {
    auto command = BKServiceTransferService::create();
    command->setAccountNumber(kAccount);
    command->setAccountPassword("7391");
    return command;
}

// Each "%@" is filled in order. For example, "srv.done~srv.kind.max~20~" plus the account gives
// "Service " + localised "srv.kind.max" + " of 20 set on " + the account + ".".
const std::map<std::string, std::string> kTexts = {
    {"srv.done", "Service %@ of %@ set on %@."}, {"srv.kind.max", "withdrawal limit"},
    {"dis.done", "Service %@ removed from %@."}, {"srp.done", "Service transfer done."},
    {"sif.info", "Branches open at eight."},     {"acc.locked", "The account is locked."}};

// The texts of data replies: the localised key as a format over the localised first message parameter
// and the next ones as they are (srv two, dis one, srp and sif none); a missing parameter is empty. A
// text reply passes unchanged.
class OneWayServiceDecodingTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        writeTables(kTexts, kTexts);
    }
};

TEST_F(OneWayServiceDecodingTest, DataRepliesAreWordedFromTheirKeyAndParameters) {
    // A text reply (status digit 1) decodes to an error carrying the localised text, not to a
    // string value, so it is compared as a BKDecoded error.
    const auto locked = BKDecoded<std::string>(BKReplyError::message("The account is locked."));
    struct Case {
        std::function<BKDecoded<std::string>(const BKReply&)> decode;
        std::string reply;
        BKDecoded<std::string> decoded;
    };
    // Each lambda makes a fresh command for every decode, so no state carries from one case to the
    // next.
    const auto srv = [](const BKReply& r) { return BKOneWayService::create()->decode(r); };
    const auto dis = [](const BKReply& r) { return BKDeleteOneWayService::create()->decode(r); };
    const auto srp = [](const BKReply& r) { return BKServiceTransferService::create()->decode(r); };
    const auto sif = [](const BKReply& r) { return BKUpdateServiceInfoService::create()->decode(r); };
    const std::vector<Case> cases = {
        {srv, "srv0srv.done~srv.kind.max~20~" + kAccount + "~|1|",
         "Service withdrawal limit of 20 set on " + kAccount + "."},
        {srv, "srv0srv.done~srv.kind.max~|1|", std::string("Service withdrawal limit of  set on .")},
        {srv, "srv0srv.done~|1|", std::string("Service  of  set on .")},
        {srv, "srv1acc.locked", locked},
        {dis, "dis0dis.done~srv.kind.max~" + kAccount + "~|1|",
         "Service withdrawal limit removed from " + kAccount + "."},
        {dis, "dis0dis.done|1|", std::string("Service  removed from .")},
        {dis, "dis1acc.locked", locked},
        {srp, "srp0srp.done|1|", std::string("Service transfer done.")},
        {srp, "srp1acc.locked", locked},
        {sif, "sif0sif.info|1|", std::string("Branches open at eight.")},
        {sif, "sif1acc.locked", locked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.decode(ok(c.reply)), c.decoded) << c.reply;
    }
}

class OneWayServicesTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kTexts);
    }

    // Sends the command with the screen as its delegate and lets the scripted server answer `reply`.
    void sendAndAnswer(BKService& command, const std::string& fields, const std::string& reply) {
        command.setDelegate(screen);
        network->expect(std::string(kPrefix) + fields + "|" + kVersion, ScriptedReply::ok(reply));
        // An ASSERT inside a void helper ends only this helper. The caller goes on, and its event
        // check then reports what is missing.
        ASSERT_EQ(command.sendData(), BKSendResult::Sent);
        // Draining the loop delivers the scripted answer and the delegate calls before the caller
        // inspects the events.
        env.runLoop().runUntilIdle();
    }

    // One recorder is shared by every send in a test, which is why the reply test clears its
    // events for each case.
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
        // Only the body is built and read here; nothing goes to the network.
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
         "oneWayServiceSeccessWithString: Service withdrawal limit of 20 set on " + kAccount + "."},
        {[] { return oneWay(1); }, "srv spl " + kAccount + " 7391", "srv0srv.done~srv.kind.max~|1|",
         // The empty parameter's blanks are one.
         "oneWayServiceSeccessWithString: Service withdrawal limit of set on ."},
        {[] { return oneWay(1); }, "srv spl " + kAccount + " 7391", "srv1acc.locked",
         "oneWayServiceSeccessWithString: The account is locked."},
        {[] { return deleteOneWay(0); }, "dis max " + kAccount,
         "dis0dis.done~srv.kind.max~" + kAccount + "~|1|",
         "deleteOneWayServiceSeccessWithString: Service withdrawal limit removed from " + kAccount + "."},
        {[] { return deleteOneWay(0); }, "dis max " + kAccount, "dis1acc.locked",
         "deleteOneWayServiceSeccessWithString: The account is locked."},
        {serviceTransfer, "srp " + kAccount + " 7391", "srp0srp.done|1|",
         "serviceTransferServiceSeccessWithString: Service transfer done."},
        {serviceTransfer, "srp " + kAccount + " 7391", "srp1acc.locked",
         "serviceTransferServiceSeccessWithString: The account is locked."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        screen->events.clear();
        auto command = c.make();
        sendAndAnswer(*command, c.fields, c.reply);
        // Exactly two events: the start, then one call carrying the worded text. A second callback
        // or a missing start fails the case.
        EXPECT_EQ(screen->events, (std::vector<std::string>{"start", c.event}));
    }
    // Rows accumulate across the loop, one per reply, including the locked text replies. Seven
    // cases must give seven rows.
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
        // The command word is the reply's first three characters; for example, "srp1acc.locked"
        // gives "srp". The ASSERT stops the test when no command is registered for that word.
        auto command = BKServiceRegistry::shared().serviceForCommandWord(reply.substr(0, 3));
        ASSERT_TRUE(command);
        // Status 200 is passed with the stored bytes, as for a successful fetch.
        command->replayStoredReply(bytes(reply), 200);
        EXPECT_EQ(command->parsedMessage(), text);
    }
    // None of the replays, including the text reply, may add an inbox row.
    EXPECT_TRUE(messageRows().empty());
}

} // namespace
} // namespace one_way_services_test
