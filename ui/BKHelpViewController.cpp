/*
 * Lays the help over its opener. Each viewWillAppear tears down the views the last appearance
 * added, tracked in content_, and builds a centred close button, then either the coach marks or
 * the help text, depending on isMainPage_. The close button, or any touch that reaches the screen,
 * dismisses it. The two properties must be set before the screen appears, because they are read
 * only while it is built.
 */
#include "ui/BKHelpViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/TextView.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

using platform::Rect;

void BKHelpViewController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    // Removing the earlier content first keeps repeated appearances from stacking duplicate
    // buttons and texts.
    for (const auto& old : content_)
        old->removeFromSuperview();
    content_.clear();

    const double width = view()->bounds().width();
    addCloseButton(width);
    if (isMainPage_)
        addCoachMarks(width);
    else
        addHelpText();
}

void BKHelpViewController::addContent(const std::shared_ptr<platform::View>& content) {
    view()->addSubview(content);
    content_.push_back(content);
}

void BKHelpViewController::addCloseButton(double width) {
    // The frame's x is replaced by setCenter: at a width of 320 the button spans 90 to 230 across
    // and 37.5 to 62.5 down.
    auto button = platform::View::make<platform::Button>(Rect((width - 70) * 0.5, 20, 140, 25));
    button->setCenter({width * 0.5, 50});
    button->setTitleForState(BKLocalizedString("APPLICATION_UI_CANCEL"), platform::ControlStateNormal);
    button->layer().setCornerRadius(4.0);
    button->layer().setBorderColor(platform::Color::white());
    button->layer().setBorderWidth(1.0);
    button->titleLabel()->setFont(BKLanguageFont());
    // The button holds the screen only weakly, so its action keeps nothing alive. The static cast
    // holds because the pointer came from this object.
    std::weak_ptr<platform::Responder> weakSelf = shared_from_this();
    button->addTarget(
        [weakSelf](platform::Control&) {
            if (auto self = std::static_pointer_cast<BKHelpViewController>(weakSelf.lock()))
                self->btnClose_tap();
        },
        platform::ControlEventTouchUpInside);
    addContent(button);
}

void BKHelpViewController::addCoachMarks(double width) {
    // The marks are placed from the right edge: at a width of 320 the help arrow starts at x 250
    // and the menu arrow at x 170.
    auto helpArrow = platform::View::make<platform::ImageView>(Rect(width - 70, 60, 61, 90));
    helpArrow->setImage(platform::Image::named("helparrow.png"));
    addContent(helpArrow);

    auto menuArrow = platform::View::make<platform::ImageView>(Rect(width - 150, 60, 92, 72.5));
    menuArrow->setImage(platform::Image::named("menuarrow.png"));
    addContent(menuArrow);

    // The captions are right-aligned in every language, unlike the help text.
    const auto addCaption = [this](const char* key, Rect frame) {
        auto caption = platform::View::make<platform::Label>(frame);
        caption->setText(BKLocalizedString(key));
        caption->setTextAlignment(platform::TextAlignment::Right);
        caption->setFont(BKLanguageFont());
        caption->setTextColor(platform::Color::white());
        addContent(caption);
    };
    addCaption("APPLICATION_UI_HELP", Rect(width - 165, 120, 100, 40));
    addCaption("APPLICATION_UI_MENU", Rect(width - 245, 80, 100, 40));
}

void BKHelpViewController::addHelpText() {
    // Sized on the device's screen rather than on the view, which a presenter may have resized.
    const auto screen = platform::Application::screenBounds();
    auto text =
        platform::View::make<platform::TextView>(Rect(15, 60, screen.width() - 30, screen.height() - 60));
    text->setText(helpString_);
    text->setBackgroundColor(platform::Color::clear());
    text->setTextColor(platform::Color::white());
    text->setEditable(false);
    text->setSelectable(false);
    text->setExclusiveTouch(false);
    text->setFont(BKLanguageFont());
    // A Language() of 0 aligns the text right; any other value aligns it left.
    text->setTextAlignment(BKUtility::sharedUtility().Language() != 0 ? platform::TextAlignment::Left
                                                                      : platform::TextAlignment::Right);
    addContent(text);
}

void BKHelpViewController::btnClose_tap() {
    dismissViewControllerAnimated(true);
}

// Any touch that reaches the screen itself dismisses it, whatever the mode.
void BKHelpViewController::touchesBegan(const platform::Touch&) {
    dismissViewControllerAnimated(true);
}

// Left empty so the rest of the touch does nothing beyond what touchesBegan did.
void BKHelpViewController::touchesEnded(const platform::Touch&) {}

void BKHelpViewController::touchesCancelled(const platform::Touch&) {}
