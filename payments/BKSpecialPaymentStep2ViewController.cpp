/*
 * Runs the confirmation step of a special payment. The form hands over the inquiry's values
 * through setInquiry before the push, and the summary rows read them back through the accessors.
 * The table is built from three parts: four summary rows this class makes itself, the single
 * password field described by kFieldRows, and the send row the base adds at kSendSection. Sending
 * checks the password, builds a fresh "sp2" command from the inquiry's card and identifiers plus
 * the typed password, and hands it to the base. The command's delegate callbacks then either
 * return to the form with the refusal text or push the receipt screen.
 */
#include "payments/BKSpecialPaymentStep2ViewController.h"

#include "banking/BKPaymentFormChecks.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "payments/BKPaymentSummaryCell.h"
#include "payments/BKSpecialBillPaymentStepTwoService.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKConfirmationHeaders.h"
#include "ui/BKGoBackWithText.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKSummaryLine.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// Reuse identifier for the base's field cells, such as the password row.
const std::string kSpecialPaymentStep2FieldCellIdentifier = "billCell";
// Prototype that summary rows are dequeued from.
constexpr std::string_view kSpecialSummaryCellIdentifier = "defaultCell";

} // namespace

// One hidden password on the numeric keyboard, capped while typed at its longest length.
const BKFormRow BKSpecialPaymentStep2ViewController::kFieldRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kLongestSecondPassword},
};

// The base receives the field rows and kSendSection, so the password field and the send row come
// from it rather than from this class.
BKSpecialPaymentStep2ViewController::BKSpecialPaymentStep2ViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, kSpecialPaymentStep2FieldCellIdentifier) {}

void BKSpecialPaymentStep2ViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

// Returning true lets editing start; the sound is the only extra effect.
bool BKSpecialPaymentStep2ViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKSpecialPaymentStep2ViewController::summaryText(int row) const {
    // Joins the localised caption and the value with " : ". For example, the amount row with an
    // amount of "120000" reads as the amount caption, then " : 120000".
    const auto captioned = [](std::string_view captionKey, const std::string& value) {
        return platform::formatTemplate("%@ : %@", {BKLocalizedString(captionKey), value});
    };
    switch (row) {
    case kOrgNameRow:
        return captioned("APPLICATION_UI_ORG_NAME", OrgName());
    case kServiceNameRow:
        return captioned("APPLICATION_UI_SERVICE_NAME", ServiceName());
    case kDescRow:
        return captioned("APPLICATION_UI_DESC", desc());
    case kAmountRow:
        return captioned("APPLICATION_UI_AMOUNT", Amount());
    // Rows past kAmountRow get empty text, which also gives them an empty height measure.
    default:
        return {};
    }
}

std::optional<double>
BKSpecialPaymentStep2ViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // The view's width is passed in so the header helpers can measure and lay out the wrapped
    // heading for the current width.
    const double width = view()->bounds().width();
    switch (section) {
    case kSummarySection:
        return BKConfirmationSummaryHeaderHeight(width, "APPLICATION_UI_CHECK_PAYMENT");
    case kPasswordSection:
        return BKConfirmationEntryHeaderHeight(width, "APPLICATION_UI_CONFIRM_PAYMENT_WITH_SECOND_PASSWORD");
    default:
        // The send section gets no header space.
        return 0;
    }
}

std::shared_ptr<platform::View>
BKSpecialPaymentStep2ViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const double width = view()->bounds().width();
    switch (section) {
    case kSummarySection:
        return BKConfirmationSummaryHeader(width, "APPLICATION_UI_CHECK_PAYMENT");
    case kPasswordSection:
        return BKConfirmationEntryHeader(width, "APPLICATION_UI_CONFIRM_PAYMENT_WITH_SECOND_PASSWORD");
    default:
        return nullptr;
    }
}

// Only the summary section has rows of its own, kSummaryRows of them (four, one per enum value
// before it). The password and send rows are added by the base.
int BKSpecialPaymentStep2ViewController::ownRowCount(int section) const {
    return section == kSummarySection ? kSummaryRows : 0;
}

std::optional<double>
BKSpecialPaymentStep2ViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                      platform::IndexPath indexPath) {
    // Password and send rows keep the base's height. Only the four summary rows are measured here.
    if (indexPath.section != kSummarySection || indexPath.row >= kSummaryRows)
        return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    // The height comes from wrapping the same text the cell will show in the table's width, so the
    // row and its text stay in step. The table's default row height is passed along.
    return BKSummaryLineRowHeight(tableView.bounds().width(), summaryText(indexPath.row),
                                  tableView.rowHeight());
}

std::shared_ptr<platform::TableViewCell>
BKSpecialPaymentStep2ViewController::ownRowCell(platform::TableView& tableView,
                                                platform::IndexPath indexPath) {
    // No own cell outside the summary section.
    if (indexPath.section != kSummarySection)
        return nullptr;
    auto cell = defaultStyleCell(tableView, kSpecialSummaryCellIdentifier);
    // On the screen's background, as the send row that shares the prototype.
    BKFillPaymentSummaryCell(*cell, BKUtility::sharedUtility().BackgroundColor(), summaryText(indexPath.row));
    return cell;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKSpecialPaymentStep2ViewController::failedChecks() const {
    // Only the password is checked, against 5 to 12 characters; the inquiry's values are not
    // rechecked here.
    return BKSecondPasswordFailure(password(), kShortestSecondPassword, kLongestSecondPassword);
}

bool BKSpecialPaymentStep2ViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKSpecialPaymentStep2ViewController::sendData() {
    // A failed check has already been shown in an alert, so nothing is sent.
    if (!checkFiled())
        return;
    // A new command is made for each send and kept in the member, so it outlives this call while
    // its reply is awaited, and the accessor exposes the latest one.
    specialBillPaymentStepTwoService_ = BKSpecialBillPaymentStepTwoService::create();
    auto& command = *specialBillPaymentStepTwoService_;
    // Card and identifiers come from the inquiry, not from typing, so the payment names exactly
    // what the bank found.
    command.setCardNumber(CardNumber());
    command.setServiceID(ServiceID());
    command.setPaymentID(PaymentID());
    command.setSecondPassword(password());
    command.setOrgName(OrgName());
    // The card and both identifiers are handed along with the command for the base's send path.
    // The password goes only into the command.
    sendFormCommand(command, {CardNumber(), ServiceID(), PaymentID()});
    // Closes the keyboard once the request is under way.
    view()->endEditing(true);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKSpecialPaymentStep2ViewController::specialBillPaymentStepTwoServiceSuccessWithString(
    BKSpecialBillPaymentStepTwoService&, const std::string& text) {
    // The customer goes back to the form, whose values still stand, and reads the refusal there.
    BKGoBackWithText(*this, text);
}

void BKSpecialPaymentStep2ViewController::
    specialBillPaymentStepTwoSuccessNShareFromAmountInDateWithTraceAndServiceIdAndSettlementIdWithPaymentPinAndCardNoAndBanknameAndSMSContentAndOrgName(
        BKSpecialBillPaymentStepTwoService&, const std::string& amount, const std::string& date,
        const std::string& trace, const std::string& serviceID, const std::string& settlementID,
        const std::string& paymentPin, const std::string& cardNo, const std::string& bankName,
        const std::string& smsContent, const std::string& orgName) {
    // Copies the reply's values field by field into the receipt screen's struct. The callback's
    // parameter names differ in case from the struct's fields (serviceID to serviceId).
    BKSpecialPaymentReceipt receipt;
    receipt.amount = amount;
    receipt.date = date;
    receipt.trace = trace;
    receipt.serviceId = serviceID;
    receipt.settlementId = settlementID;
    receipt.paymentPin = paymentPin;
    receipt.cardNo = cardNo;
    receipt.bankName = bankName;
    receipt.smsContent = smsContent;
    receipt.orgName = orgName;
    // The screen is made from the storyboard and receives the receipt in the lambda before it is
    // pushed. The lambda captures by reference, which holds because it runs within this call.
    BKPushStoryboardScreen<BKSpecialPaymentReceiptScreen>(
        *this, BKSpecialPaymentReceiptScreen::kIdentifier,
        [&](BKSpecialPaymentReceiptScreen& screen) { screen.setReceipt(std::move(receipt)); });
}
