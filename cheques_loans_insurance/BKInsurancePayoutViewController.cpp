/*
 * Runs the premium payment form on top of the source-account form. It adds a type row above the
 * identifier field in the insurance section and declares its typed fields in kFieldRows. Tapping
 * the type row either takes the only type at once or pushes the type list, which calls back
 * through the selection delegate into showInsuranceType. sendData runs every check, builds a fresh
 * "ipo" command from the form and sends it. The two service messages then show either an alert
 * over the unchanged form or a pushed receipt.
 */
#include "cheques_loans_insurance/BKInsurancePayoutViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"
#include "cheques_loans_insurance/BKInsurancePayoutService.h"
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewController.h"
#include "cheques_loans_insurance/BKLoanFormChecks.h"
#include "core/BKAmount.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Format.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// The type row and the type list both draw their rows with this identifier.
constexpr std::string_view kTypeCellIdentifier = "defaultCell";

} // namespace

// The identifier field is row 1 because row 0 of the insurance section belongs to the type row
// (kTypeRow). Each tag is the key that form().value and form().amount read a field back by.
const BKFormRow BKInsurancePayoutViewController::kFieldRows[] = {
    {.section = kInsuranceSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_INSURANCE_ID",
     .tag = kInsuranceIdTag,
     .numeric = true,
     .maximumLength = kLongestInsuranceId},
    {.section = kSecretSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
    {.section = kSecretSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_AMOUNT2",
     .placeholderKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// The base class lays out these rows and places the send row in kSendSection.
BKInsurancePayoutViewController::BKInsurancePayoutViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell") {}

void BKInsurancePayoutViewController::viewDidLoad() {
    // Clearing the type here makes typeRowText show the prompt, and failedChecks report a missing
    // type, until one is chosen again.
    insuranceType_.clear();
    BKSourceAccountFormViewController::viewDidLoad();
}

// --- Rows --------------------------------------------------------------------------------------------

std::string BKInsurancePayoutViewController::sectionHeaderText(int section) const {
    if (section == kInsuranceSection)
        return BKLocalizedString("APPLICATION_UI_PLEASE_SELECT_INSURANCE_TYPE");
    return BKSourceAccountFormViewController::sectionHeaderText(section);
}

int BKInsurancePayoutViewController::ownRowCount(int section) const {
    // The insurance section gets one more row than the base counts, and that extra row is the type
    // row.
    return BKSourceAccountFormViewController::ownRowCount(section) + (section == kInsuranceSection ? 1 : 0);
}

std::shared_ptr<platform::TableViewCell>
BKInsurancePayoutViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    // In the insurance section every own row is drawn as the type row. All other sections go to
    // the base class.
    if (indexPath.section != kInsuranceSection)
        return BKSourceAccountFormViewController::ownRowCell(tableView, indexPath);
    auto cell = defaultStyleCell(tableView, kTypeCellIdentifier);
    auto& label = *cell->textLabel();
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setText(typeRowText());
    cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    return cell;
}

void BKInsurancePayoutViewController::ownRowSelected(platform::TableView& tableView,
                                                     platform::IndexPath indexPath) {
    if (indexPath.section != kInsuranceSection) {
        BKSourceAccountFormViewController::ownRowSelected(tableView, indexPath);
        return;
    }
    // The row is deselected before the choice, so it does not stay highlighted when the list is
    // pushed or the row is relabelled.
    tableView.deselectRowAtIndexPath(indexPath, true);
    chooseInsuranceType();
}

std::string BKInsurancePayoutViewController::typeRowText() const {
    const auto* name = BKInsuranceNameOf(insurances_, insuranceType_);
    // The prompt also appears when the stored identifier has no name in the current list.
    if (insuranceType_.empty() || !name)
        return BKLocalizedString("APPLICATION_UI_INSURANCE_TYPE");
    return platform::formatTemplate(BKLocalizedString("APPLICATION_UI_INSURANCE_IS"), {*name});
}

// --- Insurance type ----------------------------------------------------------------------------------

void BKInsurancePayoutViewController::chooseInsuranceType() {
    // With exactly one type there is nothing to choose, so it is taken at once. An empty list or
    // several types push the list, and an empty list shows no rows.
    if (insurances_.size() == 1) {
        showInsuranceType(insurances_.front().identifier);
        return;
    }
    auto list = std::dynamic_pointer_cast<BKInsuranceTypeSelectionViewController>(
        BKInstantiateLanguageScreen(BKInsuranceTypeSelectionViewController::kIdentifier));
    const auto navigation = navigationController();
    // Without the list screen or a navigation controller the tap does nothing at all.
    if (!list || !navigation)
        return;
    list->setInusurances(insurances_);
    // The list keeps this delegate as a weak_ptr taken from shared_from_this.
    list->setDelegate(std::static_pointer_cast<BKInsurancePayoutViewController>(shared_from_this()));
    navigation->pushViewController(list, true);
}

void BKInsurancePayoutViewController::insuranceTypeSelectionViewControllerDidSelectedInsuranceType(
    BKInsuranceTypeSelectionViewController&, const std::string& insuranceType) {
    showInsuranceType(insuranceType);
}

void BKInsurancePayoutViewController::showInsuranceType(std::string identifier) {
    insuranceType_ = std::move(identifier);
    // Only a cell the table returns is relabelled here. Any other cell picks up typeRowText the
    // next time ownRowCell draws it.
    if (auto cell = tableView()->cellForRowAtIndexPath({kInsuranceSection, kTypeRow}))
        cell->textLabel()->setText(typeRowText());
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKInsurancePayoutViewController::failedChecks() const {
    // Every check runs and appends its text in this order, so a single alert names every failure.
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAccountPasswordFailure(accountpassword()));
    BKAppendFailure(failures, BKAmountCheckFailures(amount()));
    if (insuranceId().empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASE_ENTER_INSURANCE_ID"));
    if (insuranceType_.empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASE_SELECT_INSURANCE_TYPE"));
    return failures;
}

bool BKInsurancePayoutViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKInsurancePayoutViewController::sendData() {
    // selectedAccount is tested again because it is dereferenced below.
    if (!checkFiled() || !selectedAccount())
        return;
    // If the amount field cannot be read as an amount, the send stops without an alert.
    const auto amount = form().amount(kAmountTag);
    if (!amount)
        return;
    view()->endEditing(true);
    // Each send makes a new command and replaces the previous one in insurancePayoutService_,
    // which keeps the new command referenced.
    insurancePayoutService_ = BKInsurancePayoutService::create();
    auto& command = *insurancePayoutService_;
    command.setAccountNumber(selectedAccount()->accountcode());
    command.setAccountPassword(accountpassword());
    command.setAmount(*amount);
    command.setInsuranceId(insuranceId());
    command.setInsuranceType(insuranceType_);
    sendFormCommand(command, {insuranceType_});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKInsurancePayoutViewController::insurancePayoutServiceSuccessWithString(BKInsurancePayoutService&,
                                                                              const std::string& text) {
    // The bank's text or error appears over the form, and every typed value stays in place.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKInsurancePayoutViewController::
    insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTimeWithTraceNoAndSMSContent(
        BKInsurancePayoutService& service, const std::string& source, const std::string& insuranceName,
        const std::string& insuranceId, const std::string&, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) {
    // The amount the bank booked is dropped (its parameter is unnamed), and the receipt takes the
    // amount from the service instead.
    auto receipt = std::dynamic_pointer_cast<BKInsurancePayoutReceiptTableViewController>(
        BKInstantiateLanguageScreen(kReceiptIdentifier));
    const auto navigation = navigationController();
    // If the receipt screen cannot be made or there is no navigation controller, the payment gets
    // no receipt.
    if (!receipt || !navigation)
        return;
    receipt->setSource(source);
    receipt->setInsuranceName(insuranceName);
    receipt->setInsuranceId(insuranceId);
    // The receipt shows the amount the customer sent, not what the bank booked.
    receipt->setAmount(service.Amount().digits());
    receipt->setTime(time);
    receipt->setTraceNo(traceNo);
    receipt->setSmsContent(smsContent);
    navigation->pushViewController(receipt, true);
}
