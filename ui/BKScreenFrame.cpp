/*
 * Provides the frame that screens are built on: the navigation bar's logo, menu and help buttons,
 * a drop-down menu that slides in from above the visible part of the view, the update panel, and
 * the handling of service commands. sendCommand screens the inputs, makes the frame the command's
 * delegate and, for a command that books an order, goes through the order gate. serviceStart and
 * serviceWillReportOutcome pair up through startedCommands_ to show and take away one activity
 * overlay. Callbacks from views, timers and animations hold the frame only weakly.
 * screenDidDisappear cuts off the commands still running once the screen has really left the
 * window.
 */
#include "ui/BKScreenFrame.h"

#include "core/BKBarAppearance.h"
#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKReadableColor.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "core/UIDeviceOSVersion.h"
#include "core/commands/BKCheckVersionService.h"
#include "core/commands/BKLogoutService.h"
#include "platform/foundation/Format.h"
#include "platform/media/Image.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/AlertView.h"
#include "platform/view/Animation.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationBar.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "platform/view/Window.h"
#include "ui/BKAboutViewController.h"
#include "ui/BKHelpAndBackItems.h"
#include "ui/BKMobilePageScreen.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"
#include "ui/VXActivityIndicator.h"
#include "ui/VXButton.h"
#include "ui/orders/BKOrderTexts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The application's over-the-air install link: the only address the update panel opens.
constexpr std::string_view kInstallManifestLink =
    "itms-services://?action=download-manifest&url=https://www.rovanta.example/ios/rovanta.plist";
// Seconds between pushing the inbox and toggling the menu closed.
constexpr double kInboxMenuCloseDelay = 0.3;
// A drop-down menu entry holds its mark at the top and its title's line under it, the title this far
// below the mark so that the two never touch, and the line this far above the entry's lower edge.
constexpr double kBKMenuEntryMarkTop = 5;
constexpr double kBKMenuEntryMarkSize = 15;
// With these values a title starts 24 points below its entry's top: 5 for the mark's offset, 15
// for the mark and a gap of 4.
constexpr double kBKMenuEntryTitleTop = kBKMenuEntryMarkTop + kBKMenuEntryMarkSize + 4;
constexpr double kBKMenuEntryTitleBottom = 5;
// Seconds between sending the application to the background and terminating it (doExit).
constexpr double kExitDelay = 2.0;
// The error code that serviceFailedWithError answers with the bare connection text and a cancel
// button.
constexpr long kCannotConnectToHost = -1004;

// Runs `action` on the frame while it is alive: actions of views and timers never keep a screen.
template <class Action> auto whileAlive(const std::weak_ptr<BKScreenFrame>& weakFrame, Action action) {
    // Takes and ignores any arguments, so one wrapper fits target actions, gesture handlers and
    // timer callbacks alike; it holds only the weak pointer.
    return [weakFrame, action](auto&&...) {
        if (auto frame = weakFrame.lock())
            action(*frame);
    };
}

} // namespace

BKScreenFrame::~BKScreenFrame() {
    // The overlay belongs to the key window, not to the screen: it must not outlive the screen.
    if (activityIndicator_)
        activityIndicator_->stopAnimating();
}

void BKScreenFrame::setActivityIndicator(std::shared_ptr<VXActivityIndicator> indicator) {
    activityIndicator_ = std::move(indicator);
}

std::shared_ptr<BKScreenFrame> BKScreenFrame::sharedFrame() {
    // The frame and its screen are one object reached through different bases: the screen's
    // shared_from_this gives the owning pointer, which is cast across to this base.
    return std::dynamic_pointer_cast<BKScreenFrame>(frameScreen().shared_from_this());
}

std::string BKScreenFrame::screenClassName() const {
    return frameScreen().className();
}

// --- Navigation bar ------------------------------------------------------------------------------

void BKScreenFrame::buildNavigationBarItems(bool showAppIcon) {
    auto& screen = frameScreen();
    if (auto navigation = screen.navigationController())
        navigation->navigationBar().setTranslucent(false);
    const std::weak_ptr<BKScreenFrame> weakSelf = sharedFrame();

    auto logo = BKBarImageButton(platform::Rect(0, 0, 33, 33), "logoRovanta.png");
    logo->setImageForState(platform::Image::named("logoRovanta.png"), platform::ControlStateHighlighted);
    logo->addTarget(whileAlive(weakSelf, [](BKScreenFrame& frame) { frame.openBankWebsite(); }),
                    platform::ControlEventTouchUpInside);
    // The logo stands beside the back button, never in its place: a screen pushed over another can
    // always be left by the bar (one that puts its own way off in the back button's place says so,
    // setLeftItemInPlaceOfBack).
    if (showAppIcon) {
        screen.navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withCustomView(logo));
        screen.navigationItem().setLeftItemsSupplementBackButton(true);
    }

    // Kept as a member because btnMenu_tap turns this icon as the menu opens and closes, and
    // toggleMenu passes it back in.
    imgmenu_ = BKBarImageButton(platform::Rect(0, 0, 26, 40), "menu.png");
    imgmenu_->addTarget(whileAlive(weakSelf, [](BKScreenFrame& frame) { frame.btnMenu_tap(frame.imgmenu_); }),
                        platform::ControlEventTouchUpInside);
    auto menuItem = platform::BarButtonItem::withCustomView(imgmenu_);

    auto help = BKBarImageButton(platform::Rect(0, 0, 26, 40), "help.png");
    help->addTarget(whileAlive(weakSelf, [](BKScreenFrame& frame) { frame.btnHelp_tap(); }),
                    platform::ControlEventTouchUpInside);
    auto helpItem = platform::BarButtonItem::withCustomView(help);

    // The first right item stands at the outer right edge.
    if (!isHideMenu_)
        screen.navigationItem().setRightBarButtonItems({helpItem, menuItem});
    else if (!isHideHelp_)
        screen.navigationItem().setRightBarButtonItem(helpItem);
    // Without the menu button, toggleMenu passes a null sender, and btnMenu_tap then slides the
    // menu without turning any icon.
    if (isHideMenu_)
        imgmenu_.reset();

    auto backAction = whileAlive(weakSelf, [](BKScreenFrame& frame) { frame.btnBack_tap(); });
    // From version 7.0 on, the item gets an empty title; on earlier versions it shows back.png.
    auto back = iOSVersionIsAtLeast("7.0")
                    ? platform::BarButtonItem::withTitle("", platform::BarButtonItemStyle::Plain, backAction)
                    : platform::BarButtonItem::withImage(platform::Image::named("back.png"),
                                                         platform::BarButtonItemStyle::Plain, backAction);
    screen.navigationItem().setBackBarButtonItem(back);
}

void BKScreenFrame::setLeftItemInPlaceOfBack(std::shared_ptr<platform::BarButtonItem> item) {
    auto& navigationItem = frameScreen().navigationItem();
    navigationItem.setLeftBarButtonItem(std::move(item));
    // Turning the supplement off makes the item replace the back button rather than stand beside
    // it, unlike the logo.
    navigationItem.setLeftItemsSupplementBackButton(false);
}

void BKScreenFrame::applyThemeColors() {
    auto& screen = frameScreen();
    screen.view()->setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());
    if (auto navigation = screen.navigationController())
        BKApplyBarTheme(*navigation);
}

void BKScreenFrame::applyChangedLook() {
    BKApplyBarAppearance();
    applyThemeColors();
}

std::string BKScreenFrame::localizedScreenTitle() const {
    // For a screen of class BKMainViewController, the key looked up is
    // "BKMainViewController_Title".
    return BKLocalizedString(platform::formatTemplate("%@_Title", {screenClassName()}));
}

void BKScreenFrame::openBankWebsite() {
    platform::Application::shared().openURL(BKOwnBankWebsite());
}

void BKScreenFrame::btnBack_tap() {
    if (auto navigation = frameScreen().navigationController())
        navigation->popViewControllerAnimated(true);
}

// --- Drop-down menu ------------------------------------------------------------------------------

std::vector<BKScreenFrame::MenuEntry> BKScreenFrame::menuEntries() const {
    // These tags are the cases that btnSubMenu_tap switches on; the entries are laid out top to
    // bottom in this order.
    return {{"APPLICATION_UI_INBOX", 0},
            {"APPLICATION_UI_CHECKVERSION", 1},
            {"APPLICATION_UI_ABOUTUS", 2},
            {"APPLICATION_UI_LOGOUT", 3}};
}

// Hooks called by btnMenu_tap that do nothing at this level: menuSlideChanged inside the slide
// animation block, and menuAnimated after the open flag has changed.
void BKScreenFrame::menuSlideChanged(bool) {}

void BKScreenFrame::menuAnimated(bool) {}

double BKScreenFrame::dropDownMenuHeight() const {
    // Before the menu is built this is kBKDropDownMenuHeight; after that it is the built menu's
    // own height, which a large font can make greater.
    return menuView_ ? menuView_->frame().height() : kBKDropDownMenuHeight;
}

void BKScreenFrame::initializeMenu() {
    const auto& view = frameScreen().view();
    const double width = view->frame().width();
    const auto entries = menuEntries();
    // Each entry holds its mark and, under it, a line of its title: a large font makes every entry,
    // and the menu, taller.
    double titleHeight = 0;
    // Each title is measured as one line, at the full view width, in the language font; the
    // tallest one sets the height of every entry.
    for (const auto& entry : entries)
        titleHeight =
            std::max(titleHeight, platform::TextMetrics::shared()
                                      .measure(BKLocalizedString(entry.titleKey), BKLanguageFont(), width, 1)
                                      .height);
    // Example: a 17-point title gives ceil(24 + 17 + 5) = 46 points, unless
    // kBKDropDownMenuEntryLeastHeight is more.
    const double entryHeight =
        std::max(kBKDropDownMenuEntryLeastHeight,
                 std::ceil(kBKMenuEntryTitleTop + titleHeight + kBKMenuEntryTitleBottom));
    // Four entries of 46 points make a 184-point menu.
    const double menuHeight = static_cast<double>(entries.size()) * entryHeight;
    // Above the part of the view on screen: a table screen's view is its table, which clips what it holds
    // and may be scrolled.
    const double top = view->bounds().origin.y;
    // The menu starts entirely above the visible top (y = top − menuHeight), so it stays hidden
    // until btnMenu_tap slides it down by its own height.
    menuView_ = platform::View::make<platform::View>(platform::Rect(0, top - menuHeight, width, menuHeight));

    // With no entries the menu is an empty view of zero height, still added to the view.
    if (!entries.empty()) {
        const auto barColor = BKUtility::sharedUtility().NavigationBarBarTintColor();
        // Without a bar tint colour every shade falls back to black, with zero saturation.
        const auto hsba = barColor ? barColor->hsba() : platform::Color::HSBA{0, 0, 0, 1};
        const std::weak_ptr<BKScreenFrame> weakSelf = sharedFrame();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // Entry i sits at y = i·entryHeight, and its shade takes (i+1)·0.2 of the bar's
            // saturation: with four entries that is 20, 40, 60 and 80 percent.
            auto entry = platform::View::make<VXButton>(
                platform::Rect(0, entryHeight * static_cast<double>(i), width, entryHeight));
            // The first entry is the palest; its title is white where that reads on it.
            const auto shade = platform::Color::withHueSaturationBrightness(
                hsba.hue, static_cast<double>(i + 1) * 0.2 * hsba.saturation, hsba.brightness, hsba.alpha);
            entry->setTitle(BKLocalizedString(entries[i].titleKey));
            const auto& title = entry->titleLable();
            title->setFont(BKLanguageFont());
            title->setTextColor(BKReadableTextColor(platform::Color::white(), shade));
            title->setBackgroundColor(platform::Color::clear());
            // The title spans the entry's width, from 24 points below its top to 5 points above
            // its bottom edge.
            title->setFrame(platform::Rect(0, kBKMenuEntryTitleTop, width,
                                           entryHeight - kBKMenuEntryTitleTop - kBKMenuEntryTitleBottom));
            const auto& image = entry->imageView();
            image->setImage(platform::Image::named("btn!.png"));
            image->layer().setCornerRadius(0);
            image->setBackgroundColor(platform::Color::clear());
            // The 15-point mark is centred across the width: on a 320-point view it starts at x =
            // 152.5.
            image->setFrame(platform::Rect((width - kBKMenuEntryMarkSize) * 0.5, kBKMenuEntryMarkTop,
                                           kBKMenuEntryMarkSize, kBKMenuEntryMarkSize));
            entry->setShowAnimation(false);
            // The tag is captured by value, so each entry's action hands its own tag to
            // btnSubMenu_tap.
            const std::int64_t tag = entries[i].tag;
            entry->setTag(tag);
            entry->addTarget(whileAlive(weakSelf, [tag](BKScreenFrame& frame) { frame.btnSubMenu_tap(tag); }),
                             platform::ControlEventTouchUpInside);
            entry->setBackgroundColor(shade);
            menuView_->addSubview(entry);
        }
    }
    view->addSubview(menuView_);
}

void BKScreenFrame::initOveralView() {
    const auto& view = frameScreen().view();
    const auto frame = view->frame();
    const double top = view->bounds().origin.y;
    // The catcher covers the view below the open menu's height, so a tap anywhere under the open
    // menu reaches view_tap and closes it.
    overalView_ = platform::View::make<platform::View>(platform::Rect(
        frame.origin.x, top + dropDownMenuHeight(), frame.width(), frame.height() - dropDownMenuHeight()));
    overalView_->addGestureRecognizer(platform::TapGestureRecognizer::create(
        whileAlive(sharedFrame(), [](BKScreenFrame& frame) { frame.view_tap(); })));
    view->addSubview(overalView_);
}

void BKScreenFrame::btnMenu_tap(const std::shared_ptr<platform::View>& sender) {
    // isAnimated_ is true while the menu is open or opening; this call flips it.
    const bool wasOpen = isAnimated_;
    // Opening builds fresh menu and catcher views; closing works on the current ones.
    if (!wasOpen) {
        initializeMenu();
        initOveralView();
    }
    // The views of this opening: a menu opened again before the closing slide has ended gets views of
    // its own, and these must still go.
    const std::weak_ptr<platform::View> menu = menuView_;
    const std::weak_ptr<platform::View> catcher = overalView_;
    const std::weak_ptr<BKScreenFrame> weakSelf = sharedFrame();
    // The first animation turns the icon half a turn when opening and back when closing. Its
    // completion removes this opening's menu and catcher, unless the menu is open again with these
    // same views.
    platform::View::animateWithDuration(
        kBKMenuSlideDuration, 0, 0,
        [&] {
            if (sender)
                sender->setTransform(wasOpen ? platform::AffineTransform::identity()
                                             : platform::AffineTransform::rotation(std::numbers::pi));
        },
        [weakSelf, menu, catcher](bool) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            auto menuView = menu.lock();
            auto catcherView = catcher.lock();
            // Stale means a later opening has replaced menuView_: the old views are removed, but
            // the members that now hold the new ones are left alone.
            const bool stale = menuView && menuView != self->menuView_;
            // The completion of an opening finds the menu open with its own views and keeps them.
            if (self->isAnimated_ && !stale)
                return;
            if (menuView)
                menuView->removeFromSuperview();
            if (catcherView)
                catcherView->removeFromSuperview();
            if (!stale) {
                self->menuView_.reset();
                self->overalView_.reset();
            }
        });
    // The second animation slides the menu by its own height: down when opening, back up when
    // closing. For example, a 184-point menu at y = top − 184 moves to y = top.
    platform::View::animateWithDuration(kBKMenuSlideDuration, 0, 0,
                                        [&] {
                                            if (menuView_) {
                                                auto frame = menuView_->frame();
                                                frame.origin.y += wasOpen ? -frame.height() : frame.height();
                                                menuView_->setFrame(frame);
                                            }
                                            menuSlideChanged(!wasOpen);
                                        },
                                        {});
    // The completion handler reads this flag, so it has to hold the new state by the time the
    // slide ends.
    isAnimated_ = !wasOpen;
    menuAnimated(isAnimated_);
}

void BKScreenFrame::toggleMenu() {
    btnMenu_tap(imgmenu_);
}

void BKScreenFrame::view_tap() {
    toggleMenu();
}

void BKScreenFrame::btnSubMenu_tap(std::int64_t tag) {
    auto& screen = frameScreen();
    switch (tag) {
    case 0: {
        // Tag 0 pushes the inbox when both the navigation controller and the screen exist, then
        // closes the menu after the delay, even when nothing was pushed.
        auto inbox = BKInstantiateLanguageScreen("messageViewController");
        if (auto navigation = screen.navigationController(); navigation && inbox)
            navigation->pushViewController(inbox, true);
        platform::performAfterDelay(
            platform::seconds(kInboxMenuCloseDelay),
            whileAlive(sharedFrame(), [](BKScreenFrame& frame) { frame.toggleMenu(); }));
        break;
    }
    case 1:
        // Kept in a member because the frame itself keeps only weak pointers to the commands it
        // starts; a second tap replaces it.
        checkVersionService_ = BKCheckVersionService::create();
        checkVersionService_->setCurrentVersion(std::string(kBKCheckedClientVersion));
        // Sent with no inputs, so screening passes; the frame becomes its delegate and hears
        // checkVersionServiceSeccessWithString.
        sendCommand(*checkVersionService_);
        toggleMenu();
        break;
    case 2:
        // Tag 2 presents the about screen modally, in a navigation controller of its own, then
        // closes the menu under it.
        screen.presentViewController(platform::NavigationController::initWithRootViewController(
                                         platform::ViewController::make<BKAboutViewController>()),
                                     true);
        toggleMenu();
        break;
    case 3:
        // Logging out leaves the menu open; logoutServiceSeccess flips the root to the login
        // screen, which takes this screen away.
        sendLogout();
        break;
    default:
        break;
    }
}

void BKScreenFrame::sendLogout() {
    logoutService_ = BKLogoutService::create();
    sendCommand(*logoutService_);
}

// --- Help ----------------------------------------------------------------------------------------

std::string BKScreenFrame::helpKey() const {
    const auto name = screenClassName();
    // The account services screen's help key adds a fixed suffix to its class name; every other
    // screen uses its class name alone.
    return name == "BKAccountServicesViewController" ? name + "ROVANTA" : name;
}

bool BKScreenFrame::helpShowsCoachMarks() const {
    return screenClassName() == "BKMainViewController";
}

void BKScreenFrame::btnHelp_tap() {
    BKPresentHelp(frameScreen(), BKLocalizedString(helpKey()), helpShowsCoachMarks());
}

// --- Leaving for the login or registration screen ----------------------------------------------

void BKScreenFrame::goToLoginPage() {
    // Makes the passcode screen the window's new root, with the flip, which also ends this
    // screen's stack.
    BKFlipWindowRootTo(BKInstantiateLanguageScreen("passcodeView"));
}

void BKScreenFrame::showMobilePage() {
    auto storyboard = BKStoryboardOf(frameScreen());
    // Without a storyboard, mobile is null and BKFlipWindowRootTo does nothing.
    auto mobile =
        storyboard ? storyboard->instantiateViewControllerWithIdentifier("mobileViewController") : nullptr;
    // The mobile type is set only when the screen is a BKMobilePageScreen; any other screen is
    // still flipped to.
    if (auto page = std::dynamic_pointer_cast<BKMobilePageScreen>(mobile))
        page->setMobileType(0);
    BKFlipWindowRootTo(std::move(mobile));
}

// --- Outcomes ------------------------------------------------------------------------------------

void BKScreenFrame::stopActivityIndicator() {
    // A stopped overlay is never started again: the next command makes its own.
    if (const auto stopped = std::exchange(activityIndicator_, nullptr))
        stopped->stopAnimating();
}

void BKScreenFrame::showPlainAlert(std::string_view titleKey, const std::string& message,
                                   std::string_view buttonKey) {
    // With no delegate, nothing here hears which button was tapped.
    platform::AlertView::create(BKLocalizedString(titleKey), message, nullptr, BKLocalizedString(buttonKey))
        ->show();
}

bool BKScreenFrame::passesChecks(const std::string& failures) {
    // An empty failures text means every check passed, and no alert appears.
    if (failures.empty())
        return true;
    auto alert = platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"), failures,
                                             nullptr, BKLocalizedString("APPLICATION_UI_OK"));
    // One failure a line reads as a list, down the side the language starts its lines on.
    if (failures.find('\n') != std::string::npos)
        alert->messageLabel()->setTextAlignment(BKLanguageTextAlignment());
    alert->show();
    return false;
}

// --- Sending -------------------------------------------------------------------------------------

bool BKScreenFrame::passesScreening(std::initializer_list<std::string_view> inputs) {
    return passesScreening(std::span<const std::string_view>(inputs.begin(), inputs.size()));
}

bool BKScreenFrame::passesScreening(std::span<const std::string_view> inputs) {
    // Stops at the first refused input: only one refusal is shown, and the inputs after it are not
    // screened.
    for (const std::string_view input : inputs) {
        if (const std::string refusal = BKScreeningRefusal(input); !refusal.empty()) {
            showPlainAlert("APPLICATION_UI_ATTENTION1", refusal, "APPLICATION_UI_OK");
            return false;
        }
    }
    return true;
}

BKSendResult BKScreenFrame::sendCommand(BKService& command, std::initializer_list<std::string_view> inputs) {
    // Lets callers pass the inputs as a braced list; the span overload does the work.
    return sendCommand(command, std::span<const std::string_view>(inputs.begin(), inputs.size()));
}

BKSendResult BKScreenFrame::sendCommand(BKService& command, std::span<const std::string_view> inputs) {
    // A command that books an order meets the gate twice. First comes a refusal check, before any
    // delegate is set or any screening alert shown. Then the send itself goes through the gate.
    const bool isOrder = command.facts().booksOrder;
    if (isOrder) {
        if (const auto refused = orderGate().refusal())
            return *refused;
    }
    // Set before screening, so a command that screening refuses still has this frame as its
    // delegate.
    command.setDelegate(std::static_pointer_cast<BKServiceDelegate>(sharedFrame()));
    if (!passesScreening(inputs))
        return BKSendResult::Refused;
    if (isOrder)
        return orderGate().send(command);
    return command.sendData();
}

BKOrderGate& BKScreenFrame::orderGate() {
    // Built on first use and kept, which is why screenDidDisappear reaches a gate only when one
    // exists.
    if (!orderGate_) {
        // The gate asks whether the screen is still in the window; once the frame is gone, the
        // weak capture makes the answer false.
        orderGate_ = std::make_shared<BKOrderGate>([weakFrame = std::weak_ptr<BKScreenFrame>(sharedFrame())] {
            const auto frame = weakFrame.lock();
            return frame && frame->isInWindow();
        });
    }
    return *orderGate_;
}

void BKScreenFrame::serviceOrderOutcomeUnknown(BKService& service) {
    showPlainAlert("APPLICATION_UI_ATTENTION",
                   BKOrderOutcomeUnknownText(service.orderCause(), service.facts().ordersFromCard),
                   "APPLICATION_UI_OK");
}

void BKScreenFrame::serviceStart(BKService& service) {
    // A second command started before the first one ended must not leave the first overlay behind.
    stopActivityIndicator();
    activityIndicator_ = platform::View::make<VXActivityIndicator>();
    activityIndicator_->startAnimating();
    // Expired entries are pruned here, so the list holds only commands that are still alive.
    std::erase_if(startedCommands_, [](const auto& started) { return started.expired(); });
    // Kept weakly, so the list never keeps a command alive; serviceWillReportOutcome matches
    // against it by address.
    startedCommands_.push_back(service.weak_from_this());
}

void BKScreenFrame::serviceWillReportOutcome(BKService& service) {
    // Any started command's end takes the overlay away, as every outcome handler once did by itself;
    // a request sent in the background (the main menu's account refresh) never showed one and leaves
    // the overlay of another command alone.
    const auto started =
        std::find_if(startedCommands_.begin(), startedCommands_.end(),
                     [&service](const auto& command) { return command.lock().get() == &service; });
    // A command that did not go through serviceStart, or one already matched, leaves the overlay
    // as it is.
    if (started == startedCommands_.end())
        return;
    startedCommands_.erase(started);
    stopActivityIndicator();
}

bool BKScreenFrame::isInWindow() {
    auto& screen = frameScreen();
    const auto navigation = screen.navigationController();
    // Without a navigation controller, the screen is in the window when its loaded view has one.
    if (!navigation)
        return screen.isViewLoaded() && screen.view()->window();
    // A screen popped off its stack hears that it disappeared before it leaves the stack's hands.
    const auto& stack = navigation->viewControllers();
    const bool onStack = std::any_of(stack.begin(), stack.end(),
                                     [&screen](const auto& onIt) { return onIt.get() == &screen; });
    // Example: a screen just popped still has a navigation controller that is in the window, but
    // it is no longer on the stack, so this is false.
    return onStack && navigation->isViewLoaded() && navigation->view()->window();
}

void BKScreenFrame::screenDidDisappear() {
    if (isInWindow())
        return; // covered by a pushed or presented screen, not gone
    // Clearing the delegates means outcomes that arrive after the screen has left reach no frame;
    // the list is emptied in the same step.
    for (const auto& started : std::exchange(startedCommands_, {})) {
        if (const auto command = started.lock())
            command->setDelegate({});
    }
    stopActivityIndicator();
    if (orderGate_)
        orderGate_->screenGone();
}

// Time-outs and a missing network show nothing at this level.
void BKScreenFrame::serviceTimeOut(BKService&) {}

void BKScreenFrame::serviceNetworkUnavailable(BKService&) {}

std::string_view BKScreenFrame::sessionExpireTitleKey() const {
    return "APPLICATION_UI_ATTENTION";
}

void BKScreenFrame::serviceSessionExpire(BKService&) {
    // Editing ends first; then the root flips to the login screen, and the alert appears over it.
    frameScreen().view()->endEditing(true);
    goToLoginPage();
    showPlainAlert(sessionExpireTitleKey(), BKLocalizedString("session.invalid"), "APPLICATION_UI_OK");
}

bool BKScreenFrame::handleSpecialFailure(const platform::Error&) {
    return false;
}

void BKScreenFrame::serviceFailedWithError(BKService&, const platform::Error& error) {
    const std::string text = BKLocalizedString("APPLICATION_UI_COULDNOTCONNECT");
    // An unreachable host gets the plain connection text with a cancel button and no code.
    if (error.code == kCannotConnectToHost) {
        showPlainAlert("APPLICATION_UI_ATTENTION1", text, "APPLICATION_UI_CANCEL");
        return;
    }
    // The bank answered and refused (a wrong verification code, say): its own words say why, and a
    // connection failure's text would send the customer after the network instead.
    if (error.domain == kBKServiceResponseErrorDomain && error.code == kBKResponseNotAccepted &&
        !error.description.empty()) {
        showPlainAlert("APPLICATION_UI_ATTENTION", error.description, "APPLICATION_UI_OK");
        return;
    }
    // When handleSpecialFailure returns true, nothing is shown here.
    if (handleSpecialFailure(error))
        return;
    // Any other failure fills the localized text's placeholder with the error code.
    showPlainAlert("APPLICATION_UI_ATTENTION1", platform::formatTemplate(text, {error.code}),
                   "APPLICATION_UI_CANCEL");
}

void BKScreenFrame::serviceWafFailedAndGoMobilePage(BKService&, const std::string& text, bool goMobilePage) {
    // When asked, the root flips to the mobile page before the alert is shown; the alert appears
    // either way.
    if (goMobilePage)
        showMobilePage();
    showPlainAlert("APPLICATION_UI_ATTENTION1", text, "APPLICATION_UI_OK");
}

void BKScreenFrame::checkVersionServiceSeccessWithString(BKCheckVersionService&, const std::string& text) {
    // A reply that contains "www" opens the update panel, with the localized update text after the
    // reply; any other reply is shown as a plain alert.
    if (text.find("www") != std::string::npos)
        createAlertViewContent(
            platform::formatTemplate("%@ %@", {text, BKLocalizedString("version.update")}));
    else
        showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKScreenFrame::logoutServiceSeccess(BKLogoutService&) {
    goToLoginPage();
}

// --- Update panel --------------------------------------------------------------------------------

void BKScreenFrame::createAlertViewContent(const std::string& text) {
    const auto& view = frameScreen().view();
    const double width = view->frame().width();
    const double height = view->frame().height();
    const bool tablet =
        platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
    // On a 320 × 480 phone view the panel is 240 × 160 at (40, 120) from the visible top. On a 768
    // × 1024 tablet view it is 576 × 512 at (96, 256), with its contents laid out 646 wide.
    const double inner = tablet ? 0.75 * width + 70 : 0.75 * width;
    const double panelHeight = tablet ? height * 0.5 : height / 3;

    // The panel does not clip: on a tablet its label and buttons, laid out on the wider inner width,
    // reach beyond its right edge. It stands over the part of the view on screen, wherever a table
    // screen's table (which clips) is scrolled to.
    const platform::Point origin = view->bounds().origin;
    auto panel = platform::View::make<platform::View>(
        platform::Rect(origin.x + 0.125 * width, origin.y + 0.25 * height, 0.75 * width, panelHeight));
    panel->setBackgroundColor(platform::Color::withWhite(1, 0.95));
    panel->layer().setCornerRadius(10);

    // The label takes the upper two thirds, inset 4.7 points on each side; the two buttons share
    // the lower third, half the inner width each.
    auto label =
        platform::View::make<platform::Label>(platform::Rect(4.7, 4.7, inner - 9.4, 2 * panelHeight / 3));
    label->setTextColor(platform::Color::black());
    label->setLineBreakMode(platform::LineBreakMode::WordWrap);
    label->setNumberOfLines(6);
    label->setBackgroundColor(platform::Color::withWhite(1, 0.1));
    label->setFont(BKLanguageFont());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setText(text);

    const std::weak_ptr<BKScreenFrame> weakSelf = sharedFrame();
    // Captures by reference, but runs only within this call.
    auto makeButton = [&](std::string_view titleKey, platform::Rect frame) {
        auto button = platform::Button::buttonWithType(platform::ButtonType::System);
        button->setTitleForState(BKLocalizedString(titleKey), platform::ControlStateNormal);
        button->setFrame(frame);
        return button;
    };
    auto cancel = makeButton("APPLICATION_UI_CANCEL",
                             platform::Rect(0, 2 * panelHeight / 3, inner / 2, panelHeight / 3));
    // The action receives the tapped button itself, whose superview is the panel.
    cancel->addTarget(
        [weakSelf](platform::Control& sender) {
            if (auto self = weakSelf.lock())
                self->goToEnseraf(std::static_pointer_cast<platform::View>(sender.shared_from_this()));
        },
        platform::ControlEventTouchUpInside);
    auto download = makeButton("MESSAGECOMMAND_VRS_TITLE2",
                               platform::Rect(inner / 2, 2 * panelHeight / 3, inner / 2, panelHeight / 3));
    download->addTarget(
        [weakSelf](platform::Control& sender) {
            if (auto self = weakSelf.lock())
                self->download(std::static_pointer_cast<platform::View>(sender.shared_from_this()));
        },
        platform::ControlEventTouchUpInside);

    panel->addSubview(label);
    panel->addSubview(cancel);
    panel->addSubview(download);
    view->addSubview(panel);
}

void BKScreenFrame::goToEnseraf(const std::shared_ptr<platform::View>& sender) {
    // Removing the tapped button's superview takes the whole panel away.
    if (auto panel = sender ? sender->superview() : nullptr)
        panel->removeFromSuperview();
}

void BKScreenFrame::download(const std::shared_ptr<platform::View>&) {
    // Opens the install link, then leaves the application through doExit.
    platform::Application::shared().openURL(std::string(kInstallManifestLink));
    doExit();
}

void BKScreenFrame::doExit() {
    platform::Application::shared().enterBackground();
    // Ends the run through the application's termination, which ends the process in the shell; the
    // main thread keeps running until then.
    platform::performAfterDelay(platform::seconds(kExitDelay),
                                [] { platform::Application::shared().terminate(); });
}
