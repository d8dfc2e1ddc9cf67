/*
 * Acts on the application as a person would, through the platform toolkit and the test
 * environment. It launches and relaunches, shows screens in a window of their own, taps, drags and
 * types into the focused input, and answers alerts. Almost every action ends by running the
 * environment's run loop until idle, so its effects are done before the test looks. Failures are
 * reported through gtest: an ASSERT in a void method returns from it at once, while drag and
 * dragIntoView report with ADD_FAILURE and return nothing. urls_ is set as the shared
 * application's URL opener at construction and at every launch.
 */
#include "testing/Driver.h"

#include "app/BKApplicationAssembly.h"
#include "core/BKAppDelegate.h"
#include "core/BKUtility.h"
#include "platform/services/Pasteboard.h"
#include "platform/shell/DeviceInput.h"
#include "platform/view/Application.h"
#include "platform/view/Keyboard.h"
#include "platform/view/NavigationController.h"
#include "platform/view/PickerView.h"
#include "platform/view/ScreenSearch.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Slider.h"
#include "platform/view/TableView.h"
#include "platform/view/View.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "testing/HeldStoreFile.h"
#include "testing/StoreFileSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace testing_support {

namespace {

std::string describe(const platform::View& view) {
    // Gives the class name, then the attributes when there are any; used in failure messages.
    std::string text = view.className();
    if (auto attributes = view.dumpAttributes(); !attributes.empty())
        text += " " + attributes;
    return text;
}

} // namespace

Driver::Driver(TestEnvironment& env) : env_(env), urls_(std::make_shared<RecordingURLOpener>()) {
    platform::Application::shared().setURLOpener(urls_);
}

Driver::~Driver() {
    // The shared application is reset, so the next test builds its own.
    platform::Application::resetShared();
}

std::shared_ptr<BKAppDelegate>
Driver::launchApplication(const std::function<void(BKAppDelegate&)>& beforeLaunch) {
    // Assembly and back-ends go in before the delegate is made, and beforeLaunch sees the delegate
    // before launch does.
    BKAssembleApplication();
    BKInstallToolkitBackEnds();
    auto delegate = BKAppDelegate::create();
    if (beforeLaunch)
        beforeLaunch(*delegate);
    auto& app = platform::Application::shared();
    // Set again because a relaunch resets the shared application before coming here.
    app.setURLOpener(urls_);
    EXPECT_TRUE(app.launch(delegate));
    runUntilIdle();
    return delegate;
}

std::shared_ptr<BKAppDelegate>
Driver::launchAfterEarlierRun(const std::function<void(BKUtility&)>& remember) {
    launchApplication();
    // Whatever `remember` stores during the first run must survive the simulated relaunch to reach
    // the second.
    remember(BKUtility::sharedUtility());
    env_.simulateRelaunch();
    platform::Application::resetShared();
    return launchApplication();
}

std::shared_ptr<BKAppDelegate>
Driver::relaunchApplication(bool whileTheStoreIsHeld,
                            const std::function<void(BKAppDelegate&)>& beforeLaunch) {
    env_.simulateRelaunch();
    platform::Application::resetShared();
    std::optional<StoreFileHold> hold;
    if (whileTheStoreIsHeld) {
        // The hold lives until this method returns, so it covers the whole launch and is released
        // after it.
        hold.emplace(applicationStoreFile().string(), StoreFileHold::Reach::WholeFile);
        EXPECT_TRUE(hold->held()) << "another connection is open on the store file";
    }
    return launchApplication(beforeLaunch);
}

std::shared_ptr<platform::Window> Driver::showScreen(std::shared_ptr<platform::ViewController> screen,
                                                     bool inNavigationController) {
    // A screen shown before goes away with its window, as when the application changes its root.
    if (screenWindow_) {
        screenWindow_->setHidden(true);
        platform::Application::shared().windowWasHidden(screenWindow_.get());
    }
    // A new window the size of the screen for each call.
    screenWindow_ = platform::Window::create(platform::Application::screenBounds());
    if (inNavigationController)
        screenWindow_->setRootViewController(
            platform::NavigationController::initWithRootViewController(screen));
    else
        screenWindow_->setRootViewController(screen);
    screenWindow_->makeKeyAndVisible();
    runUntilIdle();
    return screenWindow_;
}

void Driver::tap(const std::shared_ptr<platform::View>& view) {
    ASSERT_TRUE(view) << "tap on nothing";
    auto window = view->window();
    ASSERT_TRUE(window) << describe(*view) << " is not on screen";
    ASSERT_TRUE(platform::isShownOnScreen(*view)) << describe(*view) << " is hidden";
    // Laid out first, so the centre and the hit test use current frames.
    window->layoutIfNeeded();
    const auto point = platform::screenCentreOf(*view);
    // Whoever the front-most window's hit test picks must be the view or inside it.
    const auto receiver = platform::viewReceivingTapAt(point);
    ASSERT_TRUE(receiver) << "nothing takes a tap at the centre of " << describe(*view);
    // A covered view fails here, instead of the tap landing on whatever covers it.
    ASSERT_TRUE(receiver->isDescendantOfView(view.get()))
        << "a tap on " << describe(*view) << " would reach " << describe(*receiver);
    platform::Application::shared().sendTap(point);
    runUntilIdle();
}

platform::TouchEnd Driver::drag(const std::vector<platform::Point>& path) {
    if (path.empty()) {
        ADD_FAILURE() << "a drag needs a point";
        return platform::TouchEnd::Nothing;
    }
    // The first point is a press, the middle ones are drag events and the last is a release. Two
    // points give no drag events; one point presses and releases in place.
    if (!platform::devicePress(path.front())) {
        ADD_FAILURE() << "nothing takes a press at " << path.front().x << "," << path.front().y;
        // Released anyway, so no press stays down into the next action.
        platform::deviceRelease(path.front());
        return platform::TouchEnd::Nothing;
    }
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        platform::deviceDrag(path[i]);
    const auto end = platform::deviceRelease(path.back());
    runUntilIdle();
    return end;
}

void Driver::swipe(platform::Point from, platform::Point to) {
    EXPECT_EQ(drag({from, to}), platform::TouchEnd::Swipe)
        << "nothing took a swipe from " << from.x << "," << from.y << " to " << to.x << "," << to.y;
}

std::shared_ptr<platform::View> Driver::dragIntoView(const std::shared_ptr<platform::ScrollView>& scrollView,
                                                     std::string_view text) {
    if (!scrollView || !scrollView->window() || !platform::isShownOnScreen(*scrollView)) {
        ADD_FAILURE() << "no scroll view on screen to bring \"" << text << "\" into";
        return nullptr;
    }
    // The part of the scroll view on the screen, in screen points.
    const auto visibleArea = [&] {
        // Converting to no view gives screen coordinates. The frame is then cut to the screen,
        // with an empty size when the two do not overlap.
        const auto frame = scrollView->convertRectToView(scrollView->bounds(), nullptr);
        const auto screen = platform::Application::screenBounds();
        const double left = std::max(frame.minX(), screen.minX()),
                     top = std::max(frame.minY(), screen.minY());
        return platform::Rect(left, top, std::max(0.0, std::min(frame.maxX(), screen.maxX()) - left),
                              std::max(0.0, std::min(frame.maxY(), screen.maxY()) - top));
    };
    const auto wholeInView = [&]() -> std::shared_ptr<platform::View> {
        auto view = findText(text);
        if (!view || !view->isDescendantOfView(scrollView.get()))
            return nullptr;
        const auto area = visibleArea();
        const auto frame = view->convertRectToView(view->bounds(), nullptr);
        // The bottom-right test sits half a point inside, so a frame ending exactly on the area's
        // edge still counts as whole.
        return area.contains(frame.origin) && area.contains({frame.maxX() - 0.5, frame.maxY() - 0.5})
                   ? view
                   : nullptr;
    };
    // Tries finger moves of half the visible height, first towards smaller y (direction -1), then
    // the other way, up to 100 drags each, leaving a direction when the content offset stops
    // moving. Example: an area 400 high centred at y 300 first drags from 400 through 300 to 200.
    for (const double direction : {-1.0, 1.0}) {
        for (int drags = 0; drags < 100; ++drags) {
            if (auto view = wholeInView())
                return view;
            const auto area = visibleArea();
            const platform::Point from{area.midX(), area.midY() - direction * area.height() / 4};
            const platform::Point to{from.x, from.y + direction * area.height() / 2};
            // The drag must begin on the scroll view's content, or it would move something else.
            const auto receiver = platform::viewReceivingTapAt(from);
            if (!receiver || !receiver->isDescendantOfView(scrollView.get())) {
                ADD_FAILURE() << "a drag of the scroll view's content would begin on "
                              << (receiver ? describe(*receiver) : std::string("nothing"));
                return nullptr;
            }
            const double before = scrollView->contentOffset().y;
            drag({from, {from.x, (from.y + to.y) / 2}, to});
            // An unchanged offset means that end of the content is reached.
            if (scrollView->contentOffset().y == before)
                break;
        }
    }
    // Checked once more after the last drag of the second direction.
    if (auto view = wholeInView())
        return view;
    ADD_FAILURE() << "no drag of the scroll view brings \"" << text << "\" whole into view";
    return nullptr;
}

void Driver::swipeRowLeft(const std::shared_ptr<platform::TableView>& table, platform::IndexPath indexPath) {
    ASSERT_TRUE(table);
    auto cell = platform::bringRowIntoView(*table, indexPath);
    ASSERT_TRUE(cell) << "row " << indexPath.section << "." << indexPath.row << " is not on screen";
    const platform::Rect row = cell->frameInWindow();
    // The row's frame in its window plus the window's origin gives screen coordinates. The swipe
    // runs from 20 points inside the right edge to 20 points inside the left edge, at the row's
    // middle height.
    const auto origin = cell->window()->frame().origin;
    const double y = origin.y + row.midY();
    swipe({origin.x + row.maxX() - 20, y}, {origin.x + row.minX() + 20, y});
}

void Driver::tapBack() {
    // Fails when no back button shows; otherwise an ordinary tap with all its checks.
    auto button = platform::shownBackButton();
    ASSERT_TRUE(button) << "no back button on screen";
    tap(button);
}

void Driver::dragSlider(const std::shared_ptr<platform::Slider>& slider, const std::vector<double>& values) {
    ASSERT_TRUE(slider) << "drag of no slider";
    ASSERT_TRUE(slider->window()) << "the slider is not on screen";
    ASSERT_TRUE(platform::isShownOnScreen(*slider)) << "the slider is hidden";
    ASSERT_FALSE(values.empty()) << "a slider's drag needs a value to go to";
    slider->window()->layoutIfNeeded();
    // Converting to no view gives screen coordinates.
    const auto onScreen = [&](double value) {
        return slider->convertPointToView(slider->thumbCentreForValue(value), nullptr);
    };
    // The path starts where the thumb is now, so the press lands on the thumb before it moves
    // through each value.
    std::vector<platform::Point> path{onScreen(slider->value())};
    for (const double value : values)
        path.push_back(onScreen(value));
    const auto receiver = platform::viewReceivingTapAt(path.front());
    // The first point must hit the slider, or the press would reach whatever covers the thumb.
    ASSERT_TRUE(receiver && receiver->isDescendantOfView(slider.get())) << "the slider's thumb is covered";
    drag(path);
}

void Driver::tapText(std::string_view text) {
    auto view = findText(text);
    ASSERT_TRUE(view) << "nothing on screen shows \"" << text << "\"";
    // The tap goes to the view tapTargetFor gives, which need not be the one showing the text.
    tap(platform::tapTargetFor(view));
}

void Driver::tapAt(double x, double y) {
    // Nothing checks what lies at the point.
    platform::Application::shared().sendTap({x, y});
    runUntilIdle();
}

void Driver::type(std::string_view text) {
    auto input = platform::Keyboard::shared().activeInput();
    ASSERT_TRUE(input) << "nothing has the focus to type \"" << text << "\" into";
    // A false return means the input refused the text; the test fails but goes on.
    EXPECT_TRUE(input->insertText(text)) << "the focused input refused \"" << text << "\"";
    runUntilIdle();
}

void Driver::paste(std::string_view text) {
    auto input = platform::Keyboard::shared().activeInput();
    ASSERT_TRUE(input) << "nothing has the focus to paste into";
    // Pasted through the general pasteboard, whose earlier content this replaces.
    platform::Pasteboard::generalPasteboard().setString(std::string(text));
    EXPECT_TRUE(input->paste()) << "the focused input refused the paste of \"" << text << "\"";
    runUntilIdle();
}

void Driver::deleteBackward() {
    auto input = platform::Keyboard::shared().activeInput();
    ASSERT_TRUE(input) << "nothing has the focus";
    input->deleteBackward();
    runUntilIdle();
}

void Driver::pressReturn() {
    auto input = platform::Keyboard::shared().activeInput();
    ASSERT_TRUE(input) << "nothing has the focus";
    input->pressReturnKey();
    runUntilIdle();
}

void Driver::tapRow(const std::shared_ptr<platform::TableView>& table, platform::IndexPath indexPath) {
    ASSERT_TRUE(table);
    auto cell = platform::bringRowIntoView(*table, indexPath);
    ASSERT_TRUE(cell) << "row " << indexPath.section << "." << indexPath.row << " is not on screen";
    tap(cell);
}

void Driver::pickRow(const std::shared_ptr<platform::PickerView>& picker, int row, int component) {
    ASSERT_TRUE(picker);
    // A false return fails the test without stopping it.
    EXPECT_TRUE(picker->userSelectRow(row, component)) << "no row " << row << " in component " << component;
    runUntilIdle();
}

void Driver::tapAlertButton(int index) {
    auto alert = platform::AlertQueue::shared().visibleAlert();
    ASSERT_TRUE(alert) << "no alert on screen";
    // Wait, as a person would, until the alert has appeared and its buttons answer.
    env_.runLoop().advance(platform::AlertQueue::shared().visiblePanel()->untilButtonsAnswer());
    ASSERT_TRUE(platform::AlertQueue::shared().tapButtonAtIndex(index))
        << "button " << index << " of the alert \"" << alert->title << "\" did not take the tap";
    // Then the transition runs out, so the alert is gone before the next check.
    advance(platform::kAlertTransitionDuration);
}

std::string Driver::answerAlert(int index) {
    // The message is read before the tap, and an empty string comes back when no alert shows. One
    // second more passes after the tap.
    const auto alert = visibleAlert();
    if (!alert)
        return "";
    tapAlertButton(index);
    advance(1);
    return alert->message;
}

std::optional<platform::AlertSummary> Driver::visibleAlert() const {
    return platform::AlertQueue::shared().visibleAlert();
}

void Driver::advance(double seconds) {
    env_.runLoop().advance(platform::seconds(seconds));
}

void Driver::runUntilIdle() {
    env_.runLoop().runUntilIdle();
}

void Driver::enterBackground() {
    platform::Application::shared().enterBackground();
    runUntilIdle();
}

void Driver::enterForeground() {
    platform::Application::shared().enterForeground();
    runUntilIdle();
}

void Driver::moveDevice(platform::Coordinate coordinate) {
    // Pushed to the environment's location source; handlers run before the method returns.
    env_.location().pushLocation(coordinate);
    runUntilIdle();
}

void Driver::turnDevice(double magneticHeading) {
    env_.location().pushHeading(magneticHeading);
    runUntilIdle();
}

std::shared_ptr<platform::Window> Driver::keyWindow() const {
    return platform::Application::shared().keyWindow();
}

std::shared_ptr<platform::ViewController> Driver::rootViewController() const {
    return platform::frontRootScreen();
}

std::shared_ptr<platform::NavigationController> Driver::rootNavigationController() const {
    // Null when the front root screen is no navigation controller.
    return std::dynamic_pointer_cast<platform::NavigationController>(rootViewController());
}

std::vector<std::string> Driver::navigationStack() const {
    std::vector<std::string> names;
    // Empty when there is no navigation controller at the root.
    if (auto nav = rootNavigationController()) {
        for (const auto& c : nav->viewControllers())
            names.push_back(c->className());
    }
    return names;
}

std::shared_ptr<platform::ViewController> Driver::visibleScreen() const {
    return platform::visibleScreen();
}

std::shared_ptr<platform::View>
Driver::findView(const std::function<bool(const platform::View&)>& match) const {
    return platform::findShownView(match);
}

std::shared_ptr<platform::View> Driver::findText(std::string_view text) const {
    return platform::findViewShowingText(text);
}

} // namespace testing_support
