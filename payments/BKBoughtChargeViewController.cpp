/*
 * Builds the two-section table of the charges-bought screen: section 0 holds one date cell under a
 * caption header, and section 1 holds the send row. The date cell is dequeued once and kept in
 * dateCell_. Each time it is filled, its picker's day is stored in selectedDate_, and the picker's
 * delegate calls replace that day. A tap on the send row creates a new command, sets the day
 * packed by packDateYYYYMMDD and sends it. The reply's text is shown in an alert and the table is
 * reloaded.
 */
#include "payments/BKBoughtChargeViewController.h"

#include "core/BKLocalization.h"
#include "payments/BKChargeBoughtInDateService.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "ui/BKBoughtChargeCell.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTable.h"
#include "ui/BKPackedDate.h"
#include "ui/BKTheme.h"
#include "ui/VXDatePickerView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kBoughtChargeSendRowHeight = 44;
constexpr double kBoughtChargeDateHeaderHeight = 50;
constexpr double kCaptionTop = 2;
// A short caption stands in the middle of a box reaching below the header; a caption of more lines than
// that leaves room for takes its own height, and the header grows so that its last line keeps
// kBKHeaderCaptionFootGap off the date wheel below.
constexpr double kCaptionHeight = 60;
constexpr int kCaptionLines = 3;

// Chooses the caption box's height. For a measured text height h, its centred foot is 2 + (60 + h)
// / 2; with h = 30 that is 47. The 60-high box is kept only while 47 plus kBKHeaderCaptionFootGap
// stays within the 50-point header; otherwise the box takes h.
double boughtChargeCaptionHeight(double width) {
    const double lines =
        BKBandCaptionHeight(width, BKLocalizedString("APPLICATION_UI_CHARGEDATE_DESC"), kCaptionLines);
    const double centredFoot = kCaptionTop + (kCaptionHeight + lines) / 2;
    return centredFoot + kBKHeaderCaptionFootGap <= kBoughtChargeDateHeaderHeight ? kCaptionHeight : lines;
}

// Stays at 50 when the caption kept its centred box. Otherwise the header covers the caption's
// top, height and foot gap, is never under 50, and is rounded up to a whole point.
double boughtChargeHeaderHeight(double width) {
    const double caption = boughtChargeCaptionHeight(width);
    return caption == kCaptionHeight ? kBoughtChargeDateHeaderHeight
                                     : std::ceil(std::max(kBoughtChargeDateHeaderHeight,
                                                          kCaptionTop + caption + kBKHeaderCaptionFootGap));
}

// The caption above the date row, on the reading side.
std::shared_ptr<platform::View> captionBand(double width) {
    // The band is as wide as the view and as tall as the header height reported for the same
    // width, so the caption fits the space the table gives it.
    auto band =
        platform::View::make<platform::View>(platform::Rect(0, 0, width, boughtChargeHeaderHeight(width)));
    auto caption = platform::View::make<platform::Label>(
        BKBandCaptionFrame(width, kCaptionTop, boughtChargeCaptionHeight(width)));
    caption->setNumberOfLines(kCaptionLines);
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setTextAlignment(BKLanguageTextAlignment());
    caption->setFont(BKLanguageFont());
    caption->setText(BKLocalizedString("APPLICATION_UI_CHARGEDATE_DESC"));
    band->addSubview(caption);
    return band;
}

} // namespace

void BKBoughtChargeViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    // The factory must be registered before the first fill, so the date row's dequeue by
    // kReuseIdentifier can yield a BKBoughtChargeCell.
    tableView()->registerCellFactory(BKBoughtChargeCell::kReuseIdentifier,
                                     [] { return BKBoughtChargeCell::makePrototype(); });
    closeKeyboardOnTableTap();
}

int BKBoughtChargeViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 2;
}

int BKBoughtChargeViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return 1;
}

std::shared_ptr<platform::TableViewCell>
BKBoughtChargeViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                             platform::IndexPath indexPath) {
    if (indexPath.section != kDateSection) {
        auto cell = defaultStyleCell(tableView, "defaultCell");
        BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_SENDDATA"));
        return cell;
    }
    // The cell is dequeued only once and then held, so every later fill, including the reload
    // after a result, configures the same cell and picker.
    if (!dateCell_)
        dateCell_ = std::dynamic_pointer_cast<BKBoughtChargeCell>(
            tableView.dequeueReusableCellWithIdentifier(BKBoughtChargeCell::kReuseIdentifier));
    // A failed dequeue or cast yields a plain cell and leaves selectedDate_ unchanged; dateCell_
    // stays null, so the next fill tries again.
    if (!dateCell_)
        return defaultStyleCell(tableView, "defaultCell");
    // The day sent is the day shown, also when the user never turns the picker.
    selectedDate_ = dateCell_->configureDatePicker(
        0, std::dynamic_pointer_cast<VXDatePickerViewDelegate>(shared_from_this()));
    return dateCell_;
}

std::optional<double>
BKBoughtChargeViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                               platform::IndexPath indexPath) {
    // Each section has one row, so the section alone decides the height.
    return indexPath.section == kDateSection ? BKBoughtChargeCell::kRowHeight : kBoughtChargeSendRowHeight;
}

std::optional<double> BKBoughtChargeViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                      int section) {
    // Only the date section has a header; the send section gets 0.
    return section == kDateSection ? boughtChargeHeaderHeight(view()->bounds().width()) : 0;
}

std::shared_ptr<platform::View>
BKBoughtChargeViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kDateSection)
        return nullptr;
    return captionBand(view()->bounds().width());
}

void BKBoughtChargeViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                    platform::IndexPath indexPath) {
    // Only the send section reacts; the row is not checked because each section has one row.
    if (indexPath.section != kSendSection)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    sendData();
}

void BKBoughtChargeViewController::datePickerViewDidSelectedDate(VXDatePickerView&, VXDateRecord date) {
    selectedDate_ = date;
}

void BKBoughtChargeViewController::sendData() {
    // A new command is made for each send, replacing and releasing the previous one; holding it in
    // the field keeps it owned by the screen after sendData returns.
    chargeBoughtInDateService_ = BKChargeBoughtInDateService::create();
    chargeBoughtInDateService_->setDate(packDateYYYYMMDD(selectedDate_));
    sendCommand(*chargeBoughtInDateService_);
}

void BKBoughtChargeViewController::chargeBoughtInDateServiceSeccessWithString(BKChargeBoughtInDateService&,
                                                                              const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
    // Reloading refills the date row, which stores the held picker's day in selectedDate_ again.
    tableView()->reloadData();
}
