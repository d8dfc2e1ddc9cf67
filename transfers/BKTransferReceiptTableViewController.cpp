/*
 * Shows a finished transfer as a receipt. The first section has kRowCount rows whose captions and
 * values come from rowText; a second section stays empty. The source and destination rows add the
 * kind's localised name and a logo, while the other rows get neither and use the language font.
 * Under the first section sit share, SMS and save tiles that reach the screen weakly. Save opens a
 * dialog whose Save button stores the destination number under the typed name. The kinds must be
 * set before the view loads, because viewDidLoad turns them into names only once.
 */
#include "transfers/BKTransferReceiptTableViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/media/Image.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "transfers/BKTransferReceiptRows.h"
#include "ui/BKActionTileFooter.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/VXStyledAlertView.h"

namespace {

constexpr double kPhoneRowHeight = 44;
constexpr double kTabletRowHeight = 80;
constexpr double kHeaderHeight = 85;
constexpr double kHeaderViewHeight = 80;
constexpr double kHeaderLabelTop = 10;
constexpr double kFooterHeight = 100;
// Any height above zero keeps the table from putting its own default gap there.
constexpr double kEmptyHeaderHeight = 0.0001;
// Cancel is added first and Save second, so Save's index is 1.
constexpr std::int64_t kSaveButtonIndex = 1;

bool isTablet() {
    return platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
}

// Gives nothing when the kind has no name key; the cell then shows an empty name.
std::optional<std::string> localisedKindName(int kind) {
    const auto key = BKTransferKindNameKey(kind);
    if (!key)
        return std::nullopt;
    return BKLocalizedString(*key);
}

std::shared_ptr<platform::Image> logoOf(int kind, const std::string& number) {
    const auto name = BKTransferLogoName(kind, number);
    // Null when the kind and number give no logo name.
    return name ? platform::Image::named(*name) : nullptr;
}

} // namespace

std::weak_ptr<BKTransferReceiptTableViewController> BKTransferReceiptTableViewController::weakSelf() {
    return std::static_pointer_cast<BKTransferReceiptTableViewController>(shared_from_this());
}

void BKTransferReceiptTableViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Bordered,
        [self = weakSelf()](platform::BarButtonItem&) {
            if (auto screen = self.lock())
                screen->home();
        }));
    auto table = tableView();
    table->setScrollEnabled(true);
    const double width = table->bounds().width();
    // Fixed at load: 44 points on a phone and 80 on a tablet, the same values
    // tableViewHeightForRowAtIndexPath returns.
    const double rowHeight = isTablet() ? kTabletRowHeight : kPhoneRowHeight;
    table->registerCellFactory(std::string(kBKReceiptCellIdentifier), [width, rowHeight] {
        return BKMakeReceiptCell(width, rowHeight, BKReceiptCellParts::WithKindAndLogo);
    });
    // Names are resolved only here. A kind set after loading keeps its old name, but the logo and
    // number display follow the new kind.
    srcType_ = localisedKindName(srcTransferType_);
    destType_ = localisedKindName(destTransferType_);
}

void BKTransferReceiptTableViewController::home() {
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

void BKTransferReceiptTableViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Rows -------------------------------------------------------------------------------------------

std::pair<std::string, std::string> BKTransferReceiptTableViewController::rowText(int row) const {
    switch (row) {
    case kSourceRow:
        return {"APPLICATION_UI_RECEIPTFROM", BKTransferNumberShown(srcTransferType_, source_)};
    case kDestinationRow:
        return {"APPLICATION_UI_RECEIPTTO", BKTransferNumberShown(destTransferType_, destination_)};
    case kOwnerRow:
        // An owner's name that is absent or empty shows as "-".
        return {"APPLICATION_UI_RECEIPTNAME", ownerName_ && !ownerName_->empty() ? *ownerName_ : "-"};
    case kAmountRow: {
        // Both the caption and the value of the amount depend on the source kind and number.
        auto amount = BKTransferReceiptAmount(srcTransferType_, source_, amount_);
        return {std::move(amount.captionKey), std::move(amount.value)};
    }
    case kTraceRow:
        return {"APPLICATION_UI_RECEIPTTRACE", traceNo_};
    case kTimeRow:
        return {"APPLICATION_UI_RECEIPTTIME",
                time_ ? *time_ : BKTransferReceiptTimeOf(platform::RunLoop::main().clock().wallNow())};
    default:
        // Any other row gets an empty caption key and value.
        return {};
    }
}

int BKTransferReceiptTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 2;
}

int BKTransferReceiptTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    // The second section has no rows; it only has a near-zero header and no footer.
    return section == 0 ? kRowCount : 0;
}

std::shared_ptr<platform::TableViewCell>
BKTransferReceiptTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                     platform::IndexPath indexPath) {
    const std::string identifier(kBKReceiptCellIdentifier);
    auto reused = tableView.dequeueReusableCellWithIdentifier(identifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    // A reused cell of another class is returned untouched. When nothing is reused, a
    // default-style cell is made and left unfilled.
    if (!cell)
        return reused ? reused : defaultStyleCell(tableView, identifier);
    const int row = indexPath.row;
    auto [captionKey, value] = rowText(row);
    if (auto caption = cell->customTextLabel()) {
        caption->setText(BKLocalizedString(captionKey));
        caption->setTextColor(BKReceiptCaptionColor());
    }
    if (auto field = cell->textValue()) {
        field->setText(std::move(value));
        // A long owner's name shrinks to fit rather than lose its end.
        field->setAdjustsFontSizeToFitWidth(row == kOwnerRow);
    }
    if (row == kSourceRow || row == kDestinationRow) {
        const bool source = row == kSourceRow;
        const int kind = source ? srcTransferType_ : destTransferType_;
        const auto& kindName = source ? srcType_ : destType_;
        const std::string noName;
        // A missing kind name is passed as empty text. The other rows pass null for both the name
        // and the logo.
        BKShowReceiptKind(*cell, kindName ? &*kindName : &noName,
                          logoOf(kind, source ? source_ : destination_));
        BKFitReceiptValueFont(*cell);
    } else {
        // Every row sets its kind, logo and font again, because cells are reused between rows.
        BKShowReceiptKind(*cell, nullptr, nullptr);
        if (auto field = cell->textValue())
            field->setFont(BKLanguageFont());
    }
    return cell;
}

std::optional<double>
BKTransferReceiptTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                       platform::IndexPath) {
    return isTablet() ? kTabletRowHeight : kPhoneRowHeight;
}

std::optional<double>
BKTransferReceiptTableViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == 0 ? kHeaderHeight : kEmptyHeaderHeight;
}

std::optional<double>
BKTransferReceiptTableViewController::tableViewHeightForFooterInSection(platform::TableView&, int section) {
    return section == 0 ? kFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKTransferReceiptTableViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    const double width = view()->bounds().width();
    return BKMakeReceiptHeader(platform::Rect(0, 0, width, kHeaderViewHeight),
                               platform::Rect(0, kHeaderLabelTop, width, kHeaderViewHeight),
                               platform::formatTemplate(BKLocalizedString("APPLICATION_UI_RECEIPTDESC"),
                                                        {BKLocalizedString("604555")}),
                               static_cast<double>(BKUtility::sharedUtility().FontSize()));
}

std::shared_ptr<platform::View>
BKTransferReceiptTableViewController::tableViewViewForFooterInSection(platform::TableView&, int section) {
    if (section != 0)
        return nullptr;
    // The tiles live in the screen's table: they reach the screen weakly.
    const auto onScreen = [self = weakSelf()](void (*action)(BKTransferReceiptTableViewController&)) {
        return [self, action] {
            if (auto screen = self.lock())
                action(*screen);
        };
    };
    return BKMakeActionTileFooter(
        view()->bounds().width(),
        {BKActionTile{"share.png", "APPLICATION_UI_SHARE",
                      onScreen([](BKTransferReceiptTableViewController& screen) { screen.btn_share(); }),
                      false},
         BKActionTile{"sms.png", "APPLICATION_UI_SMS",
                      onScreen([](BKTransferReceiptTableViewController& screen) { screen.btn_sms(); }), true},
         BKActionTile{"save.png", "APPLICATION_UI_SAVE",
                      onScreen([](BKTransferReceiptTableViewController& screen) { screen.btn_save(); }),
                      false}});
}

// --- Actions ----------------------------------------------------------------------------------------

void BKTransferReceiptTableViewController::btn_share(double) {
    sharing_.sharePicture();
}

void BKTransferReceiptTableViewController::btn_sms() {
    // An absent SMS text is sent as empty. The screen is passed in as the composer's delegate, so
    // messageComposeViewControllerDidFinishWithResult receives the outcome.
    sharing_.sendText(smsContent_.value_or(std::string()),
                      std::static_pointer_cast<BKTransferReceiptTableViewController>(shared_from_this()));
}

void BKTransferReceiptTableViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    BKCloseFinishedComposer(controller, result);
}

void BKTransferReceiptTableViewController::btn_save() {
    // The sound plays and the dialog is built even when no number can be saved below.
    BKUtility::sharedUtility().playSound();
    auto dialog = VXStyledAlertView::dialogWithTitleMessage(
        "",
        platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ADDAUTOCOMPLETENAME"), {destination_}));
    dialog->addButtonWithTitle(BKLocalizedString("APPLICATION_UI_CANCEL"));
    dialog->addButtonWithTitle(BKLocalizedString("APPLICATION_UI_SAVE"));
    // When the destination kind and number give no number to save, the method ends here and the
    // dialog is never shown.
    if (!BKTransferSavedNumber(destTransferType_, destination_))
        return;
    // The text field is prefilled with the owner's name, or left empty, and is not masked.
    dialog->addTextFieldWithPlaceholderSecure(ownerName_.value_or(std::string()), false);
    // If the screen is gone when a button is tapped, the dialog only hides.
    dialog->setHandlerBlock([self = weakSelf()](std::int64_t buttonIndex, VXStyledAlertView& shown) {
        if (auto screen = self.lock())
            screen->saveDialogTapped(buttonIndex, shown);
        else
            shown.hide();
    });
    saveDialog_ = dialog;
    dialog->showWithAnimation(VXStyledAlertAnimationDefault);
}

void BKTransferReceiptTableViewController::saveDialogTapped(std::int64_t buttonIndex,
                                                            VXStyledAlertView& dialog) {
    if (buttonIndex == kSaveButtonIndex) {
        // The number is worked out again from the current destination, and the kind is narrowed to
        // 16 bits. The name is read from the dialog's only text field.
        if (const auto number = BKTransferSavedNumber(destTransferType_, destination_))
            BKUtility::sharedUtility().saveUsedNumberWithTypeAndName(
                *number, static_cast<std::int16_t>(destTransferType_), dialog.textForTextFieldAtIndex(0));
    }
    // The dialog is hidden whichever button was tapped.
    dialog.hide();
}
