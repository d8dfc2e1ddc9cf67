/*
 * Drives the passcode screen. It reads its mode afresh from the shared settings on every table and
 * send call, builds the header, the forgotten-passcode link and the login-method footer, screens
 * the typed passcode and sends the matching command. Each command lives in its own member, is
 * replaced on every send and answers through the delegate methods at the end, which go on to the
 * account list, the main menu, the reset screen or an alert. Buttons, the link and the keychain
 * callback hold the screen weakly through self(), so an answer that arrives after the screen is
 * gone is dropped.
 */
#include "onboarding/BKPassCodeViewController.h"

#include "core/BKLocalization.h"
#include "core/BKReadableColor.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKTouchIDKeychainItem.h"
#include "core/BKUtility.h"
#include "core/commands/BKUpdateAccountInfoService.h"
#include "onboarding/BKLogin4SimCardService.h"
#include "onboarding/BKLoginService.h"
#include "onboarding/BKNewPasscodeHeader.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKRegisterService.h"
#include "onboarding/BKResetPasswordService.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/render/ImageLoader.h"
#include "platform/security/Keychain.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/AlertView.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <cmath>

namespace {

// Section 0 holds the passcode rows, with the instruction header and the forgotten-passcode
// footer; section 1's footer carries the login-method buttons.
constexpr int kPasscodeSection = 0;
constexpr int kPassCodeButtonSection = 1;
constexpr double kPassCodeHeaderHeight = 60;
constexpr double kForgetFooterHeight = 40;
constexpr double kForgetLinkHeight = 60;
constexpr double kLoginMethodsFooterHeight = 300;
constexpr double kLoginMethodsViewHeight = 200;
constexpr double kFingerPrintWidth = 100;
constexpr double kFingerPrintHeight = 140;
constexpr double kFingerPrintTabletWidth = 170;
constexpr double kFingerPrintTabletHeight = 150;
constexpr double kSimCardWidth = 100;
constexpr double kSimCardHeight = 110;
// The caption of a login-method button stands this far above the button.
constexpr double kCaptionLift = 40;
// Compared with systemMajorVersion(); a major version below this never gets the fingerprint
// button, whatever the user code.
constexpr int kFirstSystemWithFingerPrint = 9;

// The leading digits of `text` as a number; 0 when it begins with none.
int leadingNumber(std::string_view text) {
    // Its only caller passes at most two characters, so the value stays far below the range of
    // int.
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // For "12" the loop gives 1, then 1 * 10 + 2 = 12; for "a1" it stops at once and gives 0.
        value = value * 10 + (c - '0');
    }
    return value;
}

// The system's major version: the first character of the version text, or its first two when the text
// begins with "1" (so "10.3" is 10 and "9.3" is 9).
int systemMajorVersion() {
    const std::string& version = platform::DeviceProfile::current().systemVersion;
    if (version.empty())
        return 0;
    // For "12.4" this takes "12" and gives 12; for "8.1" it takes "8" and gives 8.
    const std::size_t length = version.front() == '1' ? 2 : 1;
    // The min keeps a version text of just "1" to its one character, which reads as 1.
    return leadingNumber(std::string_view(version).substr(0, std::min(length, version.size())));
}

// The image's shape filled with `color`: every pixel keeps its coverage and takes the colour. The
// image itself when its pixels cannot be read.
std::shared_ptr<platform::Image> recoloured(const std::shared_ptr<platform::Image>& image,
                                            const platform::ColorRef& color) {
    if (!image || !color)
        return image;
    // In-memory pixels win; only an image without them is decoded again from its file path.
    std::optional<platform::PixelBuffer> source;
    if (image->pixels())
        source = *image->pixels();
    else if (!image->path().empty())
        source = platform::readImageFile(image->path());
    // When there is nothing to read or the buffer is empty, the original image is returned
    // untinted.
    if (!source || source->isEmpty())
        return image;
    // Clamps a colour component to 0..1, scales it by the pixel's coverage and rounds it to a
    // 0..255 byte.
    const auto channel = [](double component, double coverage) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(component, 0.0, 1.0) * coverage * 255.0));
    };
    // Pixels are packed as alpha, red, green and blue from the top byte down, and each colour is
    // multiplied by coverage. A pixel of alpha 128 tinted opaque pure red has coverage of about
    // 0.502, which gives alpha 128, red 128, and green and blue 0.
    for (auto& pixel : source->pixels) {
        const double coverage =
            static_cast<double>(pixel >> 24) / 255.0 * std::clamp(color->alpha(), 0.0, 1.0);
        pixel = channel(1.0, coverage) << 24 | channel(color->red(), coverage) << 16 |
                channel(color->green(), coverage) << 8 | channel(color->blue(), coverage);
    }
    // A new image with the source's name and scale wraps the tinted buffer; the source image is
    // not altered.
    return std::make_shared<platform::Image>(
        image->name(), std::make_shared<const platform::PixelBuffer>(std::move(*source)), image->scale());
}

// A round login-method button: the image over its bounds on the menu colour, the caption above it.
std::shared_ptr<platform::Button>
loginMethodButton(platform::Size size, std::shared_ptr<platform::Image> image, const std::string& titleKey) {
    // Supplies the menu colour that fills the button behind its image.
    auto& utility = BKUtility::sharedUtility();
    auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
    button->setFrame(platform::Rect(0, 0, size.width, size.height));
    // The corner radius is half the width, so the 100-wide phone buttons get half-circle short
    // ends.
    button->layer().setCornerRadius(size.width / 2);
    button->setBackgroundColor(utility.MenuColor());
    button->setBackgroundImageForState(std::move(image), platform::ControlStateNormal);
    button->setTitleForState(BKLocalizedString(titleKey), platform::ControlStateNormal);
    button->setTitleColorForState(BKThemeTextColor(), platform::ControlStateNormal);
    button->titleLabel()->setFont(BKLanguageFont());
    // The caption is as wide as its text, reaching past the button's sides when it must.
    const double captionWidth = platform::TextMetrics::shared()
                                    .measure(button->currentTitle(), button->titleLabel()->font(), 0, 1)
                                    .width;
    // Half the caption's overflow on each side, rounded up. A 161-point caption on a 100-point
    // button spills (161 - 100) / 2 = 30.5, which rounds to 31 points each way; a caption narrower
    // than the button spills 0.
    const double spill = std::ceil(std::max(0.0, captionWidth - size.width) / 2);
    // The negative top inset of the height plus kCaptionLift moves the caption upward, by 180
    // points for the 140-high fingerprint button. The negative side insets widen the caption's box
    // by the spill.
    button->setTitleEdgeInsets({-(size.height + kCaptionLift), -spill, 0, -spill});
    return button;
}

} // namespace

// The user code decides first: with one, the mode is Login whatever the registration flag says.
// Without one, the flag chooses between the bank's existing passcode and a new one.
BKPassCodeViewController::Mode BKPassCodeViewController::currentMode() {
    const auto& utility = BKUtility::sharedUtility();
    if (!utility.Code().empty())
        return Mode::Login;
    return utility.isRegister() ? Mode::ExistingPasscode : Mode::Creation;
}

bool BKPassCodeViewController::showFingerPrint() {
    // A version text of "8.4" gives 8 and hides the button even with a user code; "11.2" gives 11
    // and shows it once a user code is stored.
    return systemMajorVersion() >= kFirstSystemWithFingerPrint && !BKUtility::sharedUtility().Code().empty();
}

bool BKPassCodeViewController::isImmediatlyAfterInstallationLogin() {
    const auto& utility = BKUtility::sharedUtility();
    // Any stored user code means the application was set up before, so this is not a first login.
    if (!utility.Code().empty())
        return false;
    return !utility.isRegisteredAtMobilebankCenter();
}

std::shared_ptr<BKPassCodeViewController> BKPassCodeViewController::self() {
    // The frame the base shares, cast to this class. It is empty when the frame is of another
    // type, and then the weak captures below never lock and taps do nothing.
    return std::dynamic_pointer_cast<BKPassCodeViewController>(sharedFrame());
}

void BKPassCodeViewController::viewDidLoad() {
    BKPasscodeFormViewController::viewDidLoad();
    // The fingerprint guard starts cleared on each load, so the first tap reads the keychain.
    isPushed_ = false;
    // Taken once at load, so a user code stored by a later successful "save" does not change it
    // before the account list answers.
    firstLogin_ = BKUtility::sharedUtility().Code().empty();
}

// --- Form -----------------------------------------------------------------------------------------

int BKPassCodeViewController::passcodeRowCount() const {
    // Creation shows the new passcode and its confirmation; the other two modes show a single
    // field.
    return currentMode() == Mode::Creation ? 2 : 1;
}

std::string_view BKPassCodeViewController::captionKeyForRow(int row) const {
    // Every other row, and every row in the other modes, keeps the base's caption.
    if (row == 0 && currentMode() == Mode::Creation)
        return "APPLICATION_UI_NEWPASSCODE";
    return BKPasscodeFormViewController::captionKeyForRow(row);
}

std::string_view BKPassCodeViewController::sendRowTitleKey() const {
    // Login's button reads as a login; both saving modes read as a next step.
    return currentMode() == Mode::Login ? "APPLICATION_UI_LOGIN" : "APPLICATION_UI_NEXTSTEP";
}

bool BKPassCodeViewController::leftItemsSupplementBackButton() const {
    // The login is the door of the application: nothing before it is hers to go back to (over the
    // mobile-number screen of a registration the bank has answered, the door is where she goes on). The
    // first run's passcode keeps the back button beside the bar's items.
    return BKUtility::sharedUtility().Code().empty();
}

// --- Table ---------------------------------------------------------------------------------------

std::optional<double>
BKPassCodeViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView, int section) {
    // Every section but the passcode one gets an explicit height of 0.
    if (section != kPasscodeSection)
        return 0;
    // The new passcode's rule runs to three lines at the larger sizes: the header grows to hold it.
    if (currentMode() == Mode::Creation)
        return BKNewPasscodeHeaderHeight(tableView.bounds().width(), kPassCodeHeaderHeight);
    // Login and ExistingPasscode show one instruction label at the fixed 60 points.
    return kPassCodeHeaderHeight;
}

std::optional<double> BKPassCodeViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                  int section) {
    // The 40 points are reserved in every mode, even in Creation, whose footer view is null.
    if (section == kPasscodeSection)
        return kForgetFooterHeight;
    // The login-method footer keeps its 300 points even when no method is offered and its view is
    // null; any further section gets none.
    return section == kPassCodeButtonSection ? kLoginMethodsFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKPassCodeViewController::tableViewViewForHeaderInSection(platform::TableView& tableView, int section) {
    if (section != kPasscodeSection)
        return nullptr;
    const double width = tableView.bounds().width();
    if (currentMode() == Mode::Creation)
        return BKNewPasscodeHeader(width, BKNewPasscodeHeaderHeight(width, kPassCodeHeaderHeight), 0);
    const std::string text = BKLocalizedString("APPLICATION_UI_ENTERPASSCODEFORLOGIN");
    // Header and label share one frame; the localized instruction wraps, and its font may shrink
    // to the width.
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kPassCodeHeaderHeight));
    auto label = platform::View::make<platform::Label>(platform::Rect(0, 0, width, kPassCodeHeaderHeight));
    label->setNumberOfLines(0);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(BKThemeTextColor());
    label->setFont(BKLanguageFont());
    label->setText(text);
    header->addSubview(label);
    return header;
}

std::shared_ptr<platform::View>
BKPassCodeViewController::tableViewViewForFooterInSection(platform::TableView& tableView, int section) {
    const double width = tableView.bounds().width();
    // Creation gets no link, only the empty 40-point footer space.
    if (section == kPasscodeSection)
        return currentMode() == Mode::Creation ? nullptr : makeForgetPasswordLink(width);
    if (section == kPassCodeButtonSection)
        return makeLoginMethodButtons(width);
    return nullptr;
}

std::shared_ptr<platform::View> BKPassCodeViewController::makeForgetPasswordLink(double width) {
    auto link = platform::Button::buttonWithType(platform::ButtonType::Custom);
    link->setFrame(platform::Rect(0, 0, width, kForgetLinkHeight));
    link->setTitleForState(BKLocalizedString("APPLICATION_UI_FORGETPASSWORD"), platform::ControlStateNormal);
    // A link's blue, or black or white on a background it does not read on.
    link->setTitleColorForState(
        BKReadableTextColor(platform::Color::blueColor(), BKUtility::sharedUtility().BackgroundColor()),
        platform::ControlStateNormal);
    link->titleLabel()->setFont(BKLanguageFont());
    // Weak capture: the link sits in this screen's table, so a strong capture would let it keep
    // the screen alive.
    const std::weak_ptr<BKPassCodeViewController> weakSelf = self();
    link->addTarget(
        [weakSelf](platform::Control&) {
            if (auto screen = weakSelf.lock())
                screen->btnForget_tap();
        },
        platform::ControlEventTouchUpInside);
    return link;
}

std::shared_ptr<platform::View> BKPassCodeViewController::makeLoginMethodButtons(double width) {
    const bool fingerPrint = showFingerPrint();
    const bool simCard = showSimCard();
    // Null when no method is offered; with showSimCard false, that is whenever the fingerprint is
    // not offered.
    if (!fingerPrint && !simCard)
        return nullptr;
    auto methods = platform::View::make<platform::View>(platform::Rect(0, 0, width, kLoginMethodsViewHeight));
    // Both buttons centre two thirds of the way down the 200-point view, at about 133 points.
    const double centreY = kLoginMethodsViewHeight * 2 / 3;
    const std::weak_ptr<BKPassCodeViewController> weakSelf = self();
    if (fingerPrint) {
        // The larger tablet size is used only when the fingerprint button stands alone on a
        // tablet.
        const bool large = !simCard && platform::isTablet();
        const platform::Size size = large ? platform::Size{kFingerPrintTabletWidth, kFingerPrintTabletHeight}
                                          : platform::Size{kFingerPrintWidth, kFingerPrintHeight};
        auto button =
            loginMethodButton(size, platform::Image::named("touchID.png"), "APPLICATION_UI_FINGERPRINTLOGIN");
        // Side by side, the buttons sit at a quarter and three quarters of the width (80 and 240
        // on a 320-wide table); alone, a button sits in the middle (160).
        button->setCenter({simCard ? width / 4 : width / 2, centreY});
        button->addTarget(
            [weakSelf](platform::Control&) {
                if (auto screen = weakSelf.lock())
                    screen->goToTouchID();
            },
            platform::ControlEventTouchUpInside);
        methods->addSubview(button);
    }
    if (simCard) {
        // The SIM-card image is tinted with the menu colour before it goes on the button.
        auto button = loginMethodButton(
            {kSimCardWidth, kSimCardHeight},
            recoloured(platform::Image::named("simcard.png"), BKUtility::sharedUtility().MenuColor()),
            "APPLICATION_UI_SIGNITURELOGIN");
        button->setCenter({fingerPrint ? width * 3 / 4 : width / 2, centreY});
        button->addTarget(
            [weakSelf](platform::Control&) {
                if (auto screen = weakSelf.lock())
                    screen->goToDigitalSignatureLogin();
            },
            platform::ControlEventTouchUpInside);
        methods->addSubview(button);
    }
    return methods;
}

// --- Sending -------------------------------------------------------------------------------------

BKPassCodeViewController::Refusal BKPassCodeViewController::firstRefusal(Mode mode) const {
    // A run is refused before anything else, and the cursor stays where it is.
    if (mode == Mode::Creation && BKPasscodeHasRun(passcode()))
        return {BKLocalizedString("APPLICATION_UI_PASSCODELENGTH"), false};
    // In every mode, refused characters are checked before emptiness and length; the text comes
    // from BKScreeningRefusal, and the cursor goes back to the field.
    if (BKPasscodeHasRefusedCharacter(passcode()))
        return {BKScreeningRefusal(passcode())};
    if (passcode().empty())
        return {BKLocalizedString("APPLICATION_UI_PLEASEENTERPASSCODE")};
    // Only the two saving modes check a pattern; Login sends any non-empty passcode with allowed
    // characters and leaves its judgement to the server.
    if (mode == Mode::Creation && !BKPasscodeMatchesPattern(passcode(), BKPasscodeLength::Eight))
        return {BKLocalizedString("APPLICATION_UI_PASSCODELENGTH")};
    if (mode == Mode::ExistingPasscode && !BKPasscodeMatchesPattern(passcode(), BKPasscodeLength::Seven))
        return {BKLocalizedString("APPLICATION_UI_PASSCODELENGTH")};
    // The confirmation is compared last, so a mismatch is reported only after the new passcode
    // itself passes.
    if (mode == Mode::Creation && confirmpasscode() != passcode())
        return {BKLocalizedString("APPLICATION_UI_PASSCODEANDCONFIRMWRONG")};
    // An empty message tells sendData that the passcode may be sent.
    return {};
}

void BKPassCodeViewController::sendData() {
    // Editing ends first, so the keyboard goes down before any alert or send.
    view()->endEditing(true);
    const Mode mode = currentMode();
    const Refusal refusal = firstRefusal(mode);
    if (!refusal.message.empty()) {
        showCheckAlert(refusal.message);
        // After the alert is asked for, the field takes focus again only when the refusal asks for
        // it.
        if (refusal.moveCursor)
            setPassCodeTextFieldFirstResponder();
        return;
    }
    if (mode == Mode::Login)
        sendLogin(passcode(), false);
    else
        sendSave();
}

void BKPassCodeViewController::sendSave() {
    // The confirmation has been compared and is never sent.
    registerService_ = BKRegisterService::create(BKRegisterService::kRegisterTypeSave);
    registerService_->setPasscode(passcode());
    sendCommand(*registerService_);
}

void BKPassCodeViewController::sendLogin(std::string passcode, bool fromTouchId) {
    loginService_ = BKLoginService::create();
    loginService_->setPasscode(std::move(passcode));
    // The flag travels with the command, so loginServiceSeccessFailedWithString can tell a
    // keychain passcode from a typed one.
    loginService_->setTouchId(fromTouchId);
    sendCommand(*loginService_);
}

void BKPassCodeViewController::sendResetRequest() {
    // The member holds the command, so it is not destroyed when this call returns and can still
    // deliver its answer.
    resetPasswordService_ = BKResetPasswordService::create();
    sendCommand(*resetPasswordService_);
}

void BKPassCodeViewController::sendAccountListRequest() {
    // Sent after a save or a first SIM login; its answer decides between the first account list
    // and the main menu.
    updateAccountInfoService_ = BKUpdateAccountInfoService::create();
    sendCommand(*updateAccountInfoService_);
}

void BKPassCodeViewController::btnForget_tap() {
    // Without a connection, no reset request is sent.
    if (testInternetConnection())
        sendResetRequest();
}

// --- Touch ID ------------------------------------------------------------------------------------

void BKPassCodeViewController::goToTouchID() {
    // A tap while the guard is set only clears it: taps one, three and five read the keychain,
    // while taps two and four do nothing.
    if (isPushed_) {
        isPushed_ = false;
        return;
    }
    // The read is started and the guard set; the answer arrives later on the main thread.
    copyMatchingAsync();
    isPushed_ = true;
}

void BKPassCodeViewController::copyMatchingAsync() {
    // The item is looked up by the service name that BKTouchIDKeychainItem gives for the stored
    // mobile number.
    const std::string service =
        BKTouchIDKeychainItem(BKUtility::sharedUtility().MobileNumber()).serviceName();
    // The keychain reads on its own queue, where the fingerprint prompt may keep it waiting, and answers
    // on the main queue; the screen may be gone by then.
    const std::weak_ptr<BKPassCodeViewController> weakSelf = self();
    platform::Keychain::shared().copyMatching(
        service, BKLocalizedString("APPLICATION_UI_FINGERSCAN"),
        [weakSelf](platform::OSStatus status, std::string passcode) {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            switch (status) {
            // The stored passcode goes through the same login send as a typed one, flagged as
            // coming from Touch ID.
            case platform::errSecSuccess:
                // No local check: the server judges the stored passcode.
                screen->sendLogin(std::move(passcode), true);
                break;
            // With no stored item, the Touch ID enrolment screen opens from the language's
            // storyboard.
            case platform::errSecItemNotFound:
                screen->pushScreen(platform::Storyboard::named(BKLanguageStoryboardName()),
                                   "passcode4TouchIDViewController");
                break;
            // A failed fingerprint shows an alert and sends nothing.
            case platform::errSecAuthFailed:
                showPlainAlert("APPLICATION_UI_ATTENTION1",
                               BKLocalizedString("APPLICATION_UI_FAILFINGERPRINT"), "APPLICATION_UI_OK");
                break;
            default:
                // A dismissed prompt and every other status leave the screen as it is.
                break;
            }
        });
}

// --- SIM card ------------------------------------------------------------------------------------

void BKPassCodeViewController::goToDigitalSignatureLogin() {
    // The type is chosen when the button is tapped, from the settings at that moment.
    loginSim_ = BKLogin4SimCardService::create(isImmediatlyAfterInstallationLogin()
                                                   ? BKLogin4SimCardService::kLoginTypeAfterInstallation
                                                   : BKLogin4SimCardService::kLoginTypeSimCard);
    sendCommand(*loginSim_);
}

// --- Outcomes ------------------------------------------------------------------------------------

void BKPassCodeViewController::registerServiceRegisterMobile(BKRegisterService&, const std::string&) {
    // The user code is stored; the account list's overlay follows at once.
    sendAccountListRequest();
}

void BKPassCodeViewController::registerServiceFailedPermanent(BKRegisterService&) {
    // A permanently failed save ends in the locked alert, whose dismissal sends the reset request.
    showLockedAlert();
}

void BKPassCodeViewController::loginServiceSeccess(BKLoginService&) {
    // A typed login and a fingerprint login accepted by the server end the same way.
    loginAccepted();
}

void BKPassCodeViewController::loginServiceSeccessFailedWithString(BKLoginService& service,
                                                                   const std::string& text) {
    // A stored passcode the bank refuses is dropped, so the next fingerprint leads to the enrolment; a
    // server's failure keeps it for when the bank answers again.
    if (service.touchId() && service.refusedByTheBank())
        BKUtility::sharedUtility().deleteItemAsync();
    // The field is emptied on every refusal, whether the passcode was typed or stored.
    clearPasscodeField();
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPassCodeViewController::loginServiceFailedPermanent(BKLoginService&) {
    showLockedAlert();
}

void BKPassCodeViewController::updateAccountInfoServiceSeccessWithString(BKUpdateAccountInfoService&,
                                                                         const std::string&) {
    // Whatever the account list answered, the first run goes on.
    playLoginFeedback(BKVibration::Always);
    // firstLogin_ was taken at load: a first run opens the initial account list, and a returning
    // user enters the main menu.
    if (firstLogin_)
        openFirstAccountList();
    else
        enterMainMenu();
}

void BKPassCodeViewController::resetPasswordServiceWithString(BKResetPasswordService&, const std::string&) {
    // The reset screen comes from this screen's own storyboard, not from the language storyboard
    // that the enrolment and SIM screens use.
    pushScreen(ownStoryboard(), "newResetPasscodeViewController");
}

void BKPassCodeViewController::resetPasswordServiceFailedWithError(BKResetPasswordService&,
                                                                   const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPassCodeViewController::loginSimCardAfterInstallationRegisterMobile(BKLogin4SimCardService&,
                                                                           const std::string&) {
    // The first SIM login after installation takes the save's path: the account list, then the
    // first account list or the main menu.
    sendAccountListRequest();
}

void BKPassCodeViewController::loginSimCardNeedPasscode(BKLogin4SimCardService&) {
    // The same UnlessSilent feedback as an accepted login, then the SIM card's passcode screen.
    playLoginFeedback(BKVibration::UnlessSilent);
    pushScreen(platform::Storyboard::named(BKLanguageStoryboardName()), "passcode4SimCardViewController");
}

void BKPassCodeViewController::loginSimCardSuccess(BKLogin4SimCardService&) {
    loginAccepted();
}

void BKPassCodeViewController::loginSimCardPasscodeFailedFailedWithString(BKLogin4SimCardService&,
                                                                          const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPassCodeViewController::alertViewWillDismissWithButtonIndex(platform::AlertView&, int) {
    // Any button index leads to the reset request.
    sendResetRequest();
}

void BKPassCodeViewController::showLockedAlert() {
    // The screen, cast from the shared frame, is the alert's delegate, which routes the alert's
    // dismissal back to alertViewWillDismissWithButtonIndex.
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"),
                                BKLocalizedString("password.locked.forever"),
                                std::dynamic_pointer_cast<platform::AlertViewDelegate>(sharedFrame()),
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}

void BKPassCodeViewController::loginAccepted() {
    // Feedback plays before the main menu is entered; both the password login and the SIM login
    // come through here.
    playLoginFeedback(BKVibration::UnlessSilent);
    enterMainMenu();
}

void BKPassCodeViewController::openFirstAccountList() {
    // At once, without a transition; this screen goes with the old root.
    BKSetWindowRootTo(BKInstantiateLanguageScreen("initialSettingsAccList"));
}
