#pragma once

#include "transfers/BKTransferToAnotherAccountStepTwoServiceDelegate.h"
#include "transfers/BKTransferToOtherConfirmation.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKTokenSelectionViewControllerDelegate.h"
#include "ui/BKTransferConfirmation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BKTransferToAnotherAccountStepTwoService;

// The confirmation of a transfer to another account of the bank (storyboard identifier
// "transfertoothertwoViewController"). The transfer form fills it with the inquiry's answer
// (setConfirmation) and pushes it. It repeats the source, the destination's owner, the destination and
// the amount, asks for the confirmation the server wants (BKTransferConfirmation: the account password,
// a kind of token and its password, or either password) and an optional settlement text, and sends
// "tn2". A booked transfer opens the transfer receipt over it; any text the server answers instead
// takes the customer back to the form, where it is shown. Main thread only.
class BKTransferToOtherStepTwoViewController : public BKFormTableViewController,
                                               public BKTransferToOtherConfirmationScreen,
                                               public BKTransferToAnotherAccountStepTwoServiceDelegate,
                                               public BKTokenSelectionViewControllerDelegate {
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
    const std::string& Amount() const { return values_.amount; }
    const std::string& destAccountOwner() const { return values_.destAccountOwner; }
    const std::string& tokenOrPin() const { return values_.tokenOrPin; }
    const std::optional<std::vector<std::string>>& tokenArray() const { return values_.tokenArray; }

    // --- What was typed and chosen ------------------------------------------------------------------
    const BKTransferConfirmation& confirmation() const { return *confirmation_; }
    const std::string& accountpassword() const {
        return form().value(BKTransferConfirmation::kAccountPasswordTag);
    }
    const std::string& tokenpassword() const {
        return form().value(BKTransferConfirmation::kTokenPasswordTag);
    }
    const std::string& settlementId() const { return form().value(BKTransferConfirmation::kSettlementTag); }
    int token() const { return confirmation_->token(); }
    // The command of the last send.
    const std::shared_ptr<BKTransferToAnotherAccountStepTwoService>&
    transferToAnotherAccountStepTwoService() const {
        return transferToAnotherAccountStepTwoService_;
    }

    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // --- Table ----------------------------------------------------------------------------------
    // The form's cells; the token password row is hidden while the account password alone confirms.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Fields and choices -------------------------------------------------------------------------
    // The confirmation's caps; typing one password empties the other.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // Plays the tap sound and lets the field edit.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The chosen kind of token; the token-kind row names it.
    void tokenSelectionViewControllerDidSelectedToken(BKTokenSelectionViewController& picker,
                                                      int index) override;

    // --- Checks and sending ---------------------------------------------------------------------
    // Shows every failed check in one alert and answers false, or answers true.
    bool checkFiled();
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
    // A new confirmation in the mode given, and a form of its rows.
    void clearFormOnLoad() override;
    void sendForm() override;
    // The send row shares its prototype with the token-kind row.
    std::shared_ptr<platform::TableViewCell> sendRowCell(platform::TableView& tableView) override;
    // The four summary rows, and the token-kind row in token mode.
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    std::shared_ptr<BKTransferToOtherStepTwoViewController> self();
    void styleTokenTypeRow(platform::TableViewCell& cell) const;
    // The field of the row tagged `tag` while it is on screen, emptied.
    void emptyField(int tag);

    BKTransferToOtherConfirmation values_;
    std::unique_ptr<BKTransferConfirmation> confirmation_;
    std::shared_ptr<BKTransferToAnotherAccountStepTwoService> transferToAnotherAccountStepTwoService_;
};
