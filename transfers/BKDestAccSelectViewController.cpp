/*
 * Shows allAccounts_ as a one-section list of BKAccountManagementCell rows and hands the tapped
 * account to the delegate. The cell factory is registered at load, and rows are dequeued by its
 * identifier and filled with the type name and the masked number. The table reloads at every
 * appearance, so accounts set before the push, or while the picker is covered, are shown. A tap
 * reports the account first and then pops the picker.
 */
#include "transfers/BKDestAccSelectViewController.h"

#include "core/BKMaskedNumber.h"
#include "core/commands/BKAccountList.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "ui/BKAccountManagementCell.h"

namespace {} // namespace

std::string BKDestAccSelectViewController::maskedNumberOf(const std::string& account) {
    return maskNumberForDisplay(account, BKNumberMask::AccountLastFourJoined);
}

void BKDestAccSelectViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    auto table = tableView();
    // The width is read once at load and captured by the factory.
    const double width = table->bounds().width();
    table->registerCellFactory(std::string(BKAccountManagementCell::kIdentifier), [width] {
        return BKAccountManagementCell::makePrototype(width, BKAccountManagementCell::Mark::None);
    });
}

void BKDestAccSelectViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    tableView()->reloadData();
}

int BKDestAccSelectViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 1;
}

int BKDestAccSelectViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    // The row count ignores the section, since there is only one.
    return static_cast<int>(allAccounts_.size());
}

std::shared_ptr<platform::TableViewCell>
BKDestAccSelectViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                              platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<BKAccountManagementCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(BKAccountManagementCell::kIdentifier)));
    // Falls back to a plain cell when nothing is dequeued or the dequeued cell is of another
    // class.
    if (!cell)
        cell = platform::View::make<BKAccountManagementCell>();
    // A row outside the list comes back as an unfilled cell.
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(allAccounts_.size()))
        return cell;
    const std::string& account = allAccounts_[static_cast<std::size_t>(indexPath.row)];
    // A label is filled only when the cell has it.
    if (auto name = cell->accountNameLable())
        name->setText(accountTypeName(account));
    if (auto number = cell->accountNumberLable())
        number->setText(maskedNumberOf(account));
    return cell;
}

std::optional<double> BKDestAccSelectViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                                      platform::IndexPath) {
    // Every row has the cell class's fixed height.
    return BKAccountManagementCell::rowHeight();
}

void BKDestAccSelectViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                     platform::IndexPath indexPath) {
    // The delegate is held weakly and is locked only for this call.
    auto delegate = delegate_.lock();
    if (!delegate || indexPath.row < 0 || indexPath.row >= static_cast<int>(allAccounts_.size()))
        return;
    // Passes the stored, unmasked element and does so before the pop, while the picker is still on
    // the stack.
    delegate->destinationAccountSelectViewControllerDidSelectedAccount(
        *this, allAccounts_[static_cast<std::size_t>(indexPath.row)]);
    // Without a navigation controller the picker stays shown.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
