#pragma once

#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoServiceDelegate.h"
#include "core/BKAmount.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKFacilitiesBankPaymentStepTwoService;

// The fee payment ("facilitiespaymentinsteptowViewController"), the second step of paying a loan of the
// own bank that owes only its fee. It shows the loan's type, number, fee and holder, asks only for the
// account's password and pays exactly the fee with "il2" (a fee payment sends the fixed payable amount).
// Any reply ends this payment: the screen goes and the text is shown over the first step. Main thread
// only.
class BKFacilitiesPaymentInStepTwoViewController : public BKFormTableViewController,
                                                   public BKFacilitiesBankPaymentStepTwoServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "facilitiespaymentinsteptowViewController";
    enum Section : int { kSummarySection = 0, kPasswordSection = 1, kSendSection = 2 };
    enum SummaryRow : int { kLoanTypeRow = 0, kLoanNumberRow, kFeeRow, kOwnerRow, kSummaryRows };
    static constexpr int kAccountPasswordTag = 1;

    BKFacilitiesPaymentInStepTwoViewController();
    std::string className() const override { return "BKFacilitiesPaymentInStepTwoViewController"; }

    // --- Set by the first step before the push --------------------------------------------------
    void setAccountCode(std::string value) { accountCode_ = std::move(value); }
    const std::string& AccountCode() const { return accountCode_; }
    void setFacilitiesID(std::string value) { facilitiesID_ = std::move(value); }
    const std::string& FacilitiesID() const { return facilitiesID_; }
    // The fee the loan record names.
    void setAvailableAmount(BKAmount value) { availableAmount_ = std::move(value); }
    const BKAmount& AvailableAmount() const { return availableAmount_; }
    void setCustomerName(std::string value) { customerName_ = std::move(value); }
    const std::string& customerName() const { return customerName_; }

    // What was typed ("" at load); the command of the last send.
    const std::string& accountpassword() const { return form().value(kAccountPasswordTag); }
    const std::shared_ptr<BKFacilitiesBankPaymentStepTwoService>&
    facilitiesBankPaymentStepTwoService() const {
        return facilitiesBankPaymentStepTwoService_;
    }

    // The base's, and the back button beside the bar's left items.
    void viewDidLoad() override;
    void menuAnimated(bool opening) override;
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The summary row's text: its caption and value.
    std::string summaryText(int row) const;

    // The password's failure text, "" when it passes.
    std::string failedChecks() const;
    bool checkFiled();
    // The send row: the check, then "il2" for the fee with its values screened.
    void sendData();
    // Payment or refusal: back to the first step, with the text in an alert.
    void facilitiesBankPaymentStepTwoServiceSuccessWithString(BKFacilitiesBankPaymentStepTwoService& service,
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
    std::string accountCode_;
    std::string facilitiesID_;
    BKAmount availableAmount_;
    std::string customerName_;
    std::shared_ptr<BKFacilitiesBankPaymentStepTwoService> facilitiesBankPaymentStepTwoService_;

    static const BKFormRow kFieldRows[];
};
