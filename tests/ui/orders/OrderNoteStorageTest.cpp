// How a note is kept: saved before its order leaves and until she has seen its end, every column written
// as the run knows it, owned by its customer, and counted in memory while a full disk cannot take it.
#include "tests/ui/orders/OrderNotesFixture.h"

#include "core/orders/BKOrderNoteRow.h"
#include "testing/FullDisk.h"
#include "testing/HeldStoreFile.h"
#include "testing/RefusedStoreWrites.h"
#include "ui/orders/BKOrderTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace order_note_storage_test {
namespace {

using testing_support::ProbeOrder;
using testing_support::ScriptedReply;

class OrderNoteStorageTest : public OrderNotesFixture {};

// The note is written before the order leaves, so it is there while the order is in flight; its end
// stays on disk until she has seen it.
TEST_F(OrderNoteStorageTest, TheNoteIsSavedBeforeTheOrderLeavesAndKeptUntilHerAlertWasSeen) {
    network->expect(orderRequest(kRent), ScriptedReply::silence());
    auto screen = showScreen();
    auto order = ProbeOrder::create(kRent);
    ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
    const auto written = notes();
    ASSERT_EQ(written.size(), 1u);
    const auto note = BKOrderNote::of(*written[0]);
    EXPECT_EQ(note.kind, "ProbeOrder");
    EXPECT_EQ(note.parties, kRent);
    EXPECT_EQ(note.sentAt, env.clock().wallNow());
    EXPECT_EQ(note.sentOn, env.clock().deviceNow());
    EXPECT_EQ(note.state, BKOrderState::InFlight);
    driver.advance(150);
    EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::Unknown}) << "not seen yet";
    EXPECT_EQ(BKOrderNote::of(*notes()[0]).cause, BKOrderCause::NoAnswer);
    driver.advance(1);
    EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::UnknownSeen});
    EXPECT_EQ(driver.answerAlert(), BKOrderOutcomeUnknownText(BKOrderCause::NoAnswer, false));
}

// A note written before notes carried their customer is the registered customer's: the launch gives it her
// number, so that her registering again keeps it and another customer's registration deletes it unseen by
// him.
TEST_F(OrderNoteStorageTest, ANoteWithoutItsCustomerIsTheRegisteredCustomers) {
    for (const bool sameCustomer : {true, false}) {
        SCOPED_TRACE(sameCustomer ? "she registers again" : "another customer registers");
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        executeOnStore("INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state) VALUES "
                       "('ProbeOrder', 'j1', '0100987654002', '5000000', 1723369260, 0)");
        BKOrderNotes::resetShared();
        BKOrderNotes::shared().lookAtLaunch();
        const std::string registering = sameCustomer ? kMobile : "989120000077";
        BKUtility::sharedUtility().setMobileNumber(registering);
        BKOrderNotes::shared().keepOnlyNotesOf(registering);
        EXPECT_EQ(BKOrderNotes::shared().takeOutcomesToTell().size(), sameCustomer ? 1u : 0u);
        EXPECT_EQ(notes().size(), sameCustomer ? 1u : 0u);
        BKUtility::sharedUtility().setMobileNumber(kMobile);
    }
}

// Every write of a note stores each column as the run knows the note, whichever wrote it last: the insert
// before the order leaves, the updates of some columns (an outcome, the launch's marks, her having seen it)
// and the whole row her new number writes. A file read afresh holds, column by column, what the run
// counts, and reads back as the same note.
TEST_F(OrderNoteStorageTest, EveryWriteOfANoteStoresEachColumnAsTheRunKnowsIt) {
    std::vector<std::int64_t> ids;
    const auto fileHoldsWhatTheRunKnows = [&](const char* step) {
        SCOPED_TRACE(step);
        const auto fresh = platform::ManagedObjectContext::create(noteStore->persistentStoreCoordinator());
        platform::Error error;
        const auto rows = fresh->executeFetchRequest({OrderNote::kEntityName, {}, {}, 0}, &error);
        ASSERT_EQ(rows.size(), ids.size()) << error.description;
        for (const auto& object : rows) {
            const auto row = std::dynamic_pointer_cast<OrderNote>(object);
            ASSERT_TRUE(row);
            const auto known = BKOrderNotes::shared().note(row->rowID().value_or(0));
            ASSERT_TRUE(known);
            for (std::size_t column = 0; column < kOrderNoteColumnCount; ++column) {
                const auto which = static_cast<OrderNoteColumn>(column);
                EXPECT_TRUE(row->value(which) == BKOrderNoteStoredValue(*known, which))
                    << OrderNote::nameOf(which);
            }
            EXPECT_TRUE(BKOrderNote::of(*row) == *known);
        }
    };
    ids.push_back(noteOrder(kRent));
    ids.push_back(noteOrder({"6037991234567890", "1234567/8901", "", BKOrderNaming::Bill}, 0,
                            "BKBillPaymentService", true));
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("inserted"));

    BKOrderNotesTestPeer::settle(ids[0], BKOrderState::NotBooked, BKOrderCause::BankRefused, "7001",
                                 "Not enough balance.");
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("settled"));

    // The second is left in flight by this run, without the device's time an older client did not keep.
    executeOnStore("UPDATE \"OrderNote\" SET devicestart = NULL, sincestart = NULL WHERE state = 0");
    driver.advance(5);
    BKOrderNotes::resetShared();
    BKOrderNotes::shared().lookAtLaunch();
    ASSERT_TRUE(BKOrderNotes::shared().note(ids[1]));
    ASSERT_EQ(BKOrderNotes::shared().note(ids[1])->state, BKOrderState::Unknown);
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("marked at the launch"));

    BKOrderNotesTestPeer::markSeen({ids[1]});
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("seen"));

    BKOrderNotes::shared().moveNotesOfCustomer(kMobile, "989120000077");
    platform::Error error;
    ASSERT_TRUE(noteStore->managedObjectContext()->save(&error)) << error.description;
    ASSERT_EQ(BKOrderNotes::shared().note(ids[1])->customer, "989120000077");
    ASSERT_NO_FATAL_FAILURE(fileHoldsWhatTheRunKnows("moved to her new number"));
}

// The disk fills once the note is saved, before the answer: what becomes of the note cannot be written.
// It counts for the run all the same, it is never dropped however often she tries again meanwhile, and
// it is written once there is room.
struct OrderNotesFullDisk {
    testing_support::FullDisk disk; // made before the store is opened
};
class OrderNotesOnAFullDiskTest : public OrderNotesFullDisk, public OrderNotesFixture {};

TEST_F(OrderNotesOnAFullDiskTest, ANoteTheDiskCannotUpdateCountsInMemoryAndLandsWhenThereIsRoom) {
    const auto answerAt = platform::seconds(10);
    struct Case {
        const char* name;
        ScriptedReply reply;
        BKOrderState outcome;
        std::vector<BKOrderState> statesWithRoom;
    };
    const std::vector<Case> cases = {
        {"booked",
         ScriptedReply::silence().respondAt(answerAt, 200).dataAt(answerAt, "ord0|ok|").finishAt(answerAt),
         BKOrderState::Booked,
         {}},
        {"booked, then dropped", ScriptedReply::silence().failAt(answerAt, connectionLost()),
         BKOrderState::Unknown, std::vector<BKOrderState>{BKOrderState::UnknownSeen}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        network->expect(orderRequest(kRent), c.reply);
        auto screen = showScreen();
        auto order = ProbeOrder::create(kRent);
        ASSERT_EQ(screen->sendCommand(*order), BKSendResult::Sent);
        driver.advance(1);
        disk.fill();
        driver.advance(10);
        EXPECT_EQ(order->orderState(), c.outcome);
        while (driver.visibleAlert())
            driver.answerAlert();
        EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::InFlight}) << "the disk took nothing";

        // Like orders, tried far more often than the writer tries a row it may drop: none leaves.
        for (int attempt = 0; attempt < 20; ++attempt) {
            auto again = ProbeOrder::create(kRent);
            const BKSendResult result = showScreen()->sendCommand(*again);
            EXPECT_TRUE(result == BKSendResult::NotRecorded || result == BKSendResult::AwaitingAnswer);
            driver.advance(1);
            while (driver.visibleAlert())
                driver.answerAlert(0);
        }

        disk.makeRoom();
        EXPECT_EQ(noteStates(), c.statesWithRoom);
        relaunchAndTell();
        EXPECT_EQ(noteStates(), c.statesWithRoom) << "the next run finds what she has seen";
    }
}

// A device that cannot write the note sends nothing and says why, by the cause it knows: a full disk, the
// store held by another program past the wait (nothing was sent, try again in a moment), or any other
// failure. Once the cause has gone, the same order leaves once, with its note.
TEST_F(OrderNotesOnAFullDiskTest, AnOrderWhoseNoteCannotBeSavedIsNotSentAndSaysWhy) {
    const auto storePath = (env.dataFolder() / "Documents" / kVellumarStoreFileName).string();
    std::optional<testing_support::StoreFileHold> lock;
    struct Cause {
        const char* name;
        std::function<void(bool)> fail;
        const char* messageKey;
    };
    const std::vector<Cause> causes = {
        {"a full disk", [&](bool failing) { failing ? disk.fill() : disk.makeRoom(); },
         "APPLICATION_UI_ORDERNOTRECORDED"},
        {"another program's write lock",
         [&](bool failing) {
             if (failing)
                 lock.emplace(storePath, testing_support::StoreFileHold::Reach::Writes);
             else
                 lock.reset();
         },
         "APPLICATION_UI_ORDERNOTRECORDED_BUSY"},
        {"a row the store refuses",
         [&](bool failing) {
             if (failing)
                 testing_support::refuseStoreWrites(storePath, OrderNote::kEntityName);
             else
                 testing_support::allowStoreWrites(storePath, OrderNote::kEntityName);
         },
         "APPLICATION_UI_ORDERNOTRECORDED_OTHER"},
    };
    for (const auto& cause : causes) {
        SCOPED_TRACE(cause.name);
        const std::size_t sentBefore = network->requestBodies().size();
        auto screen = showScreen();
        cause.fail(true);
        auto order = ProbeOrder::create(kRent);
        EXPECT_EQ(screen->sendCommand(*order), BKSendResult::NotRecorded);
        driver.advance(1);
        ASSERT_EQ(env.alerts().alerts().size(), 1u);
        EXPECT_EQ(env.alerts().alerts()[0].message, text(cause.messageKey));
        env.alerts().clear();
        EXPECT_EQ(network->requestBodies().size(), sentBefore) << "nothing was sent";
        EXPECT_EQ(order->orderState(), BKOrderState::NotBooked);
        EXPECT_FALSE(screen->orderGate().hasSentOrder());
        EXPECT_TRUE(notes().empty());

        cause.fail(false);
        network->expect(orderRequest(kRent), ScriptedReply::ok("ord0|ok|"));
        auto again = ProbeOrder::create(kRent);
        EXPECT_EQ(screen->sendCommand(*again), BKSendResult::Sent);
        EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::InFlight}) << "its note went first";
        driver.advance(1);
        EXPECT_EQ(again->orderState(), BKOrderState::Booked);
        EXPECT_EQ(network->requestBodies().size(), sentBefore + 1) << "sent once";
        EXPECT_TRUE(notes().empty());
    }
}

} // namespace
} // namespace order_note_storage_test
