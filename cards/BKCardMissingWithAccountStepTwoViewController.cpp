/*
 * Drives the second lost-card step as a form table whose first section is built here and whose
 * password and send rows come from kFieldRows and the base. setAllCards fills allCards_, and
 * ticking a row records both its index (tickedRow_, used to draw the checkmark) and its text
 * (cardnumber_, the card sent). Sending runs failedChecks through the base's alert, then builds a
 * new step-two service from cardnumber_ and the typed password. The answer, whatever it is, comes
 * back through the delegate method, which alerts and pops back to the first step.
 */
#include "cards/BKCardMissingWithAccountStepTwoViewController.h"

#include "cards/BKCardMissingAccountStep2Service.h"
#include "cards/BKLostCardPasswordCheck.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/View.h"
#include "ui/BKFormTable.h"
#include "ui/BKTheme.h"

#include <array>
#include <cstddef>

namespace {

// Reuse identifier of the prototype the card rows are dequeued from; ownRowCell resets its colours
// because the send row shares it.
constexpr std::string_view kCardCellIdentifier = "defaultCell";
// Shown under the cards in both languages alike: "please enter the card's first password".
constexpr std::string_view kFirstPasswordHint = "لطفا رمز اول کارت را وارد نمایید";

} // namespace

// The password is hidden as it is typed: it blocks a card, and the screen may be seen by others.
const BKFormRow BKCardMissingWithAccountStepTwoViewController::kFieldRows[] = {
    {.section = kPasswordSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDPASSWORD",
     .tag = kCardPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKLostCardPasswordLength},
};

// The base lays out the single password row from kFieldRows and places the send row in
// kSendSection.
BKCardMissingWithAccountStepTwoViewController::BKCardMissingWithAccountStepTwoViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "cardmissingCell") {}

// A new list drops any tick, since an old row index could name a different card or none at all in
// the new list.
void BKCardMissingWithAccountStepTwoViewController::setAllCards(std::vector<std::string> cards) {
    allCards_ = std::move(cards);
    tickedRow_.reset();
    cardnumber_.clear();
}

// The tick is cleared before the base loads, so the screen always starts with no card chosen.
void BKCardMissingWithAccountStepTwoViewController::viewDidLoad() {
    tickedRow_.reset();
    cardnumber_.clear();
    BKFormTableViewController::viewDidLoad();
}

void BKCardMissingWithAccountStepTwoViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// Always returns true, so the tap sound never blocks editing.
bool BKCardMissingWithAccountStepTwoViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKCardMissingWithAccountStepTwoViewController::failedChecks() const {
    // Failures are appended in display order. For example, with no card ticked and "123" typed,
    // the result is the select-card text followed by the length text.
    std::string failures;
    if (cardnumber_.empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASESELECTCARD"));
    // The password helper returns "" when the password passes, so this adds a text only on
    // failure.
    BKAppendFailure(failures,
                    BKLostCardPasswordFailure(cardpassword(), "APPLICATION_UI_PLEASEENTERCARDPASSWORD",
                                              "APPLICATION_UI_FIRSTCARDNUMBERPASSWORDLENGHT"));
    return failures;
}

bool BKCardMissingWithAccountStepTwoViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKCardMissingWithAccountStepTwoViewController::sendData() {
    if (!checkFiled())
        return;
    // The keyboard is closed before the command is built and sent.
    view()->endEditing(true);
    // Each send builds a new service, which the member keeps; the accessor therefore always
    // returns the last send's command.
    cardMissingAccountStep2Service_ = BKCardMissingAccountStep2Service::create();
    cardMissingAccountStep2Service_->setCardNumber(cardnumber_);
    cardMissingAccountStep2Service_->setCardPassword(cardpassword());
    // The card number is listed as the value to screen for this command.
    sendFormCommand(*cardMissingAccountStep2Service_, {cardnumber_});
}

void BKCardMissingWithAccountStepTwoViewController::cardMissingAccountStep2ServiceWithString(
    BKCardMissingAccountStep2Service&, const std::string& text) {
    // The alert is raised first, and the pop happens only when the screen sits in a navigation
    // controller. The first step is then shown again with its values kept.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKCardMissingWithAccountStepTwoViewController::sectionHeaderText(int section) const {
    // Only the card section gets a caption; every other section gets an empty header text.
    return section == kCardSection ? BKLocalizedString("APPLICATION_UI_PLEASESELECTCARD") : std::string();
}

std::optional<double>
BKCardMissingWithAccountStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                 int section) {
    // Other sections get a zero header height.
    return section == kCardSection ? kCardHeaderHeight : 0;
}

std::optional<double>
BKCardMissingWithAccountStepTwoViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                 int section) {
    // Height 50 fits the hint in kFirstPasswordHint; other sections get a zero footer height.
    return section == kCardSection ? kCardFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKCardMissingWithAccountStepTwoViewController::tableViewViewForFooterInSection(platform::TableView&,
                                                                               int section) {
    // Only the card section has a footer view; other sections get null.
    if (section != kCardSection)
        return nullptr;
    // The footer has the header's look.
    return BKFormSectionHeaderView(view()->bounds().width(), std::string(kFirstPasswordHint));
}

// The card section has one row per card, in the order the bank gave them. This returns 0 rows for
// any other section.
int BKCardMissingWithAccountStepTwoViewController::ownRowCount(int section) const {
    return section == kCardSection ? static_cast<int>(allCards_.size()) : 0;
}

std::shared_ptr<platform::TableViewCell>
BKCardMissingWithAccountStepTwoViewController::ownRowCell(platform::TableView& tableView,
                                                          platform::IndexPath indexPath) {
    // Returns null for rows outside the card section.
    if (indexPath.section != kCardSection)
        return nullptr;
    auto cell = defaultStyleCell(tableView, kCardCellIdentifier);
    // The prototype is the send row's too, so its colours are taken back here.
    cell->setBackgroundColor(nullptr);
    auto& label = *cell->textLabel();
    label.setTextColor(BKThemeTextColor());
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    // The row is always within allCards_, because ownRowCount gave the card section exactly its
    // size.
    label.setText(allCards_[static_cast<std::size_t>(indexPath.row)]);
    // The checkmark is drawn from tickedRow_, so a reused cell shows it only on the ticked row.
    cell->setAccessoryType(tickedRow_ == indexPath.row ? platform::TableViewCellAccessoryType::Checkmark
                                                       : platform::TableViewCellAccessoryType::None);
    return cell;
}

void BKCardMissingWithAccountStepTwoViewController::ownRowSelected(platform::TableView& tableView,
                                                                   platform::IndexPath indexPath) {
    // Rows past the list are ignored and change nothing.
    if (indexPath.section != kCardSection || indexPath.row >= static_cast<int>(allCards_.size()))
        return;
    tickedRow_ = indexPath.row;
    cardnumber_ = allCards_[static_cast<std::size_t>(indexPath.row)];
    // Visible cells are updated in place rather than reloaded. Off-screen rows return null here
    // and get their mark from ownRowCell when they reappear. For example, ticking row 2 of 4 marks
    // row 2 and clears rows 0, 1 and 3.
    for (int row = 0; row < static_cast<int>(allCards_.size()); ++row) {
        if (auto cell = tableView.cellForRowAtIndexPath({kCardSection, row}))
            cell->setAccessoryType(row == indexPath.row ? platform::TableViewCellAccessoryType::Checkmark
                                                        : platform::TableViewCellAccessoryType::None);
    }
}
