#pragma once

// The fixture of the tests of the notes the device keeps of money orders: screens of the probe order
// over a registered English customer at 09:41, a scripted network, and the notes read from and written to
// the store as the client and an earlier version or a damaged file would.

#include "tests/ui/ScreenTestSupport.h"

#include "testing/ShippedStrings.h"
#include "tests/ui/ProbeOrder.h"
#include "tests/ui/orders/ConnectionLost.h"

#include "core/BKLocalization.h"
#include "core/model/OrderNote.h"
#include "core/model/VellumarModel.h"
#include "core/orders/BKOrderNotes.h"
#include "platform/foundation/Date.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "testing/OrderNotesTestPeer.h"
#include "ui/orders/BKOrderTelling.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

class OrderNotesFixture : public ScreenTest {
protected:
    // The order most tests send: rent from her first account to Reza's.
    static inline const BKOrderParties kRent{"j1", "0100987654002", "5000000"};
    static constexpr double kADay = 24 * 60 * 60;

    OrderNotesFixture() {
        // 09:41 in the test's time zone.
        env.clock().setWallDate(platform::dateFromGregorianComponents({2024, 8, 11, 9, 41, 0}));
    }

    std::shared_ptr<ProbePlainScreen> showScreen() {
        auto screen = platform::ViewController::make<ProbePlainScreen>("BKProbeViewController");
        driver.showScreen(screen);
        return screen;
    }
    static std::string orderRequest(const BKOrderParties& parties) {
        return request("ord " + parties.amount);
    }
    // Her words in the shipped table: a key missing from it fails.
    static std::string text(const char* key) { return testing_support::shippedWords(key); }
    std::vector<std::shared_ptr<OrderNote>> notes() {
        platform::Error error;
        std::vector<std::shared_ptr<OrderNote>> found;
        for (const auto& row : noteStore->managedObjectContext()->executeFetchRequest(
                 {OrderNote::kEntityName, {}, {}, 0}, &error))
            found.push_back(std::dynamic_pointer_cast<OrderNote>(row));
        return found;
    }
    std::vector<BKOrderState> noteStates() {
        std::vector<BKOrderState> states;
        for (const auto& note : notes())
            states.push_back(static_cast<BKOrderState>(note->integer(OrderNoteColumn::State)));
        return states;
    }
    void forgetNotes() {
        ASSERT_TRUE(BKOrderNotesTestPeer::deleteEveryNote(*noteStore->managedObjectContext()));
    }
    // Runs SQL on a connection of its own to the store file, as a damaged file or another process would.
    void executeOnStore(const std::string& sql) {
        sqlite3* db = nullptr;
        const auto path = env.dataFolder() / "Documents" / kVellumarStoreFileName;
        ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    // A note of an order of `parties` written as the client writes it before the order leaves, by
    // `kind`, sent `secondsAgo` by the wall clock.
    std::int64_t noteOrder(const BKOrderParties& parties, double secondsAgo = 0,
                           const std::string& kind = "ProbeOrder", bool fromCard = false) {
        const platform::Date now = env.clock().wallNow();
        env.clock().setWallDate(now.addingSeconds(-secondsAgo));
        const auto note = BKOrderNotesTestPeer::noteOrderLeaving(kind, parties, fromCard);
        env.clock().setWallDate(now);
        EXPECT_TRUE(note);
        return note.value_or(0);
    }
    // The next run's launch: what it finds in the store, and the alerts with which the main menu tells the
    // registered customer of what she has not seen (BKTellOrderOutcomes), which she reads and closes.
    std::vector<std::string> relaunchAndTell() {
        BKOrderNotes::resetShared();
        BKOrderNotes::shared().lookAtLaunch();
        BKTellOrderOutcomes();
        std::vector<std::string> told;
        while (driver.visibleAlert())
            told.push_back(driver.answerAlert());
        return told;
    }
    // An order of `parties` sent from a screen of its own, whose connection breaks once it has left; she
    // sees the alert saying so.
    void sendAnOrderWhoseOutcomeIsLost(const BKOrderParties& parties) {
        network->expect(orderRequest(parties),
                        testing_support::ScriptedReply::failureAfterSending(connectionLost()));
        auto screen = showScreen();
        auto order = testing_support::ProbeOrder::create(parties);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        ASSERT_EQ(order->orderState(), BKOrderState::Unknown);
        driver.answerAlert();
    }
    // Sends `parties` from a fresh screen: whether it asks first (then her No) or goes (booked).
    bool likeOrderAsks(const BKOrderParties& parties) {
        auto screen = showScreen();
        auto order = testing_support::ProbeOrder::create(parties);
        const std::size_t sent = network->requestBodies().size();
        network->expect(orderRequest(parties), testing_support::ScriptedReply::ok("ord0|ok|"));
        const BKSendResult result = screen->sendCommand(*order);
        driver.advance(1);
        if (result == BKSendResult::AwaitingAnswer) {
            EXPECT_NE(driver.answerAlert(0).find(", sent at "), std::string::npos);
            EXPECT_EQ(network->requestBodies().size(), sent);
            EXPECT_TRUE(network->withdraw(orderRequest(parties)));
            return true;
        }
        EXPECT_EQ(result, BKSendResult::Sent);
        EXPECT_EQ(order->orderState(), BKOrderState::Booked);
        driver.advance(1);
        return false;
    }
};
