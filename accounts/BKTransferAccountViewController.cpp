#include "accounts/BKTransferAccountViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Text.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKMobileCell.h"
#include "ui/BKTextFieldCell.h"

#include <array>

namespace {

constexpr int kMobileSection = 0;
constexpr int kRowSection = 1;

const std::string kFieldCellIdentifier = "defaultCell";
const std::string kRowCellIdentifier = "mobileCell";

// The row below the field, as the form's prototype lays it out: the send row's look.
std::shared_ptr<platform::TableViewCell> makeRowCell() {
    auto cell = platform::View::make<BKMobileCell>(platform::TableViewCellStyle::Default, kRowCellIdentifier);
    BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SENDDATA"));
    return cell;
}

constexpr std::array<BKFormRow, 1> kFieldRows = {{
    {kMobileSection, 0, "APPLICATION_UI_MOBILENUMBER", "", BKTransferAccountViewController::kMobileTag, true,
     false, 0, '\0'},
}};

} // namespace

BKTransferAccountViewController::BKTransferAccountViewController()
    : BKTableViewController(platform::TableViewStyle::Grouped),
      form_(kFieldRows, kRowSection, kFieldCellIdentifier) {}

std::shared_ptr<BKTransferAccountViewController> BKTransferAccountViewController::self() {
    return std::static_pointer_cast<BKTransferAccountViewController>(shared_from_this());
}

void BKTransferAccountViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    form_.clear();
    navigationItem().setLeftItemsSupplementBackButton(true);

    auto table = tableView();
    form_.registerCells(*table);
    table->registerCellFactory(kRowCellIdentifier, makeRowCell);
    closeKeyboardOnTableTap();
}

void BKTransferAccountViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

bool BKTransferAccountViewController::checkFiled() {
    return true;
}

void BKTransferAccountViewController::transferAccountServiceSeccessWithString(BKTransferAccountService&,
                                                                              const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

std::shared_ptr<platform::TextField> BKTransferAccountViewController::mobileField() {
    auto cell =
        std::dynamic_pointer_cast<BKTextFieldCell>(tableView()->cellForRowAtIndexPath({kMobileSection, 0}));
    return cell ? cell->textValue() : nullptr;
}

// --- Table -------------------------------------------------------------------------------------------

int BKTransferAccountViewController::numberOfSectionsInTableView(platform::TableView&) {
    return form_.numberOfSections();
}

int BKTransferAccountViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return form_.numberOfRows(section);
}

std::shared_ptr<platform::TableViewCell>
BKTransferAccountViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                platform::IndexPath indexPath) {
    if (indexPath.section != kMobileSection)
        return tableView.dequeueReusableCellWithIdentifier(kRowCellIdentifier);
    return form_.fieldCell(tableView, indexPath, self());
}

std::optional<double> BKTransferAccountViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                         int section) {
    return section == kMobileSection ? kBKFormSectionHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKTransferAccountViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kMobileSection)
        return nullptr;
    return BKFormSectionHeaderView(view()->bounds().width(),
                                   BKLocalizedString("APPLICATION_UI_PLEASESELECTACCOUNT"));
}

void BKTransferAccountViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                       platform::IndexPath indexPath) {
    if (indexPath.section != kRowSection)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    checkFiled();
    view()->endEditing(true);
}

// --- Field -------------------------------------------------------------------------------------------

bool BKTransferAccountViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKTransferAccountViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    return form_.shouldChangeCharacters(field, location, length, replacement);
}
