/*
 * Builds the one-step transfer form between accounts from four field rows. A check pass gathers
 * every failure text before any of them is shown. The send step fills a new command and hands it
 * to the base class together with the values to screen. The server's answer comes back through the
 * text callback and is only shown, so no field is reset.
 */
#include "transfers/BKTransferToAccountViewController.h"

#include "banking/BKSettlementText.h"
#include "banking/BKTransferFormChecks.h"
#include "core/BKAmountChecks.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/view/View.h"
#include "transfers/BKTransferToMyAccountService.h"
#include "ui/BKSearchTableViewController.h"

#include <array>

namespace {

// Returns the text of the first password rule that fails, or "" when both pass. An empty password
// reports only that it is missing, not its length. Length is counted in UTF-16 units, not bytes,
// so four Persian digits count as 4 even though they take 8 bytes in UTF-8.
std::string passwordCheckFailures(std::string_view password) {
    if (password.empty())
        return BKLocalizedString("APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD");
    if (platform::utf16Length(password) != BKTransferToAccountViewController::kPasswordLength)
        return BKLocalizedString("APPLICATION_UI_ACCOUNTPASSWORDMUSTBE");
    return {};
}

} // namespace

// The password and the settlement are capped while typing; the checks limit the amount and the
// destination.
const BKFormRow BKTransferToAccountViewController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = kPasswordTag,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kPasswordLength},
    {.section = kFieldSection,
     .row = kAmountTag,
     .captionKey = "APPLICATION_UI_AMOUNT2",
     .placeholderKey = "APPLICATION_UI_AMOUNT3",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kFieldSection,
     .row = kDestinationTag,
     .captionKey = "APPLICATION_UI_DESTINATIONACCOUNTNUMBER",
     .tag = kDestinationTag,
     .numeric = true,
     .number = BKFormNumber::Account},
    {.section = kFieldSection,
     .row = kSettlementTag,
     .captionKey = "APPLICATION_UI_SETTLEMENTID_OR_DESC",
     .placeholderKey = "APPLICATION_UI_OPTIONAL",
     .tag = kSettlementTag,
     .maximumLength = kSettlementMaximumLength},
};

// The base gets the row table, the section that holds the send row, and the cell name
// "transferCell".
BKTransferToAccountViewController::BKTransferToAccountViewController()
    : BKSourceAccountFormViewController(kFieldRows, kSendSection, "transferCell") {}

// Only the destination field has saved entries, and for it the search shows account-type entries
// plus the registered accounts. Every other tag gets nullopt, so it offers no saved entries.
std::optional<BKSavedEntryKind> BKTransferToAccountViewController::savedEntriesOfField(int tag) const {
    if (tag != kDestinationTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeAccount,
                            BKSearchTableViewController::kShowRegisteredAccounts};
}

std::string BKTransferToAccountViewController::settlementId() const {
    return BKSettlementToSend(form().value(kSettlementTag));
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTransferToAccountViewController::failedChecks() const {
    // Failures are appended in a fixed order that follows the rows: account, password, amount,
    // destination, the pair check, then settlement.
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, passwordCheckFailures(accountpassword()));
    BKAppendFailure(failures, BKAmountCheckFailures(amount()));
    BKAppendFailure(failures, BKDestinationAccountCheckFailures(destinationaccount()));
    // The source-against-destination check needs the account number, so it is skipped when no
    // account is chosen. The missing-account text above already covers that case.
    if (selectedAccount())
        BKAppendFailure(failures, BKSourceAndDestinationCheckFailures(selectedAccount()->accountnumber(),
                                                                      destinationaccount()));
    BKAppendFailure(failures, BKSettlementCheckFailure(form().value(kSettlementTag)));
    return failures;
}

bool BKTransferToAccountViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKTransferToAccountViewController::sendData() {
    // The amount is parsed before the checks run. If the checks pass but parsing yields nothing,
    // or the account has gone, the send stops without any alert.
    const auto typedAmount = form().amount(kAmountTag);
    if (!checkFiled() || !selectedAccount() || !typedAmount)
        return;
    // Ending editing first takes the keyboard down before the request is built.
    view()->endEditing(true);
    // Each send makes a new command that replaces the previous one. Keeping it in the member is
    // what lets transferToMyAccountService() return the command of the last send.
    transferToMyAccountService_ = BKTransferToMyAccountService::create();
    auto& command = *transferToMyAccountService_;
    // The request carries the source's accountcode, while the checks above compared its
    // accountnumber.
    command.setAccountNumber(selectedAccount()->accountcode());
    command.setAccountPassword(accountpassword());
    command.setAmount(*typedAmount);
    // The destination is reduced to digits once. The same string is then both sent and screened,
    // so the two cannot differ.
    const std::string destination = form().accountNumber(kDestinationTag).digits();
    command.setDestinationAccountNumber(destination);
    command.setSettlementID(settlementId());
    // The settlement text is left out of the screening, which would refuse the Persian letters a
    // description may hold; the checks have made sure it fits a request field. The amount goes as digits,
    // the destination as the digits its type reads.
    sendCommand(command, {accountpassword(), destination});
}

// Booked and refused transfers both arrive here as text. The alert is the only effect, and the
// command stays in the member.
void BKTransferToAccountViewController::transferToMyAccountServiceSeccessWithString(
    BKTransferToMyAccountService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
