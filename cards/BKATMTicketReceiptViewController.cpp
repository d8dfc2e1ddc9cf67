#include "cards/BKATMTicketReceiptViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/media/QRCodeImage.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKActionTileFooter.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

namespace {

constexpr double kPhoneRowHeight = 44;
constexpr double kTabletRowHeight = 80;
constexpr double kHeaderLabelTop = 10;
constexpr int kHeaderLines = 6;
constexpr double kFooterHeight = 95;
// Any height above zero keeps the table from putting its own default gap there.
constexpr double kEmptyHeaderHeight = 0.0001;
// The card row shows this many leading characters after the mask.
constexpr std::size_t kShownCardCharacters = 4;
constexpr double kQRTitleInset = 10;
constexpr double kQRTitleHeight = 180;
constexpr int kQRTitleLines = 10;
constexpr double kQRPanelAlpha = 0.7;

bool isTablet() {
    return platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
}

} // namespace

int BKATMTicketQRScale(std::size_t length) {
    if (length <= 49)
        return 5;
    if (length <= 100)
        return 7;
    return 3;
}

std::weak_ptr<BKATMTicketReceiptViewController> BKATMTicketReceiptViewController::weakSelf() {
    return std::static_pointer_cast<BKATMTicketReceiptViewController>(shared_from_this());
}

void BKATMTicketReceiptViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(true);
    auto table = tableView();
    table->setScrollEnabled(true);
    const double width = table->bounds().width();
    const double rowHeight = isTablet() ? kTabletRowHeight : kPhoneRowHeight;
    table->registerCellFactory(std::string(kBKReceiptCellIdentifier), [width, rowHeight] {
        return BKMakeReceiptCell(width, rowHeight, BKReceiptCellParts::CaptionAndValue);
    });
}

void BKATMTicketReceiptViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Rows -------------------------------------------------------------------------------------------

std::pair<std::string_view, std::string> BKATMTicketReceiptViewController::rowText(int row) const {
    switch (row) {
    case kCardRow:
        // A card shorter than four characters shows what there is.
        return {"APPLICATION_UI_CARDNUMBER",
                platform::formatTemplate("************ %@",
                                         {platform::utf16Substring(sourceCard_, 0, kShownCardCharacters)})};
    case kAmountRow:
        return {"APPLICATION_UI_AMOUNT4", amount_};
    case kWithdrawCodeRow:
        return {"APPLICATION_UI_ATM_CODE", withdrawCode_};
    case kExpiryRow:
        return {"APPLICATION_UI_ATM_CREDIT_DATE", expireTime_};
    case kRequestRow:
        return {"APPLICATION_UI_ATM_REQUEST", transactionDate_};
    default:
        return {};
    }
}

int BKATMTicketReceiptViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 2;
}

int BKATMTicketReceiptViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == 0 ? kRowCount : 0;
}

std::shared_ptr<platform::TableViewCell>
BKATMTicketReceiptViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    const std::string identifier(kBKReceiptCellIdentifier);
    auto reused = tableView.dequeueReusableCellWithIdentifier(identifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, identifier);
    auto [captionKey, value] = rowText(indexPath.row);
    if (auto caption = cell->customTextLabel()) {
        caption->setText(BKLocalizedString(captionKey));
        caption->setTextColor(BKReceiptCaptionColor());
    }
    if (auto field = cell->textValue()) {
        field->setText(std::move(value));
        // The code must be read whole at the ATM.
        field->setAdjustsFontSizeToFitWidth(indexPath.row == kWithdrawCodeRow);
    }
    return cell;
}

std::optional<double>
BKATMTicketReceiptViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                   platform::IndexPath) {
    return isTablet() ? kTabletRowHeight : kPhoneRowHeight;
}

std::optional<double>
BKATMTicketReceiptViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == 0 ? view()->bounds().height() / 4 + kHeaderLabelTop : kEmptyHeaderHeight;
}

std::optional<double>
BKATMTicketReceiptViewController::tableViewHeightForFooterInSection(platform::TableView&, int section) {
    return section == 0 ? kFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKATMTicketReceiptViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    const double width = view()->bounds().width();
    const double height = view()->bounds().height() / 4;
    auto header = BKMakeReceiptHeader(platform::Rect(0, 0, width, height),
                                      platform::Rect(0, kHeaderLabelTop, width, height),
                                      platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ATM_HEADER"),
                                                               {BKLocalizedString("604555")}),
                                      static_cast<double>(BKUtility::sharedUtility().FontSize()));
    for (const auto& subview : header->subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(subview))
            label->setNumberOfLines(kHeaderLines);
    }
    return header;
}

std::shared_ptr<platform::View>
BKATMTicketReceiptViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    // The tiles live in the screen's table: they reach the screen weakly.
    const auto onScreen = [self = weakSelf()](void (*action)(BKATMTicketReceiptViewController&)) {
        return [self, action] {
            if (auto screen = self.lock())
                action(*screen);
        };
    };
    return BKMakeActionTileFooter(
        view()->bounds().width(),
        {BKActionTile{"share.png", "APPLICATION_UI_SHARE",
                      onScreen([](BKATMTicketReceiptViewController& screen) { screen.btn_share(); }), false},
         BKActionTile{"sms.png", "APPLICATION_UI_SMS",
                      onScreen([](BKATMTicketReceiptViewController& screen) { screen.btn_sms(); }), true},
         BKActionTile{"qrcode.png", "APPLICATION_UI_BARCODEREADER",
                      onScreen([](BKATMTicketReceiptViewController& screen) { screen.createQRForString(); }),
                      false}});
}

// --- Actions ----------------------------------------------------------------------------------------

void BKATMTicketReceiptViewController::btn_share(double) {
    sharing_.sharePicture();
}

void BKATMTicketReceiptViewController::btn_sms() {
    sharing_.sendText(smsContent_,
                      std::static_pointer_cast<BKATMTicketReceiptViewController>(shared_from_this()));
}

void BKATMTicketReceiptViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    BKCloseFinishedComposer(controller, result);
}

void BKATMTicketReceiptViewController::createQRForString() {
    const auto bounds = view()->bounds();
    auto title = platform::View::make<platform::Label>(
        platform::Rect(kQRTitleInset, kQRTitleInset, bounds.width() - 2 * kQRTitleInset, kQRTitleHeight));
    title->setTextColor(platform::Color::white());
    title->setNumberOfLines(kQRTitleLines);
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setBackgroundColor(platform::Color::clear());
    title->setFont(BKLanguageFont());
    title->setText(platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ATM_QR"), {}));

    auto code = platform::View::make<platform::ImageView>(
        platform::qrCodeImage(withdrawCode_, BKATMTicketQRScale(platform::utf16Length(withdrawCode_))));

    // Over the part of the table on screen, wherever it is scrolled to.
    auto panel = platform::View::make<platform::View>(bounds);
    panel->setBackgroundColor(platform::Color::rgba(0, 0, 0, kQRPanelAlpha));
    panel->setUserInteractionEnabled(true);
    code->setCenter(platform::Point{bounds.width() / 2, bounds.height() / 2});
    panel->addSubview(code);
    panel->addSubview(title);
    panel->addGestureRecognizer(
        platform::TapGestureRecognizer::create([self = weakSelf()](platform::GestureRecognizer&) {
            if (auto screen = self.lock())
                screen->closeQRCodeView();
        }));
    view()->addSubview(panel);
    paintView_ = panel;
}

void BKATMTicketReceiptViewController::closeQRCodeView() {
    if (paintView_)
        paintView_->removeFromSuperview();
}
