#include "payments/BKSpecialPaymentReceiptViewController.h"

#include "core/BKCardNumber.h"
#include "core/BKMaskedNumber.h"
#include "core/BKUtility.h"
#include "platform/foundation/Text.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"

namespace {

// The tiles' titles hang this far below the footer (tiles 120 high centred 70 down a 95-high footer,
// titles 60 high from 80 down a tile): on a phone the nine rows fill the screen, and without this
// room the table would never scroll the titles into sight.
constexpr double kTileTitlesOverhang = 55;

} // namespace

std::string BKSpecialPaymentMaskedCard(std::string_view cardField) {
    // The card field holds the issuer's six digits, then the card's last four.
    return maskNumberForDisplay(
        platform::utf16Substring(cardField, BKCardNumber::kIssuerLength, std::string::npos),
        BKNumberMask::CardLastFour);
}

void BKSpecialPaymentReceiptViewController::viewDidLoad() {
    BKReceiptTableViewController::viewDidLoad();
    auto insets = tableView()->contentInset();
    insets.bottom = kTileTitlesOverhang;
    tableView()->setContentInset(insets);
}

BKReceiptTableViewController::ReceiptRow BKSpecialPaymentReceiptViewController::receiptRow(int row) const {
    switch (row) {
    case kAmountRow:
        return {"APPLICATION_UI_AMOUNT", receipt_.amount};
    case kDateRow:
        return {"APPLICATION_UI_DATE", receipt_.date};
    case kTraceRow:
        return {"APPLICATION_UI_RECEIPTTRACE", receipt_.trace};
    case kServiceIdRow:
        return {"APPLICATION_UI_SERVICEID", receipt_.serviceId};
    case kSettlementIdRow:
        return {"APPLICATION_UI_SETTLEMENTID", receipt_.settlementId};
    case kOrgNameRow:
        return {"APPLICATION_UI_ORG_NAME", receipt_.orgName};
    case kPaymentPinRow:
        return {"APPLICATION_UI_PAYMENTPIN", receipt_.paymentPin};
    case kCardRow:
        return {"APPLICATION_UI_CARDNUMBER", BKSpecialPaymentMaskedCard(receipt_.cardNo)};
    case kIssuerBankRow:
        return {"APPLICATION_UI_ISSUERBANK", receipt_.bankName};
    default:
        return {};
    }
}

platform::ColorRef BKSpecialPaymentReceiptViewController::shareSheetTint() const {
    return BKUtility::sharedUtility().NavigationBarBarTintColor();
}
