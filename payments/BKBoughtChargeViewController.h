#pragma once

#include "payments/BKChargeBoughtInDateServiceDelegate.h"
#include "ui/BKTableViewController.h"
#include "ui/VXDatePickerViewDelegate.h"
#include "ui/VXDateRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BKBoughtChargeCell;
class BKChargeBoughtInDateService;

// The charge codes bought on one day: a date row (Persian calendar, on today when the screen opens)
// under a caption, and a send row. Any day the picker offers is sent with "scd", a future one too; the
// list is shown in an alert. The screen stays after a result with the picker on the day it showed, so
// the user can pick another day and ask again. Main thread only.
class BKBoughtChargeViewController : public BKTableViewController,
                                     public BKChargeBoughtInDateServiceDelegate,
                                     public VXDatePickerViewDelegate {
public:
    static constexpr std::string_view kIdentifier = "boughtChargeViewController";
    static constexpr int kDateSection = 0;
    static constexpr int kSendSection = 1;

    std::string className() const override { return "BKBoughtChargeViewController"; }

    // The day that the send row asks for, as the picker shows it.
    const VXDateRecord& selectedDate() const { return selectedDate_; }
    // The command last sent; the screen owns it.
    const std::shared_ptr<BKChargeBoughtInDateService>& chargeBoughtInDateService() const {
        return chargeBoughtInDateService_;
    }

    // The table's date cell and, as on the forms, a table tap closes the keyboard.
    void viewDidLoad() override;
    void menuAnimated(bool opening) override { closeKeyboardWhenMenuOpens(opening); }

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // The date row hands its picker's day to the screen each time it is filled.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // The send row sends; the date row does nothing.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Outcomes -------------------------------------------------------------------------------
    void datePickerViewDidSelectedDate(VXDatePickerView& picker, VXDateRecord date) override;
    // The list (or the server's message) in an alert; the table is filled again.
    void chargeBoughtInDateServiceSeccessWithString(BKChargeBoughtInDateService& service,
                                                    const std::string& text) override;

private:
    void sendData();

    VXDateRecord selectedDate_;
    std::shared_ptr<BKChargeBoughtInDateService> chargeBoughtInDateService_;
    std::shared_ptr<BKBoughtChargeCell> dateCell_;
};
