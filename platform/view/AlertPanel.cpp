/*
 * Runs the show-and-dismiss life of a panel, with AlertQueue driving it. enqueueForShowing hands
 * the panel to the queue, and the queue calls presentInWindow when the panel's turn comes. A tap,
 * a system cancel or dismissWithClickedButtonIndex leads to beginDismissal and then
 * finishDismissal, which hands control back to the queue around the did-dismiss message and the
 * completion. phase_ moves Idle, Queued, Presenting, Shown, Dismissing, then back to Idle.
 * presentation_ is bumped for each presentation and by abandon, so an animation end or timer from
 * an earlier presentation finds a mismatch and does nothing. Any delegate message may dismiss or
 * abandon the panel, so the code after each send checks phase_ and presentation_ again, and a
 * local `keep` holds the panel alive meanwhile.
 */
#include "platform/view/AlertPanel.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/runloop/MainThread.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/AlertQueue.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/Window.h"

#include <algorithm>

namespace platform {

AlertPanel::AlertPanel(std::string title) : titleLabel_(View::make<Label>()) {
    titleLabel_->setText(std::move(title));
    titleLabel_->setTextAlignment(TextAlignment::Center);
    // Zero lines with word wrap lets the title take as many lines as its text needs.
    titleLabel_->setNumberOfLines(0);
    titleLabel_->setLineBreakMode(LineBreakMode::WordWrap);
    setOpaque(false);
}

AlertPanel::~AlertPanel() = default;

void AlertPanel::didMake() {
    addSubview(titleLabel_);
}

std::shared_ptr<AlertPanel> AlertPanel::self() {
    return std::static_pointer_cast<AlertPanel>(shared_from_this());
}

const std::string& AlertPanel::title() const {
    return titleLabel_->text();
}

void AlertPanel::setTitle(std::string title) {
    titleLabel_->setText(std::move(title));
}

int AlertPanel::addButtonWithTitle(const std::string& title) {
    assertMainThread("AlertPanel::addButtonWithTitle");
    // The index is the count before the push, so buttons get 0, 1, 2… in the order added; buttons
    // are only appended, so an index never changes.
    const int index = numberOfButtons();
    auto button = Button::buttonWithType(ButtonType::System);
    button->setTitleForState(title, ControlStateNormal);
    // The target holds the panel weakly: the panel owns the button, so a strong capture would keep
    // both alive forever.
    std::weak_ptr<AlertPanel> weak = self();
    button->addTarget(
        [weak, index](Control&) {
            if (auto panel = weak.lock())
                panel->buttonTapped(index);
        },
        ControlEventTouchUpInside);
    // A button added at an index already named by setCancelButtonIndex is styled as cancel at
    // once; later changes of the index go through restyleButtons.
    styleButton(*button, index == cancelButtonIndex_);
    buttons_.push_back(button);
    addSubview(button);
    return index;
}

std::string AlertPanel::buttonTitleAtIndex(int index) const {
    auto button = buttonAtIndex(index);
    // Both an index out of range and a button without a normal-state title give "".
    return button ? button->titleForState(ControlStateNormal).value_or(std::string()) : std::string();
}

std::shared_ptr<Button> AlertPanel::buttonAtIndex(int index) const {
    // -1, the "no cancel button" value, falls here and gives null.
    if (index < 0 || index >= numberOfButtons())
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void AlertPanel::setCancelButtonIndex(int index) {
    // Any negative index becomes -1. An index beyond the present buttons is kept, and a button
    // added later at that index is styled as cancel.
    cancelButtonIndex_ = index < 0 ? -1 : index;
    restyleButtons();
}

void AlertPanel::restyleButtons() {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        styleButton(*buttons_[i], static_cast<int>(i) == cancelButtonIndex_);
}

void AlertPanel::styleButton(Button& button, bool isCancel) const {
    button.titleLabel()->setFont(isCancel ? Font::boldSystemFontOfSize(17) : Font::systemFontOfSize(17));
    // Every button gets the same colour; only the bold font marks the cancel button.
    button.setTitleColorForState(Color::rgb255(0, 122, 255), ControlStateNormal);
}

std::vector<std::shared_ptr<Button>> AlertPanel::buttonsInLayoutOrder() const {
    std::vector<std::shared_ptr<Button>> ordered;
    ordered.reserve(buttons_.size());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Example: with three buttons and cancel index 1, the order is 0, 2, 1. With cancel index
        // -1, or an index with no button, the order is just 0, 1, 2.
        if (static_cast<int>(i) != cancelButtonIndex_)
            ordered.push_back(buttons_[i]);
    }
    if (auto cancel = buttonAtIndex(cancelButtonIndex_))
        ordered.push_back(cancel);
    return ordered;
}

bool AlertPanel::isVisible() const {
    return phase_ == Phase::Presenting || phase_ == Phase::Shown || phase_ == Phase::Dismissing;
}

Duration AlertPanel::untilButtonsAnswer() const {
    if (phase_ != Phase::Presenting && phase_ != Phase::Shown)
        return Duration::zero();
    // What is left of the tap guard, never negative. For example, 0.3 s into a presentation with
    // the 0.5 s guard this gives 0.2 s.
    return std::max(Duration::zero(), buttonsAnswerFrom_ - RunLoop::main().now());
}

void AlertPanel::enqueueForShowing() {
    assertMainThread("AlertPanel::show");
    // Only an idle panel joins the queue, so showing it again while queued or on screen is
    // ignored.
    if (phase_ != Phase::Idle)
        return;
    phase_ = Phase::Queued;
    AlertQueue::shared().enqueue(self());
}

void AlertPanel::presentInWindow(const std::shared_ptr<Window>& window,
                                 const std::shared_ptr<View>& dimmingView) {
    auto keep = self();
    // The number of this presentation; the deferred callbacks below capture it and check it
    // against the member.
    const std::uint64_t presentation = ++presentation_;
    phase_ = Phase::Presenting;
    dimmingView_ = dimmingView;
    // Its buttons answer once the tap guard has passed: a tap meant for what was there before (the
    // second click of a double click) lands on the window, which swallows it.
    setUserInteractionEnabled(false);
    buttonsAnswerFrom_ = RunLoop::main().now() + seconds(kAlertTapGuardDuration);
    // Shown from inside a screen's animation block, the panel still starts from its own layout.
    performWithoutAnimation([&] {
        layoutForScreen(window->bounds());
        window->addSubview(keep);
        // The animation starts from a transparent dimming view and the panel in its hidden place.
        dimmingView->setAlpha(0);
        applyPresentationState(false);
    });

    sendWillPresent();
    if (phase_ != Phase::Presenting || presentation_ != presentation)
        return; // dismissed by its own will-present message

    window->makeKeyAndVisible();
    std::weak_ptr<AlertPanel> weak = keep;
    animateWithDuration(
        kAlertTransitionDuration,
        [&] {
            dimmingView->setAlpha(1);
            applyPresentationState(true);
        },
        [weak, presentation](bool) {
            auto panel = weak.lock();
            // Only the same presentation, still presenting, becomes Shown. A panel dismissed
            // during the show transition is never told did-present.
            if (!panel || panel->presentation_ != presentation || panel->phase_ != Phase::Presenting)
                return;
            panel->phase_ = Phase::Shown;
            panel->sendDidPresent();
        });
    // The guard timer turns taps on only if this presentation is Shown by then; a later
    // presentation keeps its own timer.
    performAfterDelay(seconds(kAlertTapGuardDuration), [weak, presentation] {
        auto panel = weak.lock();
        if (panel && panel->presentation_ == presentation && panel->phase_ == Phase::Shown)
            panel->setUserInteractionEnabled(true);
    });
    didAppearInWindow();
}

void AlertPanel::buttonTapped(int index) {
    // Taps before the show transition ends, or during dismissal, are ignored.
    if (phase_ != Phase::Shown)
        return;
    auto keep = self();
    const std::uint64_t presentation = presentation_;
    // The notification goes out before the delegate hears of the click.
    NotificationCenter::defaultCenter().postNotification({AlertPanelButtonTappedNotification, this, {}});
    sendClicked(index);
    // The clicked message may have dismissed the panel already; that dismissal stands.
    if (presentation_ == presentation && (phase_ == Phase::Presenting || phase_ == Phase::Shown))
        beginDismissal(index, true);
}

// A cancel by the system dismisses with cancelButtonIndex_, which may be -1, and without
// animation.
void AlertPanel::cancelBySystem() {
    if (phase_ != Phase::Presenting && phase_ != Phase::Shown)
        return;
    auto keep = self();
    const std::uint64_t presentation = presentation_;
    sendCancel();
    if (presentation_ == presentation && (phase_ == Phase::Presenting || phase_ == Phase::Shown))
        beginDismissal(cancelButtonIndex_, false);
}

void AlertPanel::dismissWithClickedButtonIndex(int index, bool animated) {
    assertMainThread("AlertPanel::dismissWithClickedButtonIndex");
    switch (phase_) {
    // A panel still queued never had a window. It leaves the queue and is told will-dismiss and
    // did-dismiss at once, then the completion runs, with no hand-off to the queue.
    case Phase::Queued: {
        auto keep = self();
        AlertQueue::shared().removePending(this);
        phase_ = Phase::Idle;
        sendWillDismiss(index);
        sendDidDismiss(index);
        // The completion is copied first, so it may replace or clear completion_ while it runs
        // without destroying the function being called.
        if (auto completion = completion_)
            completion(index);
        break;
    }
    case Phase::Presenting:
    case Phase::Shown:
        beginDismissal(index, animated);
        break;
    case Phase::Idle:
    // The first dismissal wins; a second call while Dismissing does nothing.
    case Phase::Dismissing:
        break;
    }
}

void AlertPanel::beginDismissal(int index, bool animated) {
    auto keep = self();
    const std::uint64_t presentation = presentation_;
    // The phase is set before any message, so a re-entrant dismissal from will-dismiss hits the
    // Dismissing case and does nothing.
    phase_ = Phase::Dismissing;
    setUserInteractionEnabled(false);
    // The keyboard of a text field goes with the panel; the typed text stays for the delegate.
    endEditing(true);
    sendWillDismiss(index);
    if (presentation_ != presentation || phase_ != Phase::Dismissing)
        return; // forgotten meanwhile (the queue was reset)
    if (!animated) {
        finishDismissal(index);
        return;
    }
    // The dimming view is held weakly and may already be gone; it is locked once, before the
    // animation block uses it.
    auto dimming = dimmingView_.lock();
    std::weak_ptr<AlertPanel> weak = keep;
    animateWithDuration(
        kAlertTransitionDuration,
        [&] {
            if (dimming)
                dimming->setAlpha(0);
            applyPresentationState(false);
        },
        [weak, presentation, index](bool) {
            auto panel = weak.lock();
            // A stale end is ignored, for example after abandon bumped presentation_.
            if (panel && panel->presentation_ == presentation && panel->phase_ == Phase::Dismissing)
                panel->finishDismissal(index);
        });
}

void AlertPanel::finishDismissal(int index) {
    auto keep = self();
    removeFromSuperview();
    dimmingView_.reset();
    phase_ = Phase::Idle;
    // The queue takes the window off screen and holds off the next panel until didFinishDismissal.
    // So a panel shown from did-dismiss or from the completion waits until both have run.
    AlertQueue::shared().willFinishDismissal(this);
    sendDidDismiss(index);
    if (auto completion = completion_)
        completion(index);
    AlertQueue::shared().didFinishDismissal();
}

void AlertPanel::abandon() {
    // Bumping the count makes every pending animation end and guard timer of this presentation do
    // nothing, and no message is sent.
    ++presentation_;
    phase_ = Phase::Idle;
    dimmingView_.reset();
    removeFromSuperview();
}

} // namespace platform
