#pragma once

#include "banking/BKConfirmationFormViewController.h"
#include "banking/BKTransferLabelRows.h"
#include "transfers/BKTransferToAnotherAccountStepTwoServiceDelegate.h"
#include "transfers/BKTransferToOtherConfirmation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BKTransferToAnotherAccountStepTwoService;

// The confirmation of a transfer to another account of the bank (storyboard identifier
// "transfertoothertwoViewController"). The transfer form fills it with the inquiry's answer
// (setConfirmation) and pushes it. It repeats the source, the destination's owner, the destination and
// the amount, asks for the confirmation the server wants (the account password, a kind of token and its
// password, or either password; BKConfirmationFormViewController) and an optional settlement text, and
// sends "tn2". A booked transfer opens the transfer receipt over it; any text the server answers instead
// takes the customer back to the form, where it is shown. Main thread only.
class BKTransferToOtherStepTwoViewController : public BKConfirmationFormViewController,
                                               public BKTransferToOtherConfirmationScreen,
                                               public BKTransferToAnotherAccountStepTwoServiceDelegate {
public:
    enum Section : int {
        kSummarySection = 0,
        kPasswordSection = 1,
        kSettlementSection = 2,
        kSendSection = 3
    };
    enum SummaryRow : int { kSourceRow = 0, kOwnerRow = 1, kDestinationRow = 2, kAmountRow = 3 };

    BKTransferToOtherStepTwoViewController();
    std::string className() const override { return "BKTransferToOtherStepTwoViewController"; }

    // --- What the form gave -------------------------------------------------------------------------
    // Takes the inquiry's answer; the confirmation starts afresh in the mode it names.
    void setConfirmation(BKTransferToOtherConfirmation values) override;
    const std::string& AccountNumber() const { return values_.accountNumber; }
    const std::string& DestinationAccountNumber() const { return values_.destinationAccountNumber; }
    const BKAmount& Amount() const { return values_.amount; }
    const std::string& destAccountOwner() const { return values_.destAccountOwner; }
    const std::string& tokenOrPin() const { return values_.tokenOrPin; }
    const std::optional<std::vector<std::string>>& tokenArray() const { return values_.tokenArray; }
    // The command of the last send.
    const std::shared_ptr<BKTransferToAnotherAccountStepTwoService>&
    transferToAnotherAccountStepTwoService() const {
        return transferToAnotherAccountStepTwoService_;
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

    // --- Sending ------------------------------------------------------------------------------------
    // The send row: the checks, then "tn2" with the source's code, the destination, the amount, the
    // password, the settlement ("-" for none) and, in token mode, the kind's code.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // The server's text: back to the form, which shows it.
    void
    transferToAnotherAccountStepTwoServiceSeccessWithString(BKTransferToAnotherAccountStepTwoService& service,
                                                            const std::string& text) override;
    // The booked transfer: its receipt is pushed.
    void
    transferToAnotherAccountStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferToAnotherAccountStepTwoService& service, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) override;

protected:
    std::string_view confirmationMode() const override { return values_.tokenOrPin; }
    std::vector<std::string> offeredTokenTypes() const override;
    void sendForm() override;
    // The four summary rows.
    int screenRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> screenRowCell(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;

private:
    BKAccountTransferSummary summary() const;

    BKTransferToOtherConfirmation values_;
    std::shared_ptr<BKTransferToAnotherAccountStepTwoService> transferToAnotherAccountStepTwoService_;
};
