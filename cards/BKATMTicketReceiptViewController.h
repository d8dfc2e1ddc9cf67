#pragma once

#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "ui/BKScreenSharing.h"
#include "ui/BKTableViewController.h"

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
// "atmTicketReceiptViewController"): the card, the amount, the withdraw code, the expiry and the date of
// the request, and three actions under them: share a picture of the screen, send the ticket's text as
// an SMS, and show the withdraw code as a QR image over the screen until a tap. The withdrawal form sets
// the six values before the push; the screen shows them as given, sends nothing and stores nothing.
// Main thread only.
class BKATMTicketReceiptViewController : public BKTableViewController,
                                         public platform::MessageComposeViewControllerDelegate {
public:
    static constexpr std::string_view kIdentifier = "atmTicketReceiptViewController";
    enum Row : int { kCardRow = 0, kAmountRow, kWithdrawCodeRow, kExpiryRow, kRequestRow };
    static constexpr int kRowCount = 5;

    BKATMTicketReceiptViewController() : BKTableViewController(platform::TableViewStyle::Grouped) {}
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

    // The base's; the back button stays beside the left items and the table scrolls.
    void viewDidLoad() override;
    void menuAnimated(bool opening) override;

    // --- The footer's actions -------------------------------------------------------------------
    // A picture of the screen to the share sheet (the height is not used).
    void btn_share(double screenshotHeight = 0);
    // `smsContent` to the message composer.
    void btn_sms();
    // Lays the QR panel over the screen: the withdraw code's QR image in the middle of a dimmed view,
    // "APPLICATION_UI_ATM_QR" above it; a tap anywhere on it closes it.
    void createQRForString();
    void closeQRCodeView();
    // The last QR panel made (null before); on screen while it has a superview.
    const std::shared_ptr<platform::View>& paintView() const { return paintView_; }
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
    std::weak_ptr<BKATMTicketReceiptViewController> weakSelf();
    // The caption key and value of a row.
    std::pair<std::string_view, std::string> rowText(int row) const;

    std::string sourceCard_;
    std::string amount_;
    std::string withdrawCode_;
    std::string expireTime_;
    std::string transactionDate_;
    std::string smsContent_;
    BKScreenSharing sharing_{*this};
    std::shared_ptr<platform::View> paintView_;
};
