/*
 * Fills the cardless withdrawal receipt's five rows from the strings the form set before the push,
 * sizes the header from the screen's height, and on request lays a dimmed QR panel of the withdraw
 * code over the view. The panel is kept in paintView_ so closeQRCodeView can remove it, and its
 * tap recognizer holds the screen only weakly.
 */
#include "cards/BKATMTicketReceiptViewController.h"

#include "banking/BKTransferReceiptRows.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/media/QRCodeImage.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "ui/BKTheme.h"

namespace {

// The section's header is this much higher than the header view: the label's distance from its top.
constexpr double kHeaderLabelTop = 10;
constexpr double kQRTitleInset = 10;
constexpr double kQRTitleHeight = 180;
constexpr int kQRTitleLines = 10;
constexpr double kQRPanelAlpha = 0.7;

} // namespace

// Example: a 30-unit code gets scale 5, an 80-unit code 7, and a 150-unit code 3.
int BKATMTicketQRScale(std::size_t length) {
    if (length <= 49)
        return 5;
    if (length <= 100)
        return 7;
    return 3;
}

std::weak_ptr<BKATMTicketReceiptViewController> BKATMTicketReceiptViewController::weakSelf() {
    // Needs the controller to be owned by a shared_ptr; the static cast relies on the object being
    // this class.
    return std::static_pointer_cast<BKATMTicketReceiptViewController>(shared_from_this());
}

void BKATMTicketReceiptViewController::viewDidLoad() {
    BKReceiptTableViewController::viewDidLoad();
}

// --- Rows -------------------------------------------------------------------------------------------

BKReceiptTableViewController::ReceiptRow BKATMTicketReceiptViewController::receiptRow(int row) const {
    // Any row outside the five gives an empty ReceiptRow.
    switch (row) {
    case kCardRow:
        // The last four digits, as every receipt names a card: the first six are the bank's own prefix,
        // the same on all her cards.
        return {"APPLICATION_UI_CARDNUMBER",
                BKTransferNumberShown(BKTransferReceiptTableViewController::kCard, sourceCard_)};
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

// --- Header -----------------------------------------------------------------------------------------

double BKATMTicketReceiptViewController::headerHeight() {
    // Example: a view 800 high gives a 200-high header view and a section header of 210.
    return headerViewHeight() + kHeaderLabelTop;
}

double BKATMTicketReceiptViewController::headerViewHeight() {
    return view()->bounds().height() / 4;
}

// --- Actions ----------------------------------------------------------------------------------------

void BKATMTicketReceiptViewController::createQRForString() {
    const auto bounds = view()->bounds();
    // The title sits 10 in from the left and top, spans the width less 20, and is 180 high.
    auto title = platform::View::make<platform::Label>(
        platform::Rect(kQRTitleInset, kQRTitleInset, bounds.width() - 2 * kQRTitleInset, kQRTitleHeight));
    title->setTextColor(platform::Color::white());
    title->setNumberOfLines(kQRTitleLines);
    title->setTextAlignment(platform::TextAlignment::Center);
    title->setBackgroundColor(platform::Color::clear());
    title->setFont(BKLanguageFont());
    title->setText(platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ATM_QR"), {}));

    // The image's scale follows the code's UTF-16 length through BKATMTicketQRScale.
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
    // Only the last panel is kept, so closeQRCodeView removes that one alone if the action ran
    // twice.
    paintView_ = panel;
}

void BKATMTicketReceiptViewController::closeQRCodeView() {
    // Before any panel was made the pointer is null and nothing happens.
    if (paintView_)
        paintView_->removeFromSuperview();
}
