#pragma once

#include "platform/view/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Window;

// Posted on the default notification centre by the application, right after its delegate hears of
// the same step (before it becomes active again).
inline constexpr const char* ApplicationDidEnterBackgroundNotification =
    "ApplicationDidEnterBackgroundNotification";
inline constexpr const char* ApplicationWillEnterForegroundNotification =
    "ApplicationWillEnterForegroundNotification";

// The application's delegate: told of the life cycle. Calls arrive on the main thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual bool applicationDidFinishLaunchingWithOptions() { return true; }
    virtual void applicationWillResignActive() {}
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillTerminate() {}
};

// Opens URLs outside the application (the update manifest, a phone number). Tests record them.
class URLOpener {
public:
    virtual ~URLOpener() = default;
    virtual bool canOpenURL(const std::string& url) = 0;
    virtual bool openURL(const std::string& url) = 0;
};

enum class StatusBarStyle { Default = 0, LightContent = 1 };

// The running application: its delegate, its windows (front-most last), the key window, and the
// few device-wide flags. One per run, reached through shared(); resetShared() starts clean (tests).
class Application {
public:
    static Application& shared();
    static void resetShared();

    // Keeps the delegate and tells it the application finished launching.
    bool launch(std::shared_ptr<ApplicationDelegate> delegate);
    const std::shared_ptr<ApplicationDelegate>& delegate() const { return delegate_; }

    // The life cycle as the device drives it. Entering the background and returning are also
    // posted as the notifications above.
    void enterBackground();
    void enterForeground();
    // Tells the delegate, then runs the termination hook (the shell ends the process there).
    void terminate();
    void setTerminationHook(std::function<void()> hook) { terminationHook_ = std::move(hook); }

    // Visible windows, back to front by level (equal levels in the order they became visible).
    std::vector<std::shared_ptr<Window>> windows() const;
    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
    // The window of the application's screens: the front-most shown window of the normal level (in
    // the application, the one its delegate made). Not the key window: an alert or action sheet
    // shows in a window of its own above that level, key while it is up and gone with it, so
    // whatever must stay with the screens (a new root, the loading overlay) goes here. Null when
    // there is none.
    std::shared_ptr<Window> mainWindow() const;
    // Called by Window::makeKeyAndVisible and when a window is hidden for good.
    void windowBecameVisible(const std::shared_ptr<Window>& window, bool makeKey);
    void windowWasHidden(const Window* window);

    // Delivers a tap in screen coordinates to the front-most window that has something there.
    std::shared_ptr<class View> sendTap(Point point, int tapCount = 1);
    // A swipe from one screen point to another: the gesture recognisers of the view under its start
    // and of the views above it, in the front-most window that has something there, nearest first,
    // until one takes it. Returns whether one did.
    bool sendSwipe(Point from, Point to);
    // A touch that stays down (a press, a drag, a release), in screen coordinates. It begins on the
    // view that a tap at its point would reach, without gesture recognisers, and that view alone
    // hears its moves and its end, wherever the finger goes. beginTouch returns that view (null when
    // nothing is there); beginning again while down ends the earlier touch first. Moving or ending
    // with no touch down does nothing.
    std::shared_ptr<class View> beginTouch(Point point);
    void moveTouch(Point point);
    void endTouch(Point point);
    bool isTouchDown() const { return !touchView_.expired(); }

    bool openURL(const std::string& url);
    bool canOpenURL(const std::string& url);
    void setURLOpener(std::shared_ptr<URLOpener> opener) { urlOpener_ = std::move(opener); }

    bool isNetworkActivityIndicatorVisible() const { return networkActivity_; }
    void setNetworkActivityIndicatorVisible(bool on) { networkActivity_ = on; }
    StatusBarStyle statusBarStyle() const { return statusBarStyle_; }
    void setStatusBarStyle(StatusBarStyle style) { statusBarStyle_ = style; }
    // The screen's bounds, from the device profile.
    static Rect screenBounds();

    enum class State { NotLaunched, Active, Background, Terminated };
    State state() const { return state_; }
    // How many times the application has gone to the background this run: what someone watching the
    // screen for a while compares to know whether the screen was left meanwhile.
    std::uint64_t backgroundEntries() const { return backgroundEntries_; }
    // Runs `action` at once when the application is not in the background; otherwise once, when it next
    // comes to the foreground (after its delegate has heard, so a lock has taken the window's root by
    // then), provided the returned token still lives. Null when it ran at once.
    [[nodiscard]] std::shared_ptr<void> whenInForeground(std::function<void()> action);

private:
    // The front-most shown window whose hit test finds a view at a screen point, the point in that
    // window's coordinates, and the view.
    struct WindowHit {
        std::shared_ptr<Window> window;
        Point local;
        std::shared_ptr<class View> view;
    };
    WindowHit frontWindowAt(Point point) const;
    std::shared_ptr<ApplicationDelegate> delegate_;
    std::vector<std::shared_ptr<Window>> windows_;
    std::weak_ptr<Window> keyWindow_;
    // The touch that is down: its view and the window it began in.
    std::weak_ptr<class View> touchView_;
    std::weak_ptr<Window> touchWindow_;
    std::shared_ptr<URLOpener> urlOpener_;
    std::function<void()> terminationHook_;
    bool networkActivity_ = false;
    StatusBarStyle statusBarStyle_ = StatusBarStyle::Default;
    State state_ = State::NotLaunched;
    std::uint64_t backgroundEntries_ = 0;
};

} // namespace platform
