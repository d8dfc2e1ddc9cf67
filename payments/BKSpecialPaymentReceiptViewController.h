#pragma once

#include "payments/BKSpecialPaymentScreens.h"
#include "ui/BKReceiptTableViewController.h"

#include <optional>
#include <string>
#include <string_view>

// The receipt of a completed special payment (storyboard identifier
// "specialPaymentReceiptViewController"): the amount, date, trace, service and settlement identifiers,
// organisation, payment PIN, the masked paying card and its bank, under a header naming our own bank,
// with two actions: share a picture of the receipt and send its text as an SMS. The confirmation sets
// the values before the push; the screen sends nothing and stores nothing. Main thread only.
class BKSpecialPaymentReceiptViewController : public BKReceiptTableViewController,
                                              public BKSpecialPaymentReceiptScreen {
public:
    enum Row : int {
        kAmountRow = 0,
        kDateRow,
        kTraceRow,
        kServiceIdRow,
        kSettlementIdRow,
        kOrgNameRow,
        kPaymentPinRow,
        kCardRow,
        kIssuerBankRow
    };
    static constexpr int kRowCount = 9;

    std::string className() const override { return "BKSpecialPaymentReceiptViewController"; }

    void setReceipt(BKSpecialPaymentReceipt values) override { receipt_ = std::move(values); }
    const BKSpecialPaymentReceipt& receipt() const { return receipt_; }

    // The base's; the back button stays beside the left items.
    void viewDidLoad() override;

protected:
    int receiptRowCount() const override { return kRowCount; }
    ReceiptRow receiptRow(int row) const override;
    double phoneRowHeight() const override { return 40; }
    std::string_view receiptHeaderKey() const override { return "APPLICATION_UI_RECEIPTDESC_SPECIALPAYMENT"; }
    double headerHeight() override { return 50; }
    // The label, 10 from the top, ends where the header does.
    double headerViewHeight() override { return 40; }
    int headerLines() const override { return 6; }
    double footerHeight() const override { return 95; }
    std::optional<OwnTile> ownTile() const override { return std::nullopt; }
    SharingTitles sharingTitles() const override {
        return {"APPLICATION_UI_SHARE_LINE", "APPLICATION_UI_SMS_LINE"};
    }
    // The sheet's buttons take the colour of the bars.
    platform::ColorRef shareSheetTint() const override;
    std::string smsBody() const override { return receipt_.smsContent; }

private:
    BKSpecialPaymentReceipt receipt_;
};

// The paying card as the receipt shows it: twelve "*", a blank and the card's last four digits, which
// stand after the issuer's six in `cardField`. A shorter field shows what it has from there on.
std::string BKSpecialPaymentMaskedCard(std::string_view cardField);
