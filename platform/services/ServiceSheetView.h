#pragma once

#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The sheets' own words ("Save", "Cancel", "Send", "To:") in the interface language
// (InterfaceLanguage.h); a language the sheets do not speak keeps the English word.
std::string serviceSheetWord(std::string_view english);
// The side the sheets set their text from: the right in a right-to-left interface language.
TextAlignment serviceSheetTextAlignment();

// The small sheet a platform service shows (the share sheet, the message composer): a white panel
// at the bottom of its bounds, at most 400 x 320, holding the service's content view above an action
// button and a cancel button. In a popover, whose content area is no larger, the panel fills it.
// The rest of the bounds is clear, so the screen behind stays in sight. The buttons' titles are
// given in English and shown in the interface language.
class ServiceSheetView : public View {
public:
    ServiceSheetView(Rect frame, std::shared_ptr<View> content, const std::string& actionTitle,
                     const std::string& cancelTitle);
    std::string className() const override { return "ServiceSheetView"; }

    const std::shared_ptr<View>& panel() const { return panel_; }
    const std::shared_ptr<View>& content() const { return content_; }
    const std::shared_ptr<Button>& actionButton() const { return actionButton_; }
    const std::shared_ptr<Button>& cancelButton() const { return cancelButton_; }

    // Sends the two buttons' taps to `owner`'s `onAction` and `onCancel`, holding the owner weakly.
    template <class Owner>
    void sendTapsTo(const std::shared_ptr<Owner>& owner, void (Owner::*onAction)(),
                    void (Owner::*onCancel)()) {
        wire(*actionButton_, owner, onAction);
        wire(*cancelButton_, owner, onCancel);
    }

    void layoutSubviews() override;

protected:
    void didMake() override;

private:
    template <class Owner>
    static void wire(Button& button, const std::shared_ptr<Owner>& owner, void (Owner::*method)()) {
        button.addTarget(
            [weak = std::weak_ptr<Owner>(owner), method](Control&) {
                if (auto self = weak.lock())
                    ((*self).*method)();
            },
            ControlEventTouchUpInside);
    }

    std::shared_ptr<View> panel_;
    std::shared_ptr<View> content_;
    std::shared_ptr<Button> actionButton_;
    std::shared_ptr<Button> cancelButton_;
};

} // namespace platform
