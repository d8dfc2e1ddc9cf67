#include "onboarding/BKNewResetPasscodeViewController.h"

#include "core/BKAccountRules.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Message.h"
#include "core/model/NumberStorage.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKResetConfirmService.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/Application.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/Window.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

constexpr int kButtonSection = 3;
constexpr int kSectionCount = 4;
constexpr int kHeaderMaximumLines = 4;

const std::string kFieldCellIdentifier = "verifyCell";
constexpr std::string_view kButtonCellIdentifier = "Cell";

constexpr std::size_t kAccountNumberLength = 13;
constexpr std::size_t kCardNumberLength = 16;
constexpr std::size_t kSecondPinMinimumLength = 5;
constexpr std::size_t kSecondPinMaximumLength = 12;
constexpr std::string_view kBankCardPrefix = "604555";

// One text-field row of the form.
struct FieldRow {
    int section;
    int row;
    std::string_view labelKey;
    std::string_view placeholderKey;
    BKNewResetPasscodeViewController::FieldTag tag;
    bool numeric;
    bool secure;
};

constexpr std::array<FieldRow, 6> kFieldRows = {{
    {0, 0, "APPLICATION_UI_VERIFICATIONCODE", "APPLICATION_UI_VERIFICATIONCODE",
     BKNewResetPasscodeViewController::kConfirmCodeTag, true, false},
    {1, 0, "APPLICATION_UI_ACCOUNTNUMBER", "APPLICATION_UI_ACCOUNTNUMBER",
     BKNewResetPasscodeViewController::kAccountNumberTag, true, false},
    {1, 1, "APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_CARDNUMBER",
     BKNewResetPasscodeViewController::kCardNumberTag, true, false},
    {1, 2, "APPLICATION_UI_SECONDCARDPASSWORD", "APPLICATION_UI_SECONDCARDPASSWORD",
     BKNewResetPasscodeViewController::kSecondPinTag, true, true},
    {2, 0, "APPLICATION_UI_PASSCODE", "APPLICATION_UI_PASSWORDFORMAT",
     BKNewResetPasscodeViewController::kPasscodeTag, false, true},
    {2, 1, "APPLICATION_UI_CONFIRMPASSCODE", "APPLICATION_UI_PASSWORDFORMAT",
     BKNewResetPasscodeViewController::kConfirmPasscodeTag, false, true},
}};

const FieldRow* fieldRowAt(platform::IndexPath indexPath) {
    for (const auto& row : kFieldRows) {
        if (row.section == indexPath.section && row.row == indexPath.row)
            return &row;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<BKNewResetPasscodeViewController> BKNewResetPasscodeViewController::self() {
    return std::static_pointer_cast<BKNewResetPasscodeViewController>(shared_from_this());
}

void BKNewResetPasscodeViewController::viewDidLoad() {
    confirmCode_.clear();
    accNo_.clear();
    card4last_.clear();
    card2pin_.clear();
    passcode_.clear();
    confirmpasscode_.clear();
    setIsHideMenu(true);
    BKTableViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(true);

    auto table = tableView();
    BKRegisterTextFieldCells(*table, kFieldCellIdentifier);
    closeKeyboardOnTableTap();
}

void BKNewResetPasscodeViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    if (BKUtility::sharedUtility().Code().empty())
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
}

void BKNewResetPasscodeViewController::viewDidAppear(bool animated) {
    BKTableViewController::viewDidAppear(animated);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(tableView()->cellForRowAtIndexPath({0, 0}));
    if (auto field = cell ? cell->textValue() : nullptr)
        field->becomeFirstResponder();
}

// --- Checks and sending ------------------------------------------------------------------------------

std::optional<std::string> BKNewResetPasscodeViewController::firstFailedCheck() const {
    const auto failed = [](std::string_view key) {
        return std::optional<std::string>(BKLocalizedString(key));
    };
    if (BKPasscodeHasRefusedCharacter(passcode_))
        return failed("APPLICATION_UI_NONASCII");
    if (passcode_.empty())
        return failed("APPLICATION_UI_PLEASEENTERPASSCODE");
    if (!BKPasscodeMatchesPattern(passcode_, BKPasscodeLength::Eight) || BKPasscodeHasRun(passcode_))
        return failed("APPLICATION_UI_PASSCODELENGTH");
    if (confirmpasscode_ != passcode_)
        return failed("APPLICATION_UI_PASSCODEANDCONFIRMWRONG");
    if (confirmCode_.empty())
        return failed("APPLICATION_UI_CONFIRMCODELENGTH");
    if (accNo_.empty())
        return failed("APPLICATION_UI_PLEASEENTERACCOUNT");
    if (platform::utf16Length(accNo_) != kAccountNumberLength || !isAccountNumberValid(accNo_))
        return failed("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    if (card4last_.empty())
        return failed("APPLICATION_UI_CARD4DIGITLENGTH");
    if (platform::utf16Length(card4last_) != kCardNumberLength)
        return failed("APPLICATION_UI_WRONGCARDNUMBER");
    if (!platform::hasPrefix(card4last_, kBankCardPrefix))
        return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_BELONGCARDNUMBER"),
                                        {BKLocalizedString(kBankCardPrefix)});
    if (card2pin_.empty())
        return failed("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD");
    const std::size_t pinLength = platform::utf16Length(card2pin_);
    if (pinLength < kSecondPinMinimumLength || pinLength > kSecondPinMaximumLength)
        return failed("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT");
    return std::nullopt;
}

bool BKNewResetPasscodeViewController::checkFiled() {
    const auto message = firstFailedCheck();
    if (!message)
        return true;
    showPlainAlert("APPLICATION_UI_ATTENTION1", *message, "APPLICATION_UI_ATTENTION1");
    return false;
}

void BKNewResetPasscodeViewController::sendData() {
    if (!checkFiled())
        return;
    view()->endEditing(true);
    resetConfirmService_ = BKResetConfirmService::create();
    resetConfirmService_->setDelegate(self());
    resetConfirmService_->setConfirmCode(confirmCode_);
    resetConfirmService_->setPasscode(passcode_);
    resetConfirmService_->setAccNo(accNo_);
    resetConfirmService_->setCard4last(card4last_);
    resetConfirmService_->setCard2pin(card2pin_);
    const auto& utility = BKUtility::sharedUtility();
    for (const std::string* value : {&confirmCode_, &passcode_, &accNo_, &card4last_, &card2pin_}) {
        if (utility.checkIfHasAsciiCharacterOrAmpersand(*value)) {
            showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_NONASCII"),
                           "APPLICATION_UI_OK");
            return;
        }
    }
    resetConfirmService_->sendData();
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKNewResetPasscodeViewController::resetConfirmServiceWithPassCode(BKResetConfirmService&,
                                                                       const std::string&) {
    stopActivityIndicator();
    deleteAllRows(NumberStorage::kEntityName);
    deleteAllRows(Message::kEntityName);
    BKUtility::sharedUtility().deleteItemAsync();
    enterSystem();
}

void BKNewResetPasscodeViewController::resetConfirmServiceFailedWithError(BKResetConfirmService&,
                                                                          const std::string& text) {
    stopActivityIndicator();
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKNewResetPasscodeViewController::deleteAllRows(const char* entityName) {
    const auto& context = BKUtility::sharedUtility().managedObjectContext();
    if (!context)
        return;
    platform::Error error;
    for (const auto& row :
         context->executeFetchRequest(platform::FetchRequest{entityName, std::nullopt, {}, 0}, &error)) {
        context->deleteObject(row);
        platform::Error saveError;
        context->save(&saveError);
    }
}

void BKNewResetPasscodeViewController::enterSystem() {
    // The user code now is the one the reset issued.
    if (!BKUtility::sharedUtility().Code().empty()) {
        BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>());
        return;
    }
    auto window = platform::Application::shared().keyWindow();
    auto accountList = BKInstantiateLanguageScreen("initialSettingsAccList");
    if (window && accountList)
        window->setRootViewController(
            platform::NavigationController::initWithRootViewController(accountList));
}

// --- Table -------------------------------------------------------------------------------------------

int BKNewResetPasscodeViewController::numberOfSectionsInTableView(platform::TableView&) {
    return kSectionCount;
}

int BKNewResetPasscodeViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    if (section == kButtonSection)
        return 1;
    int rows = 0;
    for (const auto& row : kFieldRows)
        rows += row.section == section ? 1 : 0;
    return rows;
}

std::shared_ptr<platform::TableViewCell>
BKNewResetPasscodeViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    const FieldRow* row = fieldRowAt(indexPath);
    if (!row) {
        auto cell = defaultStyleCell(tableView, kButtonCellIdentifier);
        BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_NEXTSTEP"));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(kFieldCellIdentifier));
    if (!cell)
        return cell;
    // A reused cell shows what was typed in the row it now stands for.
    const std::string* typed[] = {&confirmCode_, &accNo_,    &card4last_,
                                  &card2pin_,    &passcode_, &confirmpasscode_};
    const std::string& value = *typed[row->tag];
    BKFieldRow fieldRow;
    fieldRow.caption = BKLocalizedString(row->labelKey);
    fieldRow.placeholder = BKLocalizedString(row->placeholderKey);
    fieldRow.text = row->tag == kCardNumberTag ? groupDigitsByFour(value, '-') : value;
    fieldRow.tag = row->tag;
    fieldRow.keyboard = row->numeric ? BKNumericKeyboardType() : platform::KeyboardType::Default;
    fieldRow.secure = row->secure;
    BKFillFieldRow(*cell, fieldRow, self());
    return cell;
}

std::optional<double>
BKNewResetPasscodeViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == kButtonSection ? 0 : kBKFormSectionHeaderHeight;
}

std::shared_ptr<platform::View>
BKNewResetPasscodeViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const double width = view()->bounds().width();
    switch (section) {
    case 0:
        return BKFormSectionHeaderView(width,
                                       BKLocalizedString("APPLICATION_UI_PLEASEENTERVERIFICATIONCODE"));
    case 1:
        return BKFormSectionHeaderView(width, BKLocalizedString("APPLICATION_UI_FILLBELOWFIELD"));
    case 2: {
        auto header = BKFormSectionHeaderView(
            width,
            platform::formatTemplate("%@.%@", {BKLocalizedString("APPLICATION_UI_ENTERPASSCODEFORGENERATE"),
                                               BKLocalizedString("APPLICATION_UI_PASSCODELENGTH")}));
        // The rule's wording is long: it takes the whole header, in up to four lines that shrink to fit.
        for (const auto& subview : header->subviews()) {
            if (auto caption = std::dynamic_pointer_cast<platform::Label>(subview)) {
                caption->setFrame(platform::Rect(0, 0, width, kBKFormSectionHeaderHeight));
                caption->setNumberOfLines(kHeaderMaximumLines);
                caption->setAdjustsFontSizeToFitWidth(true);
            }
        }
        return header;
    }
    default:
        return nullptr;
    }
}

void BKNewResetPasscodeViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                        platform::IndexPath indexPath) {
    if (indexPath.section != kButtonSection)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    sendData();
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKNewResetPasscodeViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    const std::string after = platform::utf16ReplacingRange(field.text(), location, length, replacement);
    switch (field.tag()) {
    case kConfirmCodeTag:
        confirmCode_ = after;
        return true;
    case kAccountNumberTag:
        if (platform::utf16Length(after) > kAccountNumberLength)
            return false;
        accNo_ = after;
        return true;
    case kCardNumberTag: {
        const std::string digits = platform::replacingOccurrences(after, "-", "");
        if (platform::utf16Length(digits) <= kCardNumberLength) {
            card4last_ = digits;
            field.setText(groupDigitsByFour(digits, '-'));
        }
        return false;
    }
    case kSecondPinTag:
        card2pin_ = after;
        return true;
    case kPasscodeTag:
        passcode_ = after;
        return true;
    case kConfirmPasscodeTag:
        confirmpasscode_ = after;
        return true;
    default:
        return true;
    }
}
