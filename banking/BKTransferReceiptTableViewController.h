#pragma once

#include "ui/BKReceiptTableViewController.h"

#include <memory>
#include <optional>
#include <string>

class VXStyledAlertView;

// The one receipt of every money transfer (storyboard identifier "transferReceiptTableViewController").
// A confirmation screen makes it from its storyboard when its execution command reports a booked
// transfer, sets the values below and pushes it. It shows where the money came from and went to, the
// destination's owner, the amount, the trace number and the time, and offers three actions: share a
// picture of the receipt, send `smsContent` as a text message, and save the destination as a named
// saved entry. It sends nothing to the server. Main thread only.
class BKTransferReceiptTableViewController : public BKReceiptTableViewController {
public:
    // The kinds of source and destination; also the saved-entry type of a saved destination.
    enum TransferKind : int { kCard = 0, kAccount = 1, kIBAN = 2, kFacility = 3 };

    std::string className() const override { return "BKTransferReceiptTableViewController"; }

    // Set by the caller before the push.
    int srcTransferType() const { return srcTransferType_; }
    void setSrcTransferType(int kind) { srcTransferType_ = kind; }
    int destTransferType() const { return destTransferType_; }
    void setDestTransferType(int kind) { destTransferType_ = kind; }
    // A 16-digit card, a 13-digit account or facility number, or "IR" and the 24 digits of an IBAN.
    const std::string& source() const { return source_; }
    void setSource(std::string number) { source_ = std::move(number); }
    const std::string& destination() const { return destination_; }
    void setDestination(std::string number) { destination_ = std::move(number); }
    // Unset or empty shows "-".
    const std::optional<std::string>& ownerName() const { return ownerName_; }
    void setOwnerName(std::optional<std::string> name) { ownerName_ = std::move(name); }
    // The amount as the command worded it.
    const std::string& amount() const { return amount_; }
    void setAmount(std::string text) { amount_ = std::move(text); }
    // The time as the caller formatted it; unset means now.
    const std::optional<std::string>& time() const { return time_; }
    void setTime(std::optional<std::string> text) { time_ = std::move(text); }
    const std::string& traceNo() const { return traceNo_; }
    void setTraceNo(std::string trace) { traceNo_ = std::move(trace); }
    // The body the text-message action offers; unset means an empty body.
    const std::optional<std::string>& smsContent() const { return smsContent_; }
    void setSmsContent(std::optional<std::string> text) { smsContent_ = std::move(text); }

    // The rows of the only section that has any.
    enum Row : int { kSourceRow = 0, kDestinationRow, kOwnerRow, kAmountRow, kTraceRow, kTimeRow };
    static constexpr int kRowCount = 6;

    // The bar's left button (titled "APPLICATION_UI_CANCEL") calls home; the kinds' names are read.
    void viewDidLoad() override;
    // Back to the root of the navigation stack, animated.
    void home();

    // --- The footer's third action (share and SMS are the base's; SMS sends `smsContent`) --------
    // Asks for a name and saves the destination as a saved entry of its kind (nothing for another
    // kind), one change saved on its own; a destination already saved, and one the store could not keep,
    // are told by the saved entries' own alerts. The dialog closes either way; she may save again.
    void btn_save();
    // The save dialog on screen, null before the first save or once it has gone.
    std::shared_ptr<VXStyledAlertView> saveDialog() const { return saveDialog_.lock(); }

protected:
    int receiptRowCount() const override { return kRowCount; }
    ReceiptRow receiptRow(int row) const override;
    // The source and destination rows name their kind and show its logo.
    void showRowExtras(BKTextFieldCell& cell, int row) override;
    std::optional<std::string> rowKindName(int row) const override;
    BKReceiptCellParts receiptCellParts() const override { return BKReceiptCellParts::WithKindAndLogo; }
    std::string_view receiptHeaderKey() const override { return "APPLICATION_UI_RECEIPTDESC"; }
    std::optional<OwnTile> ownTile() const override { return OwnTile{"save.png", "APPLICATION_UI_SAVE"}; }
    void ownTileTapped() override { btn_save(); }
    std::string smsBody() const override { return smsContent_.value_or(std::string()); }

private:
    std::weak_ptr<BKTransferReceiptTableViewController> weakSelf();
    // The save dialog's buttons: 1 saves what the field holds.
    void saveDialogTapped(std::int64_t buttonIndex, VXStyledAlertView& dialog);

    int srcTransferType_ = kAccount;
    int destTransferType_ = kAccount;
    std::string source_;
    std::string destination_;
    std::optional<std::string> ownerName_;
    std::string amount_;
    std::optional<std::string> time_;
    std::string traceNo_;
    std::optional<std::string> smsContent_;

    // The localised names of the two kinds, fixed when the view loads; unset for an unknown kind.
    std::optional<std::string> srcType_;
    std::optional<std::string> destType_;
    std::weak_ptr<VXStyledAlertView> saveDialog_;
};
