#include "platform/view/AlertQueue.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/MainThread.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Window.h"

namespace platform {

namespace {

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

void postChange(const AlertQueue& queue) {
    NotificationCenter::defaultCenter().postNotification({AlertQueueDidChangeNotification, &queue, {}});
}

} // namespace

AlertQueue& AlertQueue::shared() {
    assertMainThread("AlertQueue");
    if (!alertQueueSlot())
        alertQueueSlot() = std::make_unique<AlertQueue>();
    return *alertQueueSlot();
}

void AlertQueue::resetShared() {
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

std::vector<std::shared_ptr<AlertPanel>> AlertQueue::panelsQueuedAfter(std::uint64_t count) const {
    std::vector<std::shared_ptr<AlertPanel>> panels;
    if (visible_ && visible_->queuedAs_ > count)
        panels.push_back(visible_);
    for (const auto& panel : pending_) {
        if (panel->queuedAs_ > count)
            panels.push_back(panel);
    }
    return panels;
}

bool AlertQueue::tapButtonAtIndex(int index) {
    if (!visible_ || !window_)
        return false;
    auto button = visible_->buttonAtIndex(index);
    if (!button || button->window() != window_)
        return false;
    const Rect inWindow = button->frameInWindow();
    const Rect windowFrame = window_->frame();
    const Point onScreen{windowFrame.origin.x + inWindow.midX(), windowFrame.origin.y + inWindow.midY()};
    auto hit = Application::shared().sendTap(onScreen);
    return hit && hit->isDescendantOfView(button.get());
}

void AlertQueue::cancelVisible() {
    if (auto panel = visible_)
        panel->cancelBySystem();
}

void AlertQueue::enqueue(std::shared_ptr<AlertPanel> panel) {
    panel->queuedAs_ = ++queued_;
    pending_.push_back(std::move(panel));
    showNextIfIdle();
}

bool AlertQueue::removePending(const AlertPanel* panel) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->get() == panel) {
            pending_.erase(it);
            return true;
        }
    }
    return false;
}

void AlertQueue::willFinishDismissal(const AlertPanel* panel) {
    if (visible_.get() != panel)
        return;
    takeOffScreen(window_);
    window_.reset();
    visible_.reset();
    ++holdCount_;
    postChange(*this);
}

void AlertQueue::didFinishDismissal() {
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
    postChange(*this);
}

} // namespace platform
