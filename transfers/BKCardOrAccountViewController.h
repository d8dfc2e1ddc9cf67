#pragma once

#include "banking/BKPaymentScreens.h"
#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>

// Asks whether a payment is made from an account or by card, then opens the payment screen with that
// choice: the charge purchase for service type 0, the bill payment for any other. The charge and bill
// menus make it in code (screen catalog, "BKCardOrAccountViewController"), set the service type and
// push it. The choice lives in the table: the row with the check mark, the account row whenever the
// rows are made again. Main thread only.
class BKCardOrAccountViewController : public BKTableViewController, public BKCardOrAccountChooserScreen {
public:
    enum Section : int { kChoiceSection = 0, kConfirmSection = 1 };
    enum ChoiceRow : int { kAccountRow = 0, kCardRow = 1 };
    static constexpr double kConfirmHeaderHeight = 50;

    BKCardOrAccountViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
    std::string className() const override { return "BKCardOrAccountViewController"; }

    // 0 opens the charge purchase, anything else the bill payment.
    int serviceType() const override { return serviceType_; }
    void setServiceType(int type) override { serviceType_ = type; }

    // The back button stands beside the bar's left items.
    void viewDidLoad() override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    // The choice the check mark shows: 0 from an account, 1 by card.
    int chosenPaymentType() const;
    void openPaymentScreen(int paymentType);

    int serviceType_ = 0;
    std::weak_ptr<platform::TableViewCell> choiceCells_[2];
};
