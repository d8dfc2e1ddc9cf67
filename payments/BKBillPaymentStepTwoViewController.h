#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "payments/BKAccountBillPaymentStepTwoServiceDelegate.h"
#include "payments/BKCardBillPaymentStepTwoServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class BKAccountBillPaymentStepTwoService;
class BKCardBillPaymentStepTwoService;

// The confirmation of a bill payment ("billPaymentStepTwoViewController"). The bill form fills it with
// what the inquiry returned and pushes it. It repeats the paying card or account, both identifiers, the
// bill's type and its amount, asks for the card's second password (5 to 12 characters) or the account's
// password (4), and sends the payment: "pg2" by card, "pg5" from an account, with the numbers of the
// inquiry, not the typed ones. Receipt and refusal alike take the customer back to the form, where the
// server's text is shown. Main thread only.
class BKBillPaymentStepTwoViewController : public BKFormTableViewController,
                                           public BKCardBillPaymentStepTwoServiceDelegate,
                                           public BKAccountBillPaymentStepTwoServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "billPaymentStepTwoViewController";
    enum Section : int { kSummarySection = 0, kPasswordSection = 1, kSendSection = 2 };
    enum SummaryRow : int {
        kNumberRow = 0,
        kBillIDRow,
        kPaymentIDRow,
        kBillTypeRow,
        kAmountRow,
        kSummaryRows
    };
    static constexpr int kPasswordTag = 0;
    static constexpr std::size_t kShortestSecondPassword = 5;
    static constexpr std::size_t kLongestSecondPassword = 12;

    BKBillPaymentStepTwoViewController();
    std::string className() const override { return "BKBillPaymentStepTwoViewController"; }

    // --- Set by the form before the push --------------------------------------------------------------
    // kBKPayByCard or kBKPayFromAccount (the default); picks the password row.
    void setBillPaymentType(int type);
    int BillPaymentType() const { return billPaymentType_; }
    // The paying card or account as the inquiry named it.
    void setCardNumber(std::string value) { cardNumber_ = std::move(value); }
    const std::string& CardNumber() const { return cardNumber_; }
    void setAccountNumber(std::string value) { accountNumber_ = std::move(value); }
    const std::string& AccountNumber() const { return accountNumber_; }
    void setBillID(std::string value) { billID_ = std::move(value); }
    const std::string& BillID() const { return billID_; }
    void setPaymentID(std::string value) { paymentID_ = std::move(value); }
    const std::string& PaymentID() const { return paymentID_; }
    // The amount as the inquiry reply gave it (grouped), shown so.
    void setAmount(std::string value) { amount_ = std::move(value); }
    const std::string& Amount() const { return amount_; }
    // The bill type's key; its text is shown.
    void setBillType(std::string value) { billType_ = std::move(value); }
    const std::string& BillType() const { return billType_; }

    // --- What was typed ("" when the view loads) and the command of the last send ------------------
    const std::string& password() const { return form().value(kPasswordTag); }
    const std::shared_ptr<BKCardBillPaymentStepTwoService>& cardBillPaymentStepTwoService() const {
        return cardBillPaymentStepTwoService_;
    }
    const std::shared_ptr<BKAccountBillPaymentStepTwoService>& accountBillPaymentStepTwoService() const {
        return accountBillPaymentStepTwoService_;
    }

    // The base's, and the back button beside the bar's left items.
    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;
    // Starting to type the password plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The summary row's text: "%@ : %@" of its caption and value; the card row "%@ %@".
    std::string summaryText(int row) const;

    // --- Checks and sending ---------------------------------------------------------------------------
    // The password's failure text, "" when it passes.
    std::string failedChecks() const;
    // Shows the failure in an alert and returns false, or returns true.
    bool checkFiled();
    // The send row: the check, then "pg2" or "pg5" with every value screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    // Receipt or refusal: back to the form, with the text in an alert.
    void cardBillPaymentStepTwoServiceSeccessWithString(BKCardBillPaymentStepTwoService& service,
                                                        const std::string& text) override;
    void accountBillPaymentStepTwoServiceSeccessWithString(BKAccountBillPaymentStepTwoService& service,
                                                           const std::string& text) override;

protected:
    void sendForm() override { sendData(); }
    int ownRowCount(int section) const override;
    // A summary line's row grows to hold its lines.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    bool payByCard() const;
    void showResult(const std::string& text);

    int billPaymentType_ = 0;
    std::string cardNumber_;
    std::string accountNumber_;
    std::string billID_;
    std::string paymentID_;
    std::string amount_;
    std::string billType_;
    std::shared_ptr<BKCardBillPaymentStepTwoService> cardBillPaymentStepTwoService_;
    std::shared_ptr<BKAccountBillPaymentStepTwoService> accountBillPaymentStepTwoService_;

    static const BKFormRow kCardRows[];
    static const BKFormRow kAccountRows[];
};
