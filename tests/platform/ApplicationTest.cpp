/*
 * Checks that Application posts its background and foreground notifications just after the
 * delegate hears each change. The delegate and two observers all append to one log, so the log's
 * order shows how callbacks and notifications interleave.
 */
#include "platform/view/Application.h"
#include "platform/foundation/NotificationCenter.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace application_test {
namespace {

using namespace platform;
struct LoggingDelegate final : ApplicationDelegate {
    // Held by reference, so the delegate must not outlive the test's log vector.
    std::vector<std::string>& log;
    explicit LoggingDelegate(std::vector<std::string>& into) : log(into) {}
    void applicationWillResignActive() override { log.push_back("resign"); }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }
    void applicationDidBecomeActive() override { log.push_back("active"); }
};

TEST(ApplicationTest, BackgroundAndForegroundArePostedRightAfterTheDelegateHears) {
    testing_support::TestEnvironment env;
    std::vector<std::string> log;
    auto& app = Application::shared();
    const auto onBackground = NotificationCenter::defaultCenter().addObserver(
        ApplicationDidEnterBackgroundNotification, &app,
        [&](const Notification&) { log.push_back("posted background"); });
    const auto onForeground = NotificationCenter::defaultCenter().addObserver(
        ApplicationWillEnterForegroundNotification, &app,
        [&](const Notification&) { log.push_back("posted foreground"); });

    // Launching adds "active" to the log, so the enterForeground call that follows, already
    // active, adds nothing.
    app.launch(std::make_shared<LoggingDelegate>(log));
    // Steps that change nothing post nothing.
    app.enterForeground();
    // Adds "resign", "background" and then the posted notification. The second call, already in
    // the background, adds nothing.
    app.enterBackground();
    app.enterBackground();
    // Adds "foreground", its notification, then "active", in that order.
    app.enterForeground();
    EXPECT_EQ(log, (std::vector<std::string>{"active", "resign", "background", "posted background",
                                             "foreground", "posted foreground", "active"}));
}

} // namespace
} // namespace application_test
