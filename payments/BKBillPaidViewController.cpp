/*
 * Implements the paid-bills screen as three one-row sections: the first day, the last day and the
 * send row. Each date row keeps its own cell, and every fill writes the day its picker shows into
 * the matching selected date. A picker callback later overwrites that day, chosen by the picker's
 * tag. Sending packs both days, refuses a range that runs backwards, and otherwise sends "pgs" and
 * shows whatever text comes back in an alert.
 */
#include "payments/BKBillPaidViewController.h"

#include "core/BKLocalization.h"
#include "payments/BKBillPaidService.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "ui/BKBoughtChargeCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKPackedDate.h"
#include "ui/BKTheme.h"
#include "ui/VXDatePickerView.h"

#include <cstdlib>

namespace {

// The caption sits 10 points in from the band's top and sides and is 30 high. On a 320-point width
// it is 300 wide and reaches 10 points below the 30-point band, still inside the 50-point header.
constexpr double kSendRowHeight = 44;
constexpr double kDateHeaderHeight = 50;
constexpr double kDateHeaderBandHeight = 30;
constexpr double kDateCaptionInset = 10;
constexpr double kDateCaptionHeight = 30;

// The caption above a date row, on the reading side.
std::shared_ptr<platform::View> dateHeaderView(double width, const std::string& text) {
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, kDateHeaderBandHeight));
    auto caption = platform::View::make<platform::Label>(platform::Rect(
        kDateCaptionInset, kDateCaptionInset, width - 2 * kDateCaptionInset, kDateCaptionHeight));
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(BKLanguageTextAlignment());
    caption->setFont(BKLanguageFont());
    caption->setText(text);
    band->addSubview(caption);
    return band;
}

// Only sections 0 and 1 hold dates; any other section is treated as the send row.
bool isDateSection(int section) {
    return section == BKBillPaidViewController::kFirstDaySection ||
           section == BKBillPaidViewController::kLastDaySection;
}

} // namespace

void BKBillPaidViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    tableView()->registerCellFactory(BKBoughtChargeCell::kReuseIdentifier,
                                     [] { return BKBoughtChargeCell::makePrototype(); });
    closeKeyboardOnTableTap();
}

int BKBillPaidViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 3;
}

int BKBillPaidViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return 1;
}

std::shared_ptr<platform::TableViewCell>
BKBillPaidViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                         platform::IndexPath indexPath) {
    // The send section gets a plain reused cell styled as the send row.
    if (!isDateSection(indexPath.section)) {
        auto cell = defaultStyleCell(tableView, "defaultCell");
        BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SENDDATA"));
        return cell;
    }
    // Each day keeps its own cell: a reload that swapped reused cells would swap the days shown.
    const bool first = indexPath.section == kFirstDaySection;
    auto& cell = dateCells_[first ? 0 : 1];
    // The first fill of a day dequeues a cell, and later fills reuse the one held for that day.
    if (!cell)
        cell = std::dynamic_pointer_cast<BKBoughtChargeCell>(
            tableView.dequeueReusableCellWithIdentifier(BKBoughtChargeCell::kReuseIdentifier));
    // If the dequeued cell is not a BKBoughtChargeCell, a plain cell is shown instead and that
    // day's selected date is left as it was.
    if (!cell)
        return defaultStyleCell(tableView, "defaultCell");
    // Writing back the shown day means the send row asks for what is on screen even if the user
    // never touches a picker.
    const auto shown = cell->configureDatePicker(
        first ? 0 : 1, std::dynamic_pointer_cast<VXDatePickerViewDelegate>(shared_from_this()));
    (first ? selectedDate1_ : selectedDate2_) = shown;
    return cell;
}

std::optional<double>
BKBillPaidViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                           platform::IndexPath indexPath) {
    return isDateSection(indexPath.section) ? BKBoughtChargeCell::kRowHeight : kSendRowHeight;
}

std::optional<double> BKBillPaidViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                  int section) {
    // The send section has a zero-height header, so only the date rows get captions.
    return isDateSection(section) ? kDateHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKBillPaidViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (!isDateSection(section))
        return nullptr;
    return dateHeaderView(view()->bounds().width(),
                          BKLocalizedString(section == kFirstDaySection ? "APPLICATION_UI_FROM_DATE"
                                                                        : "APPLICATION_UI_TO_DATE"));
}

void BKBillPaidViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                platform::IndexPath indexPath) {
    // A tap on a date row is left to its picker.
    if (indexPath.section != kSendSection)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    sendData();
}

// Reads the date from the picker itself rather than from the record passed in.
void BKBillPaidViewController::datePickerViewDidSelectedDate(VXDatePickerView& picker, VXDateRecord) {
    (picker.tag() == 0 ? selectedDate1_ : selectedDate2_) = picker.getDate();
}

void BKBillPaidViewController::sendData() {
    // Each send makes a new command, replacing the one the screen held before.
    billPaidService_ = BKBillPaidService::create();
    billPaidService_->setDate1(packDateYYYYMMDD(selectedDate1_));
    billPaidService_->setDate2(packDateYYYYMMDD(selectedDate2_));
    // Both days are eight digits of a picked date, so comparing them as numbers orders the days.
    if (std::atoll(billPaidService_->Date2().c_str()) < std::atoll(billPaidService_->Date1().c_str())) {
        // Equal days pass the check, so 14020101 for both is sent as a one-day range.
        showPlainAlert("APPLICATION_UI_ATTENTION", BKLocalizedString("APPLICATION_UI_DATE_RANGE"),
                       "APPLICATION_UI_OK");
        return;
    }
    sendCommand(*billPaidService_);
}

void BKBillPaidViewController::billPaidServiceSeccessWithString(BKBillPaidService&, const std::string& text) {
    // The list, an empty list, a server message or "ERR_BAD_FORMAT" all reach the same alert, and
    // the screen stays as it was.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}
