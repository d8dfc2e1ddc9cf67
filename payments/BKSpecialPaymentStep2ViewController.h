#pragma once

#include "payments/BKSpecialBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKSpecialPaymentScreens.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class BKSpecialBillPaymentStepTwoService;

// The confirmation of a special payment ("specialPaymentStep2ViewController"). The special payment form
// hands it what the inquiry returned and pushes it. It shows who charges, for what, the note and the
// amount as the server sent it, asks for the card's second password (hidden, at most 12 characters while
// typed, 5 to 12 at send) and sends the payment "sp2" with the inquiry's card and identifiers. The
// receipt ("specialPaymentReceiptViewController") follows a payment; a refusal takes the customer back
// to the form, where the server's text is shown. Main thread only.
class BKSpecialPaymentStep2ViewController : public BKFormTableViewController,
                                            public BKSpecialPaymentConfirmationScreen,
                                            public BKSpecialBillPaymentStepTwoServiceDelegate {
public:
    enum Section : int { kSummarySection = 0, kPasswordSection = 1, kSendSection = 2 };
    enum SummaryRow : int { kOrgNameRow = 0, kServiceNameRow, kDescRow, kAmountRow, kSummaryRows };
    static constexpr int kPasswordTag = 0;
    static constexpr std::size_t kShortestSecondPassword = 5;
    static constexpr std::size_t kLongestSecondPassword = 12;

    BKSpecialPaymentStep2ViewController();
    std::string className() const override { return "BKSpecialPaymentStep2ViewController"; }

    // --- Set by the form before the push: the values the inquiry returned ---------------------------
    void setInquiry(BKSpecialPaymentInquiry values) override { inquiry_ = std::move(values); }
    const std::string& CardNumber() const { return inquiry_.cardNumber; }
    const std::string& ServiceID() const { return inquiry_.serviceID; }
    const std::string& PaymentID() const { return inquiry_.paymentID; }
    // As the server sent it, shown so.
    const std::string& Amount() const { return inquiry_.amount; }
    const std::string& OrgName() const { return inquiry_.orgName; }
    const std::string& ServiceName() const { return inquiry_.serviceName; }
    const std::string& desc() const { return inquiry_.desc; }

    // --- What was typed ("" when the view loads) and the command of the last send ------------------
    const std::string& password() const { return form().value(kPasswordTag); }
    const std::shared_ptr<BKSpecialBillPaymentStepTwoService>& specialBillPaymentStepTwoService() const {
        return specialBillPaymentStepTwoService_;
    }

    // The base's, and the back button beside the bar's left items.
    void viewDidLoad() override;
    // Starting to type the password plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The summary row's text: "%@ : %@" of its caption and value.
    std::string summaryText(int row) const;

    // --- Table ----------------------------------------------------------------------------------
    // What is about to be paid above the summary, how to confirm it above the password.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

    // --- Checks and sending ---------------------------------------------------------------------------
    // The password's failure text, "" when it passes.
    std::string failedChecks() const;
    // Shows the failure in an alert and returns false, or returns true.
    bool checkFiled();
    // The send row: the check, then "sp2" with every value screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // A refusal: back to the form, with the text in an alert over it.
    void specialBillPaymentStepTwoServiceSuccessWithString(BKSpecialBillPaymentStepTwoService& service,
                                                           const std::string& text) override;
    // The payment went through: the receipt is pushed with its values.
    void
    specialBillPaymentStepTwoSuccessNShareFromAmountInDateWithTraceAndServiceIdAndSettlementIdWithPaymentPinAndCardNoAndBanknameAndSMSContentAndOrgName(
        BKSpecialBillPaymentStepTwoService& service, const std::string& amount, const std::string& date,
        const std::string& trace, const std::string& serviceID, const std::string& settlementID,
        const std::string& paymentPin, const std::string& cardNo, const std::string& bankName,
        const std::string& smsContent, const std::string& orgName) override;

protected:
    void sendForm() override { sendData(); }
    int ownRowCount(int section) const override;
    // A summary line's row grows to hold its lines.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    BKSpecialPaymentInquiry inquiry_;
    std::shared_ptr<BKSpecialBillPaymentStepTwoService> specialBillPaymentStepTwoService_;

    static const BKFormRow kFieldRows[];
};
