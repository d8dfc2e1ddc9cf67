/*
 * Runs the passcode reset form: six fields laid out by kFieldRows in sections 0 to 2, with the
 * send row in section 3. The base form holds the typed values and builds the rows, while this
 * class supplies the checks, the section captions and two headers drawn differently from the
 * base's. Next runs the checks in a fixed order and, when they all pass, sends one new
 * BKResetConfirmService command. A successful reset clears the stored numbers and messages, calls
 * the utility's deleteItemAsync and replaces the window's root. A refused one only shows the
 * bank's text.
 */
#include "onboarding/BKNewResetPasscodeViewController.h"

#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKNewPasscodeHeader.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKResetConfirmService.h"
#include "platform/foundation/Text.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Label.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// The send row's section follows the three field sections 0 to 2, and the constructor hands it to
// the base form.
constexpr int kButtonSection = 3;
constexpr int kNewPasscodeHeaderLines = 5;
constexpr double kNewPasscodeHeaderHeight = 70;
// The verification code's caption keeps the usual header while it fits there; a longer one (the larger
// text sizes) takes two lines between side margins in a header grown to hold them.
constexpr int kVerificationHeaderLines = 2;
constexpr double kVerificationHeaderHeight = 70;
// Section 0 holds the verification code, and its header is the only one measured at run time.
constexpr int kVerificationSection = 0;

const std::string kResetPasscodeCellIdentifier = "verifyCell";

// The reset names a missing card by the text it used when it asked for the card's last four digits.
constexpr BKNumberCheckTexts kResetCardTexts = {"APPLICATION_UI_CARD4DIGITLENGTH",
                                                "APPLICATION_UI_WRONGCARDNUMBER"};

// Bounds of the second PIN's length, counted in UTF-16 units by firstFailedCheck: 5 to 12
// inclusive.
constexpr std::size_t kSecondPinMinimumLength = 5;
constexpr std::size_t kSecondPinMaximumLength = 12;

// Whether `caption` in the language font fits the usual section header's caption box (two lines of
// 40 points) between the headers' side margins of a header `width` wide.
constexpr double kUsualHeaderCaptionHeight = 40;
// Example: a view 320 points wide leaves 300 points of room, so a caption measuring 38 points fits
// and one measuring 57 does not.
bool fitsUsualHeader(const std::string& caption, double width) {
    const double room = width - 2 * kBKNewPasscodeHeaderMargin;
    return platform::TextMetrics::shared().measure(caption, BKLanguageFont(), room, 0).height <=
           kUsualHeaderCaptionHeight;
}

} // namespace

// The form's rows: caption, placeholder, tag, numeric keyboard, secure entry, maximum length, digit
// grouping.
const BKFormRow BKNewResetPasscodeViewController::kFieldRows[] = {
    {.section = 0,
     .row = 0,
     .captionKey = "APPLICATION_UI_VERIFICATIONCODE",
     .placeholderKey = "APPLICATION_UI_VERIFICATIONCODE",
     .tag = kConfirmCodeTag,
     .numeric = true},
    {.section = 1,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .placeholderKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .maximumLength = BKAccountNumber::kLength,
     .number = BKFormNumber::Account},
    {.section = 1,
     .row = 1,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .placeholderKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardNumberTag,
     .numeric = true,
     .maximumLength = BKCardNumber::kLength,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = 1,
     .row = 2,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .placeholderKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kSecondPinTag,
     .numeric = true,
     .secure = true},
    {.section = 2,
     .row = 0,
     .captionKey = "APPLICATION_UI_PASSCODE",
     .placeholderKey = "APPLICATION_UI_PASSWORDFORMAT",
     .tag = kPasscodeTag,
     .secure = true},
    {.section = 2,
     .row = 1,
     .captionKey = "APPLICATION_UI_CONFIRMPASSCODE",
     .placeholderKey = "APPLICATION_UI_PASSWORDFORMAT",
     .tag = kConfirmPasscodeTag,
     .secure = true},
};

// Hands the row table, the send section and the cell identifier to the base form, which then holds
// the typed values.
BKNewResetPasscodeViewController::BKNewResetPasscodeViewController()
    : BKFormTableViewController(kFieldRows, kButtonSection, kResetPasscodeCellIdentifier) {}

void BKNewResetPasscodeViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKFormTableViewController::viewDidLoad();
}

void BKNewResetPasscodeViewController::viewWillAppear(bool animated) {
    BKFormTableViewController::viewWillAppear(animated);
    // An empty user code marks the first run, which gets the first-run title; otherwise the title
    // is left unchanged.
    if (BKUtility::sharedUtility().Code().empty())
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
}

void BKNewResetPasscodeViewController::viewDidAppear(bool animated) {
    BKFormTableViewController::viewDidAppear(animated);
    // Row 0 of section 0 is the verification code. If that cell is not on screen or is not a
    // text-field cell, the focus stays where it is.
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(tableView()->cellForRowAtIndexPath({0, 0}));
    if (auto field = cell ? cell->textValue() : nullptr)
        field->becomeFirstResponder();
}

// --- Checks and sending ------------------------------------------------------------------------------

std::optional<std::string> BKNewResetPasscodeViewController::firstFailedCheck() const {
    const auto failed = [](std::string_view key) {
        return std::optional<std::string>(BKLocalizedString(key));
    };
    const std::string& typedPasscode = passcode();
    const std::string& confirmation = confirmpasscode();
    const std::string& code = confirmCode();
    const std::string& secondPin = card2pin();
    // The order fixes which text she sees: the screening refusal first, then the passcode and its
    // confirmation, the code, the account, the card, and last the second PIN.
    if (auto refusal = BKScreeningRefusal(typedPasscode); !refusal.empty())
        return refusal;
    if (typedPasscode.empty())
        return failed("APPLICATION_UI_PLEASEENTERPASSCODE");
    // An empty passcode was caught above, so here it fails only when it misses the Eight pattern
    // or BKPasscodeHasRun is true for it.
    if (!BKPasscodeMatchesPattern(typedPasscode, BKPasscodeLength::Eight) || BKPasscodeHasRun(typedPasscode))
        return failed("APPLICATION_UI_PASSCODELENGTH");
    if (confirmation != typedPasscode)
        return failed("APPLICATION_UI_PASSCODEANDCONFIRMWRONG");
    if (code.empty())
        return failed("APPLICATION_UI_CONFIRMCODELENGTH");
    if (auto failure = form().accountNumber(kAccountNumberTag).failure(kBKAccountNumberWrongTexts);
        !failure.empty())
        return failure;
    // The card must pass as the bank's own card, and kResetCardTexts words a missing card as the
    // four-digit request did.
    if (auto failure = form().cardNumber(kCardNumberTag).failure(kResetCardTexts, BKCardIssuer::OwnBank);
        !failure.empty())
        return failure;
    if (secondPin.empty())
        return failed("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    // Length in UTF-16 units: "1234" gives 4 and fails, while "123456" gives 6 and passes.
    const std::size_t pinLength = platform::utf16Length(secondPin);
    if (pinLength < kSecondPinMinimumLength || pinLength > kSecondPinMaximumLength)
        return failed("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    return std::nullopt;
}

bool BKNewResetPasscodeViewController::checkFiled() {
    // When every check passes, the value is an empty text for passesChecks.
    return passesChecks(firstFailedCheck().value_or(""));
}

void BKNewResetPasscodeViewController::sendData() {
    if (!checkFiled())
        return;
    // Ends editing across the whole view, so the keyboard closes before the command goes out.
    view()->endEditing(true);
    // Each send makes a new command, and the assignment drops the screen's hold on the previous
    // one.
    resetConfirmService_ = BKResetConfirmService::create();
    resetConfirmService_->setConfirmCode(confirmCode());
    resetConfirmService_->setPasscode(passcode());
    // The account and card go as their digits only, so the card field's "-" separators never reach
    // the bank.
    resetConfirmService_->setAccNo(form().accountNumber(kAccountNumberTag).digits());
    resetConfirmService_->setCard4last(form().cardNumber(kCardNumberTag).digits());
    resetConfirmService_->setCard2pin(card2pin());
    sendFormCommand(*resetConfirmService_);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKNewResetPasscodeViewController::resetConfirmServiceWithPassCode(BKResetConfirmService&,
                                                                       const std::string&) {
    // The stored numbers and messages are emptied and the utility's item deleted before the root
    // changes.
    deleteAllRows(NumberStorage::kEntityName);
    deleteAllRows(Message::kEntityName);
    BKUtility::sharedUtility().deleteItemAsync();
    enterSystem();
}

void BKNewResetPasscodeViewController::resetConfirmServiceFailedWithError(BKResetConfirmService&,
                                                                          const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKNewResetPasscodeViewController::deleteAllRows(const char* entityName) {
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    // With no store there is nothing to delete, so the method returns without doing anything.
    if (!context)
        return;
    platform::Error error;
    for (const auto& row :
         context->executeFetchRequest(platform::FetchRequest{entityName, std::nullopt, {}, 0}, &error)) {
        context->deleteObject(row);
        // The save's error is never read; the loop moves on to the next row either way.
        platform::Error saveError;
        context->save(&saveError);
    }
}

void BKNewResetPasscodeViewController::enterSystem() {
    // The user code now is the one the reset issued.
    if (!BKUtility::sharedUtility().Code().empty()) {
        // A stored user code leads to the main menu through the flip transition.
        BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>());
        return;
    }
    // With no user code, the language storyboard's "initialSettingsAccList" screen becomes the
    // root without the flip.
    BKSetWindowRootTo(BKInstantiateLanguageScreen("initialSettingsAccList"));
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKNewResetPasscodeViewController::sectionHeaderText(int section) const {
    // Sections 0 to 2 are the field sections; the send row's section and any other get no caption.
    switch (section) {
    case 0:
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERVERIFICATIONCODE");
    case 1:
        return BKLocalizedString("APPLICATION_UI_FILLBELOWFIELD");
    case 2:
        return BKNewPasscodeHeaderText();
    default:
        return {};
    }
}

std::optional<double>
BKNewResetPasscodeViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                                    int section) {
    // Section 2 always takes the fixed 70-point header, however long its caption is.
    if (section == 2)
        return kNewPasscodeHeaderHeight;
    // The verification caption is measured at the view's current width, and the view method below
    // repeats this test so height and view agree.
    if (section == kVerificationSection &&
        !fitsUsualHeader(sectionHeaderText(section), view()->bounds().width()))
        return kVerificationHeaderHeight;
    return BKFormTableViewController::tableViewHeightForHeaderInSection(tableView, section);
}

std::shared_ptr<platform::View>
BKNewResetPasscodeViewController::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                  int section) {
    if (section == 2)
        return BKNewPasscodeHeader(view()->bounds().width(), kNewPasscodeHeaderHeight,
                                   kNewPasscodeHeaderLines);
    // This is the same test as the height method uses, so the grown header is built only where its
    // height was also granted.
    if (section == kVerificationSection &&
        !fitsUsualHeader(sectionHeaderText(section), view()->bounds().width()))
        return BKOnboardingCaptionHeader(sectionHeaderText(section), view()->bounds().width(),
                                         kVerificationHeaderHeight, kVerificationHeaderLines);
    return BKFormTableViewController::tableViewViewForHeaderInSection(tableView, section);
}
