/*
 * Tests how replies are archived as Message rows in the store. Each fresh reply of an archiving
 * service adds one row with its class name, its type, the exact body bytes, the status and the
 * clock's wall time. Firewall pages and session ends add no rows. A refused save shows an alert
 * first and logs a line on a later turn. Stored rows replay through BKServiceRegistry, which
 * parses them again without writing a row or posting. The fixture captures log lines so tests can
 * check what the journal learns.
 */
#include "core/BKMessageArchive.h"
#include "core/BKServiceRegistry.h"
#include "platform/foundation/Log.h"
#include "settings_info/BKSettingsInfoServices.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace message_archive_test {
namespace {

using testing_support::ScriptedReply;

class MessageArchiveTest : public ServiceTest {
protected:
    MessageArchiveTest() {
        // Captured lines show whether archiving logged anything about the customer's action.
        platform::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~MessageArchiveTest() override { platform::setLogSink({}); }

    std::vector<std::string> logLines;
};

TEST_F(MessageArchiveTest, EachFreshReplyIsOneRowWithItsDeclaredType) {
    struct Case {
        const char* className;
        BKArchiving archiving;
        bool archived;
        std::int64_t type;
    };
    // A default `BKArchiving` still archives, with type 0; `never()` archives nothing.
    const std::vector<Case> cases = {
        {"BKCardBillPaymentStepTwoService", BKArchiving::as(BKArchiving::BillPayment), true, 2},
        {"BKTransferToMobileStepOneService", BKArchiving::as(BKArchiving::Transfer), true, 3},
        {"BKCardChargeTopupService", BKArchiving::as(BKArchiving::Charge), true, 4},
        {"BKAccountBillsService", {}, true, 0},
        {"BKGetInsuranceListService", BKArchiving::never(), false, 0},
    };
    for (const auto& c : cases) {
        // Rows accumulate across cases, so each case checks growth from the count before it.
        const auto before = messageRows().size();
        const auto service = ProbeService::create(c.className, "bal", {}, {}, c.archiving);
        sendAndAnswer(*service, ScriptedReply::ok("bal0x.y"));
        const auto rows = messageRows();
        ASSERT_EQ(rows.size(), before + (c.archived ? 1 : 0)) << c.className;
        if (c.archived) {
            EXPECT_EQ(rows.back()->classname(), c.className);
            EXPECT_EQ(rows.back()->type(), c.type) << c.className;
        }
    }
    // Four of the five cases archive, and the file itself must hold all four rows.
    EXPECT_EQ(rowsInFile("Message"), 4) << "each row is saved";
    EXPECT_TRUE(logLines.empty()) << "the journal does not learn what the customer did: " << logLines.front();
}

TEST_F(MessageArchiveTest, TheRowKeepsTheBodyExactlyTheStatusAndTheDate) {
    const std::string body = "bal0\xd8\xaa|\xff|"; // Persian letter and a byte that is not UTF-8
    const auto service = ProbeService::create("BKAccountBalanceService", "bal");
    sendAndAnswer(*service, ScriptedReply::status(503, body));
    const auto rows = messageRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->message(), bytes(body));
    EXPECT_EQ(rows[0]->statuscode(), 503);
    // The date is the test clock's wall time, so it compares exactly.
    EXPECT_EQ(rows[0]->actiondate(), env.clock().wallNow());

    BKArchiving withDestination = BKArchiving::as(BKArchiving::Transfer);
    // With `withDestinationName`, the archived class name gains "+destName=" and the destination
    // name.
    withDestination.withDestinationName = true;
    const auto transfer =
        ProbeService::create("BKTransferCardtoCardStepTwoService", "c2c", {}, {}, withDestination);
    transfer->setDestName("Sara Ahmadi");
    sendAndAnswer(*transfer, ScriptedReply::ok("c2c0x|"));
    EXPECT_EQ(messageRows().back()->classname(), "BKTransferCardtoCardStepTwoService+destName=Sara Ahmadi");
}

TEST_F(MessageArchiveTest, FirewallPagesAndSessionEndsAreNotArchived) {
    const auto page = ProbeService::create("BKAccountBalanceService", "bal");
    // A reply with the firewall page's marker adds no row, and neither does a session end.
    sendAndAnswer(*page, ScriptedReply::ok("w.code01blocked"));
    const auto expired = ProbeService::create("BKAccountBalanceService", "bal");
    sendAndAnswer(*expired, ScriptedReply::ok("session.invalid"));
    EXPECT_TRUE(messageRows().empty());
}

// A row the store refuses is dropped like any other it cannot write: once the customer has been told.
TEST_F(MessageArchiveTest, AFailedSaveChangesNothingForTheReplyAndIsTold) {
    writeResources({{"STORE_REPLIES_NOT_KEPT", "Not kept"}});
    // Inserts into the Message table fail, as a full disk would make them.
    refuseWrites("Message");
    const auto service = ProbeService::create("BKAccountBalanceService", "bal");
    sendAndAnswer(*service, ScriptedReply::ok("bal0x.y"));
    // The reply is parsed as usual even though its row cannot be saved.
    EXPECT_EQ(service->parsedMessage(), "x.y");
    ASSERT_EQ(env.alerts().alerts().size(), 1u);
    EXPECT_EQ(env.alerts().alerts()[0].message, "Not kept");
    // The drop is logged only after the alert: nothing is logged yet on this turn.
    EXPECT_TRUE(logLines.empty()) << "not dropped before the alert";
    EXPECT_TRUE(messageRows().empty()); // the next turn
    EXPECT_EQ(rowsInFile("Message"), 0);
    // By now exactly one line is logged, and it names the failure but not the service.
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("could not archive"), std::string::npos) << logLines[0];
    EXPECT_EQ(logLines[0].find("BKAccountBalanceService"), std::string::npos) << logLines[0];
}

// The inbox's way back: a stored row becomes a command through the registry, which parses it again
// without archiving it or touching the store.
TEST_F(MessageArchiveTest, ReplayingAStoredRowParsesItAgainWithoutARow) {
    // Registers the settings-info services, so the "sif" command word resolves.
    BKRegisterSettingsInfoServices();
    writeResources({{"sif.text", "Service hours changed"}});
    const auto fresh = BKServiceRegistry::shared().serviceForCommandWord("sif");
    ASSERT_NE(fresh, nullptr);
    sendAndAnswer(*fresh, ScriptedReply::ok("sif0sif.text|1|"));
    ASSERT_EQ(messageRows().size(), 1u);
    const auto row = messageRows()[0];
    EXPECT_EQ(row->classname(), "BKUpdateServiceInfoService");

    // The row's class name leads back to a service through the registry.
    const auto replay = BKServiceRegistry::shared().serviceForClassName(row->classname());
    ASSERT_NE(replay, nullptr);
    replay->replayStoredReply(row->message(), row->statuscode());
    EXPECT_EQ(replay->parsedMessage(), fresh->parsedMessage());
    EXPECT_EQ(replay->parsedMessage(), "Service hours changed");
    EXPECT_EQ(replay->statusCode(), 200);
    EXPECT_EQ(messageRows().size(), 1u);
    // The replay leaves no unsaved changes, and the only transfer is the fresh send above.
    EXPECT_FALSE(context().hasChanges());
    EXPECT_EQ(network->transferCount(), 1u) << "a replay posts nothing";

    // An unknown name, a name carrying "+destName=" and an empty command word resolve to nothing.
    EXPECT_EQ(BKServiceRegistry::shared().serviceForClassName("BKNoSuchService"), nullptr);
    EXPECT_EQ(BKServiceRegistry::shared().serviceForClassName("BKUpdateServiceInfoService+destName=x"),
              nullptr);
    EXPECT_EQ(BKServiceRegistry::shared().serviceForCommandWord(""), nullptr);

    const auto words = BKServiceRegistry::shared().commandWords();
    const auto names = BKServiceRegistry::shared().classNames();
    EXPECT_NE(std::find(words.begin(), words.end(), "sif"), words.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "BKUpdateServiceInfoService"), names.end());
    // Command words and class names are separate lists, and "sif" is only a command word.
    EXPECT_EQ(std::find(names.begin(), names.end(), "sif"), names.end());
}

TEST_F(MessageArchiveTest, AReplayWithAnyPresetStatusWritesNothing) {
    // Replaying with status 200, 500 or 0 still parses, and none of them adds a row or changes the
    // context.
    for (const std::int64_t status : {200, 500, 0}) {
        const auto replay = ProbeService::create("BKAccountBalanceService", "bal");
        replay->replayStoredReply(bytes("bal0x.y"), status);
        EXPECT_FALSE(replay->parsedMessage().empty()) << status;
    }
    EXPECT_TRUE(messageRows().empty());
    EXPECT_FALSE(context().hasChanges());
}

} // namespace
} // namespace message_archive_test
