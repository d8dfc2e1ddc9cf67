/*
 * Runs a one-screen IBAN transfer. The constructor hands the field rows and send section to the
 * source-account form base, and sendForm routes the send row to sendData. sendData passes through
 * checkFiled, built on failedChecks, before it fills and sends a fresh "tn5" command kept in
 * transferBetweenBankService_. The command answers through the two delegate methods at the end: a
 * text goes to an alert, and a booked transfer keeps its SMS text and pushes the receipt.
 */
#include "transfers/BKPayaTransferOneStageViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKTransferFormChecks.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/View.h"
#include "transfers/BKIBANTransferReceipt.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "ui/BKSearchTableViewController.h"

#include <array>

namespace {} // namespace

// Only the password is capped while typing; the checks hold the IBAN to 24 digits and the amount to 15.
const BKFormRow BKPayaTransferOneStageViewController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = kPasswordTag,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
    {.section = kFieldSection,
     .row = kIBANTag,
     .captionKey = "APPLICATION_UI_DESTINATIONSHEBA",
     .tag = kIBANTag,
     .numeric = true,
     .digitGroupSeparator = ' ',
     .number = BKFormNumber::IBAN},
    {.section = kFieldSection,
     .row = kAmountTag,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kFieldSection,
     .row = kPaymentIdTag,
     .captionKey = "APPLICATION_UI_SETTLEMENTID",
     .placeholderKey = "APPLICATION_UI_OPTIONAL",
     .tag = kPaymentIdTag},
};

BKPayaTransferOneStageViewController::BKPayaTransferOneStageViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell") {}

void BKPayaTransferOneStageViewController::viewDidAppear(bool animated) {
    BKSourceAccountFormViewController::viewDidAppear(animated);
    // Called after the base so that the keyboard is dismissed once the screen has appeared.
    view()->endEditing(true);
}

std::optional<BKSavedEntryKind> BKPayaTransferOneStageViewController::savedEntriesOfField(int tag) const {
    // Every field but the IBAN gets no saved-entry picker; the IBAN draws on the saved IBAN
    // entries.
    if (tag != kIBANTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeIBAN, 0};
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKPayaTransferOneStageViewController::failedChecks() const {
    std::string failures;
    const auto& account = selectedAccount();
    // A missing account adds its own text and also makes the IBAN check below run without a source
    // number.
    if (!account)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures,
                    BKAccountPasswordFailure(accountpassword(), "APPLICATION_UI_PLEASEENTERTOKENORPASSWORD"));
    BKAppendFailure(failures, BKAmountCheckFailures(transferAmount()));
    // Tested makes this check verify the IBAN's check digits itself, unlike the two-step form,
    // which leaves them to the server.
    BKAppendFailure(failures,
                    BKDestinationIBANCheckFailures(
                        destinationSHEBA(),
                        account ? std::optional<std::string_view>(account->accountnumber()) : std::nullopt,
                        BKIBANCheckDigits::Tested));
    BKAppendFailure(failures, BKPaymentIdentifierCheckFailures(paymentid()));
    return failures;
}

bool BKPayaTransferOneStageViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKPayaTransferOneStageViewController::sendData() {
    const auto typedAmount = form().amount(kAmountTag);
    // checkFiled already shows any failure; the account and the parsed amount are tested again
    // because both are dereferenced below, and a failed parse sends nothing.
    if (!checkFiled() || !selectedAccount() || !typedAmount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // Each send replaces the kept command with a new one, so the accessor returns the command of
    // the latest send.
    transferBetweenBankService_ = BKTransferPayaStepTwoService::create();
    auto& command = *transferBetweenBankService_;
    command.setAccountCode(accountCode);
    command.setAccountPassword(accountpassword());
    // tokenpassword_ is a const member that is never assigned, so the command's token field stays
    // empty on this screen.
    command.setTokenPassword(tokenpassword_);
    command.setPaymentID(paymentid());
    command.setAmount(*typedAmount);
    // The form's IBAN is reduced to its digits, so the command gets the 24 digits without "IR" or
    // the group blanks.
    command.setSHEBACode(form().iban(kIBANTag).digits());
    sendFormCommand(command, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKPayaTransferOneStageViewController::transferBetweenBankServiceSeccessWithString(
    BKTransferPayaStepTwoService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPayaTransferOneStageViewController::
    transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferPayaStepTwoService&, const std::string& source, const std::string& destination,
        const std::optional<std::string>& ownerName, const std::string& amount,
        const std::optional<std::string>& time, const std::string& traceNo, const std::string& smsContent) {
    // The SMS text is kept on the screen as well as handed to the receipt.
    smsContent_ = smsContent;
    BKPushIBANTransferReceipt(*this, {source, destination, ownerName, amount, time, traceNo, smsContent});
}
