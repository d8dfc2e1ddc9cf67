/*
 * The verification-code screen shared by registration, passcode reset and mobile-number change.
 * mobileType_ decides both the form and the command sendForm sends. Registration confirms the code
 * with BKRegisterService type 1, a reset sends the code and a checked new passcode with "rstfin",
 * and any other type sends the change step two. The delegate callbacks then push the passcode
 * screen, start "reset+" after a permanent lock, or finish a reset by deleting stored rows and
 * resetting the window's root. The form set at construction is the code-only one until
 * setMobileType replaces it.
 */
#include "onboarding/BKVerifyViewController.h"

#include "core/BKLocalization.h"
#include "core/BKNewNumberKeeping.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKMobileChangeStepTwoService.h"
#include "onboarding/BKNewPasscodeHeader.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKRegisterService.h"
#include "onboarding/BKResetConfirmService.h"
#include "onboarding/BKResetPasswordService.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

constexpr std::string_view kVerifyCellIdentifier = "verifyCell";
constexpr std::string_view kVerifyNextCellIdentifier = "Cell";

// Both headers use this height; the code caption, 10 from the top and 30 tall, fits inside it.
constexpr double kVerifyHeaderHeight = 50;
constexpr double kCodeHeaderLabelTop = 10;
constexpr double kCodeHeaderLabelHeight = 30;
constexpr int kPasscodeHeaderLines = 4;

// The label is centred on a clear background and shrinks its font to fit the width, so a long
// translation stays on one line.
std::shared_ptr<platform::Label> headerLabel(platform::Rect frame, const std::string& text) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setFont(BKLanguageFont());
    label->setText(text);
    return label;
}

// Deletes every row of the entity, saving after each deletion so that a failure part-way keeps what
// was already removed.
void deleteAllRows(platform::ManagedObjectContext& context, const char* entityName) {
    platform::Error error;
    const auto rows =
        context.executeFetchRequest(platform::FetchRequest{entityName, std::nullopt, {}, 0}, &error);
    for (const auto& row : rows) {
        context.deleteObject(row);
        context.save(&error);
    }
}

// The code alone; Next below it.
constexpr int kCodeNextSection = 1;
// Row (0,0) holds the code; codeField reads the field back from that index path.
constexpr std::array<BKFormRow, 1> kCodeRows = {{
    {0, 0, "APPLICATION_UI_VERIFICATIONCODE", "", static_cast<int>(BKVerifyViewController::kCodeFieldTag),
     true, false, 0, '\0'},
}};

// The reset flow: the code, then the new passcode and its confirmation, secure; Next below them.
constexpr int kResetNextSection = 2;
// This form reuses the code row at (0,0), puts the passcode rows at (1,0) and (1,1), and moves
// Next to section 2.
constexpr std::array<BKFormRow, 3> kResetRows = {{
    kCodeRows[0],
    {1, 0, "APPLICATION_UI_NEWPASSCODE", "APPLICATION_UI_PASSWORDFORMAT",
     static_cast<int>(BKVerifyViewController::kPasscodeFieldTag), false, true, 0, '\0'},
    {1, 1, "APPLICATION_UI_CONFIRMPASSCODE", "APPLICATION_UI_CONFIRMPASSCODE",
     static_cast<int>(BKVerifyViewController::kConfirmationFieldTag), false, true, 0, '\0'},
}};

} // namespace

BKVerifyViewController::BKVerifyViewController()
    : BKFormTableViewController(kCodeRows, kCodeNextSection, std::string(kVerifyCellIdentifier),
                                platform::TableViewStyle::Plain) {}

// The whole form is swapped, so the rows and the Next section follow the new type.
void BKVerifyViewController::setMobileType(std::int32_t type) {
    mobileType_ = type;
    form() = isResetFlow() ? BKForm(kResetRows, kResetNextSection, std::string(kVerifyCellIdentifier))
                           : BKForm(kCodeRows, kCodeNextSection, std::string(kVerifyCellIdentifier));
}

// Returns null when there is no table, or when the cell at (0,0) is missing or is not a text-field
// cell. The const_cast is needed because tableView is not const.
std::shared_ptr<platform::TextField> BKVerifyViewController::codeField() const {
    auto table = const_cast<BKVerifyViewController*>(this)->tableView();
    auto cell =
        table ? std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, 0})) : nullptr;
    return cell ? cell->textValue() : nullptr;
}

void BKVerifyViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKFormTableViewController::viewDidLoad();
}

void BKVerifyViewController::viewWillAppear(bool animated) {
    BKFormTableViewController::viewWillAppear(animated);
    // The first-run title is shown only while the settings hold no user code.
    if (BKUtility::sharedUtility().Code().empty())
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
}

void BKVerifyViewController::viewDidAppear(bool animated) {
    BKFormTableViewController::viewDidAppear(animated);
    // Focus is given only after the view has appeared, and only when the code cell exists.
    if (auto field = codeField())
        field->becomeFirstResponder();
}

// --- Table ---------------------------------------------------------------------------------------

std::optional<double>
BKVerifyViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                         platform::IndexPath indexPath) {
    // The Next row gets null, which leaves its height to the table; every field row gets
    // kBKFormRowHeight.
    if (form().isSendRow(indexPath))
        return std::nullopt;
    return kBKFormRowHeight;
}

std::optional<double> BKVerifyViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                int section) {
    // Section 0 always has a header; section 1 has one only in the reset flow, where it holds the
    // new-passcode rows. In the code-only flow, section 1 is Next and its height is 0.
    return section == 0 || (isResetFlow() && section == 1) ? kVerifyHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKVerifyViewController::tableViewViewForHeaderInSection(platform::TableView& tableView, int section) {
    const double width = tableView.bounds().width();
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kVerifyHeaderHeight));
    if (section == 0) {
        header->addSubview(headerLabel(BKBandCaptionFrame(width, kCodeHeaderLabelTop, kCodeHeaderLabelHeight),
                                       BKLocalizedString("APPLICATION_UI_PLEASEENTERVERIFICATIONCODE")));
        return header;
    }
    // Every other section has no header view.
    if (!isResetFlow() || section != 1)
        return nullptr;
    return BKNewPasscodeHeader(width, kVerifyHeaderHeight, kPasscodeHeaderLines);
}

std::string_view BKVerifyViewController::sendRowTitleKey() const {
    return "APPLICATION_UI_NEXTSTEP";
}

std::string_view BKVerifyViewController::sendRowCellIdentifier() const {
    return kVerifyNextCellIdentifier;
}

void BKVerifyViewController::sendForm() {
    view()->endEditing(true);
    // An empty code sends nothing and shows nothing.
    const std::string& code = form().value(kCodeFieldTag);
    if (code.empty())
        return;
    // The code is screened before the passcode checks of the reset, whichever flow this is.
    if (!passesScreening({code}))
        return;
    // A confirm step (type 1) is created anew for each send, so its reply reaches the
    // registerService callbacks below.
    if (mobileType_ == kMobileTypeRegistration) {
        registerService_ = BKRegisterService::create(BKRegisterService::kRegisterTypeConfirm);
        registerService_->setConfirmCode(code);
        sendFormCommand(*registerService_);
        return;
    }
    if (isResetFlow()) {
        // failedPasscodeCheck returns the first refusal text, or empty when every check passes.
        if (!passesChecks(failedPasscodeCheck()))
            return;
        resetConfirmService_ = BKResetConfirmService::create();
        resetConfirmService_->setConfirmCode(code);
        resetConfirmService_->setPasscode(passcode());
        sendFormCommand(*resetConfirmService_);
        return;
    }
    // Any type other than registration and reset is the number change, sent with the number kept
    // in mobileNumber_.
    changeService_ = BKMobileChangeStepTwoService::create();
    changeService_->setMobileNumber(mobileNumber_);
    changeService_->setConfirmCode(code);
    sendFormCommand(*changeService_);
}

// The checks run in order: screening, empty, the eight-digit pattern and runs, then the
// confirmation. Only the first failure is returned, so a screened passcode never reaches the
// length message.
std::string BKVerifyViewController::failedPasscodeCheck() const {
    if (auto refusal = BKScreeningRefusal(passcode()); !refusal.empty())
        return refusal;
    if (passcode().empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERPASSCODE");
    if (!BKPasscodeMatchesPattern(passcode(), BKPasscodeLength::Eight) || BKPasscodeHasRun(passcode()))
        return BKLocalizedString("APPLICATION_UI_PASSCODELENGTH");
    if (confirmpasscode() != passcode())
        return BKLocalizedString("APPLICATION_UI_PASSCODEANDCONFIRMWRONG");
    return {};
}

// --- Outcomes ------------------------------------------------------------------------------------

void BKVerifyViewController::registerServiceRegisterMobile(BKRegisterService&, const std::string&) {
    pushPasscodeScreen();
}

// This is reached only when the server reports the lock; nothing was stored.
void BKVerifyViewController::registerServiceFailedPermanent(BKRegisterService&) {
    auto alert =
        platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"),
                                    BKLocalizedString("password.locked.forever.inRegister"),
                                    std::dynamic_pointer_cast<platform::AlertViewDelegate>(sharedFrame()),
                                    BKLocalizedString("APPLICATION_UI_OK"));
    // Kept weakly so that the dismissal handler can tell this alert from any other alert it hears
    // about.
    lockedAlert_ = alert;
    alert->show();
}

void BKVerifyViewController::alertViewWillDismissWithButtonIndex(platform::AlertView& alertView, int) {
    // Any other alert, or one already destroyed, is ignored.
    if (lockedAlert_.lock().get() != &alertView)
        return;
    // Dismissing the lock alert, with any button, starts a passcode reset with "reset+".
    resetPasswordService_ = BKResetPasswordService::create();
    sendCommand(*resetPasswordService_);
}

void BKVerifyViewController::resetPasswordServiceWithString(BKResetPasswordService&, const std::string&) {
    // The reply body is not used; reaching status 200 is enough to move on.
    pushFromStoryboard("newResetPasscodeViewController");
}

void BKVerifyViewController::resetPasswordServiceFailedWithError(BKResetPasswordService&,
                                                                 const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKVerifyViewController::mobileChangeStepTwoServiceSuccessWithString(BKMobileChangeStepTwoService&,
                                                                         const std::string& text) {
    // An empty text means a plain acceptance, so the passcode screen is pushed above this one.
    if (text.empty()) {
        pushPasscodeScreen();
        return;
    }
    // The passcode screen takes this screen's place above the mobile-number screen; the customer then
    // logs in with whichever user code the settings hold (the new one after an acceptance).
    auto navigation = navigationController();
    // Both are read before the pop, while this screen is still on the stack.
    auto board = BKStoryboardOf(*this);
    if (navigation)
        navigation->popViewControllerAnimated(true);
    // A change the bank made that the file does not hold yet is not told as done: she reads why, and how
    // to keep it, from where the change is kept for the run.
    auto& keeping = BKNewNumberKeeping::shared();
    // Only a change to this screen's own number that was not kept is explained by the keeping;
    // otherwise the server's text is localised as a key and shown.
    if (!mobileNumber_.empty() && keeping.numberNotKept() == mobileNumber_)
        keeping.tellNotKept();
    else
        showPlainAlert("APPLICATION_UI_ATTENTION", BKLocalizedString(text), "APPLICATION_UI_OK");
    auto passcodeScreen = board ? board->instantiateViewControllerWithIdentifier("passcodeView") : nullptr;
    // Nothing is pushed when the navigation or the storyboard screen is missing.
    if (navigation && passcodeScreen)
        navigation->pushViewController(std::move(passcodeScreen), true);
}

void BKVerifyViewController::resetConfirmServiceWithPassCode(BKResetConfirmService&, const std::string&) {
    // By now apply has already stored the new user code, because this screen was the command's
    // delegate.
    finishReset();
}

void BKVerifyViewController::resetConfirmServiceFailedWithError(BKResetConfirmService&,
                                                                const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// Clears the three entities row by row, then calls the utility's deleteItemAsync before replacing
// the window's root.
void BKVerifyViewController::finishReset() {
    auto& utility = BKUtility::sharedUtility();
    if (const auto& context = utility.managedObjectContext()) {
        deleteAllRows(*context, NumberStorage::kEntityName);
        deleteAllRows(*context, Message::kEntityName);
        deleteAllRows(*context, Account::kEntityName);
    }
    utility.deleteItemAsync();
    // With a user code in the settings, the main screen replaces the root. Without one, the
    // first-run account-list screen does.
    if (!utility.Code().empty()) {
        BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>());
        return;
    }
    BKSetWindowRootTo(BKInstantiateLanguageScreen("initialSettingsAccList"));
}

void BKVerifyViewController::pushPasscodeScreen() {
    pushFromStoryboard("passcodeView");
}

// Nothing happens when the storyboard, the screen or the navigation controller is missing.
void BKVerifyViewController::pushFromStoryboard(const std::string& identifier) {
    auto board = BKStoryboardOf(*this);
    auto screen = board ? board->instantiateViewControllerWithIdentifier(identifier) : nullptr;
    auto navigation = navigationController();
    if (screen && navigation)
        navigation->pushViewController(std::move(screen), true);
}
