/*
 * A grouped, read-only table built from three parallel string lists and a header text that the
 * caller sets before pushing. Sections follow `amounts`, each with description, amount and date
 * rows, and every row reads its value through entryAt, so shorter lists show "". Row heights come
 * from each value's text at the load-time width. With no amounts there is one section with no
 * rows, the balance header, and a note footer.
 */
#include "accounts/BKBillReceiptTableViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTableNote.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <array>

namespace {

// Phones use this row height; tablets use kBKTabletRowHeight.
constexpr double kPhoneRowHeight = 40;
// Tall enough for the balance header, which only section 0 has.
constexpr double kFirstHeaderHeight = 50;
// Any height above zero keeps the table from putting its own default gap there.
constexpr double kOtherHeaderHeight = 0.01;
// The footer gap under each movement when there are movements.
constexpr double kFooterHeight = 7;
// Added to the user's font size for the header text: a size of 14 gives 17.
constexpr double kHeaderFontGrowth = 3;

// Indexed by the Row enum, so 0 is description, 1 amount, 2 date.
constexpr std::array<std::string_view, BKBillReceiptTableViewController::kRowCount> kCaptionKeys = {
    "APPLICATION_UI_DESC", "APPLICATION_UI_AMOUNT2", "APPLICATION_UI_DATE"};

double statementRowHeight() {
    return platform::isTablet() ? kBKTabletRowHeight : kPhoneRowHeight;
}

// Every value of the statement, the long ones too, shows whole: it shrinks to fit its band, then wraps.
std::shared_ptr<BKTextFieldCell> makeReceiptCell(double width) {
    // Cells are built once per reuse at the given width; the value fitting is applied to each new
    // cell.
    auto cell = BKMakeReceiptCell(width, statementRowHeight(), BKReceiptCellParts::CaptionAndValue);
    BKFitReceiptValue(*cell);
    return cell;
}

// Returns a reference to a function-static empty string for a negative or too-large index, so the
// reference outlives the call.
const std::string& entryAt(const std::vector<std::string>& list, int index) {
    static const std::string kMissing;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return kMissing;
    return list[static_cast<std::size_t>(index)];
}

} // namespace

void BKBillReceiptTableViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    auto table = tableView();
    // Scrolling is turned on explicitly; long statements need it.
    table->setScrollEnabled(true);
    // A card's statement may hold a thousand movements: a row's value is measured only as the row comes
    // into view, not every row's at the opening.
    table->setEstimatedRowHeight(statementRowHeight());
    // The width is read once at load and captured, so every cell made later is built at that
    // width.
    const double width = table->bounds().width();
    table->registerCellFactory(std::string(kBKReceiptCellIdentifier),
                               [width] { return makeReceiptCell(width); });
}

void BKBillReceiptTableViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

std::string BKBillReceiptTableViewController::valueForRow(platform::IndexPath indexPath) const {
    // The row picks the list and the section picks the entry: section 2, row 1 is amounts_[2].
    switch (indexPath.row) {
    case kDescriptionRow:
        return entryAt(descreptions_, indexPath.section);
    case kAmountRow:
        return entryAt(amounts_, indexPath.section);
    case kDateRow:
        return entryAt(times_, indexPath.section);
    default:
        return {};
    }
}

// A statement without movements still has its first section: the header with her balance, and under it
// the words that say the period had none.
int BKBillReceiptTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    // Zero movements still yields one section, so the header and the note have somewhere to
    // appear.
    return std::max(1, static_cast<int>(amounts_.size()));
}

int BKBillReceiptTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    // Every section has all three rows, or none when there are no movements.
    return amounts_.empty() ? 0 : kRowCount;
}

std::shared_ptr<platform::TableViewCell>
BKBillReceiptTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kBKReceiptCellIdentifier)));
    // A missing cell or a row outside 0..2 is returned as is, without text.
    if (!cell || indexPath.row < 0 || indexPath.row >= kRowCount)
        return cell;
    // Both caption labels take the receipt caption colour; only the first gets a caption text.
    const auto captionColor = BKReceiptCaptionColor();
    if (auto caption = cell->customTextLabel()) {
        caption->setText(BKLocalizedString(kCaptionKeys[static_cast<std::size_t>(indexPath.row)]));
        caption->setTextColor(captionColor);
    }
    if (auto caption = cell->customTextLabel2())
        caption->setTextColor(captionColor);
    if (auto value = cell->textValue())
        value->setText(valueForRow(indexPath));
    return cell;
}

std::optional<double>
BKBillReceiptTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                   platform::IndexPath indexPath) {
    // The height follows the value's wrapped text at the table's current width, with the base row
    // height as its starting point.
    return BKReceiptValueRowHeight(tableView.bounds().width(), statementRowHeight(), valueForRow(indexPath),
                                   false);
}

std::optional<double>
BKBillReceiptTableViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    // Every section after the first asks for the tiny height, so no default gap appears between
    // movements.
    return section == 0 ? kFirstHeaderHeight : kOtherHeaderHeight;
}

std::optional<double>
BKBillReceiptTableViewController::tableViewHeightForFooterInSection(platform::TableView&, int) {
    // With no movements, the single footer is tall enough for the note.
    return amounts_.empty() ? kBKTableNoteHeight : kFooterHeight;
}

std::shared_ptr<platform::View>
BKBillReceiptTableViewController::tableViewViewForFooterInSection(platform::TableView& tableView, int) {
    // A footer view exists only in the empty case; otherwise the footer is just a 7-high gap.
    if (!amounts_.empty())
        return nullptr;
    return BKMakeTableNote(tableView.bounds().width(),
                           BKLocalizedString("APPLICATION_UI_STATEMENT_NO_MOVEMENTS"));
}

std::shared_ptr<platform::View>
BKBillReceiptTableViewController::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                  int section) {
    // Only the first section carries the header text.
    if (section != 0)
        return nullptr;
    const double width = tableView.bounds().width();
    // Kept off the screen's edges, where the lines of a long balance would otherwise run into them.
    return BKMakeReceiptHeader(
        platform::Rect(0, 0, width, kFirstHeaderHeight), BKBandCaptionFrame(width, 0, kFirstHeaderHeight),
        titleDesc_, static_cast<double>(BKUtility::sharedUtility().FontSize()) + kHeaderFontGrowth);
}
