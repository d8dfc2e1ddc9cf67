#pragma once

#include "ui/BKReceiptTableViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class View;
} // namespace platform

// The scale of the QR image of a withdraw code of `length` characters: 5 up to 49, 7 from 50 to 100, 3
// beyond.
int BKATMTicketQRScale(std::size_t length);

// The receipt of an issued cardless withdrawal ticket (storyboard identifier
// "atmTicketReceiptViewController"): the card (by its last four digits, as the transfer receipt shows a
// card), the amount, the withdraw code, the expiry and the moment of the request, and three actions under
// them: share a picture of the screen, send the ticket's text as an SMS, and show the withdraw code as a QR
// image over the screen until a tap. The withdrawal form sets the six values before the push; the screen
// shows them as given, sends nothing and stores nothing. Main thread only.
class BKATMTicketReceiptViewController : public BKReceiptTableViewController {
public:
    static constexpr std::string_view kIdentifier = "atmTicketReceiptViewController";
    enum Row : int { kCardRow = 0, kAmountRow, kWithdrawCodeRow, kExpiryRow, kRequestRow };
    static constexpr int kRowCount = 5;

    std::string className() const override { return "BKATMTicketReceiptViewController"; }

    // Set by the form before the push.
    const std::string& sourceCard() const { return sourceCard_; }
    void setSourceCard(std::string value) { sourceCard_ = std::move(value); }
    // Grouped by thousands.
    const std::string& amount() const { return amount_; }
    void setAmount(std::string value) { amount_ = std::move(value); }
    const std::string& withdrawCode() const { return withdrawCode_; }
    void setWithdrawCode(std::string value) { withdrawCode_ = std::move(value); }
    // "yyyy/mm/dd".
    const std::string& expireTime() const { return expireTime_; }
    void setExpireTime(std::string value) { expireTime_ = std::move(value); }
    const std::string& transactionDate() const { return transactionDate_; }
    void setTransactionDate(std::string value) { transactionDate_ = std::move(value); }
    const std::string& smsContent() const { return smsContent_; }
    void setSmsContent(std::string value) { smsContent_ = std::move(value); }

    // The base's; the back button stays beside the left items.
    void viewDidLoad() override;

    // --- The footer's third action (share and SMS are the base's; SMS sends `smsContent`) --------
    // Lays the QR panel over the screen: the withdraw code's QR image in the middle of a dimmed view,
    // "APPLICATION_UI_ATM_QR" above it; a tap anywhere on it closes it.
    void createQRForString();
    void closeQRCodeView();
    // The last QR panel made (null before); on screen while it has a superview.
    const std::shared_ptr<platform::View>& paintView() const { return paintView_; }

protected:
    int receiptRowCount() const override { return kRowCount; }
    ReceiptRow receiptRow(int row) const override;
    std::string_view receiptHeaderKey() const override { return "APPLICATION_UI_ATM_HEADER"; }
    // A quarter of the screen's height, the header's text in up to six lines.
    double headerHeight() override;
    double headerViewHeight() override;
    int headerLines() const override { return 6; }
    double footerHeight() const override { return 95; }
    std::optional<OwnTile> ownTile() const override {
        return OwnTile{"qrcode.png", "APPLICATION_UI_BARCODEREADER"};
    }
    void ownTileTapped() override { createQRForString(); }
    std::string smsBody() const override { return smsContent_; }

private:
    std::weak_ptr<BKATMTicketReceiptViewController> weakSelf();

    std::string sourceCard_;
    std::string amount_;
    std::string withdrawCode_;
    std::string expireTime_;
    std::string transactionDate_;
    std::string smsContent_;
    std::shared_ptr<platform::View> paintView_;
};
