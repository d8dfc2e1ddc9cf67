/*
 * Builds a grouped table of two sections: a choice section with an account row and a card row, one
 * of them carrying a check mark, and a confirm section with a single OK row. Tapping a choice row
 * moves the check mark between the cells held weakly in choiceCells_. Tapping the OK row reads the
 * check mark back and pushes the charge or bill payment screen with that payment type. The choice
 * is kept nowhere but in those cells, and a cell that is gone counts as the account.
 */
#include "transfers/BKCardOrAccountViewController.h"

#include "banking/BKPaymentScreens.h"
#include "core/BKLocalization.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKTheme.h"

namespace {

// Indexed by ChoiceRow: kAccountRow (0) takes the first key, kCardRow (1) the second.
constexpr const char* kChoiceKeys[] = {"APPLICATION_UI_PAY_BY_ACCOUNT", "APPLICATION_UI_PAY_BY_CARD"};

} // namespace

void BKCardOrAccountViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
}

void BKCardOrAccountViewController::menuAnimated(bool opening) {
    if (opening)
        view()->endEditing(true);
}

int BKCardOrAccountViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 2;
}

int BKCardOrAccountViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    // Section 0 has the two choice rows; any other section, the confirm one, has its single OK
    // row.
    return section == kChoiceSection ? 2 : 1;
}

std::shared_ptr<platform::TableViewCell>
BKCardOrAccountViewController::tableViewCellForRowAtIndexPath(platform::TableView&,
                                                              platform::IndexPath indexPath) {
    // Cells are made fresh on each call, not dequeued, so each call replaces the slot below with
    // the new cell.
    auto cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default);
    if (indexPath.section == kConfirmSection) {
        BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_OK"));
        return cell;
    }
    // Any row other than kCardRow reads as the account row, so no row can index past kChoiceKeys
    // or choiceCells_.
    const int row = indexPath.row == kCardRow ? kCardRow : kAccountRow;
    auto& label = *cell->textLabel();
    label.setText(BKLocalizedString(kChoiceKeys[row]));
    label.setFont(BKLanguageFont());
    label.setTextColor(BKThemeTextColor());
    label.setTextAlignment(BKLanguageTextAlignment());
    // Rows made again start over from the account.
    cell->setAccessoryType(row == kAccountRow ? platform::TableViewCellAccessoryType::Checkmark
                                              : platform::TableViewCellAccessoryType::None);
    // Only a weak reference: the table owns the cell, and the slot expires once the table drops
    // it.
    choiceCells_[row] = cell;
    return cell;
}

std::optional<double> BKCardOrAccountViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                       int section) {
    // Only the confirm section gets a header, 50 points high, which sets the OK row apart from the
    // choices.
    return section == kConfirmSection ? kConfirmHeaderHeight : 0;
}

void BKCardOrAccountViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                     platform::IndexPath indexPath) {
    // The highlight goes at once, so the check mark alone shows the choice.
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section == kChoiceSection) {
        // Both slots are visited, so the tapped row gains the check mark and the other loses it; a
        // slot whose cell is gone is skipped.
        for (int row : {kAccountRow, kCardRow}) {
            if (auto cell = choiceCells_[row].lock())
                cell->setAccessoryType(row == indexPath.row ? platform::TableViewCellAccessoryType::Checkmark
                                                            : platform::TableViewCellAccessoryType::None);
        }
        return;
    }
    openPaymentScreen(chosenPaymentType());
}

int BKCardOrAccountViewController::chosenPaymentType() const {
    const auto account = choiceCells_[kAccountRow].lock();
    // An account cell that is missing counts as from the account, as new rows do. For example,
    // after a tap on the card row the account cell has no check mark, which gives kBKPayByCard.
    const bool fromAccount =
        !account || account->accessoryType() == platform::TableViewCellAccessoryType::Checkmark;
    return fromAccount ? kBKPayFromAccount : kBKPayByCard;
}

void BKCardOrAccountViewController::openPaymentScreen(int paymentType) {
    // serviceType_ 0 picks the charge purchase, and any other value the bill payment.
    const bool charge = serviceType_ == 0;
    auto screen = BKInstantiateLanguageScreen(charge ? BKSIMChargeScreen::kIdentifier
                                                     : BKBillPaymentScreen::kIdentifier);
    // Nothing is pushed when the identifier yields no screen.
    if (!screen)
        return;
    if (charge) {
        if (auto payment = std::dynamic_pointer_cast<BKSIMChargeScreen>(screen))
            payment->setSIMChargePaymentType(paymentType);
    } else if (auto payment = std::dynamic_pointer_cast<BKBillPaymentScreen>(screen)) {
        payment->setBillPaymentType(paymentType);
    }
    // Without a navigation controller, the screen that was made is dropped.
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}
