#pragma once

#include "ui/BKTableViewController.h"

#include <memory>
#include <optional>
#include <string>

// The welcome screen of a first run in its table style ("welcomeViewController"): the bank's logo, a
// greeting and one row that starts the registration. The row makes a new mobile-number screen in
// registration mode the window's root at once, in a new navigation controller, so the welcome screen
// cannot be reached back. It has no drop-down menu and no help. Main thread only.
class BKInitialSettingsWelcomeViewController : public BKTableViewController {
public:
    BKInitialSettingsWelcomeViewController() = default;
    std::string className() const override { return "BKInitialSettingsWelcomeViewController"; }

    void viewDidLoad() override;

    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;
};
