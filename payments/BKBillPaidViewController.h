#pragma once

#include "payments/BKBillPaidServiceDelegate.h"
#include "ui/BKTableViewController.h"
#include "ui/VXDatePickerViewDelegate.h"
#include "ui/VXDateRecord.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BKBillPaidService;
class BKBoughtChargeCell;

// The bills paid between two days: a date row for the first day, one for the last day (Persian
// calendar, both on today when the screen opens) and a send row. A last day before the first is
// refused with an alert; otherwise "pgs" asks for the list, which is shown in an alert. The screen
// stays after a result with both days as they were, so the user can ask again. Main thread only.
class BKBillPaidViewController : public BKTableViewController,
                                 public BKBillPaidServiceDelegate,
                                 public VXDatePickerViewDelegate {
public:
    static constexpr std::string_view kIdentifier = "billPaidViewController";
    static constexpr int kFirstDaySection = 0;
    static constexpr int kLastDaySection = 1;
    static constexpr int kSendSection = 2;

    std::string className() const override { return "BKBillPaidViewController"; }

    // The days that the send row asks for, as the pickers show them.
    const VXDateRecord& selectedDate1() const { return selectedDate1_; }
    const VXDateRecord& selectedDate2() const { return selectedDate2_; }
    // The command last sent; the screen owns it.
    const std::shared_ptr<BKBillPaidService>& billPaidService() const { return billPaidService_; }

    // The table's date cells and, as on the forms, a table tap closes the keyboard.
    void viewDidLoad() override;
    void menuAnimated(bool opening) override { closeKeyboardWhenMenuOpens(opening); }

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // A date row hands its picker's day to the screen each time it is filled.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // The send row sends; the date rows do nothing.
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

    // --- Outcomes -------------------------------------------------------------------------------
    // The picker tagged 0 sets the first day, any other the last.
    void datePickerViewDidSelectedDate(VXDatePickerView& picker, VXDateRecord date) override;
    void billPaidServiceSeccessWithString(BKBillPaidService& service, const std::string& text) override;

private:
    void sendData();

    VXDateRecord selectedDate1_;
    VXDateRecord selectedDate2_;
    std::shared_ptr<BKBillPaidService> billPaidService_;
    std::array<std::shared_ptr<BKBoughtChargeCell>, 2> dateCells_;
};
