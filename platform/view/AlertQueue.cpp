/*
 * Keeps one visible panel with its window, a deque of waiting panels, and weak records of alerts
 * drawn in place. It is a singleton made on first use. Each panel or in-place alert takes the next
 * putUp_ mark as it is put up. showNextIfIdle builds a fresh alert-level window with a dimming
 * view and hands both to the panel's presentInWindow. On dismissal the panel calls
 * willFinishDismissal, which drops the window and raises holdCount_, then didFinishDismissal,
 * which lowers it and shows the next panel. The marks let withdrawAlertsPutUpBy remove everything
 * put up at or before a mark, and each change of what the queue holds calls frontMayHaveChanged.
 */
#include "platform/view/AlertQueue.h"

#include "platform/runloop/MainThread.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/FrontChange.h"
#include "platform/view/Window.h"

namespace platform {

namespace {

// The unique_ptr slot lets resetShared destroy the queue and shared() make a new one.
std::unique_ptr<AlertQueue>& alertQueueSlot() {
    static std::unique_ptr<AlertQueue> queue;
    return queue;
}

AlertSummary summaryOf(const AlertPanel& panel) {
    AlertSummary summary;
    summary.kind = panel.kind();
    summary.title = panel.title();
    summary.message = panel.message();
    for (int i = 0; i < panel.numberOfButtons(); ++i)
        summary.buttonTitles.push_back(panel.buttonTitleAtIndex(i));
    summary.cancelButtonIndex = panel.cancelButtonIndex();
    summary.tag = panel.tag();
    summary.dismissing = panel.phase() == AlertPanel::Phase::Dismissing;
    return summary;
}

void takeOffScreen(const std::shared_ptr<Window>& window) {
    if (!window)
        return;
    window->setHidden(true);
    Application::shared().windowWasHidden(window.get());
}

} // namespace

AlertQueue& AlertQueue::shared() {
    assertMainThread("AlertQueue");
    // After resetShared this makes a new, empty queue whose marks start again from 0.
    if (!alertQueueSlot())
        alertQueueSlot() = std::make_unique<AlertQueue>();
    return *alertQueueSlot();
}

void AlertQueue::resetShared() {
    // The queue is moved out, so the slot is already empty when its destructor runs. The window is
    // taken off screen here, since the destructor leaves the application alone.
    auto old = std::move(alertQueueSlot());
    if (old)
        takeOffScreen(old->window_);
}

AlertQueue::~AlertQueue() {
    // Panels may outlive the queue (their creators hold them): leave them idle and out of any window.
    // The application is not touched here; resetShared takes the window off screen.
    auto pending = std::move(pending_);
    for (auto& panel : pending)
        panel->abandon();
    if (auto visible = std::move(visible_))
        visible->abandon();
}

std::optional<AlertSummary> AlertQueue::visibleAlert() const {
    if (!visible_)
        return std::nullopt;
    return summaryOf(*visible_);
}

std::vector<AlertSummary> AlertQueue::pending() const {
    std::vector<AlertSummary> result;
    result.reserve(pending_.size());
    for (const auto& panel : pending_)
        result.push_back(summaryOf(*panel));
    return result;
}

std::vector<std::shared_ptr<AlertPanel>> AlertQueue::panelsPutUpAfter(std::uint64_t mark) const {
    std::vector<std::shared_ptr<AlertPanel>> panels;
    // Strictly after: a panel whose mark equals `mark` counts as put up by it. With a visible
    // panel at 3, a waiting one at 5 and mark 3, only the waiting one is returned.
    if (visible_ && visible_->putUpAs_ > mark)
        panels.push_back(visible_);
    for (const auto& panel : pending_) {
        if (panel->putUpAs_ > mark)
            panels.push_back(panel);
    }
    return panels;
}

bool AlertQueue::tapButtonAtIndex(int index) {
    if (!visible_ || !window_)
        return false;
    auto button = visible_->buttonAtIndex(index);
    // The button must sit in the queue's own window, or the tap would land somewhere else.
    if (!button || button->window() != window_)
        return false;
    const Rect inWindow = button->frameInWindow();
    const Rect windowFrame = window_->frame();
    // The button's centre in window coordinates, moved to screen coordinates by the window's
    // origin.
    const Point onScreen{windowFrame.origin.x + inWindow.midX(), windowFrame.origin.y + inWindow.midY()};
    auto hit = Application::shared().sendTap(onScreen);
    // A hit on a subview of the button, such as its title label, also counts.
    return hit && hit->isDescendantOfView(button.get());
}

void AlertQueue::cancelVisible() {
    if (auto panel = visible_)
        panel->cancelBySystem();
}

void AlertQueue::withdrawAlertsPutUpBy(std::uint64_t mark) {
    const auto withdrawn = [mark](const std::shared_ptr<AlertPanel>& panel) {
        return panel->putUpAs_ <= mark && !panel->staysOverANewRoot();
    };
    std::vector<std::shared_ptr<AlertPanel>> gone;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (withdrawn(*it)) {
            gone.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // The visible panel goes at once, without willFinishDismissal, so holdCount_ is left as it is.
    if (visible_ && withdrawn(visible_)) {
        takeOffScreen(window_);
        window_.reset();
        gone.push_back(std::move(visible_));
        visible_.reset();
    }
    std::vector<InPlace> goneInPlace;
    for (auto it = inPlace_.begin(); it != inPlace_.end();) {
        // Records put up after the mark stay. Those at or before it are erased, and those whose
        // view no longer exists are erased silently.
        if (it->putUpAs > mark) {
            ++it;
            continue;
        }
        if (it->alert.lock())
            goneInPlace.push_back(std::move(*it));
        it = inPlace_.erase(it);
    }
    // Nothing withdrawn means no front change and no new panel.
    if (gone.empty() && goneInPlace.empty())
        return;
    // The panels are abandoned only after the queue's own state is settled.
    for (const auto& alert : gone) {
        // The keyboard of a text field goes with the alert.
        alert->endEditing(true);
        alert->abandon();
    }
    for (const auto& shown : goneInPlace) {
        const auto alert = shown.alert.lock();
        if (!alert)
            continue;
        alert->endEditing(true);
        if (shown.takeAway)
            shown.takeAway();
        else
            alert->removeFromSuperview();
    }
    frontMayHaveChanged();
    // The next waiting panel that was kept, one that stays over a new root or came after the mark,
    // now shows.
    showNextIfIdle();
}

void AlertQueue::alertShownInPlace(const std::shared_ptr<View>& alert, std::function<void()> takeAway) {
    // Dead records and an earlier record of the same alert are dropped, so showing an alert again
    // moves it to the end with a new mark.
    std::erase_if(inPlace_, [&alert](const InPlace& shown) {
        const auto held = shown.alert.lock();
        return !held || held == alert;
    });
    inPlace_.push_back({alert, ++putUp_, std::move(takeAway)});
    frontMayHaveChanged();
}

void AlertQueue::alertInPlaceClosed(const View& alert) {
    std::erase_if(inPlace_, [&alert](const InPlace& shown) {
        const auto held = shown.alert.lock();
        return !held || held.get() == &alert;
    });
    frontMayHaveChanged();
}

std::shared_ptr<View> AlertQueue::alertInPlace() const {
    // Newest first; an alert that has left its window is skipped.
    for (auto it = inPlace_.rbegin(); it != inPlace_.rend(); ++it) {
        if (auto alert = it->alert.lock(); alert && alert->window())
            return alert;
    }
    return nullptr;
}

void AlertQueue::enqueue(std::shared_ptr<AlertPanel> panel) {
    panel->putUpAs_ = ++putUp_;
    pending_.push_back(std::move(panel));
    frontMayHaveChanged();
    showNextIfIdle();
}

bool AlertQueue::removePending(const AlertPanel* panel) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->get() == panel) {
            pending_.erase(it);
            frontMayHaveChanged();
            return true;
        }
    }
    return false;
}

// A panel that is not the visible one, for example one already withdrawn, changes nothing here and
// does not raise the hold.
void AlertQueue::willFinishDismissal(const AlertPanel* panel) {
    if (visible_.get() != panel)
        return;
    takeOffScreen(window_);
    window_.reset();
    visible_.reset();
    // The hold keeps showNextIfIdle from showing another panel while the did-dismiss message and
    // the completion run.
    ++holdCount_;
    frontMayHaveChanged();
}

void AlertQueue::didFinishDismissal() {
    // The check keeps the count from going below zero when willFinishDismissal returned early
    // without raising it.
    if (holdCount_ > 0)
        --holdCount_;
    showNextIfIdle();
}

void AlertQueue::showNextIfIdle() {
    if (visible_ || holdCount_ > 0 || pending_.empty())
        return;
    visible_ = std::move(pending_.front());
    pending_.pop_front();

    window_ = Window::create(Application::screenBounds());
    window_->setWindowLevel(Window::LevelAlert);
    window_->setOpaque(false);
    window_->setTestIdentifier("AlertWindow");
    // The dimming view covers the whole window and resizes with it; it is passed to the panel,
    // which fades it in and out.
    auto dimming = View::make<View>(window_->bounds());
    dimming->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    dimming->setOpaque(false);
    dimming->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    dimming->setTestIdentifier("AlertDimmingView");
    window_->addSubview(dimming);

    // Local copies: the presentation may dismiss the panel at once and clear the members.
    auto panel = visible_;
    auto window = window_;
    panel->presentInWindow(window, dimming);
    frontMayHaveChanged();
}

} // namespace platform
