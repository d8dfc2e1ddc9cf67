#pragma once

#include "transfers/BKCardToCardConfirmation.h"
#include "transfers/BKTransferCardtoCardStepTwoServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class BKTransferCardtoCardStepTwoService;

// The confirmation of a card-to-card transfer (storyboard identifier
// "transferCardToCardStepTwoViewController"). The card-to-card form fills it with the inquiry's answer
// (setConfirmation) and pushes it. It repeats the source card, the amount, the destination card with
// its bank's logo and the destination's owner, asks for the source card's second password, its CVV2
// (both hidden while typed), an optional settlement identifier and, for another bank's destination, the
// source card's expiry month and year; then it sends "ct4". For a destination of the bank's own the
// date sent is the current Persian year and month instead of the expiry. A booked transfer saves the
// typed source card among the saved cards and opens the transfer receipt; a refusal takes the customer
// back to the form, where the bank's text is shown. Main thread only.
class BKTransferCardToCardStepTwoViewController : public BKFormTableViewController,
                                                  public BKCardToCardConfirmationScreen,
                                                  public BKTransferCardtoCardStepTwoServiceDelegate {
public:
    enum Section : int { kSummarySection = 0, kEntrySection = 1, kSendSection = 2 };
    enum SummaryRow : int { kSourceRow = 0, kAmountRow = 1, kDestinationRow = 2, kOwnerRow = 3 };
    // The rows of the entry section; the expiry row is there for another bank's destination only.
    enum EntryRow : int { kSecondPasswordRow = 0, kCvv2Row = 1, kSettlementRow = 2, kExpiryRow = 3 };
    // The field tags.
    enum FieldTag : int {
        kSecondPasswordTag = 0,
        kCvv2Tag = 1,
        kMonthTag = 20,
        kYearTag = 21,
        kSettlementTag = 23
    };
    static constexpr std::size_t kCvv2FieldLength = 4;
    static constexpr std::size_t kExpiryFieldLength = 2;

    BKTransferCardToCardStepTwoViewController();
    std::string className() const override { return "BKTransferCardToCardStepTwoViewController"; }

    // --- What the form gave -------------------------------------------------------------------------
    void setConfirmation(BKCardToCardConfirmation values) override { values_ = std::move(values); }
    const std::string& srcCard() const { return values_.srcCard; }
    const std::string& srcCardToken() const { return values_.srcCardToken; }
    const std::string& destCard() const { return values_.destCard; }
    const BKAmount& amount() const { return values_.amount; }
    const std::string& DestinationCardOwner() const { return values_.DestinationCardOwner; }
    // The destination is one of the bank's own cards: no expiry is asked for.
    bool isOwnBankDestination() const;

    // --- What was typed ("" when the view loads), the last SMS text and the command of the last send ---
    const std::string& pin2() const { return form().value(kSecondPasswordTag); }
    const std::string& cvv2() const { return form().value(kCvv2Tag); }
    const std::string& month() const { return form().value(kMonthTag); }
    const std::string& year() const { return form().value(kYearTag); }
    const std::string& settlementID() const { return form().value(kSettlementTag); }
    const std::string& smsContent() const { return smsContent_; }
    const std::shared_ptr<BKTransferCardtoCardStepTwoService>& transferCardtoCardStepTwoService() const {
        return transferCardtoCardStepTwoService_;
    }

    // The base's, the summary and expiry cells, and the back button beside the bar's left items.
    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // --- Table ----------------------------------------------------------------------------------
    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    // The summary's rows are higher on a tablet (BKCardTransferSummaryRowHeight).
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;
    // Starting to edit a field plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

    // --- Checks and sending ---------------------------------------------------------------------------
    // The texts of every failed check, joined without separator ("" when all pass).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkField();
    // The date "ct4" carries: the typed year and month, or for a destination of the bank's own the
    // Persian year's last two digits and month of today.
    std::string dateToSend() const;
    // The send row: the checks, then "ct4" with the bank's number for the source card, screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // The bank's text: back to the form, which shows it.
    void transferCardToCardStepTwoServiceSuccessWithString(BKTransferCardtoCardStepTwoService& service,
                                                           const std::string& text) override;
    // The booked transfer: the typed source card is saved and the receipt pushed.
    void
    transferCardToCardStepTwoServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferCardtoCardStepTwoService& service, const std::string& source,
        const std::string& destination, const std::string& ownerName, const std::string& amount,
        const std::string& time, const std::string& traceNo, const std::string& smsContent) override;

protected:
    void sendForm() override { sendData(); }
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    std::shared_ptr<platform::TableViewCell> summaryCell(platform::TableView& tableView, int row);
    std::shared_ptr<platform::TableViewCell> expiryCell(platform::TableView& tableView);
    // The key of the caption over the entry: what confirms a transfer to this destination.
    std::string_view entryCaptionKey() const;

    BKCardToCardConfirmation values_;
    std::string smsContent_;
    std::shared_ptr<BKTransferCardtoCardStepTwoService> transferCardtoCardStepTwoService_;

    static const BKFormRow kFieldRows[];
};
