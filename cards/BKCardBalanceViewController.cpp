/*
 * Runs one form for four card modes: balance, statement, lost card and related accounts.
 * setCardServiceType picks the mode and swaps the form's rows; the lost-card mode adds the PIN as
 * a third row. viewDidLoad reads the mode once for the title, so the mode is set before the view
 * loads. sendForm checks the fields through failedChecks, then builds and sends the one command of
 * the mode. Each outcome comes back as an alert, or as a pushed statement receipt. The saved-card
 * list, opened from the card field, fills the card number.
 */
#include "cards/BKCardBalanceViewController.h"

#include "banking/BKStatementReceiptScreen.h"
#include "cards/BKCardBalanceService.h"
#include "cards/BKCardBillsService.h"
#include "cards/BKCardMissingService.h"
#include "cards/BKCardRelationAccountService.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Text.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// Both row sets and both form rebuilds use this one cell identifier.
const std::string kFieldCellIdentifier = "cardbalanceCell";

// The card number shown in groups of four, and the second password; the lost-card mode also takes the
// card's PIN. All on the numeric keyboard, the passwords hidden.
constexpr BKFormRow kCardNumberRow = {BKCardBalanceViewController::kInputSection,
                                      BKCardBalanceViewController::kCardNumberTag,
                                      "APPLICATION_UI_CARDNUMBER",
                                      "",
                                      BKCardBalanceViewController::kCardNumberTag,
                                      true,
                                      false,
                                      0,
                                      '-',
                                      BKFormNumber::Card};
// Hidden, and capped at the longest second password.
constexpr BKFormRow kSecondPasswordRow = {BKCardBalanceViewController::kInputSection,
                                          BKCardBalanceViewController::kSecondPasswordTag,
                                          "APPLICATION_UI_SECONDCARDPASSWORD",
                                          "",
                                          BKCardBalanceViewController::kSecondPasswordTag,
                                          true,
                                          true,
                                          BKCardBalanceViewController::kLongestSecondPassword,
                                          '\0'};
// Hidden, and capped at the PIN's length, which failedChecks also requires exactly.
constexpr BKFormRow kPinRow = {BKCardBalanceViewController::kInputSection,
                               BKCardBalanceViewController::kPinTag,
                               "APPLICATION_UI_CARDPASSWORD",
                               "",
                               BKCardBalanceViewController::kPinTag,
                               true,
                               true,
                               BKCardBalanceViewController::kPinLength,
                               '\0'};
// Rows for balance, statement and related accounts.
constexpr std::array<BKFormRow, 2> kSecondPasswordRows = {{kCardNumberRow, kSecondPasswordRow}};
// The lost-card rows: the same two, then the PIN.
constexpr std::array<BKFormRow, 3> kLostCardRows = {{kCardNumberRow, kSecondPasswordRow, kPinRow}};

// The title of each mode, by CardServiceType.
constexpr std::array<std::string_view, 4> kTitleKeys = {
    "APPLICATION_UI_CARDBALANCE", "APPLICATION_UI_CARDSTATEMENT", "APPLICATION_UI_CARDMISSINGCARD",
    "APPLICATION_UI_CARDRELATION"};

// Saved cards come grouped by "-"; for example, "1234-5678-9012-3456" becomes "1234567890123456".
std::string withoutSeparators(std::string_view cardNumber) {
    return platform::replacingOccurrences(cardNumber, "-", "");
}

// Keeps the title lookup inside kTitleKeys; for example, a mode of 4 or -1 leaves the title as it
// was.
bool isKnownMode(int type) {
    return type >= 0 && static_cast<std::size_t>(type) < kTitleKeys.size();
}

} // namespace

// Starts with the two-row set, so a controller whose mode is never set gets the form without a
// PIN.
BKCardBalanceViewController::BKCardBalanceViewController()
    : BKFormTableViewController(kSecondPasswordRows, kSendSection, kFieldCellIdentifier) {}

// The controller as a shared pointer of its own type, handed to the saved-card list when a field
// begins editing.
std::shared_ptr<BKCardBalanceViewController> BKCardBalanceViewController::self() {
    return std::static_pointer_cast<BKCardBalanceViewController>(shared_from_this());
}

void BKCardBalanceViewController::setCardServiceType(int type) {
    // Building a new form drops any values typed under the previous mode.
    cardServiceType_ = type;
    if (type == kLostCard)
        form() = BKForm(kLostCardRows, kSendSection, kFieldCellIdentifier);
    else
        form() = BKForm(kSecondPasswordRows, kSendSection, kFieldCellIdentifier);
}

const std::string& BKCardBalanceViewController::password() const {
    const std::string& second = form().value(kSecondPasswordTag);
    // Falls back to the PIN only in lost-card mode. For example, second password "" and PIN "1234"
    // give "1234", while a typed second password always wins.
    return second.empty() && isLostCardMode() ? form().value(kPinTag) : second;
}

void BKCardBalanceViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    if (isKnownMode(cardServiceType_))
        setTitle(BKLocalizedString(kTitleKeys[static_cast<std::size_t>(cardServiceType_)]));
}

void BKCardBalanceViewController::viewDidAppear(bool animated) {
    // The saved-card list is told first that it may open again, then the base runs.
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKCardBalanceViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// Only the lost-card header says that either password will do.
std::string_view BKCardBalanceViewController::formHeaderKey() const {
    return isLostCardMode() ? "APPLICATION_UI_ENTERCARDNUMBERANDFIRSTORSECONDPASSWORD"
                            : "APPLICATION_UI_ENTERCARDNUMBERANDPASSWORD";
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKCardBalanceViewController::failedChecks() const {
    std::string message;
    // Each failing text is appended to one message, so every failure shows in a single alert.
    const auto fail = [&message](const std::string& text) { BKAppendFailure(message, text); };
    // Only the bank's own cards have a statement.
    fail(form()
             .cardNumber(kCardNumberTag)
             .failure(kBKCardNumberTexts,
                      cardServiceType_ == kStatement ? BKCardIssuer::OwnBank : BKCardIssuer::AnyBank));

    // Counts UTF-16 units, the same length the text field measures.
    const auto outsideSecondPasswordLengths = [](const std::string& text) {
        const std::size_t length = platform::utf16Length(text);
        return length < kShortestSecondPassword || length > kLongestSecondPassword;
    };
    // In lost-card mode this is hit only when both the second password and the PIN are empty.
    if (password().empty()) {
        fail(BKLocalizedString("APPLICATION_UI_PLEASEENTERSECONDCARDPASSWORD"));
    } else if (isLostCardMode()) {
        // Lost-card mode checks only the password that was typed; typing one clears the other, so
        // normally just one is set.
        const std::string& second = form().value(kSecondPasswordTag);
        const std::string& pin = form().value(kPinTag);
        if (!second.empty() && outsideSecondPasswordLengths(second))
            fail(BKLocalizedString("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT"));
        // Unlike the second password, the PIN has one exact length rather than a range.
        if (!pin.empty() && platform::utf16Length(pin) != kPinLength)
            fail(BKLocalizedString("APPLICATION_UI_CARDPASSWORDMUSTBE"));
    } else if (outsideSecondPasswordLengths(password())) {
        fail(BKLocalizedString("APPLICATION_UI_CARDNUMBERPASSWORDLENGHT"));
    }
    return message;
}

bool BKCardBalanceViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKCardBalanceViewController::sendForm() {
    if (!checkFiled())
        return;
    // Ending editing first runs textFieldDidEndEditing, so the card field's text is in the form
    // before its digits are read.
    view()->endEditing(true);
    // The digits as BKCardNumber reads them, without separators.
    const std::string card = form().cardNumber(kCardNumberTag).digits();
    switch (cardServiceType_) {
    case kBalance:
        // Each send makes a fresh command and keeps it in its member, replacing the previous one;
        // its outcome arrives through the delegate methods below.
        cardBalanceService_ = BKCardBalanceService::create();
        cardBalanceService_->setCardNumber(card);
        cardBalanceService_->setCardSecondPassword(password());
        sendFormCommand(*cardBalanceService_);
        return;
    case kStatement:
        cardBillsService_ = BKCardBillsService::create();
        cardBillsService_->setCardNumber(card);
        cardBillsService_->setCardSecondPassword(password());
        // Asks for the receipt form, whose outcome pushes the statement list.
        cardBillsService_->setReceipt(true);
        sendFormCommand(*cardBillsService_);
        return;
    case kLostCard:
        cardMissingService_ = BKCardMissingService::create();
        cardMissingService_->setCardNumber(card);
        cardMissingService_->setSecondPassword(password());
        sendFormCommand(*cardMissingService_);
        return;
    case kRelatedAccounts:
        cardRelationAccountService_ = BKCardRelationAccountService::create();
        cardRelationAccountService_->setCardNumber(card);
        cardRelationAccountService_->setSecondPassword(password());
        sendFormCommand(*cardRelationAccountService_);
        return;
    // cardServiceType_ is a plain int, so any value outside the four modes passes the checks and
    // sends nothing.
    default:
        // A mode no opener sets has no command.
        return;
    }
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKCardBalanceViewController::cardBalanceServiceSeccessWithString(BKCardBalanceService&,
                                                                      const std::string& text) {
    // Balance, lost-card and related-account replies, and any server or failure text, end in this
    // same attention alert.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKCardBalanceViewController::cardBillsServiceSeccessWithString(BKCardBillsService&,
                                                                    const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKCardBalanceViewController::
    cardBillsReceiptServiceSuccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
        BKCardBillsService&, const std::vector<std::string>& amounts, const std::vector<std::string>& times,
        const std::vector<std::string>& descreptions, const std::string& titleDescreption) {
    // The four receipt values are set inside the push callback, before the screen is shown.
    BKPushStoryboardScreen<BKStatementReceiptScreen>(*this, BKStatementReceiptScreen::kIdentifier,
                                                     [&](BKStatementReceiptScreen& receipt) {
                                                         receipt.setDescreptions(descreptions);
                                                         receipt.setAmounts(amounts);
                                                         receipt.setTimes(times);
                                                         receipt.setTitleDesc(titleDescreption);
                                                     });
}

void BKCardBalanceViewController::cardMissingServiceSeccessWithString(BKCardMissingService&,
                                                                      const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKCardBalanceViewController::cardRelationAccountServiceSeccessWithString(BKCardRelationAccountService&,
                                                                              const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKCardBalanceViewController::searchTableViewControllerWithString(BKSearchTableViewController&,
                                                                      const std::string& value) {
    // Marks the value as returned, so the card field's next begin-editing does not reopen the list
    // at once.
    form().setValue(kCardNumberTag, withoutSeparators(value));
    savedEntries_.valueReturned();
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKCardBalanceViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The base decides first; only an accepted edit of a lost-card password field goes on to clear
    // the other field.
    const bool accepted = BKFormTableViewController::textFieldShouldChangeCharactersInRangeReplacementString(
        field, location, length, replacement);
    const auto tag = field.tag();
    if (!accepted || !isLostCardMode() || (tag != kSecondPasswordTag && tag != kPinTag))
        return accepted;
    // The second password and the PIN are two ways to prove the card: the one typed last is sent.
    const FieldTag other = tag == kSecondPasswordTag ? kPinTag : kSecondPasswordTag;
    // Clears both the stored value and the visible field, so a check and the field never disagree.
    form().setValue(other, "");
    if (auto otherField = fieldWithTag(other))
        otherField->setText("");
    // Reached only when the base accepted the edit.
    return true;
}

bool BKCardBalanceViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    // Only the card field gets a saved-entry kind; the other fields pass null and open no list.
    static constexpr BKSavedEntryKind kSavedCards{BKSearchTableViewController::kTypeCard, 0};
    savedEntries_.fieldWillBeginEditing(*this, field, field.tag() == kCardNumberTag ? &kSavedCards : nullptr,
                                        self());
    // Plays for every field, whether or not a list opens.
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKCardBalanceViewController::textFieldDidEndEditing(platform::TextField& field) {
    // Stores the card field's text in the form as editing ends.
    if (field.tag() == kCardNumberTag)
        form().takeFieldText(field, field.text());
    // Each field gets the language's alignment back once editing ends.
    field.setTextAlignment(BKLanguageTextAlignment());
}
