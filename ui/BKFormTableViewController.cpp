/*
 * Answers a form screen's table from its BKForm. Field rows get their counts, heights and cells
 * from the form, the send row gets a styled default cell, and every other index falls to the
 * screen's own-row hooks, which add nothing by default. Section headers come from
 * sectionHeaderText, where an empty text means no header view and a zero height. Sending gathers
 * the form's values, appends the extra inputs after them, and hands the lot to sendCommand.
 */
#include "ui/BKFormTableViewController.h"

#include "core/BKLocalization.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKCaptionRowLayout.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"

#include <vector>

// The form is built in the initializer list, so form() and form_ are usable from viewDidLoad on.
BKFormTableViewController::BKFormTableViewController(std::span<const BKFormRow> rows, int sendSection,
                                                     std::string fieldCellIdentifier,
                                                     platform::TableViewStyle style)
    : BKTableViewController(style), form_(rows, sendSection, std::move(fieldCellIdentifier)) {}

void BKFormTableViewController::viewDidLoad() {
    // The clearing goes through the virtual hook before the base load, so a screen that must keep
    // its values overrides clearFormOnLoad to do nothing.
    clearFormOnLoad();
    BKTableViewController::viewDidLoad();
    // This height is what every row gets when tableViewHeightForRowAtIndexPath answers nothing:
    // the send row and the screen's own rows.
    tableView()->setRowHeight(BKCaptionRowLeastHeight());
    // Registration comes after the row height is set and before the table asks for any cell.
    form_.registerCells(*tableView());
    closeKeyboardOnTableTap();
}

void BKFormTableViewController::clearFormOnLoad() {
    form_.clear();
}

std::string_view BKFormTableViewController::sendRowTitleKey() const {
    return "APPLICATION_UI_SENDDATA";
}

std::string_view BKFormTableViewController::formHeaderKey() const {
    return {};
}

std::string BKFormTableViewController::sectionHeaderText(int section) const {
    // Only section 0 can get a caption here; with the default empty formHeaderKey every section
    // gets "" and so no header.
    return section == 0 && !formHeaderKey().empty() ? BKLocalizedString(formHeaderKey()) : std::string();
}

std::string_view BKFormTableViewController::sendRowCellIdentifier() const {
    return "defaultCell";
}

std::shared_ptr<platform::TextFieldDelegate> BKFormTableViewController::fieldDelegate() {
    // The pointer shares the screen's own ownership and is cast across to the TextFieldDelegate
    // base that this class inherits.
    return std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this());
}

BKSendResult BKFormTableViewController::sendFormCommand(BKService& command,
                                                        std::initializer_list<std::string_view> extraInputs) {
    // The values are kept in a named vector because the string_views built from them point into
    // its strings, which must live until sendCommand returns.
    const std::vector<std::string> values = form_.values();
    std::vector<std::string_view> inputs(values.begin(), values.end());
    // Extra inputs go after all the form's values: two form values and one extra give three
    // inputs, with the extra third.
    inputs.insert(inputs.end(), extraInputs.begin(), extraInputs.end());
    return sendCommand(command, std::span<const std::string_view>(inputs));
}

// --- Table -------------------------------------------------------------------------------------------

int BKFormTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    return form_.numberOfSections();
}

int BKFormTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    // Own rows are counted on top of the form's. An index that is neither the send row nor a form
    // row is sent to ownRowCell.
    return form_.numberOfRows(section) + ownRowCount(section);
}

std::shared_ptr<platform::TableViewCell>
BKFormTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                          platform::IndexPath indexPath) {
    // The send row is checked before the field lookup, so it is never treated as a field.
    if (form_.isSendRow(indexPath))
        return sendRowCell(tableView);
    if (form_.rowAt(indexPath))
        return formFieldCell(tableView, indexPath);
    // The default ownRowCell returns null, so a screen that reports rows through ownRowCount must
    // also override ownRowCell.
    return ownRowCell(tableView, indexPath);
}

std::shared_ptr<platform::TableViewCell>
BKFormTableViewController::formFieldCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    return form_.fieldCell(tableView, indexPath, fieldDelegate());
}

std::shared_ptr<platform::TableViewCell>
BKFormTableViewController::sendRowCell(platform::TableView& tableView) {
    auto cell = defaultStyleCell(tableView, sendRowCellIdentifier());
    // The title key is looked up each time the cell is asked for, so it follows the language of
    // that moment.
    BKStyleSendRow(*cell, BKLocalizedString(sendRowTitleKey()));
    return cell;
}

int BKFormTableViewController::ownRowCount(int) const {
    return 0;
}

std::shared_ptr<platform::TableViewCell> BKFormTableViewController::ownRowCell(platform::TableView&,
                                                                               platform::IndexPath) {
    return nullptr;
}

void BKFormTableViewController::ownRowSelected(platform::TableView&, platform::IndexPath) {}

std::optional<double>
BKFormTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                            platform::IndexPath indexPath) {
    // Only field rows are measured; nullopt leaves the other rows at the rowHeight set in
    // viewDidLoad.
    if (const BKFormRow* row = form_.rowAt(indexPath))
        return form_.fieldRowHeight(tableView, *row);
    return std::nullopt;
}

std::optional<double> BKFormTableViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                   int section) {
    const std::string text = sectionHeaderText(section);
    // The height and the header view both measure against the view's current width, so the band
    // and its caption agree. An empty text gives 0.
    return text.empty() ? 0 : BKFormSectionHeaderHeight(view()->bounds().width(), text);
}

std::shared_ptr<platform::View>
BKFormTableViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const std::string text = sectionHeaderText(section);
    if (text.empty())
        return nullptr;
    return BKFormSectionHeaderView(view()->bounds().width(), text);
}

void BKFormTableViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    if (!form_.isSendRow(indexPath)) {
        ownRowSelected(tableView, indexPath);
        return;
    }
    // Deselection comes before the gate, so the row loses its highlight even when the send is
    // refused.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (orderGate().refuseSpentOrder())
        return;
    sendForm();
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKFormTableViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    return form_.shouldChangeCharacters(field, location, length, replacement);
}

std::shared_ptr<platform::TextField> BKFormTableViewController::fieldWithTag(int tag) {
    // The index path is taken from the row's own section and row as the form declares them.
    const BKFormRow* row = form().rowWithTag(tag);
    if (!row)
        return nullptr;
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView()->cellForRowAtIndexPath({row->section, row->row}));
    // A row that is out of view has no cell, so the cast yields null and so does the result.
    return cell ? cell->textValue() : nullptr;
}
