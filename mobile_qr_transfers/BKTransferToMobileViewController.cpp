/*
 * Runs the first step of a transfer to a mobile number's owner: a source account, a destination
 * mobile number (typed or picked from contacts) and an amount. failedChecks collects every failure
 * into one text and stores the cleaned mobile number back in the form. sendData then sends the
 * step-one inquiry with the selected account's code. A text in reply is shown in an alert. A full
 * answer is copied into a BKTransferToMobileConfirmation and pushed to the confirmation screen,
 * which is the step-two view controller.
 */
#include "mobile_qr_transfers/BKTransferToMobileViewController.h"

#include "banking/BKTokenTypes.h"
#include "core/BKAmount.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKTransferMobileNumber.h"
#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobileStepOneService.h"
#include "platform/view/Keyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "ui/BKFormTable.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTextFieldCell.h"

#include <array>

namespace {

constexpr std::string_view kContactsRowCellIdentifier = "defaultCell";
constexpr double kPlainHeaderHeight = 20;
constexpr double kOwnerLineFooterHeight = 30;

} // namespace

// Neither field is capped or filtered while typing: the checks judge both.
const BKFormRow BKTransferToMobileViewController::kFieldRows[] = {
    {.section = kMobileSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_DESTINATIONMOBILENUMBER",
     .tag = kMobileTag},
    {.section = kAmountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// The field rows, the send section and the account row's cell identifier go to the source-account
// form. Numbers picked from contacts are adjusted by BKTransferPickedNumberAdjustments before
// takePickedNumber receives them.
BKTransferToMobileViewController::BKTransferToMobileViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell"),
      BKContactNumberPicking(BKTransferPickedNumberAdjustments()) {}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTransferToMobileViewController::failedChecks() {
    // Failures are appended in a fixed order: account, then amount, then mobile number.
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAmountCheckFailures(amount()));
    // The number is checked and cleaned in one call. Its cleaned form is written back even when it
    // is invalid.
    auto mobile = BKCheckTransferMobileNumber(destinationMobileNumber());
    if (!mobile.valid)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASEENTERDESTINATIONMOBILENUMBER"));
    // The field keeps what was typed; the number sent is the cleaned one.
    form().setValue(kMobileTag, std::move(mobile.number));
    return failures;
}

bool BKTransferToMobileViewController::checkFiled() {
    // passesChecks gets the joined failure text; an empty text presumably means that every check
    // passed.
    return passesChecks(failedChecks());
}

void BKTransferToMobileViewController::sendData() {
    // The account is tested again because the code below dereferences it.
    if (!checkFiled() || !selectedAccount())
        return;
    const auto amount = form().amount(kAmountTag);
    // An amount the form cannot read ends the send without a message.
    if (!amount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    transferToMobileStepOneService_ = BKTransferToMobileStepOneService::create();
    transferToMobileStepOneService_->setAccountCode(accountCode);
    transferToMobileStepOneService_->setAmount(*amount);
    transferToMobileStepOneService_->setMobileNumber(destinationMobileNumber());
    // Only the account code is screened, while the mobile number and amount are sent as entered.
    sendFormCommand(*transferToMobileStepOneService_, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferToMobileViewController::transferToMobileStepOneServiceSeccessWithString(
    BKTransferToMobileStepOneService&, const std::string& text) {
    // The server's text is shown in place; the form keeps what was entered.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKTransferToMobileViewController::
    transferToMobileStepOneServiceSeccessWithAccountCodeAndDestinationMobileNoAndDestinationMobileOwnerAndDestinationAccountsAndAmountAndTokenFlag(
        BKTransferToMobileStepOneService& service, const std::string& accountCode,
        const std::string& mobileNumber, const std::string& owner, const std::vector<std::string>& accounts,
        const BKAmount& amount, const std::string& tokenFlag) {
    const auto& account = selectedAccount();
    // If the account is no longer selected, the answer is dropped and no confirmation screen
    // opens.
    if (!account)
        return;
    BKPushStoryboardScreen<BKTransferToMobileConfirmationScreen>(
        *this, BKTransferToMobileConfirmationScreen::kIdentifier,
        [&](BKTransferToMobileConfirmationScreen& screen) {
            BKTransferToMobileConfirmation values;
            values.accountCode = accountCode;
            // The account number is taken from the selected account, while the code comes from the
            // server's answer.
            values.accountNumber = account->accountnumber();
            values.account = account;
            values.destinationMobileNumber = mobileNumber;
            values.destinationMobileOwner = owner;
            values.destinationAccounts = accounts;
            values.amount = amount;
            values.tokenOrPinFlag = tokenFlag;
            // Token types are copied only in token mode. Otherwise tokenArray stays unset and step
            // two offers an empty list.
            if (tokenFlag == kTokenConfirmation)
                values.tokenArray = service.tokenArray();
            screen.setConfirmation(std::move(values));
        });
}

// --- Fields and contacts -----------------------------------------------------------------------------

void BKTransferToMobileViewController::textFieldDidBeginEditing(platform::TextField& field) {
    // Starting to edit the mobile number clears the owner line shown in that section's footer.
    if (field.tag() == kMobileTag)
        clearOwnerLine();
}

void BKTransferToMobileViewController::takePickedNumber(const std::string& number) {
    // The form value is set first, so checks use the picked number even when the field's cell is
    // off screen and the lookup below yields null.
    form().setValue(kMobileTag, number);
    if (auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
            tableView()->cellForRowAtIndexPath({kMobileSection, 0}))) {
        if (auto field = cell->textValue())
            field->setText(number);
    }
}

// --- Table -------------------------------------------------------------------------------------------

std::shared_ptr<platform::TableViewCell>
BKTransferToMobileViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    auto cell = BKSourceAccountFormViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // The mobile field gets a phone keypad. The amount field keeps what the base form sets up.
    if (indexPath.section == kMobileSection && indexPath.row == 0) {
        if (auto fieldCell = std::dynamic_pointer_cast<BKTextFieldCell>(cell);
            fieldCell && fieldCell->textValue())
            fieldCell->textValue()->setKeyboardType(platform::KeyboardType::PhonePad);
    }
    return cell;
}

int BKTransferToMobileViewController::ownRowCount(int section) const {
    // The mobile section adds one row of its own, the contacts row that ownRowCell builds.
    return section == kMobileSection ? 1 : BKSourceAccountFormViewController::ownRowCount(section);
}

std::shared_ptr<platform::TableViewCell>
BKTransferToMobileViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kMobileSection)
        return BKSourceAccountFormViewController::ownRowCell(tableView, indexPath);
    auto cell = defaultStyleCell(tableView, kContactsRowCellIdentifier);
    // The prototype is the account row's too: its disclosure indicator must not come along.
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    // The contacts row is styled like a send row, with the prompt to pick from the contact list.
    BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SELECTFROMCONTACTLIST"));
    return cell;
}

void BKTransferToMobileViewController::ownRowSelected(platform::TableView& tableView,
                                                      platform::IndexPath indexPath) {
    if (indexPath.section != kMobileSection) {
        BKSourceAccountFormViewController::ownRowSelected(tableView, indexPath);
        return;
    }
    // The row is deselected before the contacts picker opens, so it is not left highlighted.
    tableView.deselectRowAtIndexPath(indexPath, true);
    openContacts();
}

std::optional<double>
BKTransferToMobileViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                                    int section) {
    if (section == kAccountSection)
        return BKSourceAccountFormViewController::tableViewHeightForHeaderInSection(tableView, section);
    // Every section other than the account section gets a plain 20-point header.
    return kPlainHeaderHeight;
}

std::shared_ptr<platform::View>
BKTransferToMobileViewController::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                  int section) {
    if (section == kAccountSection)
        return BKSourceAccountFormViewController::tableViewViewForHeaderInSection(tableView, section);
    // This plain header has an empty title and spans the view's width.
    return BKFormSectionHeaderView(view()->bounds().width(), "");
}

std::optional<double>
BKTransferToMobileViewController::tableViewHeightForFooterInSection(platform::TableView&, int section) {
    if (section == kMobileSection)
        return kOwnerLineFooterHeight;
    return std::nullopt;
}

std::shared_ptr<platform::View>
BKTransferToMobileViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (section != kMobileSection)
        return nullptr;
    // The owner line is built to the view's width and the same 30-point height given above.
    return ownerLineFooter(view()->bounds().width(), kOwnerLineFooterHeight);
}
