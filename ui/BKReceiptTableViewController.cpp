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

namespace {

constexpr double kHeaderLabelTop = 10;
// Any height above zero keeps the table from putting its own default gap there.
constexpr double kEmptyHeaderHeight = 0.0001;

} // namespace

std::weak_ptr<BKReceiptTableViewController> BKReceiptTableViewController::weakSelf() {
    return std::static_pointer_cast<BKReceiptTableViewController>(shared_from_this());
}

double BKReceiptTableViewController::rowHeight() const {
    return platform::isTablet() ? kTabletRowHeight : phoneRowHeight();
}

void BKReceiptTableViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    auto table = tableView();
    table->setScrollEnabled(true);
    const double width = table->bounds().width();
    table->registerCellFactory(std::string(kBKReceiptCellIdentifier),
                               [width, height = rowHeight(), parts = receiptCellParts()] {
                                   return BKMakeReceiptCell(width, height, parts);
                               });
}

void BKReceiptTableViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Rows -------------------------------------------------------------------------------------------

bool BKReceiptTableViewController::rowShrinksToFit(int) const {
    return false;
}

void BKReceiptTableViewController::showRowExtras(BKTextFieldCell&, int) {}

int BKReceiptTableViewController::numberOfSectionsInTableView(platform::TableView&) {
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
    if (auto field = cell->textValue()) {
        field->setText(std::move(value));
        field->setAdjustsFontSizeToFitWidth(rowShrinksToFit(row));
    }
    showRowExtras(*cell, row);
    return cell;
}

std::optional<double> BKReceiptTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                                     platform::IndexPath) {
    return rowHeight();
}

// --- Header and footer ------------------------------------------------------------------------------

std::optional<double> BKReceiptTableViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                      int section) {
    return section == 0 ? headerHeight() : kEmptyHeaderHeight;
}

std::optional<double> BKReceiptTableViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                      int section) {
    return section == 0 ? footerHeight() : 0;
}

std::shared_ptr<platform::View>
BKReceiptTableViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    const double width = view()->bounds().width();
    const double height = headerViewHeight();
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
    if (!own)
        return BKMakeActionTilePairFooter(width,
                                          {BKActionTile{"share.png", std::string(titles.share), share, false},
                                           BKActionTile{"sms.png", std::string(titles.sms), sms, false}},
                                          sharingPairPlacement());
    return BKMakeActionTileFooter(
        width, {BKActionTile{"share.png", std::string(titles.share), share, false},
                BKActionTile{"sms.png", std::string(titles.sms), sms, true},
                BKActionTile{std::string(own->imageName), std::string(own->titleKey),
                             onScreen([](BKReceiptTableViewController& screen) { screen.ownTileTapped(); }),
                             false}});
}

// --- Actions ----------------------------------------------------------------------------------------

void BKReceiptTableViewController::btn_share(double) {
    sharing_.sharePicture(shareSheetTint());
}

void BKReceiptTableViewController::btn_sms() {
    sharing_.sendText(smsBody(), std::static_pointer_cast<BKReceiptTableViewController>(shared_from_this()));
}

void BKReceiptTableViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    BKCloseFinishedComposer(controller, result);
}
