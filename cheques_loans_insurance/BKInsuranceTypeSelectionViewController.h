#pragma once

#include "banking/BKInsuranceList.h"
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewControllerDelegate.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The insurance types a premium may be paid for (storyboard identifier
// "insuranceTypeSelectionViewController"): one centred row per type of the "gil" list, named as the bank
// names it. A tap tells the delegate the type's identifier and pops the list; without a delegate the tap
// does nothing. The payment form makes it anew for every choice; it sends nothing. Main thread only.
class BKInsuranceTypeSelectionViewController : public BKTableViewController {
public:
    static constexpr const char* kIdentifier = "insuranceTypeSelectionViewController";

    std::string className() const override { return "BKInsuranceTypeSelectionViewController"; }

    // The list to offer, set before the view loads.
    const BKInsuranceList& inusurances() const { return inusurances_; }
    void setInusurances(BKInsuranceList insurances) { inusurances_ = std::move(insurances); }
    // The identifiers in row order, taken once when the view loads.
    const std::vector<std::string>& insuranceTypeArray() const { return insuranceTypeArray_; }
    void setDelegate(std::weak_ptr<BKInsuranceTypeSelectionViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }

    // Takes the identifiers; the back button stands beside the bar's left items.
    void viewDidLoad() override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // A plain "defaultCell" without accessory: the type's name, centred, in the language font.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    BKInsuranceList inusurances_;
    std::vector<std::string> insuranceTypeArray_;
    std::weak_ptr<BKInsuranceTypeSelectionViewControllerDelegate> delegate_;
};
