/*
 * Drives the form that changes either the application passcode or, in account mode, an account's
 * password. clearFormOnLoad picks the rows: the passcode fields, or the account password fields,
 * which move down one row when an account row is shown for picking. sendData runs failedChecks
 * through checkFiled, then sends through BKChangePasscodeService or the account password command
 * with the chosen account's code. Replies are shown as alerts. The lock reply shows an alert whose
 * dismissal sends the reset command, and that command's answer replaces the navigation stack with
 * the reset form.
 */
#include "onboarding/BKChangePasscodeViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKChangeAccountPasswordService.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "onboarding/BKChangePasscodeService.h"
#include "onboarding/BKPasscodeRule.h"
#include "onboarding/BKResetPasswordService.h"
#include "platform/foundation/Text.h"
#include "platform/view/AlertView.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>
#include <utility>

namespace {

// Section 0 holds the three fields, plus the account row when there is one. Section 1 is the send
// row, which is handed to the base form.
constexpr int kFieldSection = 0;
constexpr int kSendSection = 1;
constexpr int kFieldCount = 3;

// The field rows and the account row share one prototype, so each cell builder shows or hides the
// caption and the field explicitly.
const std::string kFieldCellIdentifier = "passcodeCell";

using FieldTag = BKChangePasscodeViewController::FieldTag;

// An account password's fields (four characters at most, numeric, and captions that name the account's
// password, so that the login passcode is not typed there), from `firstRow` of their section on.
constexpr std::array<BKFormRow, kFieldCount> accountPasswordRows(int firstRow) {
    // The captions go with the tags in the order current, new, confirm, which is also the order in
    // which Return moves between fields.
    constexpr std::array<std::pair<const char*, FieldTag>, kFieldCount> kFields = {{
        {"APPLICATION_UI_CURRENTACCOUNTPASSWORD", BKChangePasscodeViewController::kCurrentTag},
        {"APPLICATION_UI_NEWACCOUNTPASSWORD", BKChangePasscodeViewController::kNewTag},
        {"APPLICATION_UI_CONFIRMACCOUNTPASSWORD", BKChangePasscodeViewController::kConfirmTag},
    }};
    // Each row is numeric, secure and capped at kBKAccountPasswordLength. With firstRow 1 the rows
    // are 1, 2 and 3, which leaves row 0 for the account row.
    std::array<BKFormRow, kFieldCount> rows{};
    for (int i = 0; i < kFieldCount; ++i)
        rows[i] = {.section = kFieldSection,
                   .row = firstRow + i,
                   .captionKey = kFields[i].first,
                   .tag = kFields[i].second,
                   .numeric = true,
                   .secure = true,
                   .maximumLength = kBKAccountPasswordLength};
    return rows;
}

// These are rows 0 to 2, used when account mode shows no account row.
constexpr auto kAccountPasswordRows = accountPasswordRows(0);
// Below the row of the account she chooses.
constexpr auto kChosenAccountPasswordRows = accountPasswordRows(1);

} // namespace

// The fields of the application passcode: any length, the default keyboard, secure.
const BKFormRow BKChangePasscodeViewController::kPasscodeRows[] = {
    {.section = kFieldSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CURRENTPASSCODE",
     .tag = kCurrentTag,
     .secure = true},
    {.section = kFieldSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_NEWPASSCODE",
     .tag = kNewTag,
     .secure = true},
    {.section = kFieldSection,
     .row = 2,
     .captionKey = "APPLICATION_UI_CONFIRMPASSCODE",
     .tag = kConfirmTag,
     .secure = true},
};

// The form starts with the passcode rows. clearFormOnLoad swaps in the account password rows when
// those apply.
BKChangePasscodeViewController::BKChangePasscodeViewController()
    : BKFormTableViewController(kPasscodeRows, kSendSection, kFieldCellIdentifier) {}

std::shared_ptr<BKChangePasscodeViewController> BKChangePasscodeViewController::self() {
    return std::static_pointer_cast<BKChangePasscodeViewController>(shared_from_this());
}

// The account row is checked first, so account mode with a row gets the shifted rows, and account
// mode without one gets rows 0 to 2. Otherwise the passcode rows are used. The form is then
// rebuilt from the chosen rows.
void BKChangePasscodeViewController::clearFormOnLoad() {
    std::span<const BKFormRow> rows = kPasscodeRows;
    if (hasAccountRow())
        rows = kChosenAccountPasswordRows;
    else if (changesAccountPassword())
        rows = kAccountPasswordRows;
    form() = BKForm(rows, kSendSection, kFieldCellIdentifier);
}

void BKChangePasscodeViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    // The title follows the mode: the PIN title for an account password, the passcode title
    // otherwise.
    setTitle(BKLocalizedString(changesAccountPassword() ? "MESSAGECOMMAND_PIN_TITLE"
                                                        : "BKChangePasscodeViewController_Title"));
}

void BKChangePasscodeViewController::menuAnimated(bool opening) {
    // The keyboard is closed when the side menu opens.
    closeKeyboardWhenMenuOpens(opening);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKChangePasscodeViewController::failedChecks() const {
    // Collects the text of every failed check into one message; an empty result means every check
    // passed. In account mode, all three entries must be exactly kBKAccountPasswordLength long and
    // an account must be chosen. Otherwise the new passcode must match the eight-character
    // pattern, and BKPasscodeHasRun must be false for it.
    std::string message;
    const auto fail = [&message](std::string_view key) { BKAppendFailure(message, BKLocalizedString(key)); };
    if (changesAccountPassword()) {
        const auto fourLong = [](const std::string& text) {
            // The length is counted in UTF-16 units, not in bytes.
            return platform::utf16Length(text) == kBKAccountPasswordLength;
        };
        if (!fourLong(oldpassword()) || !fourLong(newpassword()) || !fourLong(confirmpassword()))
            fail("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
        if (!account_)
            fail("APPLICATION_UI_ACCOUNTWRONGNUMBER");
    } else if (!BKPasscodeMatchesPattern(newpassword(), BKPasscodeLength::Eight) ||
               BKPasscodeHasRun(newpassword())) {
        fail("APPLICATION_UI_PASSCODELENGTH");
    }
    // The screening refusals for the current and the new value come after the mode checks.
    BKAppendFailure(message, BKScreeningRefusal(oldpassword()));
    BKAppendFailure(message, BKScreeningRefusal(newpassword()));
    // Example: when all three entries are empty, the message has the enter-current, enter-new and
    // enter-confirm texts, and also the same-as-current text, because two empty values are equal.
    if (oldpassword().empty())
        fail("APPLICATION_UI_ENTERCURRENTPASSCODE");
    // The mismatch is checked only when a new value is present, so an empty new entry is reported
    // as missing, not as a mismatch.
    if (newpassword().empty())
        fail("APPLICATION_UI_ENTERNEWPASSCODE");
    else if (newpassword() != confirmpassword())
        fail("APPLICATION_UI_PASSCODEANDCONFIRMWRONG");
    if (confirmpassword().empty())
        fail("APPLICATION_UI_ENTERCONFIRMPASSCODE");
    if (oldpassword() == newpassword())
        fail("APPLICATION_UI_CURRENTANDOLDPASSWORD");
    return message;
}

bool BKChangePasscodeViewController::checkFiled() {
    // The joined text goes to passesChecks, and its verdict decides whether sendData goes on.
    return passesChecks(failedChecks());
}

void BKChangePasscodeViewController::sendData() {
    if (!checkFiled())
        return;
    if (!changesAccountPassword()) {
        // Each send creates a fresh service and keeps it in the member, replacing any earlier one.
        changePasscodeService_ = BKChangePasscodeService::create();
        changePasscodeService_->setCurrentPasscode(oldpassword());
        changePasscodeService_->setNewPasscode(newpassword());
        sendFormCommand(*changePasscodeService_);
    } else if (account_) {
        // The account code is read once, set on the service, and also passed to sendFormCommand as
        // its extra value.
        const std::string accountCode = account_->accountcode();
        changeAccountPasswordService_ = BKChangeAccountPasswordService::create();
        changeAccountPasswordService_->setOldPassword(oldpassword());
        changeAccountPasswordService_->setNewPassword(newpassword());
        changeAccountPasswordService_->setConfirmPassword(confirmpassword());
        changeAccountPasswordService_->setAccountCode(accountCode);
        sendFormCommand(*changeAccountPasswordService_, {accountCode});
    }
    // The keyboard closes only after the checks have passed.
    view()->endEditing(true);
}

void BKChangePasscodeViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    // The picked account is stored in every case. Row 0 is restyled only when the account row is
    // shown and its cell is on screen; when the cell is null, ownRowCell styles it the next time
    // it is built.
    account_ = std::move(account);
    if (!hasAccountRow())
        return;
    if (auto cell = tableView()->cellForRowAtIndexPath({kFieldSection, 0}))
        styleAccountRow(*cell);
}

void BKChangePasscodeViewController::openAccountPicker() {
    // The picker opens even for a single account, so the customer sees whose password changes.
    BKChooseAccount(*this, BKSingleAccount::Picked);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKChangePasscodeViewController::showAlert(const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// This runs for every reply except the lock, so the text may be either an acceptance or a refusal.
void BKChangePasscodeViewController::changePasscodeServiceSeccessWithString(BKChangePasscodeService&,
                                                                            const std::string& text) {
    // Accepted or refused, the passcode behind the fingerprint can no longer be trusted.
    BKUtility::sharedUtility().deleteItemAsync();
    showAlert(text);
}

void BKChangePasscodeViewController::changePasscodeServiceFailedPermanent(BKChangePasscodeService&) {
    // The alert is given this controller, so dismissing it with any button sends the reset
    // command.
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION"),
                                BKLocalizedString("password.locked.forever"), self(),
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}

void BKChangePasscodeViewController::alertViewWillDismissWithButtonIndex(platform::AlertView&, int) {
    // The button index is ignored, and the reset service is kept in a member.
    resetPasswordService_ = BKResetPasswordService::create();
    sendCommand(*resetPasswordService_);
}

void BKChangePasscodeViewController::changeAccountPasswordServiceSeccessWithString(
    BKChangeAccountPasswordService&, const std::string& text) {
    showAlert(text);
}

void BKChangePasscodeViewController::resetPasswordServiceWithString(BKResetPasswordService&,
                                                                    const std::string&) {
    // The reset answer's text is ignored. The stack is replaced by the reset form alone, with
    // animation. If the storyboard or the navigation controller is missing, nothing happens.
    auto storyboard = BKStoryboardOf(*this);
    auto resetForm =
        storyboard ? storyboard->instantiateViewControllerWithIdentifier("newResetPasscodeViewController")
                   : nullptr;
    auto navigation = navigationController();
    if (resetForm && navigation)
        navigation->setViewControllers({resetForm}, true);
}

void BKChangePasscodeViewController::resetPasswordServiceFailedWithError(BKResetPasswordService&,
                                                                         const std::string& text) {
    // A reset failure only shows its text, and the form stays as it is.
    showAlert(text);
}

// --- Table -------------------------------------------------------------------------------------------

int BKChangePasscodeViewController::ownRowCount(int section) const {
    // The only extra row is the account row at the top of the field section, and only when
    // hasAccountRow is true.
    return section == kFieldSection && hasAccountRow() ? 1 : 0;
}

void BKChangePasscodeViewController::styleAccountRow(platform::TableViewCell& cell) const {
    // The row is styled with a null account until one has been picked.
    BKStyleAccountRow(cell, account_.get());
}

std::shared_ptr<platform::TableViewCell>
BKChangePasscodeViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    // The base builds the cell. A row that is not a form row, or a cell that is not a text field
    // cell, is returned unchanged.
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    const BKFormRow* row = form().rowAt(indexPath);
    auto fieldCell = std::dynamic_pointer_cast<BKTextFieldCell>(cell);
    if (!row || !fieldCell)
        return cell;
    // The prototype is shared with the account row, which hides the caption and the field.
    if (auto label = fieldCell->customTextLabel())
        label->setHidden(false);
    if (auto field = fieldCell->textValue()) {
        field->setHidden(false);
        // The confirm field gets Go, which sends the form; the other fields get Next, which moves
        // on.
        field->setReturnKeyType(row->tag == kConfirmTag ? platform::ReturnKeyType::Go
                                                        : platform::ReturnKeyType::Next);
    }
    fieldCell->textLabel()->setText("");
    fieldCell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKChangePasscodeViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath) {
    // The account row uses the field prototype with the caption and the field hidden and no
    // selection highlight. A null or non-field cell is returned as it is.
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(kFieldCellIdentifier));
    if (!cell)
        return cell;
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    if (auto label = cell->customTextLabel())
        label->setHidden(true);
    if (auto field = cell->textValue())
        field->setHidden(true);
    styleAccountRow(*cell);
    return cell;
}

void BKChangePasscodeViewController::ownRowSelected(platform::TableView&, platform::IndexPath indexPath) {
    // Only row 0 of the field section opens the picker, and only when the account row is shown;
    // other rows do nothing here.
    if (indexPath.section == kFieldSection && indexPath.row == 0 && hasAccountRow())
        openAccountPicker();
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKChangePasscodeViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // The tap sound plays each time a field begins editing, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKChangePasscodeViewController::textFieldShouldReturn(platform::TextField& field) {
    // Return on the confirm field sends the form. On the current or new field it focuses the field
    // whose tag is one higher, and focus stays put if that field is missing.
    if (field.tag() == kConfirmTag) {
        sendData();
        return true;
    }
    if (field.tag() == kCurrentTag || field.tag() == kNewTag) {
        if (auto next = fieldWithTag(static_cast<FieldTag>(field.tag() + 1)))
            next->becomeFirstResponder();
    }
    return true;
}
