// How long a note asks before a like order: a day of the device's own time since the order left, the wall
// clock where that cannot tell, across restarts of the device and for notes whose times are damaged.
#include "tests/ui/orders/OrderNotesFixture.h"

#include "core/orders/BKOrderNote.h"
#include "platform/runloop/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace order_note_age_test {
namespace {

class OrderNoteAgeTest : public OrderNotesFixture {};

// A note's age is the device's own time since the order left, whatever the wall clock said then or
// says now: a like order asks for a day of it, and a launch deletes a seen note only past that day.
TEST_F(OrderNoteAgeTest, ALikeOrderAsksForADayOfTheDevicesTimeWhateverTheWallClockDid) {
    const platform::Date right = env.clock().wallNow();
    const platform::Date year2000 = platform::dateFromGregorianComponents({2000, 1, 1, 0, 0, 0});
    struct Case {
        const char* name;
        // The wall clock when the order leaves, and later.
        platform::Date atSend;
        platform::Date after;
    };
    const std::vector<Case> cases = {
        {"two days behind at the send, then set right", right.addingSeconds(-2 * kADay), right},
        {"reset to 2000-01-01, then set right", year2000, right},
        {"ahead at the send, then set right", right.addingSeconds(3 * kADay), right},
        {"right at the send, then set back", right, right.addingSeconds(-kADay)},
        {"right at the send, then set forward", right, right.addingSeconds(30 * kADay)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(forgetNotes());
        env.clock().setWallDate(c.atSend);
        ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
        env.clock().setWallDate(c.after);
        driver.advance(60);
        EXPECT_TRUE(likeOrderAsks(kRent)) << "a minute later";
        relaunchAndTell();
        EXPECT_EQ(noteStates(), std::vector<BKOrderState>{BKOrderState::UnknownSeen}) << "a launch keeps it";
        driver.advance(kADay - 120);
        EXPECT_TRUE(likeOrderAsks(kRent)) << "within the day";
        driver.advance(120);
        EXPECT_FALSE(likeOrderAsks(kRent)) << "a day of the device's time later";
        relaunchAndTell();
        EXPECT_TRUE(notes().empty()) << "a launch past the day deletes the seen note";
    }
}

// Across a restart of the device the time between is unknown: the note stays young until the device has
// run a day since it started again.
TEST_F(OrderNoteAgeTest, AfterTheDeviceStartedAgainANoteIsYoungForADayOfItsRunning) {
    ASSERT_NO_FATAL_FAILURE(sendAnOrderWhoseOutcomeIsLost(kRent));
    driver.advance(kADay * 3);
    env.clock().restartDevice();
    env.clock().setWallDate(platform::dateFromGregorianComponents({2000, 1, 1, 0, 0, 0}));
    relaunchAndTell();
    EXPECT_TRUE(likeOrderAsks(kRent));
    driver.advance(kADay);
    EXPECT_FALSE(likeOrderAsks(kRent));
}

// Notes whose device time cannot be read, on a device up for 25 hours: an older client's (it kept none),
// damaged ones, and ones whose device could not name its start. Each, a minute or 23 hours old by the wall
// clock, asks before a like order at the next launch. An older client's note and a damaged one count from
// that launch, a day of the device's time; one of an unnamed start by the wall clock, as older clients
// aged notes.
TEST_F(OrderNoteAgeTest, ANoteWhoseDeviceTimeCannotBeReadAsksUntilADayHasPassed) {
    driver.advance(25 * 60 * 60);
    const auto sinceStart = [&](double secondsAgo) {
        const auto now = env.clock().deviceNow();
        return std::to_string(std::chrono::duration<double>(now.sinceStart).count() - secondsAgo);
    };
    struct Case {
        const char* name;
        // The device's time the row holds, as SQL values, given how long ago it left.
        std::function<std::string(double)> deviceTime;
        // Whether a day of the wall clock alone ages it.
        bool byTheWall;
    };
    const std::vector<Case> cases = {
        {"an older client's row", [](double) { return std::string("'', 0"); }, false},
        {"a negative time", [](double) { return std::string("'x', -5"); }, false},
        {"an infinite time", [](double) { return std::string("'x', 9e999"); }, false},
        {"a time beyond any clock, of this start",
         [&](double) { return "'" + env.clock().deviceNow().start + "', 1e300"; }, true},
        {"an unnamed start", [&](double ago) { return "'', " + sinceStart(ago); }, true},
    };
    for (const auto& c : cases) {
        for (const double age : {60.0, 23 * 60 * 60.0}) {
            for (const bool wallOnly : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + (age > 60 ? ", 23 hours old" : ", a minute old") +
                             (wallOnly ? ", then a day of the wall clock" : ", then a day of the device's"));
                ASSERT_NO_FATAL_FAILURE(forgetNotes());
                const platform::Date wallAtStart = env.clock().wallNow();
                executeOnStore("INSERT INTO \"OrderNote\" (kind, source, destination, amount, sentat, state, "
                               "cause, customer, devicestart, sincestart) VALUES ('ProbeOrder', 'j1', "
                               "'0100987654002', '5000000', " +
                               std::to_string(wallAtStart.secondsSince1970 - age) + ", 1, 4, '" + kMobile +
                               "', " + c.deviceTime(age) + ")");
                relaunchAndTell();
                EXPECT_TRUE(likeOrderAsks(kRent)) << "at the launch";
                if (wallOnly) {
                    env.clock().setWallDate(wallAtStart.addingSeconds(kADay));
                    EXPECT_EQ(likeOrderAsks(kRent), !c.byTheWall) << "a day later by the wall clock";
                    env.clock().setWallDate(wallAtStart);
                } else {
                    driver.advance(kADay);
                    EXPECT_FALSE(likeOrderAsks(kRent)) << "a day of the device's time later";
                }
            }
        }
    }
}

// The young-or-old rule on its own, as notes read back from a file hold it.
TEST_F(OrderNoteAgeTest, ANotesAgeCountsTheDevicesOwnTimeAndTheWallClockWhereThatCannotTell) {
    const auto hours = [](double h) { return platform::seconds(h * 3600); };
    // Now: 25 hours after the device started, and a wall clock that says so.
    const platform::DeviceMoment now{"boot-b", hours(25)};
    const platform::Date wallNow{1'723'369'260};
    const auto wallAgo = [&](double h) { return wallNow.addingSeconds(-h * 3600); };
    struct Case {
        const char* name;
        std::optional<platform::DeviceMoment> sentOn;
        platform::Date sentAt;
        platform::DeviceMoment now;
        bool young;
    };
    const std::vector<Case> cases = {
        {"an hour later", platform::DeviceMoment{"boot-b", hours(24)}, wallAgo(1), now, true},
        {"a day later", platform::DeviceMoment{"boot-b", hours(1)}, wallAgo(24), now, false},
        {"a day later, the wall clock set back", platform::DeviceMoment{"boot-b", hours(1)}, wallAgo(-48),
         now, false},
        {"before the start, an hour up",
         platform::DeviceMoment{"boot-a", hours(500)},
         wallAgo(90),
         {"boot-b", hours(1)},
         true},
        {"before the start, a day up",
         platform::DeviceMoment{"boot-a", hours(1)},
         wallAgo(1),
         {"boot-b", hours(24)},
         false},
        // The device could not name its start when the order left, or cannot now: the wall clock tells.
        {"unknown start then, a minute by the wall", platform::DeviceMoment{"", hours(1)}, wallAgo(1.0 / 60),
         now, true},
        {"unknown start then, 23 hours by the wall", platform::DeviceMoment{"", hours(24.9)}, wallAgo(23),
         now, true},
        {"unknown start then, a day by the wall", platform::DeviceMoment{"", hours(24.9)}, wallAgo(24), now,
         false},
        {"unknown start now, 23 hours by the wall",
         platform::DeviceMoment{"boot-b", hours(2)},
         wallAgo(23),
         {"", hours(25)},
         true},
        {"unknown start now, a day by the wall",
         platform::DeviceMoment{"boot-b", hours(24.9)},
         wallAgo(24),
         {"", hours(25)},
         false},
        // A damaged or missing device time: the wall clock.
        {"later than now in the same start, a minute by the wall",
         platform::DeviceMoment{"boot-b", hours(90)}, wallAgo(0.02), now, true},
        {"later than now in the same start, a day by the wall", platform::DeviceMoment{"boot-b", hours(90)},
         wallAgo(24), now, false},
        {"no device time, 23 hours by the wall", std::nullopt, wallAgo(23), now, true},
        {"no device time, a day by the wall", std::nullopt, wallAgo(24), now, false},
        // Neither clock tells: the least time the device's clock allows.
        {"unknown start, wall behind, a day up since", platform::DeviceMoment{"", hours(1)}, wallAgo(-5), now,
         false},
        {"unknown start, wall behind, an hour up since", platform::DeviceMoment{"", hours(24)}, wallAgo(-5),
         now, true},
        {"unknown start, wall no number", platform::DeviceMoment{"", hours(24)}, platform::Date{std::nan("")},
         now, true},
        {"no device time, wall behind", std::nullopt, wallAgo(-5), now, true},
    };
    for (const auto& c : cases) {
        BKOrderNote note;
        note.sentOn = c.sentOn;
        note.sentAt = c.sentAt;
        EXPECT_EQ(BKIsOrderNoteYoung(note, c.now, wallNow), c.young) << c.name;
    }
}

} // namespace
} // namespace order_note_age_test
