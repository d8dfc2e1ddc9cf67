/*
 * Runs the first form of a transfer to another account of the bank. The base supplies the source
 * account picker. The form adds a destination field and an amount field. failedChecks gathers
 * every failing check into one text. sendData then sends the inquiry with the source's code, the
 * amount and the destination. A text reply is shown as an alert and the form stays open. A full
 * reply pushes the confirmation screen, filled with the server's values.
 */
#include "transfers/BKTransferToOtherViewController.h"

#include "banking/BKTokenTypes.h"
#include "banking/BKTransferFormChecks.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/View.h"
#include "transfers/BKTransferToAnotherAccountStepOneService.h"
#include "transfers/BKTransferToOtherConfirmation.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// This must match the storyboard identifier of a screen that implements
// BKTransferToOtherConfirmationScreen. The push goes through that interface.
constexpr std::string_view kToOtherConfirmationIdentifier = "transfertoothertwoViewController";
// The language field of the inquiry, as the bank expects it from this form.
constexpr std::string_view kInquiryLanguage = "3";

} // namespace

// Neither field is capped while typing: the checks limit both.
const BKFormRow BKTransferToOtherViewController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
     .placeholderKey = "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
     .tag = kDestinationTag,
     .numeric = true,
     .number = BKFormNumber::Account},
    {.section = kFieldSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_AMOUNT2",
     .placeholderKey = "APPLICATION_UI_AMOUNT3",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// Passes the two field rows, the send section and the cell identifier of the source account rows
// to the base.
BKTransferToOtherViewController::BKTransferToOtherViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell") {}

// Only the destination field offers saved entries, of the account type. Every other tag has none.
std::optional<BKSavedEntryKind> BKTransferToOtherViewController::savedEntriesOfField(int tag) const {
    if (tag != kDestinationTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeAccount, 0};
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTransferToOtherViewController::failedChecks() const {
    // Failures are appended rather than returned at the first one, so a single alert lists them
    // all. The check that source and destination differ runs only when a source is selected,
    // because it needs that source's number.
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAmountCheckFailures(amount()));
    BKAppendFailure(failures, BKDestinationAccountCheckFailures(destinationaccount()));
    if (selectedAccount())
        BKAppendFailure(failures, BKSourceAndDestinationCheckFailures(selectedAccount()->accountnumber(),
                                                                      destinationaccount()));
    return failures;
}

bool BKTransferToOtherViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKTransferToOtherViewController::sendData() {
    // The amount is read before the checks. An amount that does not parse stops the send even when
    // every check passes.
    const auto typedAmount = form().amount(kAmountTag);
    if (!checkFiled() || !selectedAccount() || !typedAmount)
        return;
    view()->endEditing(true);
    // The inquiry's account-number field takes the source's accountcode, not its full number. The
    // same code is the only value passed for screening.
    const std::string accountCode = selectedAccount()->accountcode();
    transferToAnotherAccountStepOneService_ = BKTransferToAnotherAccountStepOneService::create();
    transferToAnotherAccountStepOneService_->setAccountNumber(accountCode);
    transferToAnotherAccountStepOneService_->setAmount(*typedAmount);
    transferToAnotherAccountStepOneService_->setDestinationAccountNumber(
        form().accountNumber(kDestinationTag).digits());
    transferToAnotherAccountStepOneService_->setLanguage(std::string(kInquiryLanguage));
    sendFormCommand(*transferToAnotherAccountStepOneService_, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferToOtherViewController::transferToAnotherAccountStepOneServiceSeccessWithString(
    BKTransferToAnotherAccountStepOneService&, const std::string& text) {
    // The inquiry's text is shown in an alert, and the customer stays on the form to change it.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKTransferToOtherViewController::
    transferToAnotherAccountStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKTransferToAnotherAccountStepOneService& service, const std::string&, const std::string&,
        const std::string& accountNo, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin, bool, const std::string& trace) {
    // If no source is selected by the time the reply arrives, nothing is pushed.
    const auto& account = selectedAccount();
    if (!account)
        return;
    BKPushStoryboardScreen<BKTransferToOtherConfirmationScreen>(
        *this, kToOtherConfirmationIdentifier, [&](BKTransferToOtherConfirmationScreen& screen) {
            BKTransferToOtherConfirmation values;
            values.accountNumber = account->accountnumber();
            values.accountCode = account->accountcode();
            // The destination and the amount come from the reply, not from the fields. The
            // confirmation therefore shows the transfer as the server will book it.
            values.destinationAccountNumber = accountNo;
            values.amount = amount;
            values.tokenOrPin = tokenOrPin;
            values.destAccountOwner = destinationAccountOwner;
            // The token kinds are passed only in token mode. In any other mode tokenArray stays
            // empty, and the confirmation offers no kinds.
            if (tokenOrPin == kTokenConfirmation)
                values.tokenArray = service.tokenArray();
            screen.setConfirmation(std::move(values));
            // The earlier order's trace is handed over after setConfirmation, so the restart that
            // setConfirmation triggers has already run.
            BKHandEarlierOrderTrace(screen, trace);
        });
}
