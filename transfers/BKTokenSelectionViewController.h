#pragma once

#include "banking/BKTokenPickerScreen.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The token picker: one row a kind of token the server allows for a transfer, labelled through the
// token table (banking/BKTokenTypes.h). A tap on a row tells the delegate the row's index in that table and
// pops the picker; without a delegate the tap does nothing and the picker stays. Made in code (the
// screen catalog), never from a storyboard; it sends nothing to the server. Main thread only.
class BKTokenSelectionViewController : public BKTableViewController, public BKTokenPickerScreen {
public:
    // The rows' height on a phone; on a tablet they are kBKTabletRowHeight (ui/BKTheme.h) high.
    static constexpr double kPhoneRowHeight = 59;

    BKTokenSelectionViewController() = default;
    std::string className() const override { return "BKTokenSelectionViewController"; }

    // The codes offered, in the server's order; a code outside the token table is listed too.
    const std::vector<std::string>& tokenArray() const { return tokenArray_; }
    void setTokenArray(std::vector<std::string> codes) override { tokenArray_ = std::move(codes); }
    std::shared_ptr<BKTokenSelectionViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<BKTokenSelectionViewControllerDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }

    // The back button stands beside the bar's left items.
    void viewDidLoad() override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // A new cell for every row: the code's label, centred, in the language font.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    std::vector<std::string> tokenArray_;
    std::weak_ptr<BKTokenSelectionViewControllerDelegate> delegate_;
};
