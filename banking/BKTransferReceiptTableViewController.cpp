/*
 * Shows a booked transfer as six rows, built from the setters' values through the
 * BKTransferReceiptRows functions. Only the source and destination rows also name their kind and
 * show a logo. viewDidLoad replaces Back with a Cancel that pops to the root, and fixes the two
 * kinds' names. The save tile calls btn_save, which opens a dialog asking for a name.
 * saveDialogTapped then stores the destination in its saved form under that name.
 */
#include "banking/BKTransferReceiptTableViewController.h"

#include "banking/BKTransferReceiptRows.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/media/Image.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextField.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"
#include "ui/VXStyledAlertView.h"

namespace {

// The second button btn_save adds, after Cancel.
constexpr std::int64_t kSaveButtonIndex = 1;

std::optional<std::string> localisedKindName(int kind) {
    const auto key = BKTransferKindNameKey(kind);
    if (!key)
        return std::nullopt;
    return BKLocalizedString(*key);
}

// Null when the kind has no logo name: an IBAN, an unknown kind, or a card too short for an
// issuer.
std::shared_ptr<platform::Image> logoOf(int kind, const std::string& number) {
    const auto name = BKTransferLogoName(kind, number);
    return name ? platform::Image::named(*name) : nullptr;
}

} // namespace

// Needs the screen to be owned by a shared_ptr, because shared_from_this throws otherwise.
std::weak_ptr<BKTransferReceiptTableViewController> BKTransferReceiptTableViewController::weakSelf() {
    return std::static_pointer_cast<BKTransferReceiptTableViewController>(shared_from_this());
}

void BKTransferReceiptTableViewController::viewDidLoad() {
    BKReceiptTableViewController::viewDidLoad();
    // Captures the screen weakly, so a tap that arrives after the screen is gone does nothing.
    setLeftItemInPlaceOfBack(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Bordered,
        [self = weakSelf()](platform::BarButtonItem&) {
            if (auto screen = self.lock())
                screen->home();
        }));
    // A kind changed after this point keeps its old name in the kind rows, because rowKindName
    // reads only these copies.
    srcType_ = localisedKindName(srcTransferType_);
    destType_ = localisedKindName(destTransferType_);
}

void BKTransferReceiptTableViewController::home() {
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

// --- Rows -------------------------------------------------------------------------------------------

BKReceiptTableViewController::ReceiptRow BKTransferReceiptTableViewController::receiptRow(int row) const {
    switch (row) {
    case kSourceRow:
        return {"APPLICATION_UI_RECEIPTFROM", BKTransferNumberShown(srcTransferType_, source_)};
    case kDestinationRow:
        return {"APPLICATION_UI_RECEIPTTO", BKTransferNumberShown(destTransferType_, destination_)};
    case kOwnerRow:
        // Unset and empty are treated alike.
        return {"APPLICATION_UI_RECEIPTNAME", ownerName_ && !ownerName_->empty() ? *ownerName_ : "-"};
    case kAmountRow: {
        auto amount = BKTransferReceiptAmount(srcTransferType_, source_, amount_);
        return {std::move(amount.captionKey), std::move(amount.value)};
    }
    case kTraceRow:
        return {"APPLICATION_UI_RECEIPTTRACE", traceNo_};
    case kTimeRow:
        return {"APPLICATION_UI_RECEIPTTIME",
                time_ ? *time_ : BKTransferReceiptTimeOf(platform::RunLoop::main().clock().wallNow())};
    default:
        // Rows outside 0 to 5 get an empty row.
        return {};
    }
}

std::optional<std::string> BKTransferReceiptTableViewController::rowKindName(int row) const {
    if (row != kSourceRow && row != kDestinationRow)
        return std::nullopt;
    return row == kSourceRow ? srcType_ : destType_;
}

void BKTransferReceiptTableViewController::showRowExtras(BKTextFieldCell& cell, int row) {
    if (row == kSourceRow || row == kDestinationRow) {
        const bool source = row == kSourceRow;
        const int kind = source ? srcTransferType_ : destTransferType_;
        const auto kindName = rowKindName(row);
        // The pointer into the local optional stays valid only for this call.
        BKShowReceiptKind(cell, kindName ? &*kindName : nullptr,
                          logoOf(kind, source ? source_ : destination_));
    } else {
        // The other rows show neither a kind name nor a logo.
        BKShowReceiptKind(cell, nullptr, nullptr);
    }
}

// --- Actions ----------------------------------------------------------------------------------------

void BKTransferReceiptTableViewController::btn_save() {
    BKUtility::sharedUtility().playSound();
    // The number is one left-to-right run: the Persian sentence begins with it, and an IBAN's "IR" would
    // otherwise set the whole sentence left to right. An IBAN is written as printed, as everywhere.
    const std::string number = platform::leftToRightRun(
        destTransferType_ == kIBAN ? BKIBAN::groupedText(destination_) : destination_);
    // The dialog has an empty title; the message is the localized template with the number
    // substituted in.
    auto dialog = VXStyledAlertView::dialogWithTitleMessage(
        "", platform::formatTemplate(BKLocalizedString("APPLICATION_UI_ADDAUTOCOMPLETENAME"), {number}));
    dialog->addButtonWithTitle(BKLocalizedString("APPLICATION_UI_CANCEL"));
    dialog->addButtonWithTitle(BKLocalizedString("APPLICATION_UI_SAVE"));
    // For a kind outside 0 to 3 the dialog is dropped here, before it is shown or kept, so the tap
    // shows nothing beyond the sound.
    if (!BKTransferSavedNumber(destTransferType_, destination_))
        return;
    // The only text field, which saveDialogTapped reads as index 0, is given the owner's name, or
    // an empty string when there is none.
    dialog->addTextFieldWithPlaceholderSecure(ownerName_.value_or(std::string()), false);
    // If the screen is gone when a button is tapped, the dialog only hides.
    dialog->setHandlerBlock([self = weakSelf()](std::int64_t buttonIndex, VXStyledAlertView& shown) {
        if (auto screen = self.lock())
            screen->saveDialogTapped(buttonIndex, shown);
        else
            shown.hide();
    });
    // Only a weak reference is kept, so saveDialog() returns null once nothing else holds the
    // dialog.
    saveDialog_ = dialog;
    dialog->showWithAnimation(VXStyledAlertAnimationDefault);
}

void BKTransferReceiptTableViewController::saveDialogTapped(std::int64_t buttonIndex,
                                                            VXStyledAlertView& dialog) {
    if (buttonIndex == kSaveButtonIndex) {
        // Recomputes the saved form at tap time. The kind, 0 to 3 here, fits the int16 saved-entry
        // type.
        if (const auto number = BKTransferSavedNumber(destTransferType_, destination_))
            BKUtility::sharedUtility().saveUsedNumberWithTypeAndName(
                *number, static_cast<std::int16_t>(destTransferType_), dialog.textForTextFieldAtIndex(0));
    }
    // Hides the dialog after any button, whether or not anything was saved.
    dialog.hide();
}
