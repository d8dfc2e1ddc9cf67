#pragma once

#include "platform/view/AlertPanel.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

// Posted (object: the panel) when a tap reached one of the buttons of the panel on screen, before the
// panel hears of it.
inline constexpr const char* AlertPanelButtonTappedNotification = "AlertPanelButtonTappedNotification";

// What an alert or action sheet shows, for tests and the driver.
struct AlertSummary {
    AlertPanel::Kind kind = AlertPanel::Kind::Alert;
    std::string title;
    std::string message;
    // In index order.
    std::vector<std::string> buttonTitles;
    int cancelButtonIndex = -1;
    std::int64_t tag = 0;
    // The panel is on its way out (its buttons no longer answer).
    bool dismissing = false;
};

// Shows alerts and action sheets one at a time, as the device does: a panel shown while another is
// on screen waits, and the next waiting panel shows when the one on screen has been dismissed
// (after its did-dismiss message). Each panel gets a fresh window at the alert level, made key
// while it is shown, with a dimming view over the whole screen behind the panel; the window
// swallows every tap that misses the panel's buttons. Every change of what it holds is told to the
// front (platform/view/Front.h).
//
// The queue keeps the panels it holds and the window on screen alive. One queue per run, reached
// through shared(); resetShared() forgets everything without telling anyone (tests). Main thread only.
class AlertQueue {
public:
    static AlertQueue& shared();
    static void resetShared();

    AlertQueue() = default;
    ~AlertQueue();
    AlertQueue(const AlertQueue&) = delete;
    AlertQueue& operator=(const AlertQueue&) = delete;

    // The panel on screen (also while its dismissal runs), or null.
    const std::shared_ptr<AlertPanel>& visiblePanel() const { return visible_; }
    const std::shared_ptr<Window>& visibleWindow() const { return window_; }
    std::optional<AlertSummary> visibleAlert() const;
    // The panels waiting, in the order they will show.
    std::vector<AlertSummary> pending() const;

    // How many panels have been put in the queue so far: a mark, after which the panels put up later can
    // be told apart (panelsQueuedAfter).
    std::uint64_t queuedCount() const { return queued_; }
    // The panels put in the queue after the mark `count` that are still on screen or waiting, in the
    // order they show.
    std::vector<std::shared_ptr<AlertPanel>> panelsQueuedAfter(std::uint64_t count) const;

    // Taps the centre of the shown panel's button at `index` through the application's hit testing.
    // Returns true when the tap reached that button; false when nothing is shown, there is no such
    // button, or another view received the tap.
    bool tapButtonAtIndex(int index);
    // The system cancels the panel on screen (its cancel message, then a dismissal with its cancel
    // button index, not animated). Does nothing when nothing is shown.
    void cancelVisible();
    // Withdraws at once every panel put in the queue up to the mark `count` (queuedCount) that is on
    // screen or waiting, but those that stay over a new root (AlertPanel::staysOverANewRoot): off the
    // screen and out of the queue, without a word to its delegate or its completion. The next waiting
    // panel then shows. For a new root that takes the place of the screens they were put up over
    // (Window::replaceRootViewController).
    void withdrawPanelsQueuedBy(std::uint64_t count);

private:
    friend class AlertPanel;

    void enqueue(std::shared_ptr<AlertPanel> panel);
    // Removes a waiting panel; false when it was not waiting.
    bool removePending(const AlertPanel* panel);
    // The panel on screen has gone: its window leaves the screen, and nothing new shows until
    // didFinishDismissal (the panel's did-dismiss message runs in between).
    void willFinishDismissal(const AlertPanel* panel);
    void didFinishDismissal();
    void showNextIfIdle();

    std::shared_ptr<AlertPanel> visible_;
    std::shared_ptr<Window> window_;
    std::deque<std::shared_ptr<AlertPanel>> pending_;
    int holdCount_ = 0;
    std::uint64_t queued_ = 0;
};

} // namespace platform
