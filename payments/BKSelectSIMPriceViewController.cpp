/*
 * Shows the fixed charge amounts of one operator as picker rows. viewDidLoad copies the operator's
 * amounts into allprice_ once. The row count and the cells read only that copy, and a tap hands
 * the chosen digit string to the delegate and pops back. The operator has to be set before the
 * view loads, because a later setOperator changes nothing on screen.
 */
#include "payments/BKSelectSIMPriceViewController.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "payments/BKOperatorCellDelegate.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKTheme.h"

// Any index other than the three operators, including the default -1, gets an empty list, so the
// table shows no rows.
std::vector<std::string> BKSelectSIMPriceViewController::pricesOfOperator(std::int32_t operatorIndex) {
    switch (operatorIndex) {
    case BKOperatorMCI:
        return {"20000", "50000", "100000", "200000", "500000", "1000000"};
    case BKOperatorIrancell:
        return {"20000", "50000", "100000", "200000"};
    case BKOperatorRightel:
        return {"50000", "100000", "200000", "500000"};
    default:
        return {};
    }
}

void BKSelectSIMPriceViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    allprice_ = pricesOfOperator(operator_);
}

int BKSelectSIMPriceViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return static_cast<int>(allprice_.size());
}

std::shared_ptr<platform::TableViewCell>
BKSelectSIMPriceViewController::tableViewCellForRowAtIndexPath(platform::TableView&,
                                                               platform::IndexPath indexPath) {
    auto cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default, "");
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the list gets a blank cell rather than reading out of range.
    if (row >= allprice_.size())
        return cell;
    auto& label = *cell->textLabel();
    // Only the row's text is grouped with separators and given the currency word; the delegate
    // still receives the plain digits, such as "500000".
    label.setText(groupThousands(allprice_[row]) + " " + BKLocalizedString("rial"));
    label.setFont(BKLanguageFont());
    label.setTextAlignment(BKLanguageTextAlignment());
    return cell;
}

void BKSelectSIMPriceViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                      platform::IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= allprice_.size())
        return;
    // The delegate is held weakly: if it is gone, nothing is told, but the picker still pops.
    if (auto listener = delegate())
        listener->selectSIMPriceViewControllerDidSelectedPrice(*this, allprice_[row]);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
