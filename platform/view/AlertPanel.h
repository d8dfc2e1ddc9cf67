#pragma once

#include "platform/runloop/Clock.h"
#include "platform/view/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Button;
class Label;

// How long an alert or an action sheet takes to come on screen and to go away, on the run loop's
// clock.
inline constexpr double kAlertTransitionDuration = 0.2;
// How long after a panel comes on screen its buttons ignore taps, on the run loop's clock. A tap that
// soon was meant for what was there before: the second click of a double click on the button that
// brought the panel up, which may sit under one of its buttons (a bank answers well within a double
// click). It outlasts the show transition.
inline constexpr double kAlertTapGuardDuration = 0.5;
static_assert(kAlertTapGuardDuration >= kAlertTransitionDuration);

// What alert views and action sheets share: a panel with a title label and buttons, shown in a
// window of its own above the application's windows, one panel at a time through the AlertQueue.
//
// The panel is the view the screens see: its labels and buttons are real subviews, so a screen can
// walk them to restyle them. A button's index is fixed when it is added.
//
// Ownership: from show until the end of its dismissal the queue keeps the panel (and its window)
// alive, whoever else holds it. Delegates are held weakly by the subclasses. Main thread only.
//
// Order of the messages: will-present, then did-present when the show transition has ended; for a
// tap: clicked, will-dismiss, then did-dismiss when the dismissal transition has ended, then the
// completion. A panel dismissed before its show transition ends is not told did-present.
//
// The buttons answer taps only from kAlertTapGuardDuration after the panel came on screen (after
// its show transition): until then a tap reaches the panel's window, which swallows it.
class AlertPanel : public View {
public:
    enum class Kind { Alert, ActionSheet };
    enum class Phase { Idle, Queued, Presenting, Shown, Dismissing };
    // Told the index the panel was dismissed with, after the did-dismiss message.
    using Completion = std::function<void(int buttonIndex)>;

    ~AlertPanel() override;

    virtual Kind kind() const = 0;
    // The text under the title (alerts only).
    virtual std::string message() const { return {}; }

    const std::string& title() const;
    void setTitle(std::string title);

    // Adds a button at the end and returns its index.
    int addButtonWithTitle(const std::string& title);
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    // The title of the button at `index`, "" when there is no such button.
    std::string buttonTitleAtIndex(int index) const;
    // -1 when the panel has no cancel button.
    int cancelButtonIndex() const { return cancelButtonIndex_; }
    void setCancelButtonIndex(int index);

    void setCompletion(Completion completion) { completion_ = std::move(completion); }

    // Whether the panel speaks of the device rather than of the screens it is put up over (the device
    // could not keep something): a new root that takes those screens away leaves it standing
    // (platform/view/NewRoot.h). False by default.
    bool staysOverANewRoot() const { return staysOverANewRoot_; }
    void setStaysOverANewRoot(bool stays) { staysOverANewRoot_ = stays; }

    Phase phase() const { return phase_; }
    // True from the moment the panel is put on screen until its dismissal transition has ended.
    bool isVisible() const;
    // How long from now until the buttons of the panel on screen answer taps; zero once they do, or
    // when the panel is not on screen.
    Duration untilButtonsAnswer() const;

    // Dismisses the panel as if the button at `index` had been chosen, without the clicked message:
    // will-dismiss now, did-dismiss after the transition (at once when not animated). A panel still
    // waiting in the queue leaves it and is told both at once. Does nothing to a panel that is not
    // shown or queued, or that is already being dismissed (the first dismissal wins).
    void dismissWithClickedButtonIndex(int index, bool animated);

    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    // The button at `index`, null when there is none.
    std::shared_ptr<Button> buttonAtIndex(int index) const;

protected:
    explicit AlertPanel(std::string title);
    void didMake() override;

    // Puts the panel in the queue; it shows at once when nothing else is shown. Ignored while the
    // panel is queued or on screen.
    void enqueueForShowing();

    // Sets the frames of the panel and its subviews for a screen of the given bounds.
    virtual void layoutForScreen(Rect screen) = 0;
    // Puts the panel where it is before it appears (shown == false) or while shown. Called inside
    // the transition's animation block.
    virtual void applyPresentationState(bool shown) = 0;
    // Styles a freshly made button (font, colour) by its role.
    virtual void styleButton(Button& button, bool isCancel) const;

    // The delegate messages, sent by the shared show and dismiss logic.
    virtual void sendWillPresent() {}
    virtual void sendDidPresent() {}
    virtual void sendClicked(int /*buttonIndex*/) {}
    virtual void sendCancel() {}
    virtual void sendWillDismiss(int /*buttonIndex*/) {}
    virtual void sendDidDismiss(int /*buttonIndex*/) {}
    // Runs after the window is on screen and the show transition started (focus a text field).
    virtual void didAppearInWindow() {}

    const std::vector<std::shared_ptr<Button>>& buttons() const { return buttons_; }
    // The buttons in the order they are laid out: by index, with the cancel button last.
    std::vector<std::shared_ptr<Button>> buttonsInLayoutOrder() const;
    // Restyles every button after the cancel index changed.
    void restyleButtons();

private:
    friend class AlertQueue;

    // Called by the queue when the panel's turn has come: the panel moves into `window`, which
    // the queue keeps, and the show transition starts.
    void presentInWindow(const std::shared_ptr<Window>& window, const std::shared_ptr<View>& dimmingView);
    // The system cancels the shown panel: the cancel message, then a dismissal with the cancel index.
    void cancelBySystem();
    // Forgets the presentation without telling anyone (the queue reset or withdrawing it).
    void abandon();

    void buttonTapped(int index);
    void beginDismissal(int index, bool animated);
    void finishDismissal(int index);
    std::shared_ptr<AlertPanel> self();

    std::shared_ptr<Label> titleLabel_;
    std::vector<std::shared_ptr<Button>> buttons_;
    int cancelButtonIndex_ = -1;
    Completion completion_;
    bool staysOverANewRoot_ = false;
    Phase phase_ = Phase::Idle;
    // Counts presentations, so that a transition's end that belongs to an earlier one is ignored.
    std::uint64_t presentation_ = 0;
    // When the buttons of the current presentation start to answer taps.
    TimePoint buttonsAnswerFrom_{};
    // The queue's count of alerts put up once it was given this panel (AlertQueue::alertsPutUp); 0 before.
    std::uint64_t putUpAs_ = 0;
    std::weak_ptr<View> dimmingView_;
};

} // namespace platform
