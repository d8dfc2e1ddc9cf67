/*
 * Receipt screen for an insurance payment, filled entirely from setters before it loads.
 * `receiptRow` maps each row index to a caption key and the shown value. `rowKindName` and
 * `showRowExtras` add the account kind and logo to the source row only. The bar's cancel button
 * pops to the root through a weak handle, so the button does not keep the screen alive.
 */
#include "cheques_loans_insurance/BKInsurancePayoutReceiptTableViewController.h"

#include "banking/BKTransferReceiptRows.h"
#include "banking/BKTransferReceiptTableViewController.h"
#include "core/BKLocalization.h"
#include "core/BKReplyFields.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/media/Image.h"
#include "platform/runloop/RunLoop.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextField.h"
#include "ui/BKReceiptLook.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

namespace {

// The paying number is always one of the customer's accounts.
constexpr int kAccountKind = BKTransferReceiptTableViewController::kAccount;

} // namespace

std::weak_ptr<BKInsurancePayoutReceiptTableViewController>
BKInsurancePayoutReceiptTableViewController::weakSelf() {
    // The static cast relies on this object being owned by a `shared_ptr` of this class.
    return std::static_pointer_cast<BKInsurancePayoutReceiptTableViewController>(shared_from_this());
}

void BKInsurancePayoutReceiptTableViewController::viewDidLoad() {
    BKReceiptTableViewController::viewDidLoad();
    setLeftItemInPlaceOfBack(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Bordered,
        [self = weakSelf()](platform::BarButtonItem&) {
            if (auto screen = self.lock())
                screen->home();
        }));
    // The kind name is localized once at load and then reused by both the label and the extras.
    accountKind_ = BKLocalizedString(*BKTransferKindNameKey(kAccountKind));
}

void BKInsurancePayoutReceiptTableViewController::home() {
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

BKReceiptTableViewController::ReceiptRow
BKInsurancePayoutReceiptTableViewController::receiptRow(int row) const {
    switch (row) {
    case kSourceRow:
        // The source row always formats the number as an account (`kAccountKind`).
        return {"APPLICATION_UI_RECEIPTFROM", BKTransferNumberShown(kAccountKind, source_)};
    case kInsuranceRow:
        return {"APPLICATION_UI_RECEIPTTO",
                platform::formatTemplate(BKLocalizedString("APPLICATION_UI_INSURANCE_IS"), {insuranceName_})};
    case kInsuranceIdRow:
        return {"APPLICATION_UI_INSURANCE_ID", insuranceId_};
    case kAmountRow:
        // `amount_` holds bare digits, and they are grouped for display only.
        return {"APPLICATION_UI_AMOUNT", groupThousands(amount_)};
    case kTraceRow:
        return {"APPLICATION_UI_RECEIPTTRACE", traceNo_};
    case kTimeRow:
        // With no time set, the current wall-clock time is formatted each time the row is built,
        // so it can change between redraws.
        return {"APPLICATION_UI_RECEIPTTIME",
                time_ ? *time_ : BKTransferReceiptTimeOf(platform::RunLoop::main().clock().wallNow())};
    default:
        // Indexes outside the six rows give an empty row.
        return {};
    }
}

std::optional<std::string> BKInsurancePayoutReceiptTableViewController::rowKindName(int row) const {
    return row == kSourceRow ? std::optional<std::string>(accountKind_) : std::nullopt;
}

void BKInsurancePayoutReceiptTableViewController::showRowExtras(BKTextFieldCell& cell, int row) {
    if (row == kSourceRow) {
        const auto logo = BKTransferLogoName(kAccountKind, source_);
        // Without a logo name, the kind is shown with a null image.
        BKShowReceiptKind(cell, &accountKind_, logo ? platform::Image::named(*logo) : nullptr);
        return;
    }
    // Every other row clears the kind and logo, because reused cells may still carry those of the
    // source row.
    BKShowReceiptKind(cell, nullptr, nullptr);
}

platform::ColorRef BKInsurancePayoutReceiptTableViewController::shareSheetTint() const {
    return BKUtility::sharedUtility().NavigationBarBarTintColor();
}
