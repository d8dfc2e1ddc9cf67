/*
 * Runs the fee payment screen. The first step sets the account code, loan number, fee and holder,
 * and the table shows these as four summary lines above a password row and the send row. Sending
 * checks only the password and builds an "il2" command that pays exactly the fee, with the
 * service's fixed fee value as the payable amount instead of a debt. Whichever reply arrives, the
 * screen pops back and the text is shown in an alert.
 */
#include "cheques_loans_insurance/BKFacilitiesPaymentInStepTwoViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKLoanFormChecks.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKSummaryLine.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

constexpr std::string_view kSummaryCellIdentifier = "defaultCell";
// The blanks between caption and value line the values up under one another in the application font.
constexpr std::string_view kShortCaptionTemplate = "%@:         %@";
// The long layout has two more blanks and serves the fee and holder rows; the short one serves the
// loan type and number rows.
constexpr std::string_view kLongCaptionTemplate = "%@:           %@";

} // namespace

// The one field row is the password in section 1: numeric, masked and capped at
// kBKAccountPasswordLength. Its tag is how accountpassword() reads it back from the form.
const BKFormRow BKFacilitiesPaymentInStepTwoViewController::kFieldRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kAccountPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// The base receives the field rows, the index of the send section and the name of the cell
// prototype the send row uses.
BKFacilitiesPaymentInStepTwoViewController::BKFacilitiesPaymentInStepTwoViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "facilitiesCell") {}

void BKFacilitiesPaymentInStepTwoViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

// Passes whether the menu is opening to the base helper, so an open keyboard does not stay over
// the menu.
void BKFacilitiesPaymentInStepTwoViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// Every field plays the utility's sound when it takes focus, and editing is always allowed.
bool BKFacilitiesPaymentInStepTwoViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKFacilitiesPaymentInStepTwoViewController::summaryText(int row) const {
    // Each line is the localized caption and the value, filled into the layout's two placeholders
    // in that order. For example, the number row with facilitiesID_ "6123" gives the caption, a
    // colon, the short blanks, then "6123".
    const auto captioned = [](std::string_view layout, std::string_view captionKey,
                              const std::string& value) {
        return platform::formatTemplate(layout, {BKLocalizedString(captionKey), value});
    };
    switch (row) {
    case kLoanTypeRow:
        return captioned(kShortCaptionTemplate, "APPLICATION_UI_LOANTYPE",
                         BKUtility::sharedUtility().getLoanType(facilitiesID_));
    case kLoanNumberRow:
        return captioned(kShortCaptionTemplate, "APPLICATION_UI_FACILITIESNUMBER", facilitiesID_);
    case kFeeRow:
        // availableAmount_ is an empty BKAmount when the first step could not read the fee text,
        // and that empty value is what gets grouped here.
        return captioned(kLongCaptionTemplate, "APPLICATION_UI_AMOUNT_JARI_MARHALE",
                         availableAmount_.grouped());
    case kOwnerRow:
        return captioned(kLongCaptionTemplate, "APPLICATION_UI_FACILITIESOWNER", customerName_);
    // Any row past kOwnerRow gets an empty line.
    default:
        return {};
    }
}

int BKFacilitiesPaymentInStepTwoViewController::ownRowCount(int section) const {
    // Only the summary section has rows of its own, kSummaryRows of them (four); every other
    // section gets 0 from here.
    return section == kSummarySection ? kSummaryRows : 0;
}

std::optional<double>
BKFacilitiesPaymentInStepTwoViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                             platform::IndexPath indexPath) {
    // Rows other than the four summary lines keep the base's height. A summary line's height comes
    // from the table width and its text, with the table's row height passed in as well.
    if (indexPath.section != kSummarySection || indexPath.row >= kSummaryRows)
        return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    return BKSummaryLineRowHeight(tableView.bounds().width(), summaryText(indexPath.row),
                                  tableView.rowHeight());
}

std::shared_ptr<platform::TableViewCell>
BKFacilitiesPaymentInStepTwoViewController::ownRowCell(platform::TableView& tableView,
                                                       platform::IndexPath indexPath) {
    if (indexPath.section != kSummarySection)
        return nullptr;
    auto cell = defaultStyleCell(tableView, kSummaryCellIdentifier);
    // The rows share their prototype with the send row, so the send row's colours are taken back here.
    cell->setBackgroundColor(nullptr);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    // The label is restyled on every reuse, before BKShowSummaryLine fills it with the row's text.
    auto& label = *cell->textLabel();
    label.setTextColor(BKThemeTextColor());
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    BKShowSummaryLine(label, summaryText(indexPath.row));
    return cell;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKFacilitiesPaymentInStepTwoViewController::failedChecks() const {
    // Only the password is checked here. The account, loan number and fee come from the first step
    // and are taken as they are.
    return BKAccountPasswordFailure(accountpassword());
}

bool BKFacilitiesPaymentInStepTwoViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKFacilitiesPaymentInStepTwoViewController::sendData() {
    if (!checkFiled())
        return;
    // A fresh command is built on each send. The member holds it, so
    // facilitiesBankPaymentStepTwoService() returns the command of the last send.
    facilitiesBankPaymentStepTwoService_ = BKFacilitiesBankPaymentStepTwoService::create();
    auto& command = *facilitiesBankPaymentStepTwoService_;
    command.setAccountCode(accountCode_);
    command.setAccountPassword(accountpassword());
    command.setFacilitiesID(facilitiesID_);
    // A fee payment has no remaining debt, so the payable amount is the service's fixed fee value
    // and the amount paid is the fee itself.
    command.setGhabelePardakhtAmount(BKFacilitiesBankPaymentStepTwoService::feePayableAmount());
    command.setAmount(availableAmount_);
    // The account code and loan number go in the list passed beside the command.
    sendFormCommand(command, {accountCode_, facilitiesID_});
    // The keyboard is closed once the command has gone out.
    view()->endEditing(true);
}

void BKFacilitiesPaymentInStepTwoViewController::facilitiesBankPaymentStepTwoServiceSuccessWithString(
    BKFacilitiesBankPaymentStepTwoService&, const std::string& text) {
    // A paid fee and a refusal both end this payment: the first step still holds the form.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    // The alert is raised after the pop has been started, so the text appears whatever the reply
    // was.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
