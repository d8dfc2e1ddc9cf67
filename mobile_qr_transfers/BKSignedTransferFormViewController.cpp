/*
 * Checks the signed transfer form, sends its inquiry and turns the server's answer into the
 * confirmation's values. sendData passes failedChecks through passesChecks, reads the amount again
 * as a BKAmount and hands the account's code to sendInquiry. The concrete screen implements
 * sendInquiry and fills the inquiry with sendFilledInquiry. The variant decides which saved
 * entries the destination offers, whether a picked entry keeps its blanks, which destination
 * checks run and which confirmation is pushed.
 */
#include "mobile_qr_transfers/BKSignedTransferFormViewController.h"

#include "banking/BKTransferFormChecks.h"
#include "core/BKAmount.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"

#include <algorithm>

BKSignedTransferFormViewController::BKSignedTransferFormViewController(
    const BKSignedTransferFormVariant& variant)
    : BKSourceAccountFormViewController(variant.rows, kSendSection, "transferCell"), variant_(variant) {}

std::optional<BKSavedEntryKind> BKSignedTransferFormViewController::savedEntriesOfField(int tag) const {
    // Only the destination field offers saved entries.
    if (tag == kDestinationTag)
        return variant_.savedDestinations;
    return std::nullopt;
}

void BKSignedTransferFormViewController::searchTableViewControllerWithString(
    BKSearchTableViewController& list, const std::string& value) {
    if (variant_.keepsBlanksOfPickedDestination) {
        BKSourceAccountFormViewController::searchTableViewControllerWithString(list, value);
        return;
    }
    // The field shows what is sent.
    std::string bare = value;
    // Every space is erased, so "0123 4567" goes into the field as "01234567".
    std::erase(bare, ' ');
    BKSourceAccountFormViewController::searchTableViewControllerWithString(list, bare);
}

std::string BKSignedTransferFormViewController::destinationToSend() const {
    const BKFormRow* row = form().rowWithTag(kDestinationTag);
    // An account-number row sends the digits as the form parses them. Any other row, or a missing
    // row, sends the text as typed.
    if (row && row->number == BKFormNumber::Account)
        return form().accountNumber(kDestinationTag).digits();
    return destination();
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKSignedTransferFormViewController::failedChecks() const {
    std::string failures;
    const auto& account = selectedAccount();
    // A missing account is reported, but the amount and destination checks still run, so one alert
    // lists every failure.
    if (!account)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKAmountCheckFailures(amount(), BKZeroAmount::ExactlyZero));
    // Without destination account checks, only an empty destination fails, and the
    // source-and-destination check is skipped.
    if (!variant_.checksDestinationAccount) {
        if (destination().empty())
            BKAppendFailure(failures,
                            BKLocalizedString("APPLICATION_UI_PLEASEENTERDESTINATIONACCOUNTNUMBER"));
        return failures;
    }
    BKAppendFailure(failures, BKDestinationAccountCheckFailures(destination()));
    // Comparing source and destination needs the source's number, so this check runs only when an
    // account is selected.
    if (account)
        BKAppendFailure(failures,
                        BKSourceAndDestinationCheckFailures(account->accountnumber(), destination()));
    return failures;
}

bool BKSignedTransferFormViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKSignedTransferFormViewController::sendData() {
    // The account is tested again because it is dereferenced below.
    if (!checkFiled() || !selectedAccount())
        return;
    const auto amount = form().amount(kAmountTag);
    // An amount that passed the checks can still fail to read as a BKAmount. Then nothing is sent
    // and no alert is shown.
    if (!amount)
        return;
    view()->endEditing(true);
    sendInquiry(selectedAccount()->accountcode(), *amount);
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKSignedTransferFormViewController::showInquiryText(const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKSignedTransferFormViewController::pushConfirmation(const std::string& accountCodeNo,
                                                          const std::string& accountNo,
                                                          const BKAmount& amount, const std::string& owner,
                                                          const std::string& tokenOrPin) {
    const auto& account = selectedAccount();
    // If no account is selected when the answer arrives, no confirmation is pushed.
    if (!account)
        return;
    BKPushStoryboardScreen<BKSignedTransferConfirmationScreen>(
        *this, variant_.confirmationIdentifier, [&](BKSignedTransferConfirmationScreen& screen) {
            // The destination and amount are the server's decoded values; the source's number and
            // account are taken from the current selection.
            BKSignedTransferConfirmation values;
            values.AccountCode = accountCodeNo;
            values.AccountNumber = account->accountnumber();
            values.Amount = amount;
            values.Accuont = account;
            values.DestinationAccountNumber = accountNo;
            values.tokenOrPin = tokenOrPin;
            values.destAccountOwner = owner;
            screen.setTransfer(std::move(values));
        });
}
