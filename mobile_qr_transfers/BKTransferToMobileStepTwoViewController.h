#pragma once

#include "banking/BKConfirmationFormViewController.h"
#include "banking/BKDestinationAccountSelectViewControllerDelegate.h"
#include "mobile_qr_transfers/BKTransferToMobileConfirmation.h"
#include "mobile_qr_transfers/BKTransferToMobileStepTwoServiceDelegate.h"
#include "platform/services/MessageComposeViewControllerDelegate.h"
#include "platform/view/AlertViewDelegate.h"
#include "ui/BKSMSOfferThenBack.h"
#include "ui/BKValueFit.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BKTransferToMobileStepTwoService;

// The second step of a transfer to a mobile number's owner (storyboard identifier
// "transferToMobileStepTwoViewController"). The first step fills it with the inquiry's answer
// (setConfirmation) and pushes it. It repeats the amount, the source, the owner and the number, lets
// the customer choose which of the owner's accounts receives the money (taken at once when the owner
// has only one), asks for the confirmation the server wants (BKConfirmationFormViewController; no
// settlement text, which always goes as "-") and sends "tm2". A booked transfer opens the transfer
// receipt over it; a text the server answers instead takes the customer back to the first step, where
// it is shown. Main thread only.
class BKTransferToMobileStepTwoViewController : public BKConfirmationFormViewController,
                                                public BKTransferToMobileConfirmationScreen,
                                                public BKTransferToMobileStepTwoServiceDelegate,
                                                public BKDestinationAccountSelectViewControllerDelegate,
                                                public platform::AlertViewDelegate,
                                                public platform::MessageComposeViewControllerDelegate {
public:
    enum Section : int { kSummarySection = 0, kPasswordSection = 1, kSendSection = 2 };
    enum SummaryRow : int {
        kAmountRow = 0,
        kSourceRow = 1,
        kDestinationRow = 2,
        kOwnerRow = 3,
        kMobileNumberRow = 4
    };

    BKTransferToMobileStepTwoViewController();
    std::string className() const override { return "BKTransferToMobileStepTwoViewController"; }

    // --- What the first step gave -----------------------------------------------------------------
    // Takes the inquiry's answer; the confirmation starts afresh in the mode it names, and an owner
    // with a single account has it chosen as the destination.
    void setConfirmation(BKTransferToMobileConfirmation values) override;
    const BKTransferToMobileConfirmation& values() const { return values_; }
    // The chosen destination, unchanged from the offered list; nothing until one is chosen.
    const std::optional<std::string>& selectedAccount() const { return selectedAccount_; }
    // The result text kept for an SMS.
    const std::string& smsContent() const { return sms_.smsContent(); }
    // The command of the last send.
    const std::shared_ptr<BKTransferToMobileStepTwoService>& transferToMobileStepTwoService() const {
        return transferToMobileStepTwoService_;
    }

    void viewDidLoad() override;

    // --- Table ----------------------------------------------------------------------------------
    // The summary's rows grow to show their values whole.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Choices ----------------------------------------------------------------------------------
    void destinationAccountSelectViewControllerDidSelectedAccount(BKDestinationAccountPickerScreen& picker,
                                                                  const std::string& account) override;

    // --- Sending ------------------------------------------------------------------------------------
    // The send row: the checks (the destination first), then "tm2".
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // The server's text: back to the first step, which shows it.
    void transferToMobileStepTwoServiceSeccessWithString(BKTransferToMobileStepTwoService& service,
                                                         const std::string& text) override;
    // The booked transfer: its receipt is pushed.
    void
    transferToMobileStepTwoServiceSeccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferToMobileStepTwoService& service, const std::string& source, const std::string& destination,
        const std::string& ownerName, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) override;
    // A text with the offer to send it by SMS: an alert with "OK" (back to the first step) and
    // "Send by SMS" (the message composer, after which the screen goes back as well).
    void transferToMobileStepTwoServiceSeccessNSendSMSWithStringAndSMSContent(
        BKTransferToMobileStepTwoService& service, const std::string& text,
        const std::string& smsContent) override;
    void alertViewClickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void messageComposeViewControllerDidFinishWithResult(platform::MessageComposeViewController& controller,
                                                         platform::MessageComposeResult result) override;

    // The destination row's text for a chosen account: its type and its number masked but for the
    // digits from index 9 on, the mask on the reading side's start.
    static std::string destinationRowText(const std::string& account);

protected:
    std::string_view confirmationMode() const override { return values_.tokenOrPinFlag; }
    std::vector<std::string> offeredTokenTypes() const override;
    std::vector<std::string> screenCheckFailures() const override;
    void sendForm() override;
    // The five summary rows; the destination row opens the picker when there is a choice.
    int screenRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> screenRowCell(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    // What the summary's title-and-value row `row` shows.
    struct SummaryRowText {
        std::string title;
        std::string value;
        bool titleShrinks = false;
        BKValueFitting fitting = BKValueFitting::ShrinksThenWraps;
    };
    SummaryRowText summaryRowText(int row) const;
    bool offersDestinationChoice() const { return values_.destinationAccounts.size() != 1; }
    std::shared_ptr<platform::TableViewCell> destinationChoiceCell(platform::TableView& tableView);
    void openDestinationPicker();
    // The caption over the summary: the transfer as the table words it.
    std::string summaryCaption() const;

    BKTransferToMobileConfirmation values_;
    std::optional<std::string> selectedAccount_;
    std::shared_ptr<BKTransferToMobileStepTwoService> transferToMobileStepTwoService_;
    BKSMSOfferThenBack sms_{*this};
};
