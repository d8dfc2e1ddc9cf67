/*
 * Runs the first step of a card-to-card transfer: two card fields and an amount field in two
 * sections, checked together and then sent through a step-one service. Card fields can be filled
 * from the saved-entry list, which savedEntries_ drives across textFieldShouldBeginEditing, the
 * list's callback and viewDidAppear. On the bank's answer, the confirmation screen receives both
 * the source digits typed here and the bank's own value for the source, so the next step can show
 * the first and send the second.
 */
#include "transfers/BKTransferCardToCardViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TextField.h"
#include "platform/view/View.h"
#include "transfers/BKCardToCardChecks.h"
#include "transfers/BKCardToCardConfirmation.h"
#include "transfers/BKTransferCardtoCardStepOneService.h"
#include "ui/BKSearchTableViewController.h"
#include "ui/BKStoryboardPush.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// The source section's header is the only one with a height.
constexpr double kSourceHeaderHeight = 60;

} // namespace

// The cards are shown in groups of four and are not capped while typing (the checks want 16 digits);
// the amount is grouped by thousands.
const BKFormRow BKTransferCardToCardViewController::kFieldRows[] = {
    {.section = kSourceSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kSourceCardTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kDestinationSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_DESTINATIONCARDNUMBER",
     .tag = kDestinationCardTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kDestinationSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .maximumLength = kAmountFieldLength,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

BKTransferCardToCardViewController::BKTransferCardToCardViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "textFieldCell") {}

void BKTransferCardToCardViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    setTitle(BKLocalizedString("MESSAGECOMMAND_CT3_TITLE"));
}

void BKTransferCardToCardViewController::viewDidAppear(bool animated) {
    // The saved-entry list is told the form is on screen again before the base's appearance work
    // runs.
    savedEntries_.formDidAppear();
    BKFormTableViewController::viewDidAppear(animated);
}

void BKTransferCardToCardViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

std::optional<double>
BKTransferCardToCardViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // All sections other than the source section get a header height of zero.
    return section == kSourceSection ? kSourceHeaderHeight : 0;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKTransferCardToCardViewController::failedCheck() const {
    // The cards are checked as parsed card numbers, while the amount is checked as the raw typed
    // text.
    return BKCardToCardFormFailure(form().cardNumber(kSourceCardTag), form().cardNumber(kDestinationCardTag),
                                   amount());
}

bool BKTransferCardToCardViewController::checkField() {
    return passesChecks(failedCheck());
}

void BKTransferCardToCardViewController::sendData() {
    const auto typedAmount = form().amount(kAmountTag);
    // If form().amount cannot parse the typed amount, the send ends silently even though the
    // checks passed.
    if (!checkField() || !typedAmount)
        return;
    view()->endEditing(true);
    transferCardtoCardStepOneService_ = BKTransferCardtoCardStepOneService::create();
    // Only the bare digits are sent, without the group separators.
    transferCardtoCardStepOneService_->setSrcCardNumber(form().cardNumber(kSourceCardTag).digits());
    transferCardtoCardStepOneService_->setDestCardNumber(form().cardNumber(kDestinationCardTag).digits());
    transferCardtoCardStepOneService_->setAmount(*typedAmount);
    sendFormCommand(*transferCardtoCardStepOneService_);
}

// --- Saved entries and fields ------------------------------------------------------------------------

bool BKTransferCardToCardViewController::textFieldShouldBeginEditing(platform::TextField& field) {
    static constexpr BKSavedEntryKind kSavedCards{BKSearchTableViewController::kTypeCard, 0};
    const auto tag = field.tag();
    const bool cardField = tag == kSourceCardTag || tag == kDestinationCardTag;
    // The side is recorded only on a fresh tap. While the list is shown or being left, a card
    // field regaining focus does not change which card the list was opened for.
    if (cardField && !savedEntries_.searchIsShown() && !savedEntries_.leavingSearchTable())
        isSourceCard_ = tag == kSourceCardTag;
    // Saved cards are offered only for the two card fields; the amount field passes null.
    savedEntries_.fieldWillBeginEditing(
        *this, field, cardField ? &kSavedCards : nullptr,
        std::dynamic_pointer_cast<BKSearchTableViewControllerDelegate>(shared_from_this()));
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKTransferCardToCardViewController::searchTableViewControllerWithString(
    BKSearchTableViewController& list, const std::string& value) {
    // The chosen value goes into the field the list holds, and the list state is then told that a
    // value came back.
    if (const auto& field = list.textField())
        form().takeFieldText(*field, value);
    savedEntries_.valueReturned();
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKTransferCardToCardViewController::transferCardToCardStepOneServiceSuccessWithString(
    BKTransferCardtoCardStepOneService&, const std::string& text) {
    // Only an alert is shown; the typed values stay in the form.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKTransferCardToCardViewController::
    transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwnerAndAllowDuplicateAndTrace(
        BKTransferCardtoCardStepOneService&, const std::string& srcCard, const std::string& destCard,
        const BKAmount& amount, const std::string& destinationAccountOwner, bool, const std::string& trace) {
    BKPushStoryboardScreen<BKCardToCardConfirmationScreen>(
        *this, BKCardToCardConfirmationScreen::kIdentifier, [&](BKCardToCardConfirmationScreen& screen) {
            BKCardToCardConfirmation values;
            // srcCard holds the digits typed in the form and srcCardToken holds the bank's value
            // for the source; the destination, amount and owner come from the answer, not the
            // form.
            values.srcCard = form().cardNumber(kSourceCardTag).digits();
            values.srcCardToken = srcCard;
            values.destCard = destCard;
            values.amount = amount;
            values.DestinationCardOwner = destinationAccountOwner;
            screen.setConfirmation(std::move(values));
            // The trace is handed on to the confirmation; the duplicate flag from the answer is
            // not used.
            BKHandEarlierOrderTrace(screen, trace);
        });
}
