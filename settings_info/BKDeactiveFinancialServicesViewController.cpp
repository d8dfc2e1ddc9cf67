/*
 * Lays out a two-field form in section 0 whose rows depend on how many accounts are stored: a card
 * and its second password when there are none, the screen's own account row and the account
 * password otherwise. followAccountCount runs before each table draw and swaps the form only when
 * the mode flips. sendData runs the mode's checks, fills a new command with the mode's pair, and
 * sends it. The bank's answer arrives through the delegate method as an alert.
 */
#include "settings_info/BKDeactiveFinancialServicesViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKPaymentFormChecks.h"
#include "core/BKCardNumber.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/view/View.h"
#include "settings_info/BKDeactiveFinancialServicesService.h"
#include "ui/BKSearchTableViewController.h"

#include <array>
#include <cstddef>
#include <span>

namespace {

// The fields sit in section 0, ahead of the send section, which kSendSection makes 1.
constexpr int kFieldSection = 0;
// The second password must be 5 to 12 characters, and its field accepts at most 12.
constexpr std::size_t kShortestSecondPassword = 5;
constexpr std::size_t kLongestSecondPassword = 12;
// Both layouts use the same cell identifier.
const std::string kDeactiveFinancialServicesFieldCellIdentifier = "cardPassCell";

} // namespace

// Account mode: the account row (the screen's own) stands above the password.
const BKFormRow BKDeactiveFinancialServicesViewController::kAccountModeRows[] = {
    {.section = kFieldSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// Card mode: the card number in row 0, shown in groups split by '-', then the second password in
// row 1 under the same tag the account password uses.
const BKFormRow BKDeactiveFinancialServicesViewController::kCardModeRows[] = {
    {.section = kFieldSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardNumberTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kFieldSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kLongestSecondPassword},
};

// accountCounts_ starts at 0, so the screen opens in card mode until the first draw counts the
// accounts.
BKDeactiveFinancialServicesViewController::BKDeactiveFinancialServicesViewController()
    : BKSourceAccountFormViewController(kCardModeRows, kSendSection,
                                        kDeactiveFinancialServicesFieldCellIdentifier) {}

// Each getter gives "" in the other mode, so the command's unused pair goes as empty fields.
std::string BKDeactiveFinancialServicesViewController::cardnumber() const {
    return isCardMode() ? form().value(kCardNumberTag) : std::string();
}

std::string BKDeactiveFinancialServicesViewController::cardpassword() const {
    return isCardMode() ? form().value(kPasswordTag) : std::string();
}

std::string BKDeactiveFinancialServicesViewController::accpassword() const {
    return isCardMode() ? std::string() : form().value(kPasswordTag);
}

// --- Mode --------------------------------------------------------------------------------------------

void BKDeactiveFinancialServicesViewController::followAccountCount() {
    // The mode is noted before the count is refreshed, so a change can be detected.
    const bool wasCardMode = isCardMode();
    accountCounts_ = static_cast<std::int64_t>(loadAccountCounts().size());
    // Drawing again in the same mode keeps the current form and what has been typed into it.
    if (isCardMode() == wasCardMode)
        return;
    form() = BKForm(isCardMode() ? std::span<const BKFormRow>(kCardModeRows)
                                 : std::span<const BKFormRow>(kAccountModeRows),
                    kSendSection, kDeactiveFinancialServicesFieldCellIdentifier);
}

int BKDeactiveFinancialServicesViewController::numberOfSectionsInTableView(platform::TableView& tableView) {
    // The count is taken first, so the base draws the form of the current mode.
    followAccountCount();
    return BKSourceAccountFormViewController::numberOfSectionsInTableView(tableView);
}

int BKDeactiveFinancialServicesViewController::ownRowCount(int section) const {
    // Card mode has no account row, so the screen's own rows count 0 there.
    return isCardMode() ? 0 : BKSourceAccountFormViewController::ownRowCount(section);
}

void BKDeactiveFinancialServicesViewController::ownRowSelected(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    // Without stored accounts there is nothing to choose.
    if (!isCardMode() && indexPath.row == 0)
        BKSourceAccountFormViewController::ownRowSelected(tableView, indexPath);
}

std::optional<BKSavedEntryKind>
BKDeactiveFinancialServicesViewController::savedEntriesOfField(int tag) const {
    // Saved card entries are offered only for the card field, and only in card mode.
    if (!isCardMode() || tag != kCardNumberTag)
        return std::nullopt;
    return BKSavedEntryKind{BKSearchTableViewController::kTypeCard, 0};
}

// --- Checks and sending ------------------------------------------------------------------------------

bool BKDeactiveFinancialServicesViewController::checkFiled() {
    // Card mode: the card must be one of the bank's own, and the second password must be 5 to 12
    // long. Both failures are joined into one alert.
    if (isCardMode())
        return passesChecks(BKJoinedFailures(
            {form().cardNumber(kCardNumberTag).failure(kBKCardNumberTexts, BKCardIssuer::OwnBank),
             BKPaymentIdentifierFailure(cardpassword(), kShortestSecondPassword, kLongestSecondPassword,
                                        "APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD",
                                        "APPLICATION_UI_CARDNUMBERPASSWORDLENGHT")}));
    // Account mode collects a missing account and a password that is not exactly
    // kBKAccountPasswordLength long into one failure text.
    std::string failures;
    if (!selectedAccount())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
    BKAppendFailure(failures, BKPaymentIdentifierFailure(accpassword(), kBKAccountPasswordLength,
                                                         kBKAccountPasswordLength,
                                                         "APPLICATION_UI_PLEASEENTERACCOUNTPASSWORD",
                                                         "APPLICATION_UI_ACCOUNTPASSWORDMUSTBE"));
    return passesChecks(failures);
}

void BKDeactiveFinancialServicesViewController::sendData() {
    // Editing is closed before the fields are read and checked.
    view()->endEditing(true);
    if (!checkFiled())
        return;
    // A new command for each send, held in the member so it outlives this call.
    deactiveFinancialServicesService_ = BKDeactiveFinancialServicesService::create();
    if (isCardMode()) {
        // digits() drops the '-' separators the field shows.
        deactiveFinancialServicesService_->setCardNumber(form().cardNumber(kCardNumberTag).digits());
        deactiveFinancialServicesService_->setCardPassword(cardpassword());
        sendFormCommand(*deactiveFinancialServicesService_);
        return;
    }
    // checkFiled has already refused a missing account. This guard keeps the dereference below
    // from meeting an empty selection.
    if (!selectedAccount())
        return;
    // The account's code goes to the bank, not its display number.
    const std::string accountCode = selectedAccount()->accountcode();
    deactiveFinancialServicesService_->setAccountNumber(accountCode);
    deactiveFinancialServicesService_->setAccountPassword(accpassword());
    sendFormCommand(*deactiveFinancialServicesService_, {accountCode});
}

void BKDeactiveFinancialServicesViewController::deactiveFinancialServicesServiceSuccessWithString(
    BKDeactiveFinancialServicesService&, const std::string& text) {
    // Every answer is shown the same way, and the screen stays open.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
