// The device window as the phone's screen for the application's life cycle: what the desktop does to
// the window (SDL's window events, made up here, as no display is needed) sends the application to the
// background and back, and a customer who leaves the window past the lock time comes back to the
// passcode screen.
#include "platform/shell/WindowLifecycle.h"

#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/view/Application.h"
#include "testing/Driver.h"
#include "testing/ScriptedReachability.h"
#include "testing/ScriptedTransport.h"
#include "testing/TestEnvironment.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"

#include <SDL_video.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace window_lifecycle_test {
namespace {

struct StepsDelegate final : platform::ApplicationDelegate {
    std::vector<std::string>& steps;
    explicit StepsDelegate(std::vector<std::string>& into) : steps(into) {}
    void applicationDidEnterBackground() override { steps.push_back("background"); }
    void applicationWillEnterForeground() override { steps.push_back("foreground"); }
};

TEST(WindowLifecycleTest, TheWindowOutOfViewIsTheApplicationInTheBackgroundAndBackInViewInTheForeground) {
    struct Case {
        const char* name;
        // The application leaves by itself first, as its way out of the run does.
        bool leftOnItsOwn;
        std::vector<std::uint8_t> events;
        std::vector<std::string> steps;
    };
    const std::vector<Case> cases = {
        {"minimised and restored",
         false,
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {"background", "foreground"}},
        {"taken off the screen and put back, each told three ways",
         false,
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN,
          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED},
         {"background", "foreground"}},
        {"hidden, then exposed",
         false,
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_EXPOSED},
         {"background", "foreground"}},
        {"left twice",
         false,
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
         {"background", "foreground", "background", "foreground"}},
        {"in view all along: drawn again, moved, resized, behind another window, unmaximised",
         false,
         {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_SIZE_CHANGED,
          SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MAXIMIZED,
          SDL_WINDOWEVENT_RESTORED},
         {}},
        {"gone by itself, then minimised and restored: it stays gone",
         true,
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED},
         {"background"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestEnvironment env;
        std::vector<std::string> steps;
        auto& application = platform::Application::shared();
        application.launch(std::make_shared<StepsDelegate>(steps));
        if (c.leftOnItsOwn)
            application.enterBackground();
        platform::WindowLifecycle lifecycle;
        for (const auto event : c.events)
            lifecycle.windowEvent(event);
        EXPECT_EQ(steps, c.steps);
    }
}

constexpr const char* kMobile = "989121110001";
constexpr const char* kCode = "Q7m2Kd83";

// A registered English customer, logged in: the main menu at the window's root, as the login leaves it.
class WindowLockTest : public ::testing::Test {
protected:
    WindowLockTest() {
        driver.launchAfterEarlierRun([](BKUtility& utility) {
            utility.setLanguage(1);
            utility.setMobileNumber(kMobile);
            utility.setCode(kCode);
        });
    }

    void comeIn() {
        auto menu = platform::ViewController::make<BKMainViewController>();
        menu->setDoNotUpdateAccInBackground(true);
        BKFlipWindowRootTo(menu);
        driver.advance(1);
        ASSERT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMainViewController"});
    }

    void send(const std::vector<std::uint8_t>& events) {
        for (const auto event : events)
            lifecycle.windowEvent(event);
        driver.runUntilIdle();
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    testing_support::InstalledScriptedTransport network;
    testing_support::InstalledScriptedReachability reachability;
    platform::WindowLifecycle lifecycle;
};

// The lock's rule itself (whole seconds, the monotonic clock, no user code) is the application
// delegate's; here the window's leaving and return reach it.
TEST_F(WindowLockTest, LeftPastTheLockTimeTheWindowComesBackOnThePasscodeScreen) {
    struct Leaving {
        const char* name;
        std::vector<std::uint8_t> leave;
        std::vector<std::uint8_t> comeBack;
    };
    const std::vector<Leaving> leavings = {
        {"minimised, then restored", {SDL_WINDOWEVENT_MINIMIZED}, {SDL_WINDOWEVENT_RESTORED}},
        {"hidden, then shown and exposed",
         {SDL_WINDOWEVENT_HIDDEN},
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED}},
    };
    struct Away {
        int seconds;
        const char* screen;
    };
    const std::vector<Away> aways = {{600, "BKMainViewController"}, {614, "BKPassCodeViewController"}};
    for (const auto& leaving : leavings) {
        for (const auto& away : aways) {
            SCOPED_TRACE(std::string(leaving.name) + " after " + std::to_string(away.seconds) + " s");
            ASSERT_NO_FATAL_FAILURE(comeIn());
            send(leaving.leave);
            ASSERT_EQ(platform::Application::shared().state(), platform::Application::State::Background);
            driver.advance(away.seconds);
            send(leaving.comeBack);
            EXPECT_EQ(platform::Application::shared().state(), platform::Application::State::Active);
            driver.advance(1);
            EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{away.screen});
        }
    }
}

} // namespace
} // namespace window_lifecycle_test
