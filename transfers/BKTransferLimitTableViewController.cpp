/*
 * Builds the transfer-limit table from accNoList_. Each record gets one grouped section, headed by
 * the record's entry 0, with six rows: their captions come from kRowCaptionKeys and their values
 * are the record's entries 1 to 6, grouped by thousands. Only the last section has a footer, a
 * single share tile that reaches the screen through a weak pointer and hands a picture to
 * sharing_. Rows are filled only in cells made by the factory that viewDidLoad registers. No
 * method here changes accNoList_, so sections and rows follow only what the opener set.
 */
#include "transfers/BKTransferLimitTableViewController.h"

#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKActionTileFooter.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>
#include <string_view>

namespace {

// Each row's caption, and the record entry it shows: each maximum beside its available amount.
constexpr std::array<std::string_view, BKTransferLimitTableViewController::kRowCount> kRowCaptionKeys = {
    "APPLICATION_UI_AMOUNT_MAX_TRN",       "APPLICATION_UI_AMOUNT_AVALABLE_TRN",
    "APPLICATION_UI_AMOUNT_MAX_PAYA",      "APPLICATION_UI_AMOUNT_AVAILABLE_PAYA",
    "APPLICATION_UI_AMOUNT_MAX_TRN_TOKEN", "APPLICATION_UI_AMOUNT_AVAILABL_TRN_TOKEN",
};
// Entry 0 of a record is the account number for the section header. Row r shows entry
// kFirstAmountEntry + r, so row 5 reads entry 6 and entries past 6 are never shown.
constexpr std::size_t kAccountEntry = 0;
constexpr std::size_t kFirstAmountEntry = 1;
constexpr int kLimitCaptionLines = 2;

// The reported header height is 5 points more than the 80-point header view, and the view's label
// starts 10 points down.
constexpr double kLimitHeaderHeight = 85;
constexpr double kHeaderViewHeight = 80;
constexpr double kHeaderLabelTop = 10;
// Room for the share tile, which stands on the footer view's bottom edge.
constexpr double kShareFooterHeight = 100;

// The cell factory captures this once in viewDidLoad, and row heights call it each time, so both
// use the same device choice.
double rowHeight() {
    return platform::isTablet() ? kBKTabletRowHeight : BKTransferLimitTableViewController::kPhoneRowHeight;
}

// An entry of a record, or "" when the record is too short to hold it.
std::string entryOf(const std::vector<std::string>& record, std::size_t index) {
    // A short record, such as one holding only the account number, yields empty text instead of
    // reading past its end.
    return index < record.size() ? record[index] : std::string();
}

} // namespace

std::weak_ptr<BKTransferLimitTableViewController> BKTransferLimitTableViewController::weakSelf() {
    // The screen must already be owned by a shared_ptr. The closures keep only this weak pointer,
    // so a button or tile does not keep a dismissed screen alive.
    return std::static_pointer_cast<BKTransferLimitTableViewController>(shared_from_this());
}

void BKTransferLimitTableViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    setLeftItemInPlaceOfBack(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Bordered,
        [self = weakSelf()](platform::BarButtonItem&) {
            // Runs home only while the screen still exists; after it is released the tap does
            // nothing.
            if (auto screen = self.lock())
                screen->home();
        }));
    auto table = tableView();
    table->setScrollEnabled(true);
    // The width is read once here, so every cell made later keeps the table's width at load time.
    const double width = table->bounds().width();
    table->registerCellFactory(std::string(kBKReceiptCellIdentifier), [width, height = rowHeight()] {
        return BKMakeReceiptCell(width, height, BKReceiptCellParts::CaptionAndValue);
    });
}

void BKTransferLimitTableViewController::home() {
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

void BKTransferLimitTableViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

void BKTransferLimitTableViewController::btn_share(double) {
    sharing_.sharePicture();
}

bool BKTransferLimitTableViewController::isLastSection(int section) const {
    // With three records only section 2 is last. With none, the comparison is against -1, no
    // section matches and no section is asked for anyway.
    return section == static_cast<int>(accNoList_.size()) - 1;
}

// --- Rows -------------------------------------------------------------------------------------------

int BKTransferLimitTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    return static_cast<int>(accNoList_.size());
}

int BKTransferLimitTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return kRowCount;
}

std::shared_ptr<platform::TableViewCell>
BKTransferLimitTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                   platform::IndexPath indexPath) {
    const std::string identifier(kBKReceiptCellIdentifier);
    auto reused = tableView.dequeueReusableCellWithIdentifier(identifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    // A reused cell of another class is handed back untouched. When nothing is reused, a
    // default-style cell is made and also left unfilled.
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, identifier);
    const auto row = static_cast<std::size_t>(indexPath.row);
    const auto section = static_cast<std::size_t>(indexPath.section);
    // Rows or sections outside the table's data return the dequeued cell without filling it.
    if (row >= kRowCaptionKeys.size() || section >= accNoList_.size())
        return cell;
    if (auto caption = cell->customTextLabel()) {
        caption->setText(BKLocalizedString(kRowCaptionKeys[row]));
        caption->setTextColor(BKReceiptCaptionColor());
        // These captions are longer than a receipt's: they may take a second line.
        caption->setNumberOfLines(kLimitCaptionLines);
    }
    if (auto field = cell->textValue())
        field->setText(groupThousands(entryOf(accNoList_[section], kFirstAmountEntry + row)));
    BKFitReceiptValue(*cell);
    return cell;
}

std::optional<double>
BKTransferLimitTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                     platform::IndexPath) {
    return rowHeight();
}

// --- Headers and the footer -------------------------------------------------------------------------

std::optional<double>
BKTransferLimitTableViewController::tableViewHeightForHeaderInSection(platform::TableView&, int) {
    // Every section reports this height, even one whose header view below comes back null.
    return kLimitHeaderHeight;
}

std::shared_ptr<platform::View>
BKTransferLimitTableViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section < 0 || static_cast<std::size_t>(section) >= accNoList_.size())
        return nullptr;
    const double width = view()->bounds().width();
    // The title fills the template with the record's account number, set in the app's current font
    // size.
    return BKMakeReceiptHeader(
        platform::Rect(0, 0, width, kHeaderViewHeight),
        platform::Rect(0, kHeaderLabelTop, width, kHeaderViewHeight),
        platform::formatTemplate(BKLocalizedString("APPLICATION_UI_TRANSFER_TO"),
                                 {entryOf(accNoList_[static_cast<std::size_t>(section)], kAccountEntry)}),
        static_cast<double>(BKUtility::sharedUtility().FontSize()));
}

std::optional<double>
BKTransferLimitTableViewController::tableViewHeightForFooterInSection(platform::TableView&, int section) {
    // The other sections report zero, so only the last one leaves room for the tile.
    return isLastSection(section) ? kShareFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKTransferLimitTableViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (!isLastSection(section))
        return nullptr;
    // The tile lives in the screen's table: it reaches the screen weakly.
    return BKMakeSingleActionTileFooter(view()->bounds().width(),
                                        BKActionTile{"share.png", "APPLICATION_UI_SHARE",
                                                     [self = weakSelf()] {
                                                         // A tap after the screen is gone does nothing.
                                                         if (auto screen = self.lock())
                                                             screen->btn_share();
                                                     },
                                                     false});
}
