#pragma once

#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "ui/BKScreenSharing.h"
#include "ui/BKTableViewController.h"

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
class BKTransferReceiptTableViewController : public BKTableViewController,
                                             public platform::MessageComposeViewControllerDelegate {
public:
    // The kinds of source and destination; also the saved-entry type of a saved destination.
    enum TransferKind : int { kCard = 0, kAccount = 1, kIBAN = 2, kFacility = 3 };

    BKTransferReceiptTableViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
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
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // --- The footer's actions -------------------------------------------------------------------
    // A picture of the receipt to the share sheet (the height is not used).
    void btn_share(double screenshotHeight = 0);
    // `smsContent` to the message composer.
    void btn_sms();
    // Asks for a name and saves the destination as a saved entry of its kind (nothing for another
    // kind); a destination already saved is reported by the saved entries' own alert.
    void btn_save();
    // The save dialog on screen, null before the first save or once it has gone.
    std::shared_ptr<VXStyledAlertView> saveDialog() const { return saveDialog_.lock(); }
    // The popover of the share sheet or composer on a tablet.
    const std::shared_ptr<platform::PopoverController>& sharingPopover() const { return sharing_.popover(); }

    // The composer closes on cancelled, sent or failed.
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

    // --- Table ----------------------------------------------------------------------------------
    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

private:
    std::weak_ptr<BKTransferReceiptTableViewController> weakSelf();
    // The caption key and value of a row.
    std::pair<std::string, std::string> rowText(int row) const;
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
    BKScreenSharing sharing_{*this};
    std::weak_ptr<VXStyledAlertView> saveDialog_;
};
