/*
 * The first form of an account-to-card transfer: the base handles the source account, and this
 * file adds the card field, grouped with "-", and the amount field, grouped by thousands.
 * failedChecks collects every failure into one text, and checkFiled shows it. sendData sends "ct1"
 * with the account's code, the typed amount and the card's digits. The inquiry's answer pushes the
 * confirmation screen from the storyboard, filled with the selected account and the values as the
 * server decoded them.
 */
#include "transfers/BKTransferAccountToCardViewController.h"

#include "banking/BKTokenTypes.h"
#include "banking/BKTransferFormChecks.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/NavigationController.h"
#include "platform/view/Storyboard.h"
#include "platform/view/View.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKTransferFromAccountToCardStepOneService.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// This must match the confirmation screen's identifier in the storyboard, or the push finds no
// screen.
constexpr std::string_view kAccountToCardConfirmationIdentifier =
    "transferAccountToCardStepTwoViewController";

} // namespace

// Neither field is capped while typing: the checks limit both.
const BKFormRow BKTransferAccountToCardViewController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = kCardTag,
     .captionKey = "APPLICATION_UI_DESTINATIONCARDNUMBER",
     .tag = kCardTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kFieldSection,
     .row = kAmountTag,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// Gives the base the two field rows, the send section and the cell identifier "transferCell".
BKTransferAccountToCardViewController::BKTransferAccountToCardViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell") {}

std::optional<BKSavedEntryKind> BKTransferAccountToCardViewController::savedEntriesOfField(int tag) const {
    // Only the card field offers saved entries. The amount and any other tag get no list.
    if (tag != kCardTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeCard, 0};
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTransferAccountToCardViewController::failedChecks() const {
    // All three checks run, even after one fails, so that a single alert lists every failure in
    // order: the account, then the amount, then the card.
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAmountCheckFailures(amount()));
    BKAppendFailure(failures, BKAccountToCardCheckFailures(destinationcard()));
    return failures;
}

bool BKTransferAccountToCardViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKTransferAccountToCardViewController::sendData() {
    const auto typedAmount = form().amount(kAmountTag);
    // After the checks pass, the account and the parsed amount are tested again, because both are
    // dereferenced below. If the amount cannot be parsed, nothing is sent.
    if (!checkFiled() || !selectedAccount() || !typedAmount)
        return;
    view()->endEditing(true);
    transferFromAccountToCardStepOneService_ = BKTransferFromAccountToCardStepOneService::create();
    auto& command = *transferFromAccountToCardStepOneService_;
    command.setAccountCode(selectedAccount()->accountcode());
    command.setAmount(*typedAmount);
    const std::string card = form().cardNumber(kCardTag).digits();
    command.setDestinationCardNumber(card);
    // Only the card's digits are screened; the account code and the amount are not in the list.
    sendCommand(command, {card});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferAccountToCardViewController::transferFromAccountToCardStepOneServiceSeccessWithString(
    BKTransferFromAccountToCardStepOneService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKTransferAccountToCardViewController::
    transferFromAccountToCardStepOneServiceSeccessWithAccountCodeAndAccountCodeNoAndAccountNoAndPanAndAmountAndDestinationAccountOwnerAndTokenOrPinAndAllowDuplicateAndTrace(
        BKTransferFromAccountToCardStepOneService& service, const std::string&, const std::string&,
        const std::string& accountNo, const std::string& pan, const BKAmount& amount,
        const std::string& destinationAccountOwner, const std::string& tokenOrPin, bool,
        const std::string& trace) {
    const auto& account = selectedAccount();
    // If no account is selected when the answer arrives, the answer is dropped and no screen is
    // pushed.
    if (!account)
        return;
    BKPushStoryboardScreen<BKAccountToCardConfirmationScreen>(
        *this, kAccountToCardConfirmationIdentifier, [&](BKAccountToCardConfirmationScreen& screen) {
            BKAccountToCardConfirmation values;
            // The source's number and code come from the selected account; the card, the amount
            // and the owner come from the answer.
            values.accountNumber = account->accountnumber();
            values.accountCode = account->accountcode();
            values.destinationAccountNumber = accountNo;
            values.destinationCardNumber = pan;
            values.amount = amount;
            values.tokenOrPin = tokenOrPin;
            values.destinationCardOwner = destinationAccountOwner;
            // The token list is copied only in token mode. In other modes tokenArray stays empty,
            // so the confirmation offers no kinds.
            if (tokenOrPin == kTokenConfirmation)
                values.tokenArray = service.tokenArray();
            screen.setConfirmation(std::move(values));
            // The trace is handed on only after the values are set, which restarts the
            // confirmation.
            BKHandEarlierOrderTrace(screen, trace);
        });
}
