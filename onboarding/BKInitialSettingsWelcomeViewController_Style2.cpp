/*
 * Builds the plain-style welcome screen by hand in viewDidLoad. It lays a full-size background
 * picture, then a container placed at the navigation bar's height. The container holds a centred
 * logo, two white captions and an underlined label kept in link_. A tap on that label reaches
 * initialSettingsTapped through a weak reference to the controller. That method runs a cube
 * transition on the navigation controller's view, shows the bar and pushes an empty screen.
 * Without a navigation controller the bar height counts as 0, and the tap does nothing.
 */
#include "onboarding/BKInitialSettingsWelcomeViewController_Style2.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "ui/BKTheme.h"

#include <cmath>

namespace {

constexpr double kWelcomeStyle2LogoSize = 120;
constexpr double kLogoOffset = 10;
// Each line is as high as the largest font size of the settings needs, with a gap between the first two.
constexpr double kWelcomeOffset = 140;
// The invitation starts 168 − 140 = 28 below the greeting's top: the greeting's 24-high line plus
// a gap of 4.
constexpr double kInvitationOffset = 168;
// The link starts 220 − 168 = 52 below the invitation's top, leaving 28 below the invitation's
// 24-high line.
constexpr double kLinkOffset = 220;
constexpr double kWelcomeStyle2LabelHeight = 24;
constexpr double kCubeDuration = 1.0;

std::shared_ptr<platform::Label> whiteLabel(platform::Rect frame, std::string_view key) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setTextColor(platform::Color::white());
    label->setBackgroundColor(platform::Color::clear());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setFont(BKLanguageFont());
    label->setText(BKLocalizedString(key));
    return label;
}

} // namespace

// The flags are set before the base viewDidLoad so they are already in place when the base setup
// runs.
void BKInitialSettingsWelcomeViewController_Style2::viewDidLoad() {
    setIsHideMenu(true);
    setIsHideHelp(true);
    setIsHideAppIcon(true);
    BKViewController::viewDidLoad();

    const auto& root = view();
    const auto bounds = root->bounds();
    // A background given beforehand through setImgV is kept as it is and not added to the root
    // view here; only one made here is added.
    if (!imgV_) {
        imgV_ = platform::View::make<platform::ImageView>(bounds);
        imgV_->setImage(platform::Image::named("backgroundrovanta.png"));
        root->addSubview(imgV_);
    }
    // Whichever picture is used, it is made to accept touches.
    imgV_->setUserInteractionEnabled(true);

    auto navigation = navigationController();
    // The bar's height is floored, so a bar 44.5 high gives 44; without a navigation controller it
    // is 0.
    const double barHeight = navigation ? std::floor(navigation->navigationBar().frame().height()) : 0;
    const double width = bounds.width();
    auto container =
        platform::View::make<platform::View>(platform::Rect(0, barHeight, width, bounds.height()));
    // Centred horizontally: in a view 320 wide the logo's x is (320 − 120) / 2 = 100.
    auto logo = platform::View::make<platform::ImageView>(
        platform::Rect((width - kWelcomeStyle2LogoSize) / 2, barHeight + kLogoOffset, kWelcomeStyle2LogoSize,
                       kWelcomeStyle2LogoSize));
    logo->setImage(platform::Image::named("quorbel.png"));
    container->addSubview(logo);
    container->addSubview(
        whiteLabel(platform::Rect(0, barHeight + kWelcomeOffset, width, kWelcomeStyle2LabelHeight),
                   "APPLICTION_UI_WELCOME"));
    container->addSubview(
        whiteLabel(platform::Rect(0, barHeight + kInvitationOffset, width, kWelcomeStyle2LabelHeight),
                   "APPLICTION_UI_DO_INITIAL_SETTINGS"));

    link_ = whiteLabel(platform::Rect(0, barHeight + kLinkOffset, width, kWelcomeStyle2LabelHeight),
                       "APPLICTION_UI_INITIAL_SETTINGS_BUTTON_TITLE");
    link_->setUnderlined(true);
    // Grey at two-thirds white, fully opaque.
    link_->setUnderlineColor(platform::Color::withWhite(2.0 / 3.0, 1));
    link_->setUserInteractionEnabled(true);
    // The controller owns link_, which holds the recognizer and its closure, so a strong capture
    // would keep the controller alive through its own link.
    const std::weak_ptr<platform::Responder> weakSelf = shared_from_this();
    link_->addGestureRecognizer(
        platform::TapGestureRecognizer::create([weakSelf](platform::GestureRecognizer&) {
            // If the controller is gone, or the object is not this class, the tap does nothing.
            if (auto self =
                    std::dynamic_pointer_cast<BKInitialSettingsWelcomeViewController_Style2>(weakSelf.lock()))
                self->initialSettingsTapped();
        }));
    container->addSubview(link_);
    root->addSubview(container);
}

void BKInitialSettingsWelcomeViewController_Style2::initialSettingsTapped() {
    auto navigation = navigationController();
    // With no navigation controller there is nothing to animate or push onto, so the tap is
    // ignored.
    if (!navigation)
        return;
    auto cube = platform::LayerAnimation::transition("cube", "fromLeft");
    cube->duration = kCubeDuration;
    cube->timing = platform::AnimationCurve::EaseInOut;
    // Casts this controller to the animation-delegate interface it inherits.
    cube->delegate = std::dynamic_pointer_cast<platform::LayerAnimationDelegate>(shared_from_this());
    navigation->view()->layer().addAnimation(cube, "cube");
    navigation->setNavigationBarHidden(false);
    // The pushed screen gets only the shared background colour.
    auto next = platform::ViewController::make<platform::ViewController>();
    next->view()->setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());
    navigation->pushViewController(std::move(next), true);
}
