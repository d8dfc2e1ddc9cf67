/*
 * Keeps the single application object, its life-cycle state, the visible windows and the key
 * window, and routes taps, swipes and touches to the frontmost window that hits the point.
 * Background, foreground and terminate each check the current state, notify the delegate and the
 * notification center in a fixed order, and call frontMayHaveChanged, as does every window
 * becoming visible or hidden. Windows are ordered by a stable sort on level, so among equal levels
 * the one registered later lies in front. A touch started by beginTouch keeps its view and window
 * weakly until endTouch, and later points are converted into that window's coordinates.
 */
#include "platform/view/Application.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/FrontChange.h"
#include "platform/view/Window.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
std::unique_ptr<Application>& applicationSlot() {
    // The application lives in this function-local static and is created lazily by the first
    // shared() call.
    static std::unique_ptr<Application> app;
    return app;
}
} // namespace

Application& Application::shared() {
    if (!applicationSlot())
        applicationSlot() = std::make_unique<Application>();
    return *applicationSlot();
}

void Application::resetShared() {
    // Moving the pointer out empties the slot before the old application is destroyed, so the next
    // shared() call creates a new one.
    auto old = std::move(applicationSlot());
    old.reset();
    setFrontListener(nullptr);
}

bool Application::launch(std::shared_ptr<ApplicationDelegate> delegate) {
    delegate_ = std::move(delegate);
    // The state becomes Active even without a delegate, in which case launch reports failure. With
    // a delegate, didBecomeActive follows the launch callback whatever that callback returns.
    state_ = State::Active;
    if (!delegate_)
        return false;
    const bool ok = delegate_->applicationDidFinishLaunchingWithOptions();
    delegate_->applicationDidBecomeActive();
    return ok;
}

void Application::enterBackground() {
    // Only an active application enters the background, so a repeated call neither notifies twice
    // nor adds to the entry count.
    if (state_ != State::Active)
        return;
    state_ = State::Background;
    ++backgroundEntries_;
    frontMayHaveChanged();
    if (auto d = delegate_) {
        d->applicationWillResignActive();
        d->applicationDidEnterBackground();
    }
    NotificationCenter::defaultCenter().postNotification(
        {ApplicationDidEnterBackgroundNotification, this, {}});
}

void Application::enterForeground() {
    // Only a backgrounded application comes back; a terminated one stays terminated.
    if (state_ != State::Background)
        return;
    state_ = State::Active;
    auto d = delegate_;
    if (d)
        d->applicationWillEnterForeground();
    // After the delegate: a lock has taken the window's root by now.
    frontMayHaveChanged();
    NotificationCenter::defaultCenter().postNotification(
        {ApplicationWillEnterForegroundNotification, this, {}});
    if (d)
        d->applicationDidBecomeActive();
}

std::shared_ptr<void> Application::whenInForeground(std::function<void()> action) {
    // When the application is active or terminated, the action runs at once and no token is
    // returned.
    if (state_ != State::Background) {
        action();
        return nullptr;
    }
    // The observer's handler holds the action once; the token the caller keeps ends the observation.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return NotificationCenter::defaultCenter().addObserver(ApplicationWillEnterForegroundNotification, this,
                                                           [pending](const Notification&) {
                                                               // std::exchange empties the stored function, so the
                                                               // action runs at most once even if the notification
                                                               // is posted again while the token lives.
                                                               if (auto run = std::exchange(*pending, {}))
                                                                   run();
                                                           });
}

void Application::terminate() {
    // Termination happens once; the delegate hears of it before the termination hook runs.
    if (state_ == State::Terminated)
        return;
    state_ = State::Terminated;
    frontMayHaveChanged();
    if (auto d = delegate_)
        d->applicationWillTerminate();
    if (terminationHook_)
        terminationHook_();
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    auto sorted = windows_;
    // The stable sort keeps registration order among windows of equal level, and the back of the
    // result is the front of the screen.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->windowLevel() < b->windowLevel(); });
    return sorted;
}

std::shared_ptr<Window> Application::mainWindow() const {
    const auto ordered = windows();
    // Scans from front to back and returns the first visible window at normal level.
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        if ((*it)->windowLevel() == Window::LevelNormal && !(*it)->isHidden())
            return *it;
    }
    return nullptr;
}

void Application::windowBecameVisible(const std::shared_ptr<Window>& window, bool makeKey) {
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        windows_.push_back(window);
    if (makeKey)
        keyWindow_ = window;
    frontMayHaveChanged();
}

void Application::windowWasHidden(const Window* window) {
    windows_.erase(
        std::remove_if(windows_.begin(), windows_.end(), [&](auto& w) { return w.get() == window; }),
        windows_.end());
    // When the key window is hidden, the frontmost remaining normal-level window becomes key.
    // Without one, the lowest-level remaining window becomes key, and with no windows left the key
    // is empty.
    if (keyWindow_.lock().get() == window) {
        auto remaining = windows();
        keyWindow_ = remaining.empty() ? std::weak_ptr<Window>() : std::weak_ptr<Window>(remaining.front());
        for (auto& w : remaining) {
            if (w->windowLevel() == Window::LevelNormal)
                keyWindow_ = w;
        }
    }
    frontMayHaveChanged();
}

Application::WindowHit Application::frontWindowAt(Point point) const {
    auto ordered = windows();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        auto& window = *it;
        if (window->isHidden())
            continue;
        // The point is made window-local by subtracting the window's origin; for example, (100,
        // 300) in a window at (0, 200) gives (100, 100). Hidden windows are skipped.
        const Point local{point.x - window->frame().origin.x, point.y - window->frame().origin.y};
        if (auto hit = window->hitTest(local))
            return {window, local, hit};
    }
    return {};
}

std::shared_ptr<View> Application::sendTap(Point point, int tapCount) {
    const auto found = frontWindowAt(point);
    return found.window ? found.window->sendTap(found.local, tapCount) : nullptr;
}

bool Application::sendSwipe(Point from, Point to) {
    const auto found = frontWindowAt(from);
    if (!found.window)
        return false;
    const Point origin = found.window->frame().origin;
    // The end of the swipe is converted with the origin of the window where the swipe started,
    // even when it lies outside that window.
    return found.window->sendSwipe(found.local, Point{to.x - origin.x, to.y - origin.y});
}

std::shared_ptr<View> Application::beginTouch(Point point) {
    // A new touch while one is down first ends the old one at the new point.
    if (isTouchDown())
        endTouch(point);
    const auto found = frontWindowAt(point);
    if (!found.view)
        return nullptr;
    touchView_ = found.view;
    touchWindow_ = found.window;
    found.view->touchesBegan(Touch{found.local, 1});
    return found.view;
}

void Application::moveTouch(Point point) {
    auto view = touchView_.lock();
    auto window = touchWindow_.lock();
    if (!view || !window)
        return;
    view->touchesMoved(Touch{{point.x - window->frame().origin.x, point.y - window->frame().origin.y}, 1});
}

void Application::endTouch(Point point) {
    auto view = touchView_.lock();
    auto window = touchWindow_.lock();
    // The touch is already cleared when touchesEnded runs, so isTouchDown is false inside it.
    touchView_.reset();
    touchWindow_.reset();
    if (!view || !window)
        return;
    view->touchesEnded(Touch{{point.x - window->frame().origin.x, point.y - window->frame().origin.y}, 1});
}

bool Application::openURL(const std::string& url) {
    // Without an opener, openURL logs and fails, and canOpenURL answers false.
    if (!urlOpener_) {
        log("openURL: no opener for this run");
        return false;
    }
    return urlOpener_->openURL(url);
}

bool Application::canOpenURL(const std::string& url) {
    return urlOpener_ && urlOpener_->canOpenURL(url);
}

Rect Application::screenBounds() {
    // The bounds always start at the origin and take their size from the current device profile.
    return Rect(Point{}, DeviceProfile::current().screenSize);
}

} // namespace platform
