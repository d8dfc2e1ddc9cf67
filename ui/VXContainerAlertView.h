#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/view/View.h"
#include "ui/VXContainerAlertViewDelegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class Control;
} // namespace platform

// A tilt of the panel with the device, from minimumRelativeValue to maximumRelativeValue points
// along one axis of the key path. The device here reports no motion, so the records only say what
// the panel would follow.
struct VXInterpolatingMotionEffect {
    enum class Axis { TiltAlongHorizontalAxis, TiltAlongVerticalAxis };
    std::string keyPath;
    Axis type = Axis::TiltAlongHorizontalAxis;
    double minimumRelativeValue = 0;
    double maximumRelativeValue = 0;
};

// A dialog: a rounded, softly shaded panel in the middle of the screen holding the caller's content
// view above a row of equal-width buttons, over a backdrop that darkens while it zooms in. A tap on
// a button goes to the delegate (the alert itself unless changed, which logs the tap and closes),
// then to the callback, each with the button's index. The panel moves above the keyboard and turns
// with the interface orientation.
//
// Sizes: the height of the button row and of the separator line above it are held once for the
// whole class, not per alert. Every countScreenSize() sets them (50 and 1 when the alert has button
// titles, 0 and 0 when it has none), so the alert whose sizes were counted last decides them for
// every alert.
//
// From show until close() has taken it off the screen it counts as an alert put up over the screens
// (platform::AlertQueue::alertShownInPlace): it stands in front of them, and a new root withdraws it
// without a word to its delegate or callback.
//
// Ownership: the caller makes the alert; once shown, its parent view (or the application's first
// window) keeps it until close() has taken it off the screen. The alert keeps its parent view, so a
// shown alert and its parent keep each other until close(). The panel is rebuilt by every show.
// It observes the keyboard and orientation for its whole life, shown or not. Main thread only.
class VXContainerAlertView : public platform::View, public VXContainerAlertViewDelegate {
public:
    // Called after every button tap with the alert and the button's index.
    using ButtonTouchUpInsideBlock =
        std::function<void(VXContainerAlertView& alertView, std::int64_t buttonIndex)>;

    // Covers the screen; one button, "Close".
    VXContainerAlertView();
    // As above; with a parent, the alert takes the parent's frame (until shown) and shows in it.
    explicit VXContainerAlertView(std::shared_ptr<platform::View> parentView);
    std::string className() const override { return "VXContainerAlertView"; }

    // The class-wide sizes of the button row and the separator, as last counted.
    static double buttonHeight();
    static double buttonSpacerHeight();

    bool useMotionEffects() const { return useMotionEffects_; }
    void setUseMotionEffects(bool on) { useMotionEffects_ = on; }
    const std::shared_ptr<platform::View>& parentView() const { return parentView_; }
    void setParentView(std::shared_ptr<platform::View> view) { parentView_ = std::move(view); }
    // The caller's content, at the top of the panel at its own size; a plain 300 x 150 view when
    // none is given by the time the alert shows.
    const std::shared_ptr<platform::View>& containerView() const { return containerView_; }
    void setContainerView(std::shared_ptr<platform::View> view) { containerView_ = std::move(view); }
    void setSubView(std::shared_ptr<platform::View> view) { setContainerView(std::move(view)); }
    // The panel, built by each show.
    const std::shared_ptr<platform::View>& dialogView() const { return dialogView_; }
    void setDialogView(std::shared_ptr<platform::View> view) { dialogView_ = std::move(view); }
    const ButtonTouchUpInsideBlock& onButtonTouchUpInside() const { return onButtonTouchUpInside_; }
    void setOnButtonTouchUpInside(ButtonTouchUpInsideBlock block) {
        onButtonTouchUpInside_ = std::move(block);
    }
    std::shared_ptr<VXContainerAlertViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VXContainerAlertViewDelegate>& delegate) { delegate_ = delegate; }
    // One button per title, left to right; none makes a panel without a button row.
    const std::vector<std::string>& buttonTitles() const { return buttonTitles_; }
    void setButtonTitles(std::vector<std::string> titles) { buttonTitles_ = std::move(titles); }

    // Builds the panel, puts the alert in its parent view (or the application's first window,
    // turned to the interface orientation) and zooms the panel in over 0.2 seconds.
    void show();
    // Zooms the panel out over 0.2 seconds, then takes the alert and its subviews off the screen.
    void close();

    // The action of every button: the delegate, then the callback, with the button's tag.
    void containerDialogButtonTouchUpInside(platform::Control& sender);
    // The alert's own answer as its default delegate: logs "Button Clicked! <index>, <tag>" and closes.
    void containerDialogButtonTouchUpInsideClickedButtonAtIndex(VXContainerAlertView& alertView,
                                                                std::int64_t buttonIndex) override;

    // The steps of show().
    std::shared_ptr<platform::View> createContainerView();
    void addButtonsToView(platform::View& container);
    // The content's size plus the button row and separator; count the screen size first.
    platform::Size countDialogSize() const;
    // Sets the class-wide sizes and returns the screen's size, width and height exchanged in
    // landscape.
    platform::Size countScreenSize() const;
    // Adds a tilt of 10 points either way along both axes to the panel (systems from 7.0 on).
    void applyMotionEffects();
    const std::vector<VXInterpolatingMotionEffect>& dialogMotionEffects() const {
        return dialogMotionEffects_;
    }

protected:
    void didMake() override;

private:
    std::shared_ptr<VXContainerAlertView> self();
    void deviceOrientationDidChange(const platform::Notification& notification);
    void keyboardWillShow(const platform::Notification& notification);
    void keyboardWillHide(const platform::Notification& notification);
    // Moves the panel, over 0.2 seconds, to the middle of the screen less `keyboardHeight` at its
    // bottom.
    void moveDialogAboveKeyboard(double keyboardHeight);

    bool useMotionEffects_ = false;
    std::shared_ptr<platform::View> parentView_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::View> dialogView_;
    ButtonTouchUpInsideBlock onButtonTouchUpInside_;
    std::weak_ptr<VXContainerAlertViewDelegate> delegate_;
    std::vector<std::string> buttonTitles_{"Close"};
    std::vector<VXInterpolatingMotionEffect> dialogMotionEffects_;
    std::vector<platform::NotificationCenter::Token> observers_;
};
