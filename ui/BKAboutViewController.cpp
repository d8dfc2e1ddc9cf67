#include "ui/BKAboutViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/View.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKTheme.h"

#include <algorithm>

namespace {

// The about text's box starts a third of the way down the view less kAboutTextRoomBelow, and is at
// least kAboutTextHeight high.
constexpr double kAboutTextRoomBelow = 120;
constexpr double kAboutTextHeight = 300;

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
    aboutLabel_->setAdjustsFontSizeToFitWidth(true);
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
    // Off the screen's sides, and as high as its lines at the settings' size, so that a line wrapped at a
    // large size (the support address) is not cut; raised when that would pass the view's bottom, and
    // shrunk only when even the whole view is too low for it.
    const auto bounds = view()->bounds();
    const platform::Rect sides = BKBandCaptionFrame(bounds.width(), 0, 0);
    const double needed = aboutLabel_->sizeThatFits({sides.width(), 0}).height;
    const double height = std::min(std::max(kAboutTextHeight, needed), bounds.height());
    const double top = std::clamp((bounds.height() - kAboutTextRoomBelow) / 3, 0.0, bounds.height() - height);
    aboutLabel_->setFrame(BKBandCaptionFrame(bounds.width(), top, height));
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
