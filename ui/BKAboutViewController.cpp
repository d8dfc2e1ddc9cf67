#include "ui/BKAboutViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/View.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKTheme.h"

namespace {

// The about text in the current language.
std::string aboutText() {
    return platform::formatTemplate("%@ %@ %@ \n\n %@ %@ \n\n %@ %@ \n\n  %@",
                                    {BKLocalizedString("APPLICTION_UI_APPNAME"), BKOwnBankName(), "\n",
                                     BKLocalizedString("APPLICTION_UI_VERSIONTITLE"), kBKCheckedClientVersion,
                                     BKLocalizedString("APPLICTION_UI_RELESEDATETITLE"),
                                     BKLocalizedString("APPLICTION_UI_RELESEDATE"),
                                     BKLocalizedString("APPLICTION_UI_CONTACTINFO")});
}

} // namespace

void BKAboutViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    view()->setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());

    std::weak_ptr<platform::Responder> weakSelf = shared_from_this();
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Plain,
        [weakSelf](platform::BarButtonItem&) {
            if (auto self = std::static_pointer_cast<BKAboutViewController>(weakSelf.lock()))
                self->btnCancle_tap();
        }));

    aboutLabel_ = platform::View::make<platform::Label>();
    aboutLabel_->setNumberOfLines(0);
    aboutLabel_->setTextAlignment(platform::TextAlignment::Center);
    aboutLabel_->setFont(BKLanguageFont());
    aboutLabel_->setText(aboutText());
    placeAboutLabel();
    view()->addSubview(aboutLabel_);
}

void BKAboutViewController::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    placeAboutLabel();
}

void BKAboutViewController::placeAboutLabel() {
    if (!aboutLabel_)
        return;
    const auto bounds = view()->bounds();
    aboutLabel_->setFrame(platform::Rect(0, (bounds.height() - 120) / 3, bounds.width(), 300));
}

void BKAboutViewController::btnCancle_tap() {
    // The screen is the root of the navigation controller that was presented; dismissing asks the
    // outermost container, so that the whole controller goes.
    std::shared_ptr<platform::ViewController> outermost =
        std::static_pointer_cast<platform::ViewController>(shared_from_this());
    while (auto parent = outermost->parentViewController())
        outermost = parent;
    outermost->dismissViewControllerAnimated(true);
}
