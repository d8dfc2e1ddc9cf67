/*
 * Runs the transfer confirmation form. A BKTransferConfirmation owns the password, token and
 * settlement rows, and newConfirmation rebuilds the BKForm from its fieldRows, so the form and the
 * confirmation always describe the same rows. Table callbacks ask the confirmation which row is
 * the token-kind row and which is hidden, and pass every other row to the base controller or to
 * the subclass's summary rows. The token picker reports its choice back here, where it is stored
 * and the row restyled. checkFiled joins the screen's failed checks and the confirmation's.
 */
#include "banking/BKConfirmationFormViewController.h"

#include "banking/BKTokenPickerScreen.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

namespace {
const std::string kFieldCellIdentifier = "transferCell";
constexpr std::string_view kConfirmationFormDefaultCellIdentifier = "defaultCell";
} // namespace

// Starts with a confirmation in the empty mode so that confirmation_ is never null; the real mode
// is applied later, because the pure virtual confirmationMode cannot be called from a constructor.
BKConfirmationFormViewController::BKConfirmationFormViewController(const BKConfirmationLayout& layout,
                                                                   int sendSection)
    : BKFormTableViewController({}, sendSection, kFieldCellIdentifier), layout_(layout),
      sendSection_(sendSection), confirmation_(std::make_unique<BKTransferConfirmation>("", layout)) {}

void BKConfirmationFormViewController::newConfirmation() {
    // The form spans the confirmation's rows: the form is replaced before the old confirmation goes.
    auto confirmation = std::make_unique<BKTransferConfirmation>(confirmationMode(), layout_);
    form() = BKForm(confirmation->fieldRows(), sendSection_, kFieldCellIdentifier);
    confirmation_ = std::move(confirmation);
}

// Every load starts from a fresh confirmation in the screen's mode, with all fields empty.
void BKConfirmationFormViewController::clearFormOnLoad() {
    newConfirmation();
}

void BKConfirmationFormViewController::restartConfirmation() {
    newConfirmation();
    // Before the view loads there is no table to reload, and its first load reads the new form
    // anyway.
    if (isViewLoaded())
        tableView()->reloadData();
}

void BKConfirmationFormViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKConfirmationFormViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Table -------------------------------------------------------------------------------------------

std::vector<std::string> BKConfirmationFormViewController::screenCheckFailures() const {
    // No check failures and no summary rows by default; a screen with its own rows overrides all
    // three.
    return {};
}

int BKConfirmationFormViewController::screenRowCount(int) const {
    return 0;
}

std::shared_ptr<platform::TableViewCell>
BKConfirmationFormViewController::screenRowCell(platform::TableView&, platform::IndexPath) {
    return nullptr;
}

int BKConfirmationFormViewController::ownRowCount(int section) const {
    // A section gains one row when the confirmation puts the token-kind row at its row 0; with no
    // screen rows, that section then counts 1.
    return screenRowCount(section) + (confirmation_->isTokenTypeRow({section, 0}) ? 1 : 0);
}

std::shared_ptr<platform::TableViewCell>
BKConfirmationFormViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    // Any own row that is not the token-kind row is the screen's summary.
    if (!confirmation_->isTokenTypeRow(indexPath))
        return screenRowCell(tableView, indexPath);
    auto cell = defaultStyleCell(tableView, kConfirmationFormDefaultCellIdentifier);
    styleTokenTypeRow(*cell);
    return cell;
}

void BKConfirmationFormViewController::styleTokenTypeRow(platform::TableViewCell& cell) const {
    // The row shares its prototype with the send row, so every styled property is set again here.
    cell.setBackgroundColor(nullptr);
    auto& label = *cell.textLabel();
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setTextColor(BKThemeTextColor());
    label.setText(confirmation_->tokenRowText());
    cell.setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
}

std::shared_ptr<platform::TableViewCell>
BKConfirmationFormViewController::sendRowCell(platform::TableView& tableView) {
    auto cell = BKFormTableViewController::sendRowCell(tableView);
    // Clears any disclosure arrow that a reused cell from the shared prototype may still show from
    // the token-kind row.
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKConfirmationFormViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // A reused field cell may have stood for the hidden row.
    if (cell)
        cell->setHidden(confirmation_->isHiddenRow(indexPath));
    return cell;
}

std::optional<double>
BKConfirmationFormViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                   platform::IndexPath indexPath) {
    // Checked before the base is asked, so the hidden row never takes the base's height.
    if (confirmation_->isHiddenRow(indexPath))
        return 0;
    return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

void BKConfirmationFormViewController::ownRowSelected(platform::TableView& tableView,
                                                      platform::IndexPath indexPath) {
    if (!confirmation_->isTokenTypeRow(indexPath))
        return;
    // Deselected first so that the row is not left highlighted once the picker closes.
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Passes this screen as the picker's delegate through shared_from_this, so the screen must be
    // owned by a shared_ptr when the row is tapped.
    BKPushTokenPicker(*this, offeredTokenTypes(),
                      std::dynamic_pointer_cast<BKTokenSelectionViewControllerDelegate>(shared_from_this()));
}

// --- Fields and choices ------------------------------------------------------------------------------

bool BKConfirmationFormViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The base's caps decide first, so a refused change never empties the other field.
    if (!BKFormTableViewController::textFieldShouldChangeCharactersInRangeReplacementString(
            field, location, length, replacement))
        return false;
    // afterTyping may name the tag of another field to empty; for example, typing in one password
    // may name the other.
    if (const auto other = confirmation_->afterTyping(form(), static_cast<int>(field.tag())))
        emptyField(*other);
    return true;
}

void BKConfirmationFormViewController::emptyField(int tag) {
    // If the form has no row with this tag, or its cell is off screen, there is nothing to empty
    // here.
    const BKFormRow* row = form().rowWithTag(tag);
    auto cell = row ? std::dynamic_pointer_cast<BKTextFieldCell>(
                          tableView()->cellForRowAtIndexPath({row->section, row->row}))
                    : nullptr;
    if (auto field = cell ? cell->textValue() : nullptr)
        field->setText("");
}

bool BKConfirmationFormViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

void BKConfirmationFormViewController::tokenSelectionViewControllerDidSelectedToken(BKTokenPickerScreen&,
                                                                                    int index) {
    // The kind is stored before the row is restyled, so the row names the new choice.
    confirmation_->setToken(index);
    // If the row at row 0 of the password section is off screen, it picks up the new name when it
    // is next drawn.
    if (auto cell = tableView()->cellForRowAtIndexPath({layout_.passwordSection, 0}))
        styleTokenTypeRow(*cell);
}

bool BKConfirmationFormViewController::checkFiled() {
    // The screen's own failures go first in the list handed to the confirmation, and passesChecks
    // shows the result and gives the answer.
    return passesChecks(confirmation_->failedChecks(form(), screenCheckFailures()));
}
