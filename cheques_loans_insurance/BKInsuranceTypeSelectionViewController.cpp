/*
 * Lists the insurance types a premium may be paid for and reports the tapped one to its delegate.
 * viewDidLoad copies the identifiers out of the list that was set beforehand, and those
 * identifiers then drive both the row count and the row cells. A tap tells the delegate first and
 * then pops the list.
 */
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewController.h"

#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKTheme.h"

void BKInsuranceTypeSelectionViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    // Clearing first means a second load rebuilds the identifiers without doubling them. The rows
    // follow the order of the list.
    insuranceTypeArray_.clear();
    for (const auto& type : inusurances_)
        insuranceTypeArray_.push_back(type.identifier);
}

// Opening the menu closes the keyboard. Closing it leaves the keyboard as it is.
void BKInsuranceTypeSelectionViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

int BKInsuranceTypeSelectionViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 1;
}

int BKInsuranceTypeSelectionViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return static_cast<int>(insuranceTypeArray_.size());
}

std::shared_ptr<platform::TableViewCell>
BKInsuranceTypeSelectionViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                       platform::IndexPath indexPath) {
    auto cell = defaultStyleCell(tableView, "defaultCell");
    auto& label = *cell->textLabel();
    // The text is reset first, so a row outside the range, or one whose name is not found, shows
    // empty instead of an earlier text.
    label.setText("");
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(insuranceTypeArray_.size())) {
        if (const auto* name =
                BKInsuranceNameOf(inusurances_, insuranceTypeArray_[static_cast<std::size_t>(indexPath.row)]))
            label.setText(*name);
    }
    label.setFont(BKLanguageFont());
    label.setTextAlignment(platform::TextAlignment::Center);
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

void BKInsuranceTypeSelectionViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                              platform::IndexPath indexPath) {
    auto delegate = delegate_.lock();
    // If the delegate is gone or the row is out of range, the tap neither reports nor pops.
    if (!delegate || indexPath.row < 0 || indexPath.row >= static_cast<int>(insuranceTypeArray_.size()))
        return;
    // The delegate hears the choice before the pop, so the form can update its type row while the
    // list is still showing.
    delegate->insuranceTypeSelectionViewControllerDidSelectedInsuranceType(
        *this, insuranceTypeArray_[static_cast<std::size_t>(indexPath.row)]);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
