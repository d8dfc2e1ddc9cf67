#include "platform/shell/TourTime.h"

#include "platform/net/TransfersInFlight.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/Timer.h"
#include "platform/view/Application.h"
#include "platform/view/View.h"
#include "platform/view/Window.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tour_time_test {
namespace {

using namespace platform;

class TourTimeTest : public ::testing::Test {
protected:
    TourTimeTest() {
        window = Window::create(Application::screenBounds());
        window->makeKeyAndVisible();
    }
    ~TourTimeTest() override {
        window.reset();
        Application::resetShared();
    }

    // Seconds of the application's time since the test began.
    double elapsed() const { return std::chrono::duration<double>(RunLoop::main().now() - start).count(); }

    std::shared_ptr<Timer> note(double after, std::string what) {
        return Timer::scheduled(seconds(after), Timer::Repeats::No, [this, what] { fired.push_back(what); });
    }

    testing_support::TestEnvironment env;
    std::shared_ptr<Window> window;
    TimePoint start = RunLoop::main().now();
    std::vector<std::string> fired;
};

// Coming to rest waits out what a step started (a transition's end, a view's animation) and leaves
// a longer pause (a tile grid's delay before its push, say) to the steps that wait for what follows it.
TEST_F(TourTimeTest, RestWaitsForTransitionsAndAnimationsButNotForLongerPauses) {
    note(0.35, "push ended");
    note(1.5, "a longer pause");
    auto view = View::make(Rect(0, 0, 10, 10));
    window->addSubview(view);
    View::animateWithDuration(0.8, [&] { view->setAlpha(0.5); });

    EXPECT_TRUE(settleTour(seconds(20)));

    EXPECT_EQ(fired, std::vector<std::string>{"push ended"});
    EXPECT_GE(elapsed(), 0.8) << "the animation ran to its end";
    EXPECT_LT(elapsed(), 1.5);
}

// Something that never stops moving is a failure of the step, within its limit.
TEST_F(TourTimeTest, AnApplicationThatNeverComesToRestFailsWithinTheLimit) {
    int ticks = 0;
    auto ticker = Timer::scheduled(seconds(0.1), Timer::Repeats::Yes, [&] { ++ticks; });

    EXPECT_FALSE(settleTour(seconds(3)));

    EXPECT_NEAR(elapsed(), 3.0, 0.1);
    EXPECT_GE(ticks, 29);
    ticker->invalidate();
}

// A wait is the application's time, with every timer on the way fired in order at its own moment.
TEST_F(TourTimeTest, AWaitMovesTheClockThroughItsTimers) {
    note(2.0, "second");
    note(0.5, "first");
    note(7.0, "after the wait");

    runTourFor(seconds(5));

    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    EXPECT_DOUBLE_EQ(elapsed(), 5.0);
}

// While a transfer is in flight the clock does not jump ahead: a client's time-out must not pass
// while the bank is merely working.
TEST_F(TourTimeTest, TheClockWaitsForAPeerInsteadOfJumpingToTheNextTimer) {
    note(150, "time-out");
    auto transfer = std::make_unique<TransferInFlight>();
    std::atomic<bool> answered = false;
    std::thread peer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        RunLoop::main().post([&] { answered = true; });
        transfer->end();
    });

    EXPECT_TRUE(runTourUntil(seconds(600), [&] { return answered.load(); }));
    peer.join();

    EXPECT_TRUE(fired.empty()) << "the time-out fired while the bank worked";
    EXPECT_LT(elapsed(), 150);
}

} // namespace
} // namespace tour_time_test
