/*
 * Runs the special payment lookup form. sendForm checks the two identifiers against lengths 9 to
 * 18 and then the card's own rule, and stops with one alert if anything fails. Otherwise it closes
 * the keyboard and sends a new step-one command carrying both identifiers and the card's bare
 * digits. The command's answer comes back through the delegate methods at the end: a text is shown
 * in an alert over the unchanged form, and a known charge pushes the confirmation screen filled
 * with the values the server returned. Only the identifiers' section has a header, a three-line
 * hint sized to the view's width.
 */
#include "payments/BKSpecialBillPaymentViewController.h"

#include "banking/BKPaymentFormChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/model/Account.h"
#include "payments/BKSpecialBillPaymentStepOneService.h"
#include "payments/BKSpecialPaymentScreens.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKAccountChoice.h"
#include "ui/BKPresentBarcodeScanner.h"
#include "ui/BKStepCaptionHeader.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BarcodeScannerViewController.h"

#include <array>

namespace {

// The reuse identifier handed to the base, which builds the field cells.
const std::string kSpecialBillCellIdentifier = "billpaymentCell";

// The hint above the two numbers needs three lines.
constexpr double kHintHeaderHeight = 65;
constexpr double kHintCaptionHeight = 50;
// The caption height and line count are passed to both the height and the view of the header, so
// the two stay in step.
constexpr int kSpecialBillHintLines = 3;
constexpr std::string_view kSpecialBillHintKey = "APPLICATION_UI_SPECIALPAYMENT_ENTER_IDS";

} // namespace

// Nothing limits or filters what is typed: lengths and the card's rule are judged when the form is sent,
// so a pasted number is never cut short silently. The card reads in groups of four.
const BKFormRow BKSpecialBillPaymentViewController::kFieldRows[] = {
    {.section = kIdentifierSection,
     .row = kServiceIDTag,
     .captionKey = "APPLICATION_UI_SERVICEID",
     .tag = kServiceIDTag,
     .numeric = true},
    {.section = kIdentifierSection,
     .row = kPaymentIDTag,
     .captionKey = "APPLICATION_UI_SETTLEMENTID",
     .tag = kPaymentIDTag,
     .numeric = true},
    {.section = kCardSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardNumberTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
};

// The base lays out the field rows from kFieldRows and treats kSendSection as the send button's
// section.
BKSpecialBillPaymentViewController::BKSpecialBillPaymentViewController()
    : BKPaymentIdentifiersFormViewController(kFieldRows, kSendSection, kSpecialBillCellIdentifier) {}

// --- Table -------------------------------------------------------------------------------------------

std::optional<double>
BKSpecialBillPaymentViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // Every section other than the identifiers' gets a zero-height header.
    return section == kIdentifierSection
               ? BKStepCaptionHeaderHeight(view()->bounds().width(), kHintHeaderHeight, kHintCaptionHeight,
                                           kSpecialBillHintKey, kSpecialBillHintLines)
               : 0;
}

std::shared_ptr<platform::View>
BKSpecialBillPaymentViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    // No header view for the card or send sections, matching their zero height.
    if (section != kIdentifierSection)
        return nullptr;
    return BKMakeStepCaptionHeader(view()->bounds().width(), kHintHeaderHeight, kHintCaptionHeight,
                                   platform::TextAlignment::Center, kSpecialBillHintKey,
                                   kSpecialBillHintLines);
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKSpecialBillPaymentViewController::failedChecks() const {
    std::string failures;
    // Each check gives an empty-value key and a wrong-length key with the 9 and 18 bounds; the
    // order of the three appends is the order the failure texts appear in the alert.
    BKAppendFailure(failures, BKPaymentIdentifierFailure(serviceid(), kShortestIdentifier, kLongestIdentifier,
                                                         "APPLICATION_UI_PLEASEENTERSERVICEID",
                                                         "APPLICATION_UI_WRONGSERVICEID"));
    BKAppendFailure(failures, BKPaymentIdentifierFailure(paymentid(), kShortestIdentifier, kLongestIdentifier,
                                                         "APPLICATION_UI_PLEASEENTERSETTLE",
                                                         "APPLICATION_UI_WRONGSETTLEMENT"));
    // The card field judges itself through its own failure text.
    BKAppendFailure(failures, form().cardNumber(kCardNumberTag).failure());
    return failures;
}

bool BKSpecialBillPaymentViewController::checkFiled() {
    // passesChecks gets the joined failure texts, so an empty string means the form may be sent.
    return passesChecks(failedChecks());
}

void BKSpecialBillPaymentViewController::sendForm() {
    if (!checkFiled())
        return;
    // Typing is ended before the values are read into the command.
    view()->endEditing(true);
    // A fresh command on every send replaces any earlier one held in the member.
    specialBillPaymentStepOneService_ = BKSpecialBillPaymentStepOneService::create();
    auto& command = *specialBillPaymentStepOneService_;
    command.setServiceID(serviceid());
    command.setPaymentID(paymentid());
    // The command takes the card as digits, without the "-" group separators shown in the field.
    command.setCardNumber(form().cardNumber(kCardNumberTag).digits());
    sendFormCommand(command);
}

// --- Bar code ----------------------------------------------------------------------------------------

void BKSpecialBillPaymentViewController::btnbarcodereader_tap() {
    // The scan result comes back to this controller as the scanner's delegate and fills both
    // identifiers.
    BKPresentBarcodeScanner(
        *this, kBKBarcodeUsageQRCode,
        std::dynamic_pointer_cast<BarcodeScannerViewControllerDelegate>(shared_from_this()));
}

// --- Account -----------------------------------------------------------------------------------------

void BKSpecialBillPaymentViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    // A null account clears the selection and leaves the card row's label as it was.
    selectedAccount_ = std::move(account);
    if (!selectedAccount_)
        return;
    // The label is updated only when the table returns a cell for the card row.
    if (auto cell = tableView()->cellForRowAtIndexPath({kCardSection, 0}))
        cell->textLabel()->setText(BKAccountRowText(selectedAccount_.get()));
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKSpecialBillPaymentViewController::specialBillPaymentStepOneServiceSuccessWithString(
    BKSpecialBillPaymentStepOneService&, const std::string& text) {
    // The form's values stay, so the user can correct them and send again.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKSpecialBillPaymentViewController::
    specialBillPaymentStepOneServiceSuccessAndAmountAndCardnumberAndServiceidAndPaymentidAndOrgNameAndServiceNameAndCustomerDesc(
        BKSpecialBillPaymentStepOneService&, const std::string& amount, const std::string& cardNumber,
        const std::string& serviceID, const std::string& paymentID, const std::string& orgName,
        const std::string& serviceName, const std::string& customerDesc) {
    // The values are taken from the server's answer, not from the form, so the confirmation and
    // the payment use what the bank echoed.
    BKSpecialPaymentInquiry inquiry;
    inquiry.cardNumber = cardNumber;
    inquiry.serviceID = serviceID;
    inquiry.paymentID = paymentID;
    inquiry.amount = amount;
    inquiry.orgName = orgName;
    inquiry.serviceName = serviceName;
    inquiry.desc = customerDesc;
    // The setup callback moves the inquiry into the new screen; it captures by reference, so it
    // must run inside this call.
    BKPushStoryboardScreen<BKSpecialPaymentConfirmationScreen>(
        *this, BKSpecialPaymentConfirmationScreen::kIdentifier,
        [&](BKSpecialPaymentConfirmationScreen& screen) { screen.setInquiry(std::move(inquiry)); });
}
