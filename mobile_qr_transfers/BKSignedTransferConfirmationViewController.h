#pragma once

#include "banking/BKTransferLabelRows.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKSignedTransferConfirmation.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSMSOfferThenBack.h"

#include <optional>
#include <string>
#include <string_view>

// The confirmation of a transfer that the customer signs on the device: it repeats the source, the
// destination's owner, the destination and the amount as the server's inquiry gave them and, on the
// send row, sends the order (the screen's command) with the account's code, the destination and the
// amount; no password or token is asked. A booked transfer opens the transfer receipt over it; a text
// the server answers instead takes the customer back to the form, where it is shown; a text offered
// for an SMS is shown with "APPLICATION_UI_SENDSMS" (the composer), after which the screen goes back.
// The two kinds differ only in the destination row's title. Main thread only.
class BKSignedTransferConfirmationViewController : public BKFormTableViewController,
                                                   public BKSignedTransferConfirmationScreen,
                                                   public platform::AlertViewDelegate,
                                                   public platform::MessageComposeViewControllerDelegate {
public:
    enum Section : int { kSummarySection = 0, kSendSection = 1 };
    enum SummaryRow : int { kAccountNumberRow = 0, kOwnerRow = 1, kDestinationRow = 2, kAmountRow = 3 };

    void setTransfer(BKSignedTransferConfirmation values) override { values_ = std::move(values); }
    const BKSignedTransferConfirmation& transfer() const { return values_; }
    // The SMS text of the last success.
    const std::string& smsContent() const { return sms_.smsContent(); }

    // The back button stands beside the bar's left items; the summary rows are title-and-value rows.
    void viewDidLoad() override;

    // --- Table ----------------------------------------------------------------------------------
    // The summary's rows grow to show their values whole.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // "APPLICATION_UI_STEP1PART1_DIGITAL" above the summary; no other section has a header.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // The send row: the order, its values screened.
    void sendData();

    // --- The SMS offer ----------------------------------------------------------------------------
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

protected:
    // `destinationTitleKey`: the destination row's title.
    explicit BKSignedTransferConfirmationViewController(std::string_view destinationTitleKey);

    // Makes the screen's order, keeps it and sends it with sendFilledOrder.
    virtual void sendOrder() = 0;
    // Fills `order` (either kind) from the inquiry's values and sends it. The passwords and the deposit
    // identifier go in empty (the request carries none of them); the owner's name is only handed back
    // with the receipt, so it is not screened.
    template <class Order> void sendFilledOrder(Order& order) {
        const std::string accountCode = values_.Accuont ? values_.Accuont->accountcode() : std::string();
        order.setAccountCode(accountCode);
        order.setAmount(values_.Amount);
        order.setDestinationAccountNumber(values_.DestinationAccountNumber);
        order.setAccountPassword("");
        order.setTokenPassword("");
        order.setDepositID("");
        order.setDestAccountOwner(values_.destAccountOwner);
        sendCommand(order, {accountCode, values_.DestinationAccountNumber});
    }

    // --- Outcomes, as the screen's order tells them -----------------------------------------------
    // A server text: back to the form, which shows it under "APPLICATION_UI_ATTENTION".
    void returnWithText(const std::string& text);
    // The booked transfer: the receipt, both ends accounts.
    void showReceipt(const std::string& source, const std::string& destination, const std::string& ownerName,
                     const std::string& amount, const std::string& time, const std::string& traceNo,
                     const std::string& smsContent);
    // A text with the offer to send `smsContent` by SMS.
    void offerSMS(const std::string& text, const std::string& smsContent);

    void sendForm() override { sendData(); }
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    BKAccountTransferSummary summary() const;

    std::string_view destinationTitleKey_;
    BKSignedTransferConfirmation values_;
    BKSMSOfferThenBack sms_{*this};
};
