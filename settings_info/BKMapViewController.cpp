/*
 * Runs the branch-finder screen: a code field with a round search button, a hint, a map and an
 * address label at the foot. viewDidLoad builds the views, then the bar items, loads the branch
 * lines and fits the map to the region of all branches. A tap on the button plays a ripple, clears
 * the pins and looks the code up in the loaded lines. On a match it shows the address and
 * telephone and grows the address label upward over the map, then centres the branch and pins it.
 * Button and bar actions hold the screen only weakly.
 */
#include "settings_info/BKMapViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/media/Image.h"
#include "platform/services/CoordinateRegion.h"
#include "platform/view/AlertView.h"
#include "platform/view/Button.h"
#include "platform/view/Color.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextMetrics.h"
#include "settings_info/BKAddressAnnotation.h"
#include "settings_info/BKBranchCodeSearch.h"
#include "settings_info/BKBranchList.h"
#include "ui/BKDigitFields.h"
#include "ui/BKFormTable.h"
#include "ui/BKHelpAndBackItems.h"
#include "ui/BKTheme.h"
#include "ui/VXButton.h"
#include "ui/VXTextField.h"

#include <algorithm>

namespace {

constexpr double kMapMargin = 10;
constexpr double kGoButtonSize = 50;
constexpr double kCodeFieldHeight = 40;
constexpr double kMapLabelTop = kMapMargin * 2 + kGoButtonSize;
constexpr double kMapLabelHeight = 44;
constexpr double kAddressLabelHeight = 64;
// The branch shows in a region this many degrees high and wide (the map widens one side to its
// own aspect).
constexpr double kBranchRegionSpan = 0.1;
constexpr double kRippleDuration = 1.0;
constexpr double kRippleGrowth = 1.5;
constexpr double kRippleBorderWidth = 2;

// The callable takes any arguments and ignores them; it holds a weak pointer, so a control keeping
// it does not keep the screen alive, and a call after the screen is gone does nothing.
template <class Action> auto whileAlive(BKMapViewController& screen, Action action) {
    std::weak_ptr<platform::Responder> weakScreen = screen.shared_from_this();
    return [weakScreen, action](auto&...) {
        if (auto self = std::static_pointer_cast<BKMapViewController>(weakScreen.lock()))
            action(*self);
    };
}

// One half of the ripple: a one-second ease-in-out change of a layer property.
std::shared_ptr<platform::LayerAnimation> easedBasic(const char* keyPath, double from, double to) {
    auto animation = platform::LayerAnimation::basic(keyPath);
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = kRippleDuration;
    animation->timing = platform::AnimationCurve::EaseInOut;
    return animation;
}

} // namespace

void BKMapViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    // The later steps use buttonGo_, mapLabel_ and mapView_, which buildViews creates, so it must
    // come first.
    buildViews();
    buildNavigationItems();
    // The title's key is the class name followed by "_Title".
    setTitle(BKLocalizedString(platform::formatTemplate("%@_Title", {className()})));
    loadBranchFile();

    mapLabel_->setText(BKLocalizedString("APPLICATION_UI_MAPDESC"));
    styleLabel(*mapLabel_);

    auto& utility = BKUtility::sharedUtility();
    buttonGo_->setBackgroundColor(utility.MenuColor());
    // Half the width as corner radius makes the 50-point square a circle of radius 25.
    buttonGo_->layer().setCornerRadius(buttonGo_->frame().width() / 2);
    auto magnifier = platform::View::make<platform::ImageView>(buttonGo_->bounds());
    magnifier->setImage(platform::Image::named("search.png"));
    // Taps on the image fall through to the button.
    magnifier->setUserInteractionEnabled(false);
    buttonGo_->addSubview(magnifier);
    buttonGo_->addTarget(
        whileAlive(*this, [](BKMapViewController& screen) { screen.btn_findBranch(*screen.buttonGo_); }),
        platform::ControlEventTouchUpInside);

    mapView_->setMapType(platform::MapType::Standard);
    // Before a search the map shows where the bank's branches are, not the whole world.
    if (const auto region = BKRegionOfBranches(lines_))
        mapView_->setRegion(*region, false);
}

void BKMapViewController::buildNavigationItems() {
    BKInstallHelpAndBackItems(*this,
                              whileAlive(*this, [](BKMapViewController& screen) { screen.btnHelp_tap(); }),
                              whileAlive(*this, [](BKMapViewController& screen) { screen.btnBack_tap(); }));
}

// The field and the button share the top row, the button on the side a reader ends on; the hint
// below them, the map filling the middle, the address at the foot. Margins follow the view's size.
void BKMapViewController::buildViews() {
    view()->setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());
    const auto bounds = view()->bounds();
    const double width = bounds.width();
    const double height = bounds.height();
    // Language 1 is taken as English and puts the button on the right; otherwise the row is
    // mirrored.
    const bool english = BKUtility::sharedUtility().Language() == 1;

    // For a width of 320 the field is 240 wide; in English the button sits at x 260 and the field
    // at x 10, otherwise the button at 10 and the field at 70.
    const double fieldWidth = width - kMapMargin * 3 - kGoButtonSize;
    const double goX = english ? width - kMapMargin - kGoButtonSize : kMapMargin;
    const double fieldX = english ? kMapMargin : kMapMargin * 2 + kGoButtonSize;

    branchCode_ = platform::View::make<VXTextField>(platform::Rect(
        fieldX, kMapMargin + (kGoButtonSize - kCodeFieldHeight) / 2, fieldWidth, kCodeFieldHeight));
    branchCode_->setBorderStyle(platform::TextBorderStyle::RoundedRect);
    branchCode_->setKeyboardType(BKNumericKeyboardType());
    BKReadDigitsAsASCII(*branchCode_);
    branchCode_->setFont(BKLanguageFont());
    branchCode_->setTextAlignment(platform::TextAlignment::Center);
    branchCode_->setAutoresizingMask(platform::AutoresizingFlexibleWidth);
    view()->addSubview(branchCode_);

    buttonGo_ = platform::View::make<VXButton>(platform::Rect(goX, kMapMargin, kGoButtonSize, kGoButtonSize));
    // A plain round button: the screen draws its own ripple and puts in its own image, so the tile's
    // well, title and ripple go.
    buttonGo_->setShowAnimation(false);
    // The list is copied by value, so removing the parts does not disturb the loop.
    const auto tileParts = buttonGo_->subviews();
    for (const auto& part : tileParts)
        part->removeFromSuperview();
    buttonGo_->setImageView(nullptr);
    buttonGo_->setTitleLable(nullptr);
    // The button stays pinned to its own side when the view's width changes.
    buttonGo_->setAutoresizingMask(english ? platform::AutoresizingFlexibleLeftMargin
                                           : platform::AutoresizingFlexibleRightMargin);
    view()->addSubview(buttonGo_);

    mapLabel_ = platform::View::make<platform::Label>(
        platform::Rect(kMapMargin, kMapLabelTop, width - kMapMargin * 2, kMapLabelHeight));
    // Zero lines lets the hint wrap over as many lines as it needs.
    mapLabel_->setNumberOfLines(0);
    mapLabel_->setAdjustsFontSizeToFitWidth(true);
    mapLabel_->setAutoresizingMask(platform::AutoresizingFlexibleWidth);
    view()->addSubview(mapLabel_);

    // The map runs from 124 down to 10 above the address label; on a 568-high view the label
    // starts at 494 and the map is 360 high, never below zero.
    const double mapTop = kMapLabelTop + kMapLabelHeight + kMapMargin;
    const double addressTop = height - kMapMargin - kAddressLabelHeight;
    mapView_ = platform::View::make<platform::MapView>(
        platform::Rect(0, mapTop, width, std::max(0.0, addressTop - kMapMargin - mapTop)));
    mapView_->setAutoresizingMask(platform::AutoresizingFlexibleWidth | platform::AutoresizingFlexibleHeight);
    // shared_from_this needs the screen to be owned by a shared_ptr before its views are built.
    mapView_->setDelegate(std::dynamic_pointer_cast<platform::MapViewDelegate>(shared_from_this()));
    view()->addSubview(mapView_);

    addressLabel_ = platform::View::make<platform::Label>(
        platform::Rect(kMapMargin, addressTop, width - kMapMargin * 2, kAddressLabelHeight));
    addressLabel_->setNumberOfLines(0);
    addressLabel_->setAutoresizingMask(platform::AutoresizingFlexibleWidth |
                                       platform::AutoresizingFlexibleTopMargin);
    view()->addSubview(addressLabel_);
}

void BKMapViewController::styleLabel(platform::Label& label) {
    label.setFont(BKLanguageFont());
    label.setTextAlignment(platform::TextAlignment::Center);
    label.setTextColor(BKThemeTextColor());
}

void BKMapViewController::showAlert(std::string_view messageKey) {
    // An alert with no delegate and only an OK button.
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"), BKLocalizedString(messageKey),
                                nullptr, BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}

void BKMapViewController::loadBranchFile() {
    lines_ = BKReadBranchLines();
}

void BKMapViewController::btn_findBranch(platform::Control&) {
    // The ripple plays and the old pin goes before any check, so an empty or unknown code still
    // clears the map; the address label keeps its last text.
    setAnimationForButton();
    mapView_->removeAllAnnotations();
    const std::string code = branchCode_->text();
    if (code.empty()) {
        // An empty code repeats the hint as the alert.
        showAlert("APPLICATION_UI_MAPDESC");
        return;
    }
    const auto branch = BKFindBranchByCode(lines_, code);
    if (!branch) {
        showAlert("APPLICATION_UI_NOBRANCH");
        return;
    }
    // The keyboard goes away only once a branch is found.
    view()->endEditing(true);
    const platform::Coordinate coordinate = BKBranchCoordinate(*branch);
    addressLabel_->setText(
        platform::formatTemplate("%@ %@", {(*branch)[BKBranchColumn::Address],
                                           platform::leftToRightRun((*branch)[BKBranchColumn::Telephone])}));
    styleLabel(*addressLabel_);
    // Runs after the new text is set, because the height is measured from it.
    fitAddressLabel();
    mapView_->setRegion(platform::CoordinateRegion{coordinate, {kBranchRegionSpan, kBranchRegionSpan}},
                        false);
    // The pin carries an empty title and subtitle; the address shows in the label instead.
    mapView_->addAnnotation(BKAddressAnnotation::initWithCoordinateWithTitleAndSubTitle(coordinate, "", ""));
}

// The text is measured at the label's width with no height limit, and the label keeps at least 64
// points. Its bottom edge stays fixed while it grows upward, and the map shrinks to end 10 above
// it. With a bottom of 558 and 90 points needed, the label starts at 468 and the map ends at 458.
// Because the minimum is a constant, a shorter address shrinks the label back.
void BKMapViewController::fitAddressLabel() {
    const platform::Rect address = addressLabel_->frame();
    const double needed = platform::TextMetrics::shared()
                              .measure(addressLabel_->text(), addressLabel_->font(), address.width(), 0)
                              .height;
    const double height = std::max(kAddressLabelHeight, needed);
    const double bottom = address.maxY();
    addressLabel_->setFrame(platform::Rect(address.minX(), bottom - height, address.width(), height));
    const platform::Rect map = mapView_->frame();
    mapView_->setFrame(platform::Rect(map.minX(), map.minY(), map.width(),
                                      std::max(0.0, bottom - height - kMapMargin - map.minY())));
}

void BKMapViewController::setAnimationForButton() {
    // The ring takes the frame of the first subview, the magnifier added in viewDidLoad, since
    // each ring is added after it; with no subview there is no ripple.
    if (buttonGo_->subviews().empty())
        return;
    auto ring = platform::View::make(buttonGo_->subviews().front()->frame());
    ring->setUserInteractionEnabled(false);
    ring->layer().setCornerRadius(ring->frame().width() / 2);
    ring->layer().setBorderColor(BKUtility::sharedUtility().MenuColor());
    ring->layer().setBorderWidth(kRippleBorderWidth);
    buttonGo_->addSubview(ring);

    // The ring grows from 1 to 1.5 times its size while fading from opaque to clear.
    auto group = platform::LayerAnimation::group(
        {easedBasic("transform.scale", 1.0, kRippleGrowth), easedBasic("opacity", 1.0, 0.0)});
    group->duration = kRippleDuration;
    // Without removal and with both fill modes, the ring stays at its enlarged, transparent end
    // state instead of snapping back.
    group->removedOnCompletion = false;
    group->fillMode = platform::LayerAnimation::FillMode::Both;
    group->delegate = std::dynamic_pointer_cast<platform::LayerAnimationDelegate>(shared_from_this());
    ring->layer().addAnimation(group, "");
}

void BKMapViewController::btnBack_tap() {
    // Back does nothing unless the screen sits in a navigation controller.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void BKMapViewController::btnHelp_tap() {
    // The help text is the localized entry under the class name.
    BKPresentHelp(*this, BKLocalizedString(className()));
}
