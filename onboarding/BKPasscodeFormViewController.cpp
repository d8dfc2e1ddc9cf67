/*
 * Implements the passcode form shared by the login-style screens. It is a table whose section 0
 * holds up to two secure passcode rows and whose section 1 holds the send row. The table callbacks
 * size and caption those rows and draw a header with the subclass's text. The return key and the
 * send row both go through buttonRowTapped, which tests reachability before calling the subclass's
 * sendData. Subclasses call passesLoginPasscodeChecks before sending and use the helpers to give
 * feedback, enter the main menu or push a screen.
 */
#include "onboarding/BKPasscodeFormViewController.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "onboarding/BKPasscodeRule.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "ui/BKFormTable.h"
#include "ui/BKMainViewController.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {
// The layout depends on these indices: the passcode rows live in section 0, and the base's send
// row in section 1.
constexpr int kPasscodeFormSection = 0;
constexpr int kPasscodeButtonSection = 1;
constexpr double kPasscodeHeaderHeight = 110;
constexpr double kHeaderInset = 5;
// The label is 100 points high at a 5-point inset, so it ends at 105 and leaves 5 points free at
// the bottom of the 110-point header.
constexpr double kPasscodeHeaderLabelHeight = 100;
constexpr double kButtonFooterHeight = 300;

} // namespace

// The passcode and, on screens that show two rows, its confirmation.
const BKFormRow BKPasscodeFormViewController::kPasscodeRows[] = {
    {.section = kPasscodeFormSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_PASSCODE",
     .placeholderKey = "APPLICATION_UI_PASSWORDFORMAT",
     .tag = 0,
     .secure = true},
    {.section = kPasscodeFormSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_CONFIRMPASSCODE",
     .tag = 1,
     .secure = true},
};

// Hands both rows and the button section to the form base; passcodeRowCount then decides how many
// of the rows show.
BKPasscodeFormViewController::BKPasscodeFormViewController()
    : BKFormTableViewController(kPasscodeRows, kPasscodeButtonSection, std::string(kPasscodeCellIdentifier),
                                platform::TableViewStyle::Plain) {}

std::shared_ptr<platform::TextField> BKPasscodeFormViewController::passcodeField(int row) const {
    // tableView() is not const, hence the cast. The lookup yields a cell only for a row on screen,
    // so the result is null for a row off screen or before the table exists.
    auto table = const_cast<BKPasscodeFormViewController*>(this)->tableView();
    auto cell = table ? std::dynamic_pointer_cast<BKTextFieldCell>(
                            table->cellForRowAtIndexPath({kPasscodeFormSection, row}))
                      : nullptr;
    return cell ? cell->textValue() : nullptr;
}

void BKPasscodeFormViewController::viewDidLoad() {
    // The menu is hidden before the base set-up runs.
    setIsHideMenu(true);
    BKFormTableViewController::viewDidLoad();
    // The back-button setting is read only here, so a subclass's answer must not depend on
    // anything set later.
    navigationItem().setLeftItemsSupplementBackButton(leftItemsSupplementBackButton());
}

std::string_view BKPasscodeFormViewController::captionKeyForRow(int row) const {
    // Any row other than 1 gets the passcode caption, so the index never reaches past the
    // two-entry table; for example, row 0 or row 2 both map to "APPLICATION_UI_PASSCODE".
    return kPasscodeRows[row == 1 ? 1 : 0].captionKey;
}

// --- Table ---------------------------------------------------------------------------------------

int BKPasscodeFormViewController::tableViewNumberOfRowsInSection(platform::TableView& tableView,
                                                                 int section) {
    // Only section 0 is sized by the subclass; other sections, including the send row, are left to
    // the form base.
    if (section == kPasscodeFormSection)
        return passcodeRowCount();
    return BKFormTableViewController::tableViewNumberOfRowsInSection(tableView, section);
}

std::shared_ptr<platform::TableViewCell>
BKPasscodeFormViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                             platform::IndexPath indexPath) {
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // The base builds every cell. Only text-field cells of section 0 then get the screen's caption
    // and the Go key; any other cell passes through unchanged.
    auto fieldCell = indexPath.section == kPasscodeFormSection
                         ? std::dynamic_pointer_cast<BKTextFieldCell>(cell)
                         : nullptr;
    if (!fieldCell)
        return cell;
    if (auto caption = fieldCell->customTextLabel())
        caption->setText(BKLocalizedString(captionKeyForRow(indexPath.row)));
    if (auto field = fieldCell->textValue())
        field->setReturnKeyType(platform::ReturnKeyType::Go);
    return cell;
}

std::optional<double>
BKPasscodeFormViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                               platform::IndexPath indexPath) {
    // Passcode rows use the form's fixed row height; nullopt leaves other sections to the default
    // height.
    if (indexPath.section == kPasscodeFormSection)
        return kBKFormRowHeight;
    return std::nullopt;
}

std::optional<double> BKPasscodeFormViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                      int section) {
    // Only the passcode section gets a header, and only the button section gets a footer; every
    // other section gets 0.
    return section == kPasscodeFormSection ? kPasscodeHeaderHeight : 0;
}

std::optional<double> BKPasscodeFormViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                      int section) {
    return section == kPasscodeButtonSection ? kButtonFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKPasscodeFormViewController::tableViewViewForHeaderInSection(platform::TableView& tableView, int section) {
    if (section != kPasscodeFormSection)
        return nullptr;
    // The header follows the table's width. On a 320-point table, the label sits at (5, 5), 310
    // wide and 100 high, inside a 320 by 110 header.
    const double width = tableView.bounds().width();
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kPasscodeHeaderHeight));
    auto label = platform::View::make<platform::Label>(
        platform::Rect(kHeaderInset, kHeaderInset, width - 2 * kHeaderInset, kPasscodeHeaderLabelHeight));
    label->setNumberOfLines(0);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(BKLanguageFont());
    label->setText(BKLocalizedString(headerTextKey()));
    header->addSubview(label);
    return header;
}

// --- Fields --------------------------------------------------------------------------------------

bool BKPasscodeFormViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // Every tap into a passcode field plays the utility's sound before editing begins.
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKPasscodeFormViewController::textFieldShouldReturn(platform::TextField&) {
    // The return key takes the same path as the send row, so the reachability test still guards
    // sendData.
    buttonRowTapped();
    return true;
}

// --- Actions -------------------------------------------------------------------------------------

bool BKPasscodeFormViewController::testInternetConnection() {
    return BKLoginNetworkIsReachable();
}

void BKPasscodeFormViewController::setPassCodeTextFieldFirstResponder() {
    if (auto field = passcodeField(0))
        field->becomeFirstResponder();
}

void BKPasscodeFormViewController::sendForm() {
    buttonRowTapped();
}

void BKPasscodeFormViewController::buttonRowTapped() {
    if (testInternetConnection())
        sendData();
}

bool BKPasscodeFormViewController::passesLoginPasscodeChecks() {
    // Editing ends first, so the field gives up the keyboard before any alert appears.
    view()->endEditing(true);
    std::string failure;
    // The first failure wins. A passcode with a refused character gets the screening message even
    // when it is also short. The empty passcode passes the screen and gets the empty message.
    // "abc1234", at seven characters, fails only the eight-character pattern.
    if (BKPasscodeHasRefusedCharacter(passcode()))
        failure = BKScreeningRefusal(passcode());
    else if (passcode().empty())
        failure = BKLocalizedString("APPLICATION_UI_PLEASEENTERPASSCODE");
    else if (!BKPasscodeMatchesPattern(passcode(), BKPasscodeLength::Eight))
        failure = BKLocalizedString("APPLICATION_UI_PASSCODELENGTH");
    if (failure.empty())
        return true;
    showCheckAlert(failure);
    // After the alert, the cursor returns to row 0 so the customer can retype.
    setPassCodeTextFieldFirstResponder();
    return false;
}

void BKPasscodeFormViewController::showCheckAlert(const std::string& message) {
    showPlainAlert("APPLICATION_UI_ATTENTION1", message, "APPLICATION_UI_OK");
}

void BKPasscodeFormViewController::clearPasscodeField() {
    // The stored value is cleared even when row 0 is off screen; the visible field is emptied only
    // when it exists.
    form().setValue(0, "");
    if (auto field = passcodeField(0))
        field->setText("");
}

void BKPasscodeFormViewController::enterMainMenu() {
    // Each call makes a new main-menu controller and hands it to the flip.
    BKFlipWindowRootTo(platform::ViewController::make<BKMainViewController>());
}

std::shared_ptr<platform::Storyboard> BKPasscodeFormViewController::ownStoryboard() const {
    return BKStoryboardOf(*this);
}

void BKPasscodeFormViewController::pushScreen(const std::shared_ptr<platform::Storyboard>& storyboard,
                                              const std::string& identifier) {
    // No instantiation is tried without a storyboard, and nothing is pushed when the screen is
    // outside a navigation controller.
    auto screen = storyboard ? storyboard->instantiateViewControllerWithIdentifier(identifier) : nullptr;
    auto navigation = navigationController();
    if (screen && navigation)
        navigation->pushViewController(std::move(screen), true);
}
