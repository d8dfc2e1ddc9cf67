/*
 * Shows the token codes it was given as one section with one row per code, each row labelled
 * through the token table. Row height follows the device idiom, and the section header is given no
 * height. A tap reads the delegate through its weak pointer, passes it the code's index in the
 * token table, and then pops the picker if it sits in a navigation controller.
 */
#include "transfers/BKTokenSelectionViewController.h"

#include "banking/BKTokenTypes.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKTheme.h"

void BKTokenSelectionViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
}

int BKTokenSelectionViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 1;
}

int BKTokenSelectionViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return static_cast<int>(tokenArray_.size());
}

std::shared_ptr<platform::TableViewCell>
BKTokenSelectionViewController::tableViewCellForRowAtIndexPath(platform::TableView&,
                                                               platform::IndexPath indexPath) {
    auto cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default);
    auto& label = *cell->textLabel();
    // A row past the end of the codes keeps its label unset instead of reading outside the vector;
    // with three codes, row 3 would be drawn blank.
    if (indexPath.row >= 0 && indexPath.row < static_cast<int>(tokenArray_.size()))
        label.setText(BKTokenTypeLabel(tokenArray_[static_cast<std::size_t>(indexPath.row)]));
    label.setFont(BKLanguageFont());
    label.setTextAlignment(platform::TextAlignment::Center);
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    return cell;
}

std::optional<double> BKTokenSelectionViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                                       platform::IndexPath) {
    // The idiom is read on each call rather than stored.
    const bool tablet =
        platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
    return tablet ? kBKTabletRowHeight : kPhoneRowHeight;
}

std::optional<double> BKTokenSelectionViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                        int) {
    // Returns 0, so the single section shows no header band.
    return 0;
}

void BKTokenSelectionViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                      platform::IndexPath indexPath) {
    // The weak pointer does not keep the delegate alive. If the delegate is gone, or the row is
    // out of range, the tap is ignored and the picker stays on screen.
    auto delegate = delegate_.lock();
    if (!delegate || indexPath.row < 0 || indexPath.row >= static_cast<int>(tokenArray_.size()))
        return;
    // The delegate is told before the pop, while the picker is still on the navigation stack.
    delegate->tokenSelectionViewControllerDidSelectedToken(
        *this, BKTokenTypeIndex(tokenArray_[static_cast<std::size_t>(indexPath.row)]));
    // A picker with no navigation controller is told nothing more and stays where it is.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
