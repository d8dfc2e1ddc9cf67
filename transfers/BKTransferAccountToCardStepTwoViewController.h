#pragma once

#include "banking/BKConfirmationFormViewController.h"
#include "transfers/BKAccountToCardConfirmation.h"
#include "transfers/BKTransferFromAccountToCardStepTwoServiceDelegate.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BKTransferFromAccountToCardStepTwoService;

// The confirmation of a transfer from an account to a card (storyboard identifier
// "transferAccountToCardStepTwoViewController"). The first form fills it with the inquiry's answer
// (setConfirmation) and pushes it. It repeats the source account, the amount, the card with its
// bank's logo and the card's owner, asks for the confirmation the server wants (the account password,
// a kind of token and its password, or either password; BKConfirmationFormViewController) and an
// optional settlement text below them, and sends "ct2". A booked transfer opens the transfer receipt
// over it; a server text is shown over it and the customer stays to correct the password or token.
// Main thread only.
class BKTransferAccountToCardStepTwoViewController
    : public BKConfirmationFormViewController,
      public BKAccountToCardConfirmationScreen,
      public BKTransferFromAccountToCardStepTwoServiceDelegate {
public:
    enum Section : int { kSummarySection = 0, kPasswordSection = 1, kSendSection = 2 };
    enum SummaryRow : int { kSourceRow = 0, kAmountRow = 1, kCardRow = 2, kOwnerRow = 3 };
    // The settlement's row, below the two password rows.
    static constexpr int kSettlementRow = 2;

    BKTransferAccountToCardStepTwoViewController();
    std::string className() const override { return "BKTransferAccountToCardStepTwoViewController"; }

    // --- What the form gave -------------------------------------------------------------------------
    // Takes the inquiry's answer; the confirmation starts afresh in the mode it names.
    void setConfirmation(BKAccountToCardConfirmation values) override;
    const BKAccountToCardConfirmation& values() const { return values_; }
    const std::string& destinationAccountNumber() const { return values_.destinationAccountNumber; }
    const std::string& destinationCardNumber() const { return values_.destinationCardNumber; }
    const BKAmount& amount() const { return values_.amount; }
    const std::string& tokenOrPin() const { return values_.tokenOrPin; }
    const std::string& destinationCardOwner() const { return values_.destinationCardOwner; }
    const std::optional<std::vector<std::string>>& tokenArray() const { return values_.tokenArray; }
    // The SMS text of the last booked transfer ("" before one); the command of the last send.
    const std::string& smsContent() const { return smsContent_; }
    const std::shared_ptr<BKTransferFromAccountToCardStepTwoService>&
    transferFromAccountToCardStepTwoService() const {
        return transferFromAccountToCardStepTwoService_;
    }

    void viewDidLoad() override;

    // --- Table ----------------------------------------------------------------------------------
    // The summary's rows are as high as the card-to-card confirmation's (BKCardTransferSummaryRowHeight).
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Sending ------------------------------------------------------------------------------------
    // The send row: the checks, then "ct2" with the password, the source's code, the account number
    // and card the inquiry returned, the amount, the settlement ("-" for none) and, in token mode, the
    // kind's code; the settlement is the one value not screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // The server's text: shown over this screen, which keeps its values.
    void transferFromAccountToCardStepTwoServiceSeccessWithString(
        BKTransferFromAccountToCardStepTwoService& service, const std::string& text) override;
    // The booked transfer: its receipt, from an account to a card, is pushed.
    void
    transferFromAccountToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferFromAccountToCardStepTwoService& service, const std::string& source,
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
    BKAccountToCardConfirmation values_;
    std::string smsContent_;
    std::shared_ptr<BKTransferFromAccountToCardStepTwoService> transferFromAccountToCardStepTwoService_;
};
