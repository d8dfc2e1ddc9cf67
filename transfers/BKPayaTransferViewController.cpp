/*
 * Runs the first step of an IBAN transfer. After checkFiled, sendData fills a fresh "tn6" inquiry
 * command. Its answer comes back through the delegate methods: a text goes to an alert, and the
 * decoded inquiry goes to the confirmation screen made from the storyboard. Only the account
 * section takes its header height from the base, and the IBAN field is the only one that offers
 * saved entries.
 */
#include "transfers/BKPayaTransferViewController.h"

#include "banking/BKTokenTypes.h"
#include "banking/BKTransferFormChecks.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/View.h"
#include "transfers/BKPayaTransferConfirmation.h"
#include "transfers/BKPayaTransferStepOneBankService.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// Must match the storyboard identifier of the confirmation screen, since the push finds the screen
// by this name.
constexpr std::string_view kConfirmationIdentifier = "payaTransferStepTwoViewController";
// The sections below the caption stand this far apart.
constexpr double kSectionGap = 2;

} // namespace

// Nothing is capped while typing: the checks hold the IBAN to 24 digits and the amount to 15.
const BKFormRow BKPayaTransferViewController::kFieldRows[] = {
    {.section = kIBANSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_DESTINATIONSHEBA",
     .tag = kIBANTag,
     .numeric = true,
     .digitGroupSeparator = ' ',
     .number = BKFormNumber::IBAN},
    {.section = kAmountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kAmountSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_SETTLEMENTID",
     .placeholderKey = "APPLICATION_UI_OPTIONAL",
     .tag = kPaymentIdTag},
};

BKPayaTransferViewController::BKPayaTransferViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell") {}

std::optional<BKSavedEntryKind> BKPayaTransferViewController::savedEntriesOfField(int tag) const {
    if (tag != kIBANTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeIBAN, 0};
}

// --- Table -------------------------------------------------------------------------------------------

std::optional<double>
BKPayaTransferViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView, int section) {
    // The account section keeps the base's header height; every other section, the send section
    // included, gets the 2-point gap.
    if (section == kAccountSection)
        return BKSourceAccountFormViewController::tableViewHeightForHeaderInSection(tableView, section);
    return kSectionGap;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKPayaTransferViewController::failedChecks() const {
    std::string failures;
    const auto& account = selectedAccount();
    // This form has no password or token field, so the checks cover only the source, the amount,
    // the IBAN and the payment identifier.
    if (!account)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAmountCheckFailures(amount()));
    // LeftToServer skips the check-digit test here; the IBAN is still checked, against the source
    // number when an account is chosen.
    BKAppendFailure(failures,
                    BKDestinationIBANCheckFailures(
                        destinationSHEBA(),
                        account ? std::optional<std::string_view>(account->accountnumber()) : std::nullopt,
                        BKIBANCheckDigits::LeftToServer));
    BKAppendFailure(failures, BKPaymentIdentifierCheckFailures(paymentid()));
    return failures;
}

bool BKPayaTransferViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKPayaTransferViewController::sendData() {
    const auto typedAmount = form().amount(kAmountTag);
    // A failed check shows its alert and sends nothing; the account and the parsed amount are
    // tested again because both are dereferenced below.
    if (!checkFiled() || !selectedAccount() || !typedAmount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // The inquiry carries no password; each send replaces the kept command.
    transferBetweenBankService_ = BKPayaTransferStepOneBankService::create();
    auto& command = *transferBetweenBankService_;
    command.setAccountCode(accountCode);
    command.setPaymentID(paymentid());
    command.setAmount(*typedAmount);
    command.setSHEBACode(form().iban(kIBANTag).digits());
    sendFormCommand(command, {accountCode});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKPayaTransferViewController::payaTransferStepOneBankServiceSuccessWithString(
    BKPayaTransferStepOneBankService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPayaTransferViewController::
    payaTransferStepOneBankServiceSuccessAndAccountNoAndShebaAndPaymentIdAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKPayaTransferStepOneBankService& service, const std::string& accountNo, const std::string& sheba,
        const std::string& paymentId, const BKAmount& amount, const std::string& destinationAccountOwner,
        const std::string& tokenOrPin, bool, const std::string& trace) {
    const auto& account = selectedAccount();
    // If no account is selected by the time the answer arrives, the answer is dropped and nothing
    // is pushed.
    if (!account)
        return;
    BKPushStoryboardScreen<BKPayaTransferConfirmationScreen>(
        *this, kConfirmationIdentifier, [&](BKPayaTransferConfirmationScreen& screen) {
            BKPayaTransferConfirmation values;
            values.destinationSHEBA = sheba;
            values.paymentid = paymentId;
            values.amount = amount;
            values.accountNo = accountNo;
            // The account code comes from the currently selected account, while the account number
            // is the one the server decoded.
            values.AccountCode = account->accountcode();
            values.customerName = destinationAccountOwner;
            values.tokenOrPin = tokenOrPin;
            // Token types go along only when the server asked for token confirmation; they are the
            // ones the command kept from its last reply that offered any.
            if (tokenOrPin == kTokenConfirmation)
                values.tokenArray = service.tokenArray();
            screen.setConfirmation(std::move(values));
            // The trace is handed over after the values are set.
            BKHandEarlierOrderTrace(screen, trace);
        });
}
