#pragma once

#include "platform/view/AlertPanel.h"

#include <cstdint>
#include <deque>
#include <functional>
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
// swallows every tap that misses the panel's buttons.
//
// It also keeps count of the alerts a screen framework draws itself in place, in a view over the screens
// (alertShownInPlace): they show at once, outside the queue, and stand in front of the screens as a panel
// does, behind the panel on screen; a new root withdraws them with the panels. Every change of what it
// holds is told at once through platform/view/FrontChange.h.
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

    // How many times this run has put up an alert (a panel given to the queue, an alert shown in place,
    // again each time it is shown anew), whether or not it is still there. Not the size of the queue: a
    // mark, which each alert takes as its own as it is put up, so that the alerts put up after a mark can
    // be told apart (panelsPutUpAfter, withdrawAlertsPutUpBy).
    std::uint64_t alertsPutUp() const { return putUp_; }
    // The panels put up after the mark that are still on screen or waiting, in the order they show.
    std::vector<std::shared_ptr<AlertPanel>> panelsPutUpAfter(std::uint64_t mark) const;

    // Taps the centre of the shown panel's button at `index` through the application's hit testing.
    // Returns true when the tap reached that button; false when nothing is shown, there is no such
    // button, or another view received the tap.
    bool tapButtonAtIndex(int index);
    // The system cancels the panel on screen (its cancel message, then a dismissal with its cancel
    // button index, not animated). Does nothing when nothing is shown.
    void cancelVisible();
    // Withdraws at once every alert put up by the mark (alertsPutUp) that is on screen or
    // waiting, but the panels that stay over a new root (AlertPanel::staysOverANewRoot): a panel leaves
    // the screen and the queue, and an alert shown outside the queue goes as it was shown, without a word to
    // its delegate or its completion. The next waiting panel then shows. For a new root
    // (platform/view/NewRoot.h).
    void withdrawAlertsPutUpBy(std::uint64_t mark);

    // An alert shown outside the queue, over the screens rather than in a window of the queue's (the
    // application's container alert, drawn in place, and its styled alert, in a window of its own), has
    // been put on screen, or again: it counts as put up now, and it stands in front of the screens while
    // it is in a window, the latest of them first, until alertInPlaceClosed. It is held weakly. A new root
    // takes it away with `takeAway`, which must leave no trace of it on screen and tell nobody (an alert
    // with a window of its own hides the window); without one, it leaves its superview.
    void alertShownInPlace(const std::shared_ptr<View>& alert, std::function<void()> takeAway = {});
    // It has gone by its own close.
    void alertInPlaceClosed(const View& alert);
    // The latest alert shown in place that is in a window, or null.
    std::shared_ptr<View> alertInPlace() const;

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
    // The alerts shown in place, oldest first, with their marks.
    struct InPlace {
        std::weak_ptr<View> alert;
        std::uint64_t putUpAs = 0;
        std::function<void()> takeAway;
    };
    std::vector<InPlace> inPlace_;
    int holdCount_ = 0;
    std::uint64_t putUp_ = 0;
};

} // namespace platform
