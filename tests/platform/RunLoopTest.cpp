/*
 * Exercises the run loop's timers, posted work and dispatch queues, mostly against the virtual
 * clock the test environment installs. advance() moves that clock forward and fires each timer
 * that falls due, with the clock reading that timer's due time, while runUntilIdle() drains ready
 * work without moving time. The fixture's elapsed() turns the clock into seconds, so each recorded
 * event carries the time its callback ran. The two real-clock tests swap the main loop's clock
 * with resetMain and put a virtual clock back at the end, so later tests keep the deterministic
 * loop.
 */
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/DispatchQueue.h"
#include "platform/runloop/Timer.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace run_loop_test {
namespace {

using platform::Duration;
using platform::RunLoop;
using platform::seconds;
using platform::Timer;

class RunLoopTest : public ::testing::Test {
protected:
    // Seconds since the clock's epoch as a double; a fresh environment reads 0 here before any
    // advance, and std::to_string prints six decimals, hence "1.000000" in the expectations.
    double elapsed() { return std::chrono::duration<double>(env.clock().now().time_since_epoch()).count(); }

    testing_support::TestEnvironment env;
    std::vector<std::string> events;
};

TEST_F(RunLoopTest, AdvanceFiresInDueOrderWithTheClockAtEachDueTime) {
    Timer::scheduled(seconds(3), Timer::Repeats::No,
                     [&] { events.push_back("c@" + std::to_string(elapsed())); });
    Timer::scheduled(seconds(1), Timer::Repeats::No, [&] {
        events.push_back("a@" + std::to_string(elapsed()));
        // Scheduled during the advance and due within it: fires in its place.
        Timer::scheduled(seconds(0.5), Timer::Repeats::No,
                         [&] { events.push_back("b@" + std::to_string(elapsed())); });
    });
    Timer::scheduled(seconds(1), Timer::Repeats::No,
                     [&] { events.push_back("a2@" + std::to_string(elapsed())); });

    // Trace: at 1 s "a" fires before "a2" in scheduling order and schedules "b" for 1.5 s, still
    // inside the 2.5 s window, so it fires too; "c" at 3 s stays pending, 3 - 2.5 = 0.5 s away.
    env.runLoop().advance(seconds(2.5));

    EXPECT_EQ(events, (std::vector<std::string>{"a@1.000000", "a2@1.000000", "b@1.500000"}));
    EXPECT_DOUBLE_EQ(elapsed(), 2.5);
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 1u);
    EXPECT_EQ(env.runLoop().delayToNextTimer(), seconds(0.5));
}

TEST_F(RunLoopTest, RunUntilIdleRunsReadyWorkButNeverMovesTime) {
    Timer::scheduled(seconds(1), Timer::Repeats::No, [&] { events.push_back("timer"); });
    env.runLoop().post([&] {
        events.push_back("first");
        env.runLoop().post([&] { events.push_back("posted by first"); });
    });
    platform::DispatchQueue::global().async([&] { events.push_back("global"); });

    // Work posted while draining goes behind the global queue's item that was already waiting, and
    // the 1 s timer stays pending because time never moves.
    env.runLoop().runUntilIdle();

    EXPECT_EQ(events, (std::vector<std::string>{"first", "global", "posted by first"}));
    EXPECT_DOUBLE_EQ(elapsed(), 0.0);
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 1u);
}

TEST_F(RunLoopTest, RepeatingTimerFiresOnItsScheduleUntilInvalidated) {
    int ticks = 0;
    auto timer = Timer::scheduled(seconds(1), Timer::Repeats::Yes, [&](Timer& t) {
        if (++ticks == 3)
            t.invalidate();
    });
    // The timer fires at 1, 2 and 3 s; invalidating it inside the third callback removes it, so
    // the rest of the 10 s passes with no further ticks.
    env.runLoop().advance(seconds(10));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(env.runLoop().pendingTimerCount(), 0u);
}

TEST_F(RunLoopTest, InvalidatedTimerReleasesWhatItCaptured) {
    auto target = std::make_shared<int>(7);
    std::weak_ptr<int> watch = target;
    auto timer = platform::performAfterDelay(seconds(1), [target] { (void)target; });
    target.reset();
    EXPECT_FALSE(watch.expired()) << "a scheduled perform keeps its target alive";
    // Invalidating drops the callback and with it the last reference to target, before the due
    // time is ever reached.
    timer->invalidate();
    EXPECT_TRUE(watch.expired());
    env.runLoop().advance(seconds(2));
}

TEST_F(RunLoopTest, RunawayRepeatingTimerBecomesATestFailure) {
    // With the cap at 50, a zero-interval repeating timer that would fire forever inside one
    // advance stops after 50 items and reports a nonfatal failure carrying this message; it is
    // invalidated once the failure has been caught.
    env.runLoop().setStepCap(50);
    auto runaway = Timer::scheduled(Duration::zero(), Timer::Repeats::Yes, [] {});
    EXPECT_NONFATAL_FAILURE(env.runLoop().advance(seconds(1)), "advance ran 50 items");
    runaway->invalidate();
}

TEST_F(RunLoopTest, SerialQueueKeepsOrderOnTheDeterministicLoop) {
    auto& queue = platform::DispatchQueue::serial("test.serial");
    // i is captured by value so each item keeps its own number; the queue runs nothing until the
    // loop is drained.
    for (int i = 0; i < 3; ++i)
        queue.async([&, i] { events.push_back(std::to_string(i)); });
    EXPECT_TRUE(events.empty()) << "queued work waits for the loop";
    env.runLoop().runUntilIdle();
    EXPECT_EQ(events, (std::vector<std::string>{"0", "1", "2"}));
}

TEST(RealRunLoopTest, WorkFromAnotherThreadReachesTheMainLoop) {
    // On the real clock run() waits in real time; the work hops from the global queue to the main
    // queue, whose item sets ran and stops the loop.
    platform::RunLoop::resetMain(std::make_shared<platform::RealClock>());
    bool ran = false;
    platform::DispatchQueue::global().async([&] {
        platform::DispatchQueue::mainQueue().async([&] {
            ran = true;
            RunLoop::main().stop();
        });
    });
    // A bounded deadline: the test fails rather than hangs if nothing arrives.
    auto deadline = Timer::scheduled(seconds(10), Timer::Repeats::No, [] { RunLoop::main().stop(); });
    RunLoop::main().run();
    deadline->invalidate();
    // Queues are shut down before ran is checked and before the virtual clock returns.
    platform::shutDownDispatchQueues();
    EXPECT_TRUE(ran);
    platform::RunLoop::resetMain(std::make_shared<platform::VirtualClock>());
}

// The real clock counts the time the machine was suspended (the steady clock does not), so it never
// runs behind the steady clock; the real loop fires its timers on it.
TEST(RealRunLoopTest, TheRealClockCountsFromBootAndDrivesTheLoopsTimers) {
    const auto steady = std::chrono::steady_clock::now().time_since_epoch();
    EXPECT_GE(platform::RealClock().now().time_since_epoch(), steady);

    platform::RunLoop::resetMain(std::make_shared<platform::RealClock>());
    bool fired = false;
    auto due = Timer::scheduled(seconds(0.01), Timer::Repeats::No, [&] {
        fired = true;
        RunLoop::main().stop();
    });
    auto deadline = Timer::scheduled(seconds(10), Timer::Repeats::No, [] { RunLoop::main().stop(); });
    RunLoop::main().run();
    deadline->invalidate();
    EXPECT_TRUE(fired);
    platform::RunLoop::resetMain(std::make_shared<platform::VirtualClock>());
}

} // namespace
} // namespace run_loop_test
