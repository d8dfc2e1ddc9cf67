#pragma once

#include "platform/shell/DeviceTouch.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/IndexPath.h"
#include "testing/RecordingURLOpener.h"
#include "testing/TestEnvironment.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BKAppDelegate;
class BKUtility;

namespace platform {
class NavigationController;
class PickerView;
class ScrollView;
class Slider;
class TableView;
class View;
class ViewController;
class Window;
} // namespace platform

namespace testing_support {

// Uses the application as a customer would: it starts the application (or one screen) in the test
// environment, taps through hit testing, moves time, and reads what is on screen. A tap that
// another view would receive fails the test and names that view.
class Driver {
public:
    explicit Driver(TestEnvironment& env);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // --- Start ---------------------------------------------------------------------------------
    // Assembles and launches the application through the platform's application object.
    // `beforeLaunch`, when given, sees the new delegate (its store opened) just before it launches: a
    // test's seam into the store goes in there.
    std::shared_ptr<BKAppDelegate>
    launchApplication(const std::function<void(BKAppDelegate&)>& beforeLaunch = {});
    // The application as an earlier run left it: launched once, `remember` given the settings to
    // store (a registered customer's number and user code, a language), then launched again as a new
    // process would. Returns the second launch's delegate.
    std::shared_ptr<BKAppDelegate> launchAfterEarlierRun(const std::function<void(BKUtility&)>& remember);
    // A new process of the application on the same data folder, the running one gone as a killed one
    // goes (nothing saved at its end). With `whileTheStoreIsHeld`, another program holds all of the store
    // file through the launch and lets go of it once the launch is done (a failure when the hold cannot
    // be taken). Returns the new launch's delegate.
    std::shared_ptr<BKAppDelegate>
    relaunchApplication(bool whileTheStoreIsHeld = false,
                        const std::function<void(BKAppDelegate&)>& beforeLaunch = {});
    // Shows one screen in a key window, inside a new navigation controller unless told otherwise.
    std::shared_ptr<platform::Window> showScreen(std::shared_ptr<platform::ViewController> screen,
                                                 bool inNavigationController = true);

    // --- Act -----------------------------------------------------------------------------------
    // Taps the centre of the view; fails when something else would receive the tap.
    void tap(const std::shared_ptr<platform::View>& view);
    // Taps the visible label or button showing exactly `text`.
    void tapText(std::string_view text);
    // Taps a point of the screen.
    void tapAt(double x, double y);
    // The device window's pointer (DeviceInput.h's devicePress, deviceDrag, deviceRelease, as the window
    // feeds them): put down at the first screen point, moved through the points between and lifted
    // at the last (a single point: a click there). It scrolls, swipes, drags a slider or taps as the
    // window's pointer does; returns how it ended. Fails when nothing is under the first point.
    platform::TouchEnd drag(const std::vector<platform::Point>& path);
    // A drag from one screen point to another that a gesture recogniser under its start takes as a
    // swipe (a drag sideways). Fails when it ends otherwise.
    void swipe(platform::Point from, platform::Point to);
    // Brings the view showing exactly `text` whole into the visible part of the scroll view (a table, a
    // tile grid, a form) as a customer does: drags its content up by half its height at a time, from
    // a point inside it, until the view shows whole or the content ends, then down in the same way.
    // Returns the view; fails, and returns null, when no drag brings it.
    std::shared_ptr<platform::View> dragIntoView(const std::shared_ptr<platform::ScrollView>& scrollView,
                                                 std::string_view text);
    // Swipes a table's row to the left, from near its right end to near its left end (scrolling it
    // into view first): the swipe that shows its delete button.
    void swipeRowLeft(const std::shared_ptr<platform::TableView>& table, platform::IndexPath indexPath);
    // Takes the slider's thumb where it is, drags it to where each value lies on the track (a value
    // beyond the range lies past the track's end) and lets go at the last one.
    void dragSlider(const std::shared_ptr<platform::Slider>& slider, const std::vector<double>& values);
    // Typing into whatever has the focus (a text field, text view or search bar): keys (which the
    // input's keyboard type must have), a paste of several characters (one change, whatever the
    // keyboard), backspace and the return key. Fails when nothing has the focus or the input refuses
    // the change.
    void type(std::string_view text);
    void paste(std::string_view text);
    void deleteBackward();
    void pressReturn();
    // Taps the row of a table through hit testing (scrolling it into view first).
    void tapRow(const std::shared_ptr<platform::TableView>& table, platform::IndexPath indexPath);
    // Turns a picker's wheel to a row, as a user does (the delegate is told).
    void pickRow(const std::shared_ptr<platform::PickerView>& picker, int row, int component);
    // Taps the back button of the navigation bar on screen, as a finger would reach it.
    void tapBack();
    // Waits until the buttons of the alert or action sheet on screen answer (kAlertTapGuardDuration
    // after it came up), taps button `index` through hit testing and lets its dismissal finish.
    void tapAlertButton(int index);
    // The message of the alert on screen, closed with its button `index` and a second for what follows
    // to come; "" when no alert is on screen.
    std::string answerAlert(int index = 0);
    void advance(double seconds);
    void runUntilIdle();
    void enterBackground();
    void enterForeground();
    // The device's location and compass, through the environment's scripted source; what they
    // change on screen has happened when these return.
    void moveDevice(platform::Coordinate coordinate);
    void turnDevice(double magneticHeading);

    // --- Observe -------------------------------------------------------------------------------
    std::shared_ptr<platform::Window> keyWindow() const;
    std::shared_ptr<platform::ViewController> rootViewController() const;
    // The navigation controller at the window's root, or null.
    std::shared_ptr<platform::NavigationController> rootNavigationController() const;
    // Class names of the root navigation stack, bottom to top.
    std::vector<std::string> navigationStack() const;
    // The screen on top: the top of the root navigation stack, or what it presents.
    std::shared_ptr<platform::ViewController> visibleScreen() const;
    const std::vector<std::string>& openedURLs() const { return urls_->opened(); }
    // The alert or action sheet on screen, if any.
    std::optional<platform::AlertSummary> visibleAlert() const;
    TestEnvironment& environment() { return env_; }

    // The first visible view (depth first, front-most window first) that satisfies `match`.
    std::shared_ptr<platform::View> findView(const std::function<bool(const platform::View&)>& match) const;
    // The visible view whose dump attributes hold text="...": labels, buttons, fields.
    std::shared_ptr<platform::View> findText(std::string_view text) const;

private:
    TestEnvironment& env_;
    std::shared_ptr<RecordingURLOpener> urls_;
    std::shared_ptr<platform::Window> screenWindow_;
};

} // namespace testing_support
