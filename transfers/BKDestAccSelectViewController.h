#pragma once

#include "banking/BKDestinationAccountPickerScreen.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The destination-account picker ("destAccSelectViewController"): one row an offered account, named
// by its type ("j", "k" or "p" in the string tables, nothing for another type) and shown as nine
// asterisks and its number from the tenth character on (for 13 digits, the last four). A tap tells the
// delegate the unmasked number and pops the picker; without a delegate the tap does nothing. It sends
// nothing to the server. Main thread only.
class BKDestAccSelectViewController : public BKTableViewController, public BKDestinationAccountPickerScreen {
public:
    BKDestAccSelectViewController() = default;
    std::string className() const override { return "BKDestAccSelectViewController"; }

    const std::vector<std::string>& allAccounts() const { return allAccounts_; }
    void setAllAccounts(std::vector<std::string> accounts) override { allAccounts_ = std::move(accounts); }
    std::shared_ptr<BKDestinationAccountSelectViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<BKDestinationAccountSelectViewControllerDelegate> delegate) override {
        delegate_ = std::move(delegate);
    }

    // The back button stands beside the bar's left items.
    void viewDidLoad() override;
    // The list shows the offered accounts as they are at every appearance.
    void viewWillAppear(bool animated) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // The shown number of an offered account (its type is named by accountTypeName): nine asterisks and
    // the last four of its 13 digits (BKNumberMask::AccountLastFourJoined); an element shorter than ten
    // characters shows the asterisks alone.
    static std::string maskedNumberOf(const std::string& account);

private:
    std::vector<std::string> allAccounts_;
    std::weak_ptr<BKDestinationAccountSelectViewControllerDelegate> delegate_;
};
