#pragma once

#include "ui/BKReceiptTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The receipt of a paid insurance premium (storyboard identifier
// "insurancePayoutReceiptTableViewController"): the paying account (masked, with our bank's logo), the
// insurance's name and identifier, the amount, the trace number and the time, under a header naming our
// bank, with two actions: share a picture of the receipt and send the payment's text as an SMS. The bar's
// cancel button goes back to the main menu. The payment form sets the values before the push; the screen
// sends nothing and stores nothing. Main thread only.
class BKInsurancePayoutReceiptTableViewController : public BKReceiptTableViewController {
public:
    enum Row : int { kSourceRow = 0, kInsuranceRow, kInsuranceIdRow, kAmountRow, kTraceRow, kTimeRow };
    static constexpr int kRowCount = 6;

    std::string className() const override { return "BKInsurancePayoutReceiptTableViewController"; }

    // The paying account's 13 digits.
    const std::string& source() const { return source_; }
    void setSource(std::string number) { source_ = std::move(number); }
    const std::string& insuranceName() const { return insuranceName_; }
    void setInsuranceName(std::string name) { insuranceName_ = std::move(name); }
    const std::string& insuranceId() const { return insuranceId_; }
    void setInsuranceId(std::string identifier) { insuranceId_ = std::move(identifier); }
    // Bare digits; shown grouped by thousands.
    const std::string& amount() const { return amount_; }
    void setAmount(std::string digits) { amount_ = std::move(digits); }
    // The day as the payment form words it; unset means now.
    const std::optional<std::string>& time() const { return time_; }
    void setTime(std::optional<std::string> text) { time_ = std::move(text); }
    const std::string& traceNo() const { return traceNo_; }
    void setTraceNo(std::string trace) { traceNo_ = std::move(trace); }
    const std::string& smsContent() const { return smsContent_; }
    void setSmsContent(std::string text) { smsContent_ = std::move(text); }

    // The bar's left button (titled "APPLICATION_UI_CANCEL") calls home; the account's kind is read.
    void viewDidLoad() override;
    // Back to the root of the navigation stack, animated.
    void home();

protected:
    int receiptRowCount() const override { return kRowCount; }
    ReceiptRow receiptRow(int row) const override;
    // The source row names the account's kind and shows our bank's logo.
    void showRowExtras(BKTextFieldCell& cell, int row) override;
    std::optional<std::string> rowKindName(int row) const override;
    BKReceiptCellParts receiptCellParts() const override { return BKReceiptCellParts::WithKindAndLogo; }
    std::string_view receiptHeaderKey() const override { return "APPLICATION_UI_INSURANCE_RECEIPT_DESC"; }
    // Share and SMS stand where the outer two of three tiles would, under the rows.
    std::optional<OwnTile> ownTile() const override { return std::nullopt; }
    BKTilePairPlacement sharingPairPlacement() const override { return BKTilePairPlacement::OuterFifths; }
    // The share sheet's buttons take the bar colour of the settings.
    platform::ColorRef shareSheetTint() const override;
    std::string smsBody() const override { return smsContent_; }

private:
    std::weak_ptr<BKInsurancePayoutReceiptTableViewController> weakSelf();

    std::string source_;
    std::string insuranceName_;
    std::string insuranceId_;
    std::string amount_;
    std::optional<std::string> time_;
    std::string traceNo_;
    std::string smsContent_;
    std::string accountKind_;
};
