/*
 * Runs a receipt table from the answers a subclass gives: the row count, each row's caption key
 * and value, an optional kind name, and extras per row. viewDidLoad registers a cell factory.
 * Filling a cell sets its caption and value, resizes it to heightOfRow, and then applies the
 * extras and the value's fit. Because the table asks heightOfRow for the same height, each cell
 * and its row agree. The footer's tiles reach the screen only through weak pointers, and the empty
 * second section's footer is sized from the first footer's tiles.
 */
#include "ui/BKReceiptTableViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKActionTileFooter.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <vector>

namespace {

// The header label stands this far below the top of the header view.
constexpr double kHeaderLabelTop = 10;
// Any height above zero keeps the table from putting its own default gap there.
constexpr double kEmptyHeaderHeight = 0.0001;

} // namespace

std::weak_ptr<BKReceiptTableViewController> BKReceiptTableViewController::weakSelf() {
    // Needs the screen to be held by a shared pointer, because the tile closures keep only a weak
    // copy of it.
    return std::static_pointer_cast<BKReceiptTableViewController>(shared_from_this());
}

double BKReceiptTableViewController::rowHeight() const {
    // A tablet uses one fixed height; a phone uses the subclass's height, 44 by default.
    return platform::isTablet() ? kBKTabletRowHeight : phoneRowHeight();
}

void BKReceiptTableViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    auto table = tableView();
    table->setScrollEnabled(true);
    const double width = table->bounds().width();
    // The width and row height are taken once, at load, so every cell the factory makes starts at
    // those sizes. The height of each row is applied later, when the cell is filled.
    table->registerCellFactory(std::string(kBKReceiptCellIdentifier),
                               [width, height = rowHeight(), parts = receiptCellParts()] {
                                   return BKMakeReceiptCell(width, height, parts);
                               });
}

void BKReceiptTableViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Rows -------------------------------------------------------------------------------------------

void BKReceiptTableViewController::showRowExtras(BKTextFieldCell&, int) {}

std::optional<std::string> BKReceiptTableViewController::rowKindName(int) const {
    return std::nullopt;
}

double BKReceiptTableViewController::heightOfRow(double width, int row) const {
    const auto kind = rowKindName(row);
    // A kind name that is absent or empty counts as no kind.
    const bool namesKind = kind && !kind->empty();
    const ReceiptRow shown = receiptRow(row);
    // A row naming a kind may show the kind's logo beside its value.
    const double valueHeight =
        BKReceiptValueRowHeight(width, rowHeight(), shown.value,
                                namesKind && receiptCellParts() == BKReceiptCellParts::WithKindAndLogo);
    if (!namesKind)
        return valueHeight;
    // The row takes the taller of its two needs. For example, a value that fits on one line gives
    // rowHeight, and a kind name that needs more makes the row grow to that height.
    return std::max(valueHeight,
                    BKReceiptKindRowHeight(width, rowHeight(), BKLocalizedString(shown.captionKey), *kind));
}

int BKReceiptTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    // The second section has no rows; its footer only keeps room for the tiles.
    return 2;
}

int BKReceiptTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == 0 ? receiptRowCount() : 0;
}

std::shared_ptr<platform::TableViewCell>
BKReceiptTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                             platform::IndexPath indexPath) {
    const std::string identifier(kBKReceiptCellIdentifier);
    auto reused = tableView.dequeueReusableCellWithIdentifier(identifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, identifier);
    const int row = indexPath.row;
    auto [captionKey, value] = receiptRow(row);
    if (auto caption = cell->customTextLabel()) {
        caption->setText(BKLocalizedString(captionKey));
        caption->setTextColor(BKReceiptCaptionColor());
    }
    if (auto field = cell->textValue())
        field->setText(std::move(value));
    // The row's parts are laid out for its own height, which a reused cell may not have yet.
    const platform::Rect frame = cell->frame();
    // The same height the table gets from tableViewHeightForRowAtIndexPath.
    cell->setFrame(platform::Rect(frame.origin, {frame.width(), heightOfRow(frame.width(), row)}));
    cell->layoutIfNeeded();
    // The extras run after layout, so that centring on the cell's height uses the new height. The
    // value is fitted last, after any logo room has narrowed its text.
    showRowExtras(*cell, row);
    BKFitReceiptValue(*cell);
    return cell;
}

std::optional<double>
BKReceiptTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    return heightOfRow(tableView.bounds().width(), indexPath.row);
}

// --- Header and footer ------------------------------------------------------------------------------

std::optional<double> BKReceiptTableViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                      int section) {
    // The second section's header is nearly zero high, not zero, so the table adds no gap of its
    // own there.
    return section == 0 ? headerHeight() : kEmptyHeaderHeight;
}

std::optional<double>
BKReceiptTableViewController::tableViewHeightForFooterInSection(platform::TableView& tableView, int section) {
    if (section == 0)
        return footerHeight();
    // The tiles hang below the rows' footer (their centres stand on its bottom edge) with their titles:
    // the empty section's footer keeps room for them, so that the table scrolls them whole into sight
    // when the rows run long at the larger sizes.
    const auto footer = tableViewViewForFooterInSection(tableView, 0);
    double lowest = 0;
    // With no footer the loop is skipped, the lowest point stays 0, and the result is 0.
    for (const auto& tile : footer ? footer->subviews() : std::vector<std::shared_ptr<platform::View>>{}) {
        lowest = std::max(lowest, tile->frame().maxY());
        for (const auto& part : tile->subviews())
            lowest = std::max(lowest, tile->frame().minY() + part->frame().maxY());
    }
    return std::max(0.0, lowest - footerHeight());
}

std::shared_ptr<platform::View>
BKReceiptTableViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    const double width = view()->bounds().width();
    const double height = headerViewHeight();
    // The header key's template is filled with the bank's own name, at the settings' font size.
    return BKMakeReceiptHeader(
        platform::Rect(0, 0, width, height), BKBandCaptionFrame(width, kHeaderLabelTop, height),
        platform::formatTemplate(BKLocalizedString(receiptHeaderKey()), {BKOwnBankName()}),
        static_cast<double>(BKUtility::sharedUtility().FontSize()), headerLines());
}

std::shared_ptr<platform::View>
BKReceiptTableViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    // The tiles live in the screen's table: they reach the screen weakly.
    const auto onScreen = [self = weakSelf()](void (*action)(BKReceiptTableViewController&)) {
        return [self, action] {
            if (auto screen = self.lock())
                action(*screen);
        };
    };
    const auto share = onScreen([](BKReceiptTableViewController& screen) { screen.btn_share(); });
    const auto sms = onScreen([](BKReceiptTableViewController& screen) { screen.btn_sms(); });
    const SharingTitles titles = sharingTitles();
    const double width = view()->bounds().width();
    const auto own = ownTile();
    // With no tile of its own, the receipt shows share and SMS as a pair, placed as
    // sharingPairPlacement says.
    if (!own)
        return BKMakeActionTilePairFooter(width,
                                          {BKActionTile{"share.png", std::string(titles.share), share, false},
                                           BKActionTile{"sms.png", std::string(titles.sms), sms, false}},
                                          sharingPairPlacement());
    // The tile titles are string-table keys, not shown text.
    return BKMakeActionTileFooter(
        width, {BKActionTile{"share.png", std::string(titles.share), share, false},
                BKActionTile{"sms.png", std::string(titles.sms), sms, true},
                BKActionTile{std::string(own->imageName), std::string(own->titleKey),
                             onScreen([](BKReceiptTableViewController& screen) { screen.ownTileTapped(); }),
                             false}});
}

// --- Actions ----------------------------------------------------------------------------------------

void BKReceiptTableViewController::btn_share(double) {
    // The height argument is not used.
    sharing_.sharePicture(shareSheetTint());
}

void BKReceiptTableViewController::btn_sms() {
    // The screen passes itself along with the body, as the composer's delegate class.
    sharing_.sendText(smsBody(), std::static_pointer_cast<BKReceiptTableViewController>(shared_from_this()));
}

void BKReceiptTableViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    // Closing the composer is left to BKCloseFinishedComposer for every result.
    BKCloseFinishedComposer(controller, result);
}
