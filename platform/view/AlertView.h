#pragma once

#include "platform/view/AlertPanel.h"
#include "platform/view/AlertViewDelegate.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Label;
class TextField;

// The text fields an alert shows between its message and its buttons.
enum class AlertViewStyle { Default = 0, SecureTextInput = 1, PlainTextInput = 2, LoginAndPasswordInput = 3 };

// A centred alert: a title, a message and buttons, over a dimmed screen. Button indices are
// numbered in the order the buttons were given: the cancel button first (0) when there is one,
// then the others, then those added later.
//
// show() puts it in the AlertQueue; from then until its dismissal has ended the queue keeps it
// alive, so a creator may drop it right after show(). A tap on a button sends the clicked message
// and dismisses the alert with that button's index. The delegate is held weakly; instead of a
// delegate (or as well) a completion may be set (AlertPanel::setCompletion).
//
// An alert with text fields puts the focus in the first one when it appears and sits centred above
// the keyboard; the fields keep their text after the dismissal, for the delegate to read.
class AlertView : public AlertPanel {
public:
    static std::shared_ptr<AlertView> create(std::string title, std::string message,
                                             const std::shared_ptr<AlertViewDelegate>& delegate,
                                             const std::string& cancelButtonTitle,
                                             const std::vector<std::string>& otherButtonTitles = {});

    // Made through create() or View::make<AlertView>(title, message) (then without buttons).
    AlertView(std::string title, std::string message);
    std::string className() const override { return "AlertView"; }
    Kind kind() const override { return Kind::Alert; }

    // The message as given. Its label holds only the part of it the alert can show on its screen: lines
    // as many as the alert has room for, of the narrowest characters. So no message, however long, is
    // laid out or drawn whole.
    std::string message() const override;
    void setMessage(std::string message);
    const std::shared_ptr<Label>& messageLabel() const { return messageLabel_; }

    std::shared_ptr<AlertViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AlertViewDelegate>& delegate) { delegate_ = delegate; }

    // The first button that is not the cancel button, -1 when there is none.
    int firstOtherButtonIndex() const;

    AlertViewStyle alertViewStyle() const { return style_; }
    // Replaces the alert's text fields by those of `style` (ignored while the alert is on screen):
    // one plain or secure field, or a login field and a secure password field.
    void setAlertViewStyle(AlertViewStyle style);
    // The text field at `index` for the style, null when there is none.
    std::shared_ptr<TextField> textFieldAtIndex(int index) const;

    // Shows the alert now, or after the alerts already shown or waiting.
    void show();

protected:
    void didMake() override;
    void layoutForScreen(Rect screen) override;
    void applyPresentationState(bool shown) override;
    void sendWillPresent() override;
    void sendDidPresent() override;
    void sendClicked(int buttonIndex) override;
    void sendCancel() override;
    void sendWillDismiss(int buttonIndex) override;
    void sendDidDismiss(int buttonIndex) override;
    void didAppearInWindow() override;

private:
    std::string message_;
    std::shared_ptr<Label> messageLabel_;
    std::weak_ptr<AlertViewDelegate> delegate_;
    AlertViewStyle style_ = AlertViewStyle::Default;
    std::vector<std::shared_ptr<TextField>> textFields_;
};

} // namespace platform
