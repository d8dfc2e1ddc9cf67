/*
 * Runs the cheque transmission form. Two rows come from kFieldRows: the numeric account number and
 * the secured password. sendData checks them, builds a new cht command from the form's values and
 * sends it, and the command's reply text comes back in an alert. The account field works with
 * savedEntries_: starting to edit it hands the list the account kind, and the number the list
 * returns is written into the form. Section headers give the long caption up to three lines.
 */
#include "cheques_loans_insurance/BKChequeTransmissionViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKChequeFieldLengths.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "cheques_loans_insurance/BKChequeTranferDateService.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "ui/BKFormTable.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// Current accounts are numbered from "01".
constexpr std::string_view kCurrentAccountPrefix = "01";
// The form's caption is long: it takes up to three lines.
constexpr int kChequeTransmissionHeaderLines = 3;

// The account's own rule first; only a current account has cheques to transmit.
std::string chequeAccountFailure(const BKAccountNumber& number) {
    // The number's own failure comes first, so the current-account test only ever sees a number
    // that passed its own rules.
    if (auto failure = number.failure(); !failure.empty())
        return failure;
    // A well-formed number that starts with anything but "01", for example "02...", gets the
    // must-be-current message; "01..." passes.
    if (!number.digits().starts_with(kCurrentAccountPrefix))
        return BKLocalizedString("APPLICATION_UI_ACCOUNTMUSTBECURRENT");
    return {};
}

} // namespace

// The account row sits in section 0, is limited to BKAccountNumber::kLength characters and is read
// as an account number. The password row sits in kPasswordSection, is secured and is limited to
// kChequePasswordMaxLength.
const BKFormRow BKChequeTransmissionViewController::kFieldRows[] = {
    {.section = 0,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .placeholderKey = "APPLICATION_UI_CURRENTACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .maximumLength = BKAccountNumber::kLength,
     .number = BKFormNumber::Account},
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kChequePasswordMaxLength},
};

// kSendSection (2) follows the account and password sections and is handed to the base together
// with the "chequeCell" identifier.
BKChequeTransmissionViewController::BKChequeTransmissionViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "chequeCell") {}

void BKChequeTransmissionViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKChequeTransmissionViewController::viewDidAppear(bool animated) {
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKChequeTransmissionViewController::failedChecks() const {
    // Both checks run every time, and both results are handed to BKJoinedFailures together.
    return BKJoinedFailures({chequeAccountFailure(form().accountNumber(kAccountNumberTag)),
                             BKAccountPasswordFailure(accountpassword())});
}

bool BKChequeTransmissionViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKChequeTransmissionViewController::sendData() {
    // A failed check stops the send here, before any command is made.
    if (!checkFiled())
        return;
    // Ends editing before the values are read, so textFieldDidEndEditing can write the account
    // field's text into the form.
    view()->endEditing(true);
    // A new command for each send replaces the one held before. The digits of the parsed account
    // number are sent, not the raw field text.
    chequeTranferDateService_ = BKChequeTranferDateService::create();
    chequeTranferDateService_->setAccountNumber(form().accountNumber(kAccountNumberTag).digits());
    chequeTranferDateService_->setAccountPassword(accountpassword());
    sendFormCommand(*chequeTranferDateService_);
}

void BKChequeTransmissionViewController::chequeTranferDateServiceSeccessWithString(
    BKChequeTranferDateService&, const std::string& text) {
    // The text is shown as it came, whether it is an acceptance, a refusal or an HTTP error's
    // text.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// --- Fields and saved entries ------------------------------------------------------------------------

bool BKChequeTransmissionViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // Only the account field offers saved entries, of the account kind. Every other field passes
    // null to the list.
    const BKSavedEntryKind accounts{BKSearchTableViewController::kTypeAccount, 0};
    const bool offers = field.tag() == kAccountNumberTag;
    savedEntries_.fieldWillBeginEditing(
        *this, field, offers ? &accounts : nullptr,
        std::dynamic_pointer_cast<BKSearchTableViewControllerDelegate>(shared_from_this()));
    // The sound plays for every field, and editing is always allowed to begin.
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKChequeTransmissionViewController::searchTableViewControllerWithString(BKSearchTableViewController&,
                                                                             const std::string& value) {
    // The picked number goes into the form before the list is told a value came back.
    form().setValue(kAccountNumberTag, value);
    savedEntries_.valueReturned();
}

void BKChequeTransmissionViewController::textFieldDidEndEditing(platform::TextField& field) {
    // Only the account field's text is copied into the form here. Every field is realigned to the
    // language's direction.
    if (field.tag() == kAccountNumberTag)
        form().setValue(kAccountNumberTag, field.text());
    field.setTextAlignment(BKLanguageTextAlignment());
}

// --- Table -------------------------------------------------------------------------------------------

std::optional<double>
BKChequeTransmissionViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // A section without header text gets height 0; the others are measured for the view's width at
    // up to three lines.
    const std::string text = sectionHeaderText(section);
    return text.empty()
               ? 0
               : BKFormSectionHeaderHeight(view()->bounds().width(), text, kChequeTransmissionHeaderLines);
}

std::shared_ptr<platform::View>
BKChequeTransmissionViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const std::string text = sectionHeaderText(section);
    // Returns null for exactly the sections the height method gives 0.
    if (text.empty())
        return nullptr;
    return BKFormSectionHeaderView(view()->bounds().width(), text, kChequeTransmissionHeaderLines);
}
