// Replies the store cannot write while the disk is full: the customer is told once a run, nothing is
// dropped before she is, and what waited is written once there is room. What became of a money order
// that the store will not take is told apart, once a run too.
#include "core/BKMessageArchive.h"
#include "core/BKServiceRegistry.h"
#include "core/model/Message.h"
#include "core/model/OrderNote.h"
#include "core/orders/BKOrder.h"
#include "platform/foundation/Log.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/store/BackgroundStoreWriter.h"
#include "testing/FullDisk.h"
#include "testing/ShippedStrings.h"
#include "tests/core/ServiceTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace store_write_failure_alert_test {
namespace {

using platform::BackgroundStoreWriter;
using testing_support::ScriptedReply;

const std::map<std::string, std::string> kStoreWriteFailureAlertTexts = {
    {"APPLICATION_UI_ATTENTION1", "Attention"},
    {"APPLICATION_UI_OK", "OK"},
    {"STORE_NO_ROOM_FOR_REPLIES", "No room for the bank's replies"},
    {"STORE_REPLIES_NOT_KEPT", "The bank's replies were not kept"},
    {"STORE_ORDER_NOT_RECORDED", "The order's outcome was not kept"},
};

class StoreWriteFailureAlertTest : public ServiceTest {
protected:
    StoreWriteFailureAlertTest() {
        platform::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~StoreWriteFailureAlertTest() override { platform::setLogSink({}); }

    void SetUp() override {
        ServiceTest::SetUp();
        writeResources(kStoreWriteFailureAlertTexts);
    }

    void TearDown() override {
        ServiceTest::TearDown();
        BackgroundStoreWriter::setOnOwnThreadForTesting(std::nullopt);
    }

    const std::vector<platform::AlertRequest>& alerts() { return env.alerts().alerts(); }

    // Made before the application opens its store, so that the store's files are on it.
    testing_support::FullDisk disk;
    std::vector<std::string> logLines;
};

class StoreWriteFailureAlertThreadTest : public StoreWriteFailureAlertTest,
                                         public ::testing::WithParamInterface<bool> {
protected:
    ~StoreWriteFailureAlertThreadTest() override { platform::shutDownDispatchQueues(); }
};

TEST_P(StoreWriteFailureAlertThreadTest, RepliesThatCannotBeWrittenAreToldOnceAndWrittenWhenThereIsRoom) {
    // The writer opens with the first reply, on its own thread or inline.
    BackgroundStoreWriter::setOnOwnThreadForTesting(GetParam());
    disk.fill();
    for (int reply = 0; reply < 3; ++reply) {
        const auto service = ProbeService::create("BKAccountBalanceService", "bal");
        sendAndAnswer(*service, ScriptedReply::ok("bal0x.y"));
        EXPECT_EQ(service->parsedMessage(), "x.y") << "the reply goes on to its screen";
    }
    EXPECT_TRUE(messageRows().empty());
    env.runLoop().runUntilIdle(); // what the writer's thread posted
    ASSERT_EQ(alerts().size(), 1u) << "one alert, not one a reply";
    EXPECT_EQ(alerts()[0].title, "Attention");
    EXPECT_EQ(alerts()[0].message, "No room for the bank's replies");
    EXPECT_EQ(alerts()[0].buttons, std::vector<std::string>{"OK"});

    disk.makeRoom();
    EXPECT_EQ(messageRows().size(), 3u);
    EXPECT_EQ(rowsInFile("Message"), 3);
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// The store refuses the settled notes of two orders: she is told once, apart from the replies, that
// what became of an order was not kept; the notes wait and land once the store takes them.
TEST_P(StoreWriteFailureAlertThreadTest, AnOrderOutcomeTheStoreRefusesIsToldOnce) {
    BackgroundStoreWriter::setOnOwnThreadForTesting(GetParam());
    const auto first = BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared());
    const auto second = BKOrder::create("BKTransferToMyAccountService", false, BKServiceRegistry::shared());
    ASSERT_TRUE(first->leave({"j1", "0100987654002", "1000"}));
    ASSERT_TRUE(second->leave({"j1", "0100987654002", "2000"}));
    refuseWrites(OrderNote::kEntityName, "UPDATE");
    const auto orderAlerts = [this] {
        std::vector<platform::AlertRequest> found;
        for (const auto& alert : alerts()) {
            if (alert.message == "The order's outcome was not kept")
                found.push_back(alert);
        }
        return found;
    };

    first->settle(BKOrderState::Booked, BKOrderCause::None);
    messageRows(); // waits for the writer
    EXPECT_TRUE(orderAlerts().empty()) << "the alert waits for the run loop";
    env.runLoop().runUntilIdle();
    ASSERT_EQ(orderAlerts().size(), 1u);
    EXPECT_EQ(orderAlerts()[0].title, "Attention");
    EXPECT_EQ(orderAlerts()[0].buttons, std::vector<std::string>{"OK"});

    second->settle(BKOrderState::NotBooked, BKOrderCause::NeverReached);
    for (int read = 0; read <= BackgroundStoreWriter::kMaxFailedAttempts; ++read)
        messageRows();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(orderAlerts().size(), 1u);

    allowWrites(OrderNote::kEntityName, "UPDATE");
    std::vector<BKOrderState> stored;
    for (const auto& row : context().executeFetchRequest({OrderNote::kEntityName, {}, {}, 0}, nullptr))
        stored.push_back(static_cast<BKOrderState>(
            std::dynamic_pointer_cast<OrderNote>(row)->integer(OrderNoteColumn::State)));
    EXPECT_EQ(stored, (std::vector<BKOrderState>{BKOrderState::Booked, BKOrderState::NotBooked}));
    EXPECT_EQ(orderAlerts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(InlineAndOnItsThread, StoreWriteFailureAlertThreadTest, ::testing::Bool());

// A new run tells again. The writer writes inline here: a relaunch inside one test process would
// otherwise race the earlier run's writer thread for the store, which a real new process never does.
TEST_F(StoreWriteFailureAlertTest, ANewRunTellsAgain) {
    disk.fill();
    sendAndAnswer(*ProbeService::create("BKAccountBalanceService", "bal"), ScriptedReply::ok("bal0x.y"));
    messageRows();
    env.runLoop().runUntilIdle();
    ASSERT_EQ(alerts().size(), 1u);
    disk.makeRoom();

    relaunch();
    writeResources(kStoreWriteFailureAlertTexts);
    utility().setMobileNumber("09121234567");
    utility().setCode("u42");
    disk.fill();
    const auto service = ProbeService::create("BKAccountBalanceService", "bal");
    sendAndAnswer(*service, ScriptedReply::ok("bal0x.y"));
    messageRows();
    env.runLoop().runUntilIdle();
    EXPECT_EQ(alerts().size(), 2u);
    disk.makeRoom();
}

TEST_F(StoreWriteFailureAlertTest, NoReplyIsDroppedBeforeTheAlertIsShown) {
    disk.fill();
    const BKCommandFacts facts("BKAccountBalanceService", "bal");
    int stored = 0;
    std::vector<std::size_t> alertsAtDrops;
    const auto archive = [&] {
        const std::string body = "bal0x.y";
        ASSERT_TRUE(BKMessageArchive::archiveReply(&context(), facts, "", bytes(body), 200,
                                                   env.clock().wallNow(), [&](bool written) {
                                                       if (written)
                                                           ++stored;
                                                       else
                                                           alertsAtDrops.push_back(alerts().size());
                                                   }));
    };
    // Past the bound on waiting rows, and each row tried more often than a row may fail.
    const int handedOver = static_cast<int>(BackgroundStoreWriter::kMaxKeptRows) + 20;
    for (int reply = 0; reply < handedOver; ++reply)
        archive();
    for (int read = 0; read < BackgroundStoreWriter::kMaxFailedAttempts; ++read)
        EXPECT_TRUE(messageRows().empty());
    EXPECT_TRUE(alertsAtDrops.empty()) << "nothing dropped before she is told";
    EXPECT_TRUE(alerts().empty()) << "the alert waits for the run loop, not for the middle of a read";

    env.runLoop().runUntilIdle();
    ASSERT_EQ(alerts().size(), 1u);
    // Told, the writer keeps to its bounds again: the next failed turn drops the oldest rows.
    archive();
    ASSERT_FALSE(alertsAtDrops.empty());
    for (const auto shown : alertsAtDrops)
        EXPECT_EQ(shown, 1u);
    EXPECT_EQ(logLines.size(), alertsAtDrops.size());

    disk.makeRoom();
    const auto rows = messageRows();
    EXPECT_EQ(static_cast<int>(rows.size()), handedOver + 1 - static_cast<int>(alertsAtDrops.size()));
    EXPECT_EQ(stored + static_cast<int>(alertsAtDrops.size()), handedOver + 1);
    EXPECT_EQ(alerts().size(), 1u);
}

TEST(StoreWriteFailureTextsTest, TheWordsForAFailedSaveAreInBothTables) {
    const std::filesystem::path resources = ROVANTA_RESOURCES_DIR;
    for (const std::string language : {"fa", "en"}) {
        const auto table = testing_support::shippedStringTable(resources, language);
        for (const char* key : {"STORE_NO_ROOM_FOR_REPLIES", "STORE_REPLIES_NOT_KEPT",
                                "ACCOUNT_LIST_NOT_SAVED", "STORE_ORDER_NOT_RECORDED"}) {
            const auto found = table.entries.find(key);
            ASSERT_NE(found, table.entries.end()) << language << " " << key;
            EXPECT_FALSE(found->second.empty()) << language << " " << key;
            EXPECT_EQ(testing_support::templateArgumentCount(found->second), 0u) << language << " " << key;
        }
    }
}

} // namespace
} // namespace store_write_failure_alert_test
