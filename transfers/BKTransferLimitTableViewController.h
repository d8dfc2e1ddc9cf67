#pragma once

#include "banking/BKTransferLimitsScreen.h"
#include "ui/BKScreenSharing.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The customer's transfer limits (storyboard identifier "transferLimitTableViewController"): one
// section per account, headed by its number, with six rows of amounts in the receipts' look (the
// maximum and the still available amount within the bank, to other banks and by token). The screen
// that asked "gtl" for the limits makes it from its storyboard, sets `accNoList` to the records and
// pushes it. Under the last section a share tile hands a picture of the screen to the share sheet.
// It sends nothing to the server and stores nothing. Main thread only.
class BKTransferLimitTableViewController : public BKTableViewController, public BKTransferLimitsScreen {
public:
    // One record per account, as "gtl" gives them: the account number, the six amounts in the order
    // of the rows, two empty texts.
    using Records = BKTransferLimitsScreen::Records;

    // Rows are this high on a phone, and kBKTabletRowHeight (ui/BKTheme.h) on a tablet.
    static constexpr double kPhoneRowHeight = 44;
    static constexpr int kRowCount = 6;

    BKTransferLimitTableViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
    std::string className() const override { return "BKTransferLimitTableViewController"; }

    // Set by the opener before the push; not changed while shown.
    const Records& accNoList() const { return accNoList_; }
    void setAccNoList(Records records) override { accNoList_ = std::move(records); }

    // The bar's left button (titled "APPLICATION_UI_CANCEL") calls home; the table scrolls.
    void viewDidLoad() override;
    // Back to the root of the navigation stack, animated.
    void home();
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // A picture of the screen to the share sheet (the height is not used); the share tile calls it.
    void btn_share(double screenshotHeight = 0);
    // The popover of the share sheet on a tablet.
    const std::shared_ptr<platform::PopoverController>& sharingPopover() const { return sharing_.popover(); }

    // --- Table: a section per record, six rows each ------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // A reused cell of another class than BKTextFieldCell is returned as it is.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // Only the last section has a footer: the share tile.
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

private:
    std::weak_ptr<BKTransferLimitTableViewController> weakSelf();
    bool isLastSection(int section) const;

    Records accNoList_;
    BKScreenSharing sharing_{*this};
};
